// SPDX-License-Identifier: GPL-3.0-or-later
// The page: builds the menu bar and every panel from the layout the core
// exports, runs a panel's computation in the core when Enter is pressed in
// one of its fields, and keeps the chosen number format. No arithmetic here:
// every number is read, computed and written by the core.
const ENTER_KEY = 13;
const FORMAT_KEY = 'zentory.numberFormat';

// This script and the layout are written into the page when it is built
// (web/inline.mjs), so the menus and the first panel come up without the
// core. The core is fetched once the page has loaded, so that it does not
// hold up the first panel's pictures; until it is ready, whatever needs it
// waits for it, in order.
const layout = JSON.parse(document.getElementById('layout').textContent);
let core = null;
const pageLoaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else window.addEventListener('load', () => resolve(), { once: true });
});
const coreReady = pageLoaded
    .then(() => import('./core.js'))
    .then(({ loadCore }) => loadCore(fetch('zentory.wasm')))
    .then((loaded) => {
        core = loaded;
        performance.mark('zentory-core');
        return loaded;
    });
coreReady.catch((error) => {
    console.error(error);
    const status = document.createElement('p');
    status.id = 'status';
    status.setAttribute('role', 'alert');
    status.textContent = 'The calculators could not be loaded. Reload the page to try again.';
    client.prepend(status);
});
function withCore(action) {
    if (core) action(core);
    else coreReady.then(action, () => {});
}
const panels = new Map(layout.panels.map((p) => [p.name, p]));
const views = new Map();  // panel name → its section, built when first shown
const client = document.getElementById('client');
const windowBox = document.getElementById('window');
const frame = document.getElementById('frame');
let shown = null;
let starting = true;  // until the first panel is up

const PICTURES = {
    texture: 'texture.jpg',
    books: 'books.gif',
    periodic_table: 'periodic_table.jpg',
};
const PICTURE_TEXT = {
    books: '',
    periodic_table: 'Periodic table of the elements, coloured by block',
};

// Captions mark their access key with '&': the caption without it, and the key.
function accessKey(caption) {
    const at = caption.indexOf('&');
    return at < 0 || at + 1 >= caption.length ? '' : caption[at + 1].toLowerCase();
}
function plainCaption(caption) {
    return caption.replace('&', '');
}
function captionNodes(caption) {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) return [document.createTextNode(caption)];
    const key = document.createElement('span');
    key.className = 'key';
    key.textContent = caption[at + 1];
    return [document.createTextNode(caption.slice(0, at)), key,
            document.createTextNode(caption.slice(at + 2))];
}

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

// ---------------------------------------------------------------- panels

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

