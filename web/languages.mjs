// SPDX-License-Identifier: GPL-3.0-or-later
// The page in each language other than English, written beside it at build
// time from that language's catalog, with the core itself (under node):
//   lang/LANG.js           the language's one file, a script that sets
//                          window.zentoryView: every message of the
//                          catalog once (web/translations.js), from which
//                          the page takes its own texts (web/messages.js)
//                          and writes the catalog the core reads for the
//                          working and every note; which translation each
//                          text of the panels' layout takes; the English
//                          layout of the first view (the About panel and
//                          the menu bar), for the page to show it in the
//                          language before the whole layout is fetched;
//                          and its help document;
//   lang/LANG.webmanifest  the manifest with the description in the language.
// The page fetches a language's file when it is first used (web/languages.js).
//   node web/languages.mjs <site folder> <zentory.wasm> <LANG> [LANG ...]
// reads each catalog from <site>/lang/LANG.mo (which it then removes) and
// writes the rest.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { loadCore } from './core.js';
import { englishMessages } from './messages.js';
import { eachLayoutText, translatedLayout } from './translations.js';

// What one language may cost the page on its first use, gzipped: its file
// (the help document apart, fetched only when opened).
export const LANGUAGE_BUDGET = 20 * 1024;

// The slots that turn the English layout into the translated one, as the
// core writes both (web/translations.js; -1 keeps the English text).
export function layoutSlots(english, translated, texts) {
    const index = new Map();
    texts.forEach((text, i) => {
        if (!index.has(text)) index.set(text, i);
    });
    const wanted = [];
    eachLayoutText(translated, (thing, key) => wanted.push({ text: thing[key], marked: key !== 'text' || thing.translated === true }));
    const slots = [];
    eachLayoutText(english, (thing, key) => {
        const { text, marked } = wanted[slots.length];
        if (text === thing[key] && !(key === 'text' && marked)) slots.push(-1);
        else slots.push(index.get(text) ?? text);
    });
    return slots;
}

// Each language's messages by their English text, made when first asked.
const messageIndexes = new WeakMap();

// The translation of a message, by its English text and context; null where
// the catalog has none.
export function catalogText(language, context, text) {
    if (!messageIndexes.has(language)) messageIndexes.set(language, new Map(language.ids.map((id, i) => [id, i])));
    const at = messageIndexes.get(language).get(context ? `${context}\u0004${text}` : text);
    return at === undefined ? null : language.texts[at];
}

// A .mo file's messages, in its order: {ids, texts}.
export function readCatalog(bytes) {
    const words = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let little = true;
    if (words.getUint32(0, true) !== 0x950412de) {
        if (words.getUint32(0, false) !== 0x950412de) throw new Error('no .mo file');
        little = false;
    }
    const word = (at) => words.getUint32(at, little);
    const count = word(8);
    const decoder = new TextDecoder('utf-8', { fatal: true });
    const strings = (table) => Array.from({ length: count }, (_, i) => {
        const at = word(table + 8 * i + 4);
        return decoder.decode(bytes.subarray(at, at + word(table + 8 * i)));
    });
    return { ids: strings(word(12)), texts: strings(word(16)) };
}

// Where each of the page's own texts (web/messages.js) is in a catalog's
// messages, by id; a text the catalog lacks stays English.
function pageMessageIndexes(ids) {
    const index = new Map(ids.map((id, i) => [id, i]));
    const places = {};
    for (const [id, { context, text }] of Object.entries(englishMessages())) {
        const at = index.get(context ? `${context}\u0004${text}` : text);
        if (at !== undefined) places[id] = at;
    }
    return places;
}

// The part of a layout the first view is built from: the About panel and the
// menu.
export function firstViewLayout(layout) {
    return {
        about: layout.about,
        captionFloorPercent: layout.captionFloorPercent,
        panels: layout.panels.filter((p) => p.name === layout.about),
        menu: layout.menu,
    };
}

// Writes one language's files; returns {code, name, rightToLeft} for the
// page's list of languages.
export function writeLanguage(core, site, code) {
    const moFile = path.join(site, 'lang', `${code}.mo`);
    const catalog = fs.readFileSync(moFile);
    core.useCatalog('', new Uint8Array(0));
    const english = core.layout();
    if (!core.useCatalog(code, catalog)) throw new Error(`lang/${code}.mo is no catalog`);
    const layout = core.layout();
    const help = fs.existsSync(path.join(site, 'help', code, 'Readme.html')) ? `help/${code}/Readme.html` : 'Readme.html';
    const { ids, texts } = readCatalog(catalog);
    const first = firstViewLayout(english);
    const view = {
        language: code,
        rightToLeft: layout.rightToLeft,
        help,
        ids,
        texts,
        slots: layoutSlots(english, layout, texts),
        // The page's own texts, by id: their places in \`texts\`.
        messages: pageMessageIndexes(ids),
        first,
        firstSlots: layoutSlots(first, firstViewLayout(layout), texts),
    };
    // What the page makes of the file is what the core writes.
    assert.deepEqual(translatedLayout(english, view), layout, `${code}: the layout from lang/${code}.js`);
    assert.deepEqual(translatedLayout(first, view, view.firstSlots), { ...firstViewLayout(layout), language: code, rightToLeft: layout.rightToLeft },
        `${code}: the first view from lang/${code}.js`);
    for (const [id, { context, text }] of Object.entries(englishMessages())) {
        const translated = core.translate(context ?? '', text);
        assert.equal(catalogText(view, context, text) ?? text, translated, `${code}: "${text}"`);
        assert.equal(texts[view.messages[id]] ?? text, translated, `${code}: "${text}" by its id`);
    }
    // As a JSON text, which the browser reads faster than a literal of the
    // same object.
    const json = JSON.stringify(view);
    fs.writeFileSync(path.join(site, 'lang', `${code}.js`), `window.zentoryView = JSON.parse(${JSON.stringify(json)});\n`);
    fs.rmSync(moFile);

    const messages = englishMessages();
    const translate = (id) => catalogText(view, messages[id].context, messages[id].text) ?? messages[id].text;
    const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
    Object.assign(manifest, {
        description: translate('appDescription'),
        lang: code.replace('_', '-'),
        dir: layout.rightToLeft ? 'rtl' : 'ltr',
        start_url: '../',
        scope: '../',
    });
    manifest.icons = manifest.icons.map((icon) => ({ ...icon, src: `../${icon.src}` }));
    fs.writeFileSync(path.join(site, 'lang', `${code}.webmanifest`), `${JSON.stringify(manifest, null, 2)}\n`);
    core.useCatalog('', new Uint8Array(0));
    return { code, name: translate('languageName'), rightToLeft: layout.rightToLeft };
}

// Every language whose catalog is in <site>/lang, in the order given.
export function writeLanguages(core, site, codes) {
    return codes.map((code) => writeLanguage(core, site, code));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [site, wasm, ...codes] = process.argv.slice(2);
    if (!site || !wasm || !codes.length) {
        console.error('usage: node languages.mjs <site folder> <zentory.wasm> <LANG> [LANG ...]');
        process.exit(2);
    }
    const core = await loadCore(fs.readFileSync(wasm));
    for (const { code, name } of writeLanguages(core, site, codes)) console.log(`${code}: ${name}`);
}
