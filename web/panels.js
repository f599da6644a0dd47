// SPDX-License-Identifier: GPL-3.0-or-later
// The panels: each built from its layout the first time it is shown, one
// shown at a time. Enter in a field runs the panel's computation in the core;
// no arithmetic here: every number is read, computed and written by the core.
import { loadedCore, withCore } from './engine.js';
import { layout, menuCaptionOf, panels, plainCaption } from './layout.js';
import { message } from './messages.js';
import { settleNumberFormat } from './number-format.js';
import { fit } from './sizing.js';
import { showWorking } from './working.js';

const ENTER_KEY = 13;

const views = new Map();  // panel name → its section, built when first shown
const client = document.getElementById('client');
let shown = null;
let starting = true;  // until the first panel is up

// The name of the panel shown.
export function shownPanel() {
    return shown;
}
export function finishStart() {
    starting = false;
}

const PICTURES = {
    texture: 'texture.jpg',
    books: 'books.gif',
    periodic_table: 'periodic_table.jpg',
};
const PICTURE_TEXT = {
    books: '',
    periodic_table: message('periodicTable'),
};

function cssFont(font) {
    return `${font.bold ? 'bold ' : ''}${font.px}px ${font.family}`;
}
function place(element, box) {
    element.style.left = `${box.x}px`;
    element.style.top = `${box.y}px`;
    if (box.w !== undefined) {
        element.style.width = `${box.w}px`;
        element.style.height = `${box.h}px`;
    }
}

const SVG = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes) {
    const element = document.createElementNS(SVG, name);
    for (const [k, v] of Object.entries(attributes)) element.setAttribute(k, v);
    return element;
}

// Lines and outlines in white, one pixel wide, on pixel centres as the
// window draws them; a circle is the largest that fits its box.
function diagram(p) {
    const svg = svgElement('svg', {
        class: 'diagram', width: p.w, height: p.h, 'aria-hidden': 'true', focusable: 'false',
    });
    for (const l of p.lines) {
        svg.append(svgElement('line', {
            x1: l.x1 + 0.5, y1: l.y1 + 0.5, x2: l.x2 + 0.5, y2: l.y2 + 0.5,
            stroke: '#fff', 'stroke-width': 1, 'shape-rendering': 'crispEdges',
            ...(l.dotted ? { 'stroke-dasharray': '1 2' } : {}),
        }));
    }
    for (const s of p.shapes) {
        if (s.kind === 'circle') {
            const d = Math.min(s.w, s.h);
            const r = (d - 1) / 2;
            svg.append(svgElement('circle', {
                cx: s.x + Math.trunc((s.w - d) / 2) + r, cy: s.y + Math.trunc((s.h - d) / 2) + r, r,
                fill: 'none', stroke: '#fff', 'stroke-width': 1,
            }));
        } else {
            svg.append(svgElement('rect', {
                x: s.x + 0.5, y: s.y + 0.5, width: s.w - 1, height: s.h - 1,
                fill: 'none', stroke: '#fff', 'stroke-width': 1, 'shape-rendering': 'crispEdges',
            }));
        }
    }
    return svg;
}

function picture(asset, box) {
    const img = document.createElement('img');
    img.src = PICTURES[asset];
    img.alt = PICTURE_TEXT[asset] ?? '';
    img.draggable = false;
    place(img, { x: box.x, y: box.y });
    return img;
}

function buildPanel(p) {
    const section = document.createElement('section');
    section.className = 'panel';
    section.id = p.name;
    section.hidden = true;
    place(section, p);
    section.style.font = cssFont(p.font);

    if (p.background === 'texture') section.classList.add('textured');
    else section.append(picture(p.background, { x: 0, y: 0 }));
    if (p.lines.length || p.shapes.length) section.append(diagram(p));
    for (const pic of p.pictures) section.append(picture(pic.asset, pic));

    let titled = false;
    for (const l of p.labels) {
        const caption = document.createElement(l.title ? 'h2' : 'div');
        caption.className = 'caption';
        caption.textContent = l.text;
        caption.style.color = l.color;
        if (l.font) caption.style.font = cssFont(l.font);
        place(caption, l);
        if (l.title && !titled) {
            caption.id = `${p.name}-title`;
            section.setAttribute('aria-labelledby', caption.id);
            titled = true;
        }
        section.append(caption);
    }
    if (!titled) section.setAttribute('aria-label', plainCaption(menuCaptionOf(p.name)));

    const inputs = p.fields.map((f) => {
        const input = document.createElement('input');
        input.type = 'text';
        input.name = f.name;
        input.setAttribute('aria-label', f.label);
        input.readOnly = f.locked;
        // A full keyboard: digits, both separators, minus and E are all needed.
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.setAttribute('autocapitalize', 'off');
        input.setAttribute('autocorrect', 'off');
        input.setAttribute('enterkeyhint', 'enter');
        place(input, f);
        section.append(input);
        return input;
    });
    section.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.isComposing) return;
        const index = inputs.indexOf(event.target);
        if (index < 0) return;
        event.preventDefault();
        enter(p, inputs, index);
    });
    client.append(section);
    return { section, inputs };
}

// A panel's section and fields, built the first time they are asked for.
export function view(name) {
    let v = views.get(name);
    if (!v) {
        v = buildPanel(panels.get(name));
        views.set(name, v);
    }
    return v;
}

// Enter in a field: the panel's texts go to the core, its computation runs
// there, and the fields whose text it changed are rewritten.
function enter(p, inputs, index) {
    settleNumberFormat();
    const core = loadedCore();
    if (!core) {
        withCore(() => enter(p, inputs, index));
        return;
    }
    performance.mark('zentory-enter-start');
    p.fields.forEach((f, i) => core.setText(f.name, inputs[i].value));
    core.press(p.fields[index].name, ENTER_KEY);
    const texts = core.panelTexts(p.name);
    texts.forEach((text, i) => {
        if (inputs[i].value !== text) inputs[i].value = text;
    });
    performance.measure('zentory-enter', 'zentory-enter-start');
    showWorking();
}

export function reset() {
    withCore((c) => c.reset());
    for (const v of views.values()) {
        for (const input of v.inputs) {
            input.value = '';
            input.removeAttribute('title');
        }
    }
    showWorking();
}

function sizeClient(p) {
    client.style.width = `${p.client.w}px`;
    client.style.height = `${p.client.h}px`;
    fit();
}

// Shows one panel and hides the others; the client area takes the size the
// panel's window has on the desktop. After a switch the first field has the
// focus, so the user can type at once.
export function showPanel(name, { rule = true } = {}) {
    const p = panels.get(name);
    if (!p) return false;
    const target = view(name);
    const switched = shown !== name;
    for (const [other, v] of views) v.section.hidden = other !== name;
    shown = name;
    client.classList.toggle('rule', rule);
    sizeClient(p);
    if (switched) {
        showWorking();
        if (!starting) (target.inputs[0] ?? client).focus({ preventScroll: true });
    }
    return true;
}

export function startupLayout() {
    showPanel(layout.about, { rule: false });
}