function view(name) {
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

function reset() {
    withCore((c) => c.reset());
    for (const v of views.values()) {
        for (const input of v.inputs) {
            input.value = '';
            input.removeAttribute('title');
        }
    }
    showWorking();
}

// The working of the shown panel's last Enter, beside the window. Each field
// that Enter wrote carries its own step as tooltip and description.
const workingBox = document.getElementById('working');
const workingText = document.getElementById('working-text');
const workingTitle = workingBox.querySelector('summary');

function showWorking() {
    const p = panels.get(shown);
    const title = (p.labels.find((l) => l.title) ?? p.labels[0])?.text ??
        plainCaption(menuCaptionOf(p.name));
    workingTitle.textContent = `Working: ${title}`;
    const working = core?.working(p.name) ?? { field: -1, lines: [], steps: [] };
    let lines;
    if (p.fields.length === 0) {
        lines = ['This panel has no calculation.'];
    } else if (working.field < 0) {
        lines = ['Type the values you know and press Enter: the working of each Enter shows here.'];
    } else {
        const field = p.fields[working.field];
        lines = [`Enter in ${field.label} (${field.name})`, ...working.lines];
    }
    workingText.textContent = lines.join('\n');
    const { inputs } = view(p.name);
    inputs.forEach((input, i) => {
        const step = working.steps[i];
        if (step) input.title = step;
        else input.removeAttribute('title');
    });
}

function openWorking() {
    workingBox.open = true;
    workingTitle.focus();
}

// ---------------------------------------------------------------- showing

function sizeClient(p) {
    client.style.width = `${p.client.w}px`;
    client.style.height = `${p.client.h}px`;
    fit();
}

// Shows one panel and hides the others; the client area takes the size the
// panel's window has on the desktop. After a switch the first field has the
// focus, so the user can type at once.
function showPanel(name, { rule = true } = {}) {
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

function startupLayout() {
    showPanel(layout.about, { rule: false });
}

// The fragment names the panel shown: #Picture5. Showing a panel from the
// menu adds it to the history, so Back returns to the panel before.
function showFromMenu(name, rule = true) {
    if (shown !== name) history.pushState(null, '', `#${name}`);
    showPanel(name, { rule });
}
function showFromLocation() {
    const name = decodeURIComponent(location.hash.slice(1));
    if (name === layout.about || !panels.has(name)) startupLayout();
    else showPanel(name);
}
window.addEventListener('popstate', showFromLocation);
window.addEventListener('hashchange', showFromLocation);

// Narrow screens: the window scales down to the width of the page. It is as
// wide as its client area or its menu bar (some 200 pixels), so a page wider
// than both with room to spare needs no measuring, which would lay the page
// out at once rather than when the browser next draws it.
const ROOMY = 480;
function fit() {
    const needed = Math.max(shown ? panels.get(shown).client.w : 0, ROOMY) + 40;
    windowBox.style.transform = '';
    if (window.matchMedia(`(min-width: ${needed}px)`).matches) {
        frame.style.width = '';
        frame.style.height = '';
        return;
    }
    const width = windowBox.offsetWidth;
    const height = windowBox.offsetHeight;
    const room = document.documentElement.clientWidth;
    const scale = Math.min(1, room / width);
    if (scale < 1) windowBox.style.transform = `scale(${scale})`;
    frame.style.width = `${Math.floor(width * scale)}px`;
    frame.style.height = `${Math.ceil(height * scale)}px`;
}
window.addEventListener('resize', fit);

// ---------------------------------------------------------------- menus

function menuCaptionOf(panelName) {
    const search = (items) => {
        for (const item of items) {
            if (item.panel === panelName) return item.caption;
            const found = item.items && search(item.items);
            if (found) return found;
        }
        return null;
    };
    return search(layout.menu) ?? panelName;
}

const COMMANDS = {
    panel: (item) => showFromMenu(item.panel),
    reset: () => reset(),
    help: () => window.open('Readme.html', '_blank', 'noopener'),
    about: () => showFromMenu(layout.about, false),
    working: () => openWorking(),
};

const menubar = document.getElementById('menubar');
let returnFocus = null;

function buildMenu(items, list) {
    for (const item of items) {
        // Starting a desktop calculator and ending the program have no
        // counterpart in a page.
        if (item.command !== 'submenu' && !COMMANDS[item.command]) continue;
        const li = document.createElement('li');
        li.setAttribute('role', 'none');
        const entry = document.createElement('span');
        entry.id = item.name;
        entry.setAttribute('role', 'menuitem');
        entry.tabIndex = -1;
        entry.dataset.key = accessKey(item.caption);
        entry.append(...captionNodes(item.caption));
        li.append(entry);
        if (item.command === 'submenu') {
            entry.setAttribute('aria-haspopup', 'menu');
            entry.setAttribute('aria-expanded', 'false');
            const sub = document.createElement('ul');
            sub.setAttribute('role', 'menu');
            sub.setAttribute('aria-label', plainCaption(item.caption).trim());
            buildMenu(item.items, sub);
            li.append(sub);
        } else {
            entry.addEventListener('click', () => activate(entry));
            entry.zentoryCommand = () => COMMANDS[item.command](item);
        }
        list.append(li);
    }
}

function itemsOf(list) {
    return [...list.children].map((li) => li.firstElementChild);
}
function submenuOf(entry) {
    return entry.getAttribute('aria-haspopup') ? entry.nextElementSibling : null;
}
function listOf(entry) {
    return entry.parentElement.parentElement;
}
function onBar(entry) {
    return listOf(entry) === menubar;
}
function parentEntry(entry) {
    const list = listOf(entry);
    return list === menubar ? null : list.previousElementSibling;
}
function topEntry(entry) {
    while (!onBar(entry)) entry = parentEntry(entry);
    return entry;
}

function openMenu(entry) {
    for (const sibling of itemsOf(listOf(entry))) if (sibling !== entry) closeMenu(sibling);
    const sub = submenuOf(entry);
    if (!sub) return;
    sub.style.display = 'block';
    entry.setAttribute('aria-expanded', 'true');
}
function closeMenu(entry) {
    const sub = submenuOf(entry);
    if (!sub || entry.getAttribute('aria-expanded') !== 'true') return;
    for (const child of itemsOf(sub)) closeMenu(child);
    sub.style.display = '';
    entry.setAttribute('aria-expanded', 'false');
}
function closeAll() {
    for (const entry of itemsOf(menubar)) closeMenu(entry);
}
function anyOpen() {
    return itemsOf(menubar).some((e) => e.getAttribute('aria-expanded') === 'true');
}

// One item of the bar is in the Tab order: the one last used.
function focusEntry(entry) {
    if (onBar(entry)) {
        for (const e of itemsOf(menubar)) e.tabIndex = e === entry ? 0 : -1;
    }
    entry.focus();
}

function openAndEnter(entry, last = false) {
    openMenu(entry);
    const items = itemsOf(submenuOf(entry));
    focusEntry(last ? items[items.length - 1] : items[0]);
}

function leaveMenus() {
    closeAll();
    const target = returnFocus && document.contains(returnFocus) ? returnFocus : client;
    returnFocus = null;
    target.focus({ preventScroll: true });
}

function activate(entry) {
    if (submenuOf(entry)) {
        openAndEnter(entry);
        return;
    }
    leaveMenus();
    entry.zentoryCommand();
}

function step(entry, by) {
    const items = itemsOf(listOf(entry));
    return items[(items.indexOf(entry) + by + items.length) % items.length];
}

function moveOnBar(entry, by) {
    const next = step(topEntry(entry), by);
    const wasOpen = anyOpen();
    closeAll();
    if (wasOpen) openAndEnter(next);
    else focusEntry(next);
}

function byAccessKey(entry, key) {
    return itemsOf(listOf(entry)).find((e) => e.dataset.key === key.toLowerCase());
}

function onMenuKey(event) {
    const entry = event.target.closest('[role="menuitem"]');
    if (!entry || event.ctrlKey || event.metaKey) return;
    const bar = onBar(entry);
    let handled = true;
    switch (event.key) {
    case 'ArrowRight':
        if (!bar && submenuOf(entry)) openAndEnter(entry);
        else moveOnBar(entry, 1);
        break;
    case 'ArrowLeft':
        if (!bar && !onBar(parentEntry(entry))) {
            const parent = parentEntry(entry);
            closeMenu(parent);
            focusEntry(parent);
        } else {
            moveOnBar(entry, -1);
        }
        break;
    case 'ArrowDown':
        if (bar) openAndEnter(entry);
        else focusEntry(step(entry, 1));
        break;
    case 'ArrowUp':
        if (bar) openAndEnter(entry, true);
        else focusEntry(step(entry, -1));
        break;
    case 'Home':
    case 'End': {
        const items = itemsOf(listOf(entry));
        focusEntry(event.key === 'Home' ? items[0] : items[items.length - 1]);
        break;
    }
    case 'Enter':
    case ' ':
        activate(entry);
        break;
    case 'Escape':
        if (bar) {
            leaveMenus();
        } else {
            const parent = parentEntry(entry);
            closeMenu(parent);
            focusEntry(parent);
        }
        break;
    case 'Tab':
        closeAll();
        handled = false;
        break;
    default: {
        const match = event.key.length === 1 && !event.altKey && byAccessKey(entry, event.key);
        if (match) activate(match);
        else handled = false;
    }
    }
    if (handled) {
        event.preventDefault();
        event.stopPropagation();
    }
}

function buildMenuBar() {
    buildMenu(layout.menu, menubar);
    itemsOf(menubar)[0].tabIndex = 0;
    menubar.addEventListener('keydown', onMenuKey);
    menubar.addEventListener('focusin', (event) => {
        if (!menubar.contains(event.relatedTarget) && event.relatedTarget) {
            returnFocus = event.relatedTarget;
        }
    });
    menubar.addEventListener('click', (event) => {
        const entry = event.target.closest('[role="menuitem"]');
        if (!entry || !onBar(entry)) return;
        if (entry.getAttribute('aria-expanded') === 'true') {
            closeMenu(entry);
            focusEntry(entry);
        } else {
            openMenu(entry);
            focusEntry(entry);
        }
    });
    menubar.addEventListener('mouseover', (event) => {
        const entry = event.target.closest('[role="menuitem"]');
        if (!entry) return;
        if (onBar(entry)) {
            if (anyOpen() && entry.getAttribute('aria-expanded') !== 'true') {
                closeAll();
                openMenu(entry);
                focusEntry(entry);
            }
            return;
        }
        focusEntry(entry);
        if (submenuOf(entry)) openMenu(entry);
        else for (const sibling of itemsOf(listOf(entry))) closeMenu(sibling);
    });
    document.addEventListener('pointerdown', (event) => {
        if (!menubar.contains(event.target)) closeAll();
    });
    // Alt and an access key opens a menu of the bar; F10 reaches the bar.
    document.addEventListener('keydown', (event) => {
        if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
            event.preventDefault();
            focusEntry(itemsOf(menubar)[0]);
            return;
        }
        if (!event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1) return;
        const entry = itemsOf(menubar).find((e) => e.dataset.key === event.key.toLowerCase());
        if (!entry) return;
        event.preventDefault();
        if (!menubar.contains(document.activeElement)) returnFocus = document.activeElement;
        closeAll();
        openAndEnter(entry);
    });
}

// ---------------------------------------------------------------- number format

// The separators the browser's language uses, and a few others to choose
// from; the choice is kept in this browser only. Intl's first use loads the
// browser's locale data, some tens of milliseconds, so the selector is filled
// once the page has loaded; an Enter before that settles the format first.
function browserFormat() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
    return {
        decimal: parts.find((x) => x.type === 'decimal')?.value ?? '.',
        group: parts.find((x) => x.type === 'group')?.value ?? '',
    };
}

