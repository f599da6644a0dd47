// SPDX-License-Identifier: GPL-3.0-or-later
// Writes into the built page what its first view needs, so that the menus and
// the first panel come up without waiting for other files: the stylesheet, the
// page's script and the panels' layout, which the module itself exports here
// (under node, at build time). Only the module and its loader, core.js, are
// fetched, while the first panel already shows.
//   node web/inline.mjs <source web folder> <zentory.wasm> <built index.html>
import fs from 'node:fs';
import path from 'node:path';
import { loadCore } from './core.js';

const [source, wasm, page] = process.argv.slice(2);
if (!source || !wasm || !page) {
    console.error('usage: node inline.mjs <web folder> <zentory.wasm> <index.html>');
    process.exit(2);
}

const core = await loadCore(fs.readFileSync(wasm));
// '<' escaped, so that no caption can end the element that holds the layout.
const layout = JSON.stringify(core.layout()).replaceAll('<', '\\u003c');

function contents(file, closing) {
    const text = fs.readFileSync(path.join(source, file), 'utf8');
    if (text.toLowerCase().includes(closing)) {
        console.error(`${file} contains "${closing}", which would end its element in the page`);
        process.exit(1);
    }
    return text;
}

let html = fs.readFileSync(page, 'utf8');
function fill(slot, filled) {
    if (!html.includes(slot)) {
        console.error(`${page}: no ${slot} to fill`);
        process.exit(1);
    }
    html = html.replace(slot, () => filled);
}
fill('<link rel="stylesheet" href="zentory.css">', `<style>\n${contents('zentory.css', '</style')}</style>`);
fill('<script type="application/json" id="layout"></script>',
    `<script type="application/json" id="layout">${layout}</script>`);
fill('<script type="module" src="app.js"></script>',
    `<script type="module">\n${contents('app.js', '</script')}</script>`);
fs.writeFileSync(page, html);
