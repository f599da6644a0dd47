// SPDX-License-Identifier: GPL-3.0-or-later
// A translated caption shows whole in its box, as the window shows it: the
// panels are laid out for the English captions, and each translated one
// takes the first of these steps that fits, measured in the font it is drawn
// in: as laid out; word-wrapped in its room (the layout's "room", where
// nothing else stands) at its size or smaller, down to the floor; the same
// together with the free width before its box ("lead"), set against the
// room's far side; else elided at the floor size in its room, its whole text
// as its tooltip and its accessible name. An English caption is never touched.
import { pageLayout } from './layout.js';

const textRange = document.createRange();

// The extent of the caption's words as drawn: the spaces at the end of a
// line hang beyond it and do not count.
function wordBounds(caption) {
    let left = Infinity;
    let right = -Infinity;
    for (const node of caption.childNodes) {
        if (node.nodeType !== Node.TEXT_NODE) continue;
        for (const word of node.data.matchAll(/\S+/g)) {
            textRange.setStart(node, word.index);
            textRange.setEnd(node, word.index + word[0].length);
            for (const r of textRange.getClientRects()) {
                left = Math.min(left, r.left);
                right = Math.max(right, r.right);
            }
        }
    }
    return right > left ? right - left : 0;
}

// The text's extent, word-wrapped in `width` pixels at `size`: its widest
// line and the height of its lines, in the panel's own pixels (a phone's
// zoom of the client area apart).
function measureText(caption, size, width) {
    caption.style.fontSize = `${size}px`;
    caption.style.width = `${width}px`;
    caption.style.height = 'auto';
    const box = caption.getBoundingClientRect();
    const scale = caption.offsetWidth ? box.width / caption.offsetWidth : 1;
    return { w: wordBounds(caption) / scale, h: box.height / scale };
}

// One line's height of the caption's font at `size`.
function oneLineHeight(caption, size) {
    const probe = document.createElement('span');
    probe.textContent = 'Ag';
    probe.style.cssText = `position:absolute;visibility:hidden;font-size:${size}px;line-height:normal`;
    caption.append(probe);
    const h = probe.offsetHeight;
    probe.remove();
    return h;
}

// A caption in `box` as the panel is laid out, and in its mirrored place for
// a right-to-left language (width - x - w, as the layout's "rx"; a form that
// keeps its left-to-right layout keeps x), which the document's direction
// chooses between (zentory.css).
function placeCaption(caption, box, size, p) {
    caption.style.setProperty('--x', `${box.x}px`);
    caption.style.setProperty('--rx', `${p.leftToRight ? box.x : p.w - box.x - box.w}px`);
    Object.assign(caption.style, {
        top: `${box.y}px`, width: `${box.w}px`, height: `${box.h}px`, fontSize: `${size}px`,
    });
}

// The steps for one caption, its layout `label`.
function fitCaption(caption, label, p, fullSize, floorPercent) {
    const { room, lead } = label;
    const floor = Math.max(1, Math.ceil((fullSize * floorPercent) / 100));
    const lines = new Map();  // one line's height, by size
    const lineAt = (size) => {
        if (!lines.has(size)) lines.set(size, oneLineHeight(caption, size));
        return lines.get(size);
    };
    const fits = (size, width, within) => {
        const m = measureText(caption, size, width);
        // Only a text taller than its room needs its line's height.
        return m.w <= within && (m.h <= room.h || m.h <= lineAt(size));
    };
    if (fits(fullSize, label.w, room.w)) {
        // A word wider than the box reaches into the room: to the right, as
        // the panel is laid out, whichever way the caption's script runs.
        const { w } = measureText(caption, fullSize, label.w);
        placeCaption(caption, { ...label, w: Math.max(label.w, Math.ceil(w)) }, fullSize, p);
        return;
    }
    for (let size = fullSize; size >= floor; size--) {
        if (fits(size, room.w, room.w)) {
            placeCaption(caption, room, size, p);
            return;
        }
    }
    if (lead > 0) {
        const wide = { x: room.x - lead, y: room.y, w: room.w + lead, h: room.h };
        for (let size = fullSize; size >= floor; size--) {
            if (fits(size, wide.w, wide.w)) {
                placeCaption(caption, wide, size, p);
                caption.classList.add('far');
                return;
            }
        }
    }
    // As many lines as the room holds, the last cut off with an ellipsis.
    placeCaption(caption, room, floor, p);
    caption.classList.add('elided');
    caption.style.webkitLineClamp = String(Math.max(1, Math.floor(room.h / lineAt(floor))));
    caption.title = label.text;
    caption.setAttribute('aria-label', label.text);
}

// A caption as built, in its box at its size: the extent of its words and
// the height of its lines (at least its box's), in the panel's own pixels.
// It only reads, so that the captions of a panel are measured in one layout.
function measureAsBuilt(caption) {
    const box = caption.getBoundingClientRect();
    const scale = caption.offsetWidth ? box.width / caption.offsetWidth : 1;
    return { w: wordBounds(caption) / scale, h: caption.scrollHeight };
}

// Fits the translated captions of a panel's section, once it is shown; the
// smallest size is the layout's, or `floorPercent` before the layout is here.
// Most fit as built: all are measured first, in one layout, and only one
// whose words reach beyond its box is written again; one that does not fit
// its room so takes the steps above.
export function fitCaptions(section, p, floorPercent = pageLayout().captionFloorPercent) {
    // Measured once it is laid out: not while hidden (as the About panel is
    // while a link opens another).
    if (section.dataset.fitted || !section.getClientRects().length) return;
    section.dataset.fitted = 'true';
    const captions = [...section.children].filter((e) => e.classList.contains('caption'));
    const panelSize = parseFloat(getComputedStyle(section).fontSize);
    const translated = p.labels.map((label, i) => ({ label, caption: captions[i] }))
        .filter(({ label, caption }) => label.translated && caption);
    const sizes = translated.map(({ caption }) => measureAsBuilt(caption));
    const others = [];
    translated.forEach(({ label, caption }, i) => {
        const { w, h } = sizes[i];
        const fullSize = label.font?.px ?? panelSize;
        if (w > label.room.w || h > label.room.h) {
            others.push(() => fitCaption(caption, label, p, fullSize, floorPercent));
        } else if (Math.ceil(w) > label.w) {
            // A word wider than the box reaches into the room: to the right,
            // as the panel is laid out, whichever way the caption's script runs.
            placeCaption(caption, { ...label, w: Math.ceil(w) }, fullSize, p);
        }
    });
    for (const fitOther of others) fitOther();
}
