// SPDX-License-Identifier: GPL-3.0-or-later
// The page in each language other than English, written beside it at build
// time by the core itself (under node) with that language's catalog:
//   lang/LANG.js           the view, as a script that sets
//                          window.zentoryView: the page's own texts
//                          (web/messages.js) and the panels' layout in the
//                          language, and its help document;
//   lang/LANG.mo           the catalog, which the page hands to the core for
//                          the working and every note;
//   lang/LANG.webmanifest  the manifest with the description in the language.
// The page fetches a language's files when it is first used (web/languages.js).
//   node web/languages.mjs <site folder> <zentory.wasm> <LANG> [LANG ...]
// reads each catalog from <site>/lang/LANG.mo and writes the rest.
import fs from 'node:fs';
import path from 'node:path';

import { loadCore } from './core.js';
import { englishMessages } from './messages.js';

const NAME_CONTEXT = 'the name of this language, in itself';

// Writes one language's files; returns {code, name, rightToLeft} for the
// page's list of languages.
export function writeLanguage(core, site, code) {
    const catalog = fs.readFileSync(path.join(site, 'lang', `${code}.mo`));
    if (!core.useCatalog(code, catalog)) throw new Error(`lang/${code}.mo is no catalog`);
    const messages = {};
    for (const [id, { context, text }] of Object.entries(englishMessages())) {
        messages[id] = core.translate(context ?? '', text);
    }
    const layout = core.layout();
    const help = fs.existsSync(path.join(site, 'help', code, 'Readme.html')) ? `help/${code}/Readme.html` : 'Readme.html';
    const view = JSON.stringify({ language: code, messages, layout, help });
    // As a JSON text, which the browser reads faster than a literal of the
    // same object.
    fs.writeFileSync(path.join(site, 'lang', `${code}.js`), `window.zentoryView = JSON.parse(${JSON.stringify(view)});\n`);

    const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
    Object.assign(manifest, {
        description: messages.appDescription,
        lang: code.replace('_', '-'),
        dir: layout.rightToLeft ? 'rtl' : 'ltr',
        start_url: '../',
        scope: '../',
    });
    manifest.icons = manifest.icons.map((icon) => ({ ...icon, src: `../${icon.src}` }));
    fs.writeFileSync(path.join(site, 'lang', `${code}.webmanifest`), `${JSON.stringify(manifest, null, 2)}\n`);
    core.useCatalog('', new Uint8Array(0));
    return { code, name: messages.languageName, rightToLeft: layout.rightToLeft };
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