const FORMATS = [
    { id: 'browser' },
    { id: 'point-comma', decimal: '.', group: ',' },
    { id: 'comma-point', decimal: ',', group: '.' },
    { id: 'comma-space', decimal: ',', group: '\u00a0' },
    { id: 'point-apostrophe', decimal: '.', group: '\u2019' },
];

function sample(format) {
    return `1${format.group}234${format.group}567${format.decimal}5`;
}

const formatSelect = document.getElementById('number-format');
let formatSettled = false;

function settleNumberFormat() {
    if (formatSettled) return;
    formatSettled = true;
    Object.assign(FORMATS[0], browserFormat());
    for (const format of FORMATS) {
        const option = document.createElement('option');
        option.value = format.id;
        option.textContent = format.id === 'browser'
            ? `Browser's language (${navigator.language}): ${sample(format)}`
            : sample(format);
        formatSelect.append(option);
    }
    let chosen = 'browser';
    try {
        chosen = localStorage.getItem(FORMAT_KEY) ?? 'browser';
    } catch {
        // Storage may be switched off; the browser's language serves.
    }
    if (!FORMATS.some((f) => f.id === chosen)) chosen = 'browser';
    formatSelect.value = chosen;
    applyNumberFormat();
    formatSelect.addEventListener('change', () => {
        applyNumberFormat();
        try {
            localStorage.setItem(FORMAT_KEY, formatSelect.value);
        } catch {
            // Not remembered, but in force for this visit.
        }
    });
}

function applyNumberFormat() {
    const format = FORMATS.find((f) => f.id === formatSelect.value);
    withCore((c) => c.setFormat(format.decimal, format.group));
}

// ---------------------------------------------------------------- start

buildMenuBar();
document.getElementById('status').remove();
if (location.hash.length > 1) showFromLocation();
else startupLayout();
performance.mark('zentory-ready');
starting = false;
// Once the page has loaded: the first panel's first field takes the focus,
// unless the user has put it somewhere already (a focus before the page is
// drawn would make the browser lay it out at once, and may not be taken); the
// number format is settled; and the service worker is registered, which keeps
// the page for offline use, so that its downloads never compete with the
// first visit's.
pageLoaded.then(() => {
    if (document.activeElement === document.body) {
        (view(shown).inputs[0] ?? client).focus({ preventScroll: true });
    }
    setTimeout(settleNumberFormat, 0);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
});
// Marked for the tests once Enter computes at once.
coreReady.then(() => {
    document.documentElement.dataset.ready = 'true';
});
