// SPDX-License-Identifier: GPL-3.0-or-later
// The page's markup for the menu bar and for a panel, from the layout the core
// exports. The build writes the menu bar and the first panel into the page
// with it (web/inline.mjs, under node), and the page builds every other panel
// with it when first shown, so both are the same markup. No DOM here.
import { message } from './messages.js';

// The page's own command, where the window has none: placed after an item of
// the window's menus, with the caption of a message of the page's.
export const PAGE_COMMANDS = [
    { name: 'mnulink', message: 'copyLinkCommand', command: 'link', after: 'mnuwork' },
];
// The commands the page carries out; the window's others (starting a desktop
// calculator, ending the program) have no counterpart in a page.
export const PAGE_CARRIES_OUT = new Set(['panel', 'about', 'reset', 'working', 'help', 'link']);

export const PICTURES = {
    texture: 'texture.jpg',
    books: 'books.gif',
    periodic_table: 'periodic_table.jpg',
};
// A picture's text for screen readers, by the message that holds it; none
// for a picture that only decorates.
const PICTURE_TEXT = {
    periodic_table: 'periodicTable',
};

const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', '\'': '&#39;' };
export function escapeHtml(text) {
    return String(text).replace(/[&<>"']/g, (c) => ESCAPES[c]);
}

function attributes(list) {
    return Object.entries(list)
        .filter(([, v]) => v !== undefined && v !== false)
        .map(([k, v]) => (v === true ? ` ${k}` : ` ${k}="${escapeHtml(v)}"`))
        .join('');
}

function cssFont(font) {
    return `${font.bold ? 'bold ' : ''}${font.px}px ${font.family}`;
}
function place(box) {
    const size = box.w === undefined ? '' : `width:${box.w}px;height:${box.h}px;`;
    return `left:${box.x}px;top:${box.y}px;${size}`;
}

// Captions mark their access key with '&': the caption without it, and the key.
export function accessKey(caption) {
    const at = caption.indexOf('&');
    return at < 0 || at + 1 >= caption.length ? '' : caption[at + 1].toLowerCase();
}
export function plainCaption(caption) {
    return caption.replace('&', '');
}
function captionMarkup(caption) {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) return escapeHtml(caption);
    return `${escapeHtml(caption.slice(0, at))}<span class="key">${escapeHtml(caption[at + 1])}</span>` +
        escapeHtml(caption.slice(at + 2));
}

// The menu tree as the page shows it: the items it carries out, with its own
// commands in their places.
export function pageMenu(items) {
    const out = [];
    for (const item of items) {
        if (item.command === 'submenu') {
            out.push({ ...item, items: pageMenu(item.items) });
        } else if (PAGE_CARRIES_OUT.has(item.command)) {
            out.push(item);
        }
        for (const { message: id, ...own } of PAGE_COMMANDS) {
            if (own.after === item.name) out.push({ ...own, caption: message(id) });
        }
    }
    return out;
}

// The menu bar's items: each with its control name, caption and access key;
// a submenu's items follow in a list of their own.
export function menuMarkup(items, topLevel = true) {
    return items.map((item, i) => {
        const submenu = item.command === 'submenu';
        const entry = `<span${attributes({
            id: item.name,
            role: 'menuitem',
            tabindex: topLevel && i === 0 ? '0' : '-1',
            'data-key': accessKey(item.caption),
            'data-command': item.command,
            'data-panel': item.panel,
            'aria-haspopup': submenu ? 'menu' : undefined,
            'aria-expanded': submenu ? 'false' : undefined,
        })}>${captionMarkup(item.caption)}</span>`;
        const list = submenu
            ? `<ul role="menu" aria-label="${escapeHtml(plainCaption(item.caption).trim())}">` +
              `${menuMarkup(item.items, false)}</ul>`
            : '';
        return `<li role="none">${entry}${list}</li>`;
    }).join('');
}

// The caption of the menu item that shows a panel.
export function menuCaptionOf(menu, panelName) {
    for (const item of menu) {
        if (item.panel === panelName) return item.caption;
        const found = item.items && menuCaptionOf(item.items, panelName);
        if (found) return found;
    }
    return null;
}

// The panel's name above its working: its first title, else its first
// caption, else its menu item's caption.
export function workingTitle(p, menu) {
    return (p.labels.find((l) => l.title) ?? p.labels[0])?.text ??
        plainCaption(menuCaptionOf(menu, p.name) ?? p.name);
}
// What the working says before the first Enter on a panel.
export function workingBefore(p) {
    return p.fields.length === 0 ? message('noCalculation') : message('beforeEnter');
}

// Lines and outlines in white, one pixel wide, on pixel centres as the
// window draws them; a circle is the largest that fits its box.
function diagram(p) {
    const parts = [];
    for (const l of p.lines) {
        parts.push(`<line${attributes({
            x1: l.x1 + 0.5, y1: l.y1 + 0.5, x2: l.x2 + 0.5, y2: l.y2 + 0.5,
            stroke: '#fff', 'stroke-width': 1, 'shape-rendering': 'crispEdges',
            'stroke-dasharray': l.dotted ? '1 2' : undefined,
        })}/>`);
    }
    for (const s of p.shapes) {
        if (s.kind === 'circle') {
            const d = Math.min(s.w, s.h);
            const r = (d - 1) / 2;
            parts.push(`<circle${attributes({
                cx: s.x + Math.trunc((s.w - d) / 2) + r, cy: s.y + Math.trunc((s.h - d) / 2) + r, r,
                fill: 'none', stroke: '#fff', 'stroke-width': 1,
            })}/>`);
        } else {
            parts.push(`<rect${attributes({
                x: s.x + 0.5, y: s.y + 0.5, width: s.w - 1, height: s.h - 1,
                fill: 'none', stroke: '#fff', 'stroke-width': 1, 'shape-rendering': 'crispEdges',
            })}/>`);
        }
    }
    return `<svg${attributes({
        class: 'diagram', width: p.w, height: p.h, 'aria-hidden': 'true', focusable: 'false',
    })}>${parts.join('')}</svg>`;
}

// Lazily: a picture of a panel that is not shown (the About panel's, when
// a link opens another) is never fetched.
function picture(asset, box) {
    return `<img${attributes({
        src: PICTURES[asset], alt: PICTURE_TEXT[asset] ? message(PICTURE_TEXT[asset]) : '',
        loading: 'lazy', draggable: 'false',
        style: place({ x: box.x, y: box.y }),
    })}>`;
}

// A panel: its pictures, diagram and captions, and its fields in Tab order.
// The panel is named by its first title, or by its menu item's caption.
export function panelMarkup(p, menu, { hidden = true } = {}) {
    const title = p.labels.find((l) => l.title);
    const inner = [];
    if (p.background !== 'texture') inner.push(picture(p.background, { x: 0, y: 0 }));
    if (p.lines.length || p.shapes.length) inner.push(diagram(p));
    for (const pic of p.pictures) inner.push(picture(pic.asset, pic));
    for (const l of p.labels) {
        const tag = l.title ? 'h2' : 'div';
        // A translated caption is fitted to its room once shown (fit.js).
        inner.push(`<${tag}${attributes({
            class: 'caption',
            id: l === title ? `${p.name}-title` : undefined,
            'data-fit': l.translated || undefined,
            style: `color:${l.color};${l.font ? `font:${cssFont(l.font)};` : ''}${place(l)}`,
        })}>${escapeHtml(l.text)}</${tag}>`);
    }
    // A full keyboard: digits, both separators, minus and E are all needed.
    for (const f of p.fields) {
        inner.push(`<input${attributes({
            type: 'text', name: f.name, 'aria-label': f.label, readonly: f.locked,
            autocomplete: 'off', spellcheck: 'false', autocapitalize: 'off', autocorrect: 'off',
            enterkeyhint: 'enter', style: place(f),
        })}>`);
    }
    return `<section${attributes({
        class: p.background === 'texture' ? 'panel textured' : 'panel',
        id: p.name,
        hidden,
        style: `${place(p)}font:${cssFont(p.font)}`,
        'aria-labelledby': title ? `${p.name}-title` : undefined,
        'aria-label': title ? undefined : plainCaption(menuCaptionOf(menu, p.name) ?? p.name),
    })}>${inner.join('')}</section>`;
}
