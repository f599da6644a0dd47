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

// The caption's extent as it stands: its words' widest line and the height
// of its lines, in the panel's own pixels (a phone's zoom of the client area
// apart).
function measureCaption(caption) {
    const box = caption.getBoundingClientRect();
    const scale = caption.offsetWidth ? box.width / caption.offsetWidth : 1;
    return { w: wordBounds(caption) / scale, h: box.height / scale };
}

// A probe for one line's height of the caption's font at `size`.
function lineProbe(size) {
    const probe = document.createElement('span');
    probe.textContent = 'Ag';
    probe.style.cssText = `position:absolute;visibility:hidden;font-size:${size}px;line-height:normal`;
    return probe;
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

// The steps for one caption, its layout `label`, in order: word-wrapped in
// `width` at `size`, it fits when its words stay `within` and its lines in
// its room's height (or on one line).
function* captionSteps(label, fullSize, floor) {
    const { room, lead } = label;
    yield { size: fullSize, width: label.w, within: room.w, box: null };
    for (let size = fullSize; size >= floor; size--) yield { size, width: room.w, within: room.w, box: room };
    if (lead > 0) {
        const wide = { x: room.x - lead, y: room.y, w: room.w + lead, h: room.h };
        for (let size = fullSize; size >= floor; size--) yield { size, width: wide.w, within: wide.w, box: wide, far: true };
    }
}

// A caption where its step fits.
function placeFitted(c, p) {
    const { step, label, caption } = c;
    if (step.box) {
        placeCaption(caption, step.box, step.size, p);
        if (step.far) caption.classList.add('far');
    } else {
        // A word wider than the box reaches into the room: to the right, as
        // the panel is laid out, whichever way the caption's script runs.
        placeCaption(caption, { ...label, w: Math.max(label.w, Math.ceil(c.measured.w)) }, step.size, p);
    }
}

// No step fits: as many lines as the room holds at the floor size, the last
// cut off with an ellipsis.
function elide(c, p) {
    const { caption, label, floor } = c;
    placeCaption(caption, label.room, floor, p);
    caption.classList.add('elided');
    caption.style.webkitLineClamp = String(Math.max(1, Math.floor(label.room.h / c.lines.get(floor))));
    caption.title = label.text;
    caption.setAttribute('aria-label', label.text);
}

// Fits the translated captions of a panel's section, once it is shown; the
// smallest size is the layout's, or `floorPercent` before the layout is here.
// The captions take their steps together: each round writes every caption
// still to fit at its next step, then reads them all, in one layout; most
// fit at the first.
export function fitCaptions(section, p, floorPercent = pageLayout().captionFloorPercent) {
    // Measured once it is laid out: not while hidden (as the About panel is
    // while a link opens another).
    // (Its style tells, without laying the page out before the captions are
    // written.)
    if (section.dataset.fitted || !section.checkVisibility()) return;
    section.dataset.fitted = 'true';
    const captions = [...section.children].filter((e) => e.classList.contains('caption'));
    // The panel's font, which its section is set in.
    const panelSize = p.font.px;
    let fitting = [];
    p.labels.forEach((label, i) => {
        const caption = captions[i];
        if (!label.translated || !caption) return;
        const fullSize = label.font?.px ?? panelSize;
        const floor = Math.max(1, Math.ceil((fullSize * floorPercent) / 100));
        const steps = captionSteps(label, fullSize, floor);
        // One line's height, by size.
        fitting.push({ caption, label, floor, steps, step: steps.next().value, lines: new Map(), probe: null });
    });
    while (fitting.length) {
        for (const c of fitting) {
            const { size, width } = c.step;
            Object.assign(c.caption.style, { fontSize: `${size}px`, width: `${width}px`, height: 'auto' });
            if (!c.lines.has(size)) {
                c.probe = lineProbe(size);
                c.caption.append(c.probe);
            }
        }
        for (const c of fitting) {
            c.measured = measureCaption(c.caption);
            if (c.probe) c.lines.set(c.step.size, c.probe.offsetHeight);
        }
        const next = [];
        for (const c of fitting) {
            c.probe?.remove();
            c.probe = null;
            const { w, h } = c.measured;
            // Only a text taller than its room needs its line's height.
            if (w <= c.step.within && (h <= c.label.room.h || h <= c.lines.get(c.step.size))) {
                placeFitted(c, p);
                continue;
            }
            const step = c.steps.next();
            if (step.done) {
                elide(c, p);
            } else {
                c.step = step.value;
                next.push(c);
            }
        }
        fitting = next;
    }
}
