// SPDX-License-Identifier: GPL-3.0-or-later
// The working of the shown panel's last Enter, beside the window. Each field
// that Enter wrote carries its own step as tooltip and description.
import { loadedCore } from './engine.js';
import { menuCaptionOf, panels, plainCaption } from './layout.js';
import { message } from './messages.js';
import { shownPanel, view } from './panels.js';

const workingBox = document.getElementById('working');
const workingText = document.getElementById('working-text');
const workingTitle = workingBox.querySelector('summary');

export function showWorking() {
    const p = panels.get(shownPanel());
    const title = (p.labels.find((l) => l.title) ?? p.labels[0])?.text ??
        plainCaption(menuCaptionOf(p.name));
    workingTitle.textContent = message('workingOf', { title });
    const working = loadedCore()?.working(p.name) ?? { field: -1, lines: [], steps: [] };
    let lines;
    if (p.fields.length === 0) {
        lines = [message('noCalculation')];
    } else if (working.field < 0) {
        lines = [message('beforeEnter')];
    } else {
        const field = p.fields[working.field];
        lines = [message('enterIn', { label: field.label, field: field.name }), ...working.lines];
    }
    workingText.textContent = lines.join('\n');
    const { inputs } = view(p.name);
    inputs.forEach((input, i) => {
        const step = working.steps[i];
        if (step) input.title = step;
        else input.removeAttribute('title');
    });
}

export function openWorking() {
    workingBox.open = true;
    workingTitle.focus();
}
