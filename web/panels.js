// SPDX-License-Identifier: GPL-3.0-or-later
// The panels, one shown at a time: the first view is in the page as built,
// every other panel is built from its layout the first time it is shown.
// Enter in a field runs the panel's computation in the core; no arithmetic
// here: every number is read, computed and written by the core.
import { withCore } from './engine.js';
import { fitCaptions } from './fit.js';
import { pageLayout, panelLayout, withLayout } from './layout.js';
import { panelMarkup } from './markup.js';
import { withNumberFormat } from './number-format.js';
import { fit } from './sizing.js';
import { showWorking } from './working.js';

const ENTER_KEY = 13;

const views = new Map();  // panel name → its section and fields, once built
const client = document.getElementById('client');
// The page comes with its first view shown (web/inline.mjs).
let shown = client.dataset.panel;
let starting = true;  // until the first panel is up
// The fields' texts, by control name, when the panels were built again in
// another language: each panel takes its own when it is built.
const carried = new Map();

// The name of the panel shown.
export function shownPanel() {
    return shown;
}
export function finishStart() {
    starting = false;
    // A panel the address opened was hidden while it was built: its
    // captions are fitted now that it shows.
    if (pageLayout()) fitCaptions(view(shown).section, panelLayout(shown));
}

// A panel's section and fields, built the first time they are asked for.
export function view(name) {
    let v = views.get(name);
    if (v) return v;
    let section = [...client.children].find((e) => e.localName === 'section' && e.id === name);
    if (!section) {
        client.insertAdjacentHTML('beforeend', panelMarkup(panelLayout(name), pageLayout().menu));
        section = client.lastElementChild;
    }
    const inputs = [...section.querySelectorAll('input')];
    for (const input of inputs) {
        const was = carried.get(input.name);
        if (!was) continue;
        input.value = was.value;
        if (was.title) input.title = was.title;
        carried.delete(input.name);
    }
    section.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.isComposing) return;
        const index = inputs.indexOf(event.target);
        if (index < 0) return;
        event.preventDefault();
        enter(name, index);
    });
    v = { section, inputs };
    views.set(name, v);
    return v;
}

// Builds a panel ahead of its showing, hidden until then: a link's, while
// the module it waits for is on its way.
export function prepare(name) {
    if (!panelLayout(name) || views.has(name)) return;
    const { section } = view(name);
    if (name !== shown) section.hidden = true;
}

// The texts of the panels built so far go to the core (or those of one).
export function sendFields(core, name) {
    for (const [panel, v] of views) {
        if (name && panel !== name) continue;
        for (const input of v.inputs) core.setText(input.name, input.value);
    }
}

// The fields of a panel (or of every panel built) take the texts the core
// holds, where they differ.
export function takeFields(core, name) {
    for (const [panel, v] of views) {
        if (name && panel !== name) continue;
        core.panelTexts(panel).forEach((text, i) => {
            if (v.inputs[i].value !== text) v.inputs[i].value = text;
        });
    }
}

// Enter in a field: the panel's texts go to the core, its computation runs
// there, and the fields whose text it changed are rewritten.
function enter(name, index) {
    withCore((core) => withNumberFormat(core, () => {
        performance.mark('zentory-enter-start');
        sendFields(core, name);
        core.press(views.get(name).inputs[index].name, ENTER_KEY);
        takeFields(core, name);
        performance.measure('zentory-enter', 'zentory-enter-start');
        showWorking();
    }));
}

// The panels in another language (the layout in use changed): every panel
// is built again from it when next shown, with the texts its fields had; the
// panel shown is built at once.
export function rebuildPanels() {
    for (const v of views.values()) {
        for (const input of v.inputs) carried.set(input.name, { value: input.value, title: input.title });
    }
    for (const e of [...client.children]) if (e.localName === 'section') e.remove();
    views.clear();
    showPanel(shown, { rule: client.classList.contains('rule') });
}

export function reset() {
    withCore((c) => c.reset());
    for (const v of views.values()) {
        for (const input of v.inputs) {
            input.value = '';
            input.removeAttribute('title');
        }
    }
    carried.clear();
    showWorking();
}

// Shows one panel and hides the others; the client area takes the size the
// panel's window has on the desktop. After a switch the first field has the
// focus, so the user can type at once.
export function showPanel(name, { rule = true } = {}) {
    if (!pageLayout()) {
        withLayout(() => showPanel(name, { rule }));
        return;
    }
    const p = panelLayout(name);
    if (!p) return;
    const target = view(name);
    const switched = shown !== name;
    for (const e of client.children) if (e.localName === 'section') e.hidden = e !== target.section;
    shown = name;
    client.dataset.panel = name;
    client.classList.toggle('rule', rule);
    client.style.width = `${p.client.w}px`;
    client.style.height = `${p.client.h}px`;
    fit();
    fitCaptions(target.section, p);
    if (switched) {
        showWorking();
        if (!starting) (target.inputs[0] ?? client).focus({ preventScroll: true });
    }
}

export function startupLayout() {
    withLayout((layout) => showPanel(layout.about, { rule: false }));
}
