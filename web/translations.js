// SPDX-License-Identifier: GPL-3.0-or-later
// A language's texts, as the page gets them in one file (lang/LANG.js, written
// by web/languages.mjs): its catalog's messages, each once, as two lists in
// the catalog's order, `ids` (the English message, "context\u0004message"
// where it has a context) and `texts` (its translation; plural forms apart
// by "\0", as in a .mo file). From them the page takes its own texts, writes
// the catalog the core reads (catalogBytes), and the panels' layout in the
// language: the English layout with each of its texts replaced by the
// translation the language's `slots` name. No DOM here: the build uses it too
// (web/languages.mjs, which also writes the slots).

// A slot: -1 keeps the English text; a number is that text of `texts`; a
// string is the text itself (one that is no message of the catalog as it
// stands, which the build keeps few).
const KEEP_ENGLISH = -1;

// Every text of a layout that a language changes, in order: each panel's
// fields' names and captions, then the menu's captions, depth first. The
// action gets the object and the key of the text.
export function eachLayoutText(layout, action) {
    for (const p of layout.panels) {
        for (const f of p.fields) action(f, 'label');
        for (const l of p.labels) action(l, 'text');
    }
    const menu = (items) => {
        for (const item of items) {
            action(item, 'caption');
            if (item.items) menu(item.items);
        }
    };
    menu(layout.menu);
}

// The layout in the language: a copy of the English one with its texts from
// `slots` (the language's own, or those of a part of the layout); a caption
// whose text is translated is marked so, for fitting (fit.js).
export function translatedLayout(english, language, slots = language.slots) {
    const layout = structuredClone(english);
    let i = 0;
    eachLayoutText(layout, (thing, key) => {
        const slot = slots[i++];
        if (slot === KEEP_ENGLISH) return;
        thing[key] = typeof slot === 'string' ? slot : language.texts[slot];
        if (key === 'text') thing.translated = true;
    });
    if (i !== slots.length) throw new Error(`${language.language}: ${slots.length} texts for a layout of ${i}`);
    layout.language = language.language;
    layout.rightToLeft = language.rightToLeft;
    return layout;
}

// The language's catalog as the core reads it: a .mo file (little-endian,
// without a hash table), with the messages in the order given, which is the
// catalog's own, sorted.
export function catalogBytes(language) {
    const encode = (s) => new TextEncoder().encode(s);
    const ids = language.ids.map(encode);
    const texts = language.texts.map(encode);
    const count = ids.length;
    const header = 28;
    let at = header + 16 * count;
    const size = at + [...ids, ...texts].reduce((n, b) => n + b.length + 1, 0);
    const bytes = new Uint8Array(size);
    const words = new DataView(bytes.buffer);
    [0x950412de, 0, count, header, header + 8 * count, 0, at].forEach((w, i) => words.setUint32(4 * i, w, true));
    const write = (table, list) => list.forEach((b, i) => {
        words.setUint32(table + 8 * i, b.length, true);
        words.setUint32(table + 8 * i + 4, at, true);
        bytes.set(b, at);
        at += b.length + 1;
    });
    write(header, ids);
    write(header + 8 * count, texts);
    return bytes;
}
