// SPDX-License-Identifier: GPL-3.0-or-later
// The working of the shown panel's last Enter, beside the window. Each field
// that Enter wrote carries its own step as tooltip and description.
import { showDiagram } from './diagram.js';
import { loadedCore } from './engine.js';
import { pageLayout, panelLayout, withLayout } from './layout.js';
import { workingBefore, workingTitle } from './markup.js';
import { message } from './messages.js';
import { shownPanel, view } from './panels.js';

const workingBox = document.getElementById('working');
const workingText = document.getElementById('working-text');
const workingSummary = workingBox.querySelector('summary');

export function showWorking() {
    if (!pageLayout()) {
        withLayout(showWorking);
        return;
    }
    const p = panelLayout(shownPanel());
    workingSummary.textContent = message('workingOf', { panel: workingTitle(p, pageLayout().menu) });
    const working = loadedCore()?.working(p.name) ?? { field: -1, lines: [], steps: [], notes: [] };
    let lines;
    if (working.field < 0) {
        lines = [workingBefore(p)];
    } else {
        const field = p.fields[working.field];
        lines = [message('enterIn', { quantity: field.label, field: field.name }), ...working.lines];
    }
    // What the last change of number format could not carry over.
    if (working.notes.length) lines.push('', ...working.notes);
    workingText.textContent = lines.join('\n');
    // The diagram is drawn only while someone looks at the working.
    if (workingBox.open) showDiagram(loadedCore(), p.name);
    const { inputs } = view(p.name);
    inputs.forEach((input, i) => {
        const step = working.steps[i];
        if (step) input.title = step;
        else input.removeAttribute('title');
    });
}

workingBox.addEventListener('toggle', () => {
    if (workingBox.open && pageLayout()) showDiagram(loadedCore(), shownPanel());
});

export function openWorking() {
    workingBox.open = true;
    workingSummary.focus();
}
