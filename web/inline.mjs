// SPDX-License-Identifier: GPL-3.0-or-later
// Writes into the built page what its first view needs, so that it shows as
// soon as the page is read, as a static page would: the stylesheet, the
// page's script, the menu bar, the window's icon and the About panel as
// markup, the page's own texts and the number formats of the browser's
// languages; and beside it the panels' layout (layout.json), which the diagram
// module exports here (under node, at build time). The layout and the page's
// module are fetched once the page has loaded.
//   node web/inline.mjs <source web folder> <zentory-diagram.wasm> <built index.html>
import fs from 'node:fs';
import path from 'node:path';

import { loadDrawing } from './core.js';
import { buildFormatTable } from './locale-format.js';
import { escapeHtml, menuMarkup, pageMenu, panelMarkup, workingBefore, workingTitle } from './markup.js';
import { writeLanguages } from './languages.mjs';
import { message } from './messages.js';

const [source, wasm, page] = process.argv.slice(2);
if (!source || !wasm || !page) {
    console.error('usage: node inline.mjs <web folder> <zentory-diagram.wasm> <index.html>');
    process.exit(2);
}

function fail(text) {
    console.error(`inline.mjs: ${text}`);
    process.exit(1);
}

const drawing = await loadDrawing(fs.readFileSync(wasm));
const layout = drawing.layout();

function contents(file, closing) {
    const text = fs.readFileSync(path.join(source, file), 'utf8');
    if (text.toLowerCase().includes(closing)) {
        fail(`${file} contains "${closing}", which would end its element in the page`);
    }
    return text;
}

// The page's script is a set of ES modules, one concern each, app.js first
// among them. They go into the page as one module script: each file once,
// after the files it imports, without its import lines and with "export"
// taken off its declarations. They then share one scope, so each module may
// declare a top-level name no other one declares, and use another module's
// names only as it imports them; both are checked here. Imports are written
// `import { a, b } from './file.js';`, exports `export function|const|class`.
const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w.-]+\.js)';[ \t]*\n/gm;
const DECLARATION = /^(?:export\s+)?(?:(?:async\s+)?function\*?|const|let|var|class)\s+([\w$]+)/gm;

// The text without comments, string literals and the names of methods
// defined, for finding the names used.
function code(text) {
    return text
        .replace(/\/\*[\s\S]*?\*\/|\/\/[^\n]*|'(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*"|`(?:[^`\\]|\\.)*`/g, ' ')
        .replace(/^(\s+(?:(?:async|static|get|set)\s+)*)[\w$#]+(?=\s*\([^)]*\)\s*\{)/gm, '$1');
}

function readModule(file) {
    const text = contents(file, '</script');
    const imports = [...text.matchAll(IMPORT)].map((m) => ({
        names: m[1].split(',').map((n) => n.trim()).filter(Boolean),
        from: m[2],
    }));
    const body = text.replace(IMPORT, '');
    for (const line of body.split('\n')) {
        if (/^import\b/.test(line)) fail(`${file}: an import the page's build cannot write in: ${line}`);
        if (/^export\b/.test(line) && !/^export (?:async function|function|const|class) /.test(line)) {
            fail(`${file}: an export the page's build cannot write in: ${line}`);
        }
        if (/^(?:export\s+)?(?:const|let|var)\s*[[{]/.test(line)) {
            fail(`${file}: a top-level destructuring, whose names the build cannot check: ${line}`);
        }
    }
    const exported = new Set([...body.matchAll(/^export (?:async function|function|const|class)\s+([\w$]+)/gm)]
        .map((m) => m[1]));
    const declared = [...body.matchAll(DECLARATION)].map((m) => m[1]);
    return { file, imports, exported, declared, body: body.replace(/^export /gm, '') };
}

// The page carries no comment lines and no indentation: a third of the
// script's bytes, which every visit would read. Lines inside a template
// literal that spans lines stay as they are.
function compact(text) {
    let inTemplate = false;
    const out = [];
    for (const line of text.split('\n')) {
        const trimmed = line.trimStart();
        if (inTemplate) out.push(line);
        else if (trimmed !== '' && !trimmed.startsWith('//')) out.push(trimmed);
        if ((line.match(/(?<!\\)`/g)?.length ?? 0) % 2 === 1) inTemplate = !inTemplate;
    }
    return out.join('\n');
}

function bundle(entry) {
    const modules = new Map();
    const order = [];
    const visit = (file) => {
        if (modules.has(file)) return;
        const m = readModule(file);
        modules.set(file, m);
        for (const { from } of m.imports) visit(from);
        order.push(m);
    };
    visit(entry);

    const owner = new Map();
    for (const m of order) {
        for (const name of m.declared) {
            if (owner.has(name)) fail(`${name} is declared by both ${owner.get(name)} and ${m.file}`);
            owner.set(name, m.file);
        }
    }
    for (const m of order) {
        const imported = new Set();
        for (const { names, from } of m.imports) {
            for (const name of names) {
                if (!modules.get(from).exported.has(name)) fail(`${m.file} imports ${name}, which ${from} does not export`);
                imported.add(name);
            }
        }
        const used = code(m.body);
        // Its locals and parameters: a name of another module's is its own there.
        const locals = new Set();
        for (const [, name] of used.matchAll(/\b(?:const|let|var|function|class)\s+([\w$]+)/g)) locals.add(name);
        for (const [, params, arrowParams] of used.matchAll(/\bfunction\s*[\w$]*\s*\(([^()]*)\)|\(([^()]*)\)\s*=>/g)) {
            const list = params ?? arrowParams;
            for (const [name] of list.matchAll(/(?<![\w$.=])[\w$]+(?=\s*(?:[,=]|$))/g)) locals.add(name);
        }
        for (const [, name] of used.matchAll(/(?<![\w$.])([\w$]+)\s*=>/g)) locals.add(name);
        for (const [, list] of used.matchAll(/\b(?:const|let|var)\s*[{[]([^}\]]*)[}\]]/g)) {
            for (const [name] of list.matchAll(/[\w$]+(?=\s*(?:[,=]|$))/g)) locals.add(name);
        }
        for (const [name, file] of owner) {
            if (file === m.file || imported.has(name) || locals.has(name)) continue;
            const use = new RegExp(`(?<![\\w$.])${name.replace(/\$/g, '\\$')}(?![\\w$]|\\s*:(?!:))`);
            if (use.test(used)) fail(`${m.file} uses ${name} of ${file} without importing it`);
        }
    }
    return order.map((m) => compact(m.body)).join('\n');
}

let html = fs.readFileSync(page, 'utf8');
function fill(slot, filled) {
    if (!html.includes(slot)) fail(`${page}: no ${slot} to fill`);
    html = html.replace(slot, () => filled);
}
html = html.replace(/\{\{(\w+)\}\}/g, (_, id) => escapeHtml(message(id)));

// The first view: the About panel in the client area of its window's size.
const about = layout.panels.find((p) => p.name === layout.about);
fill('@ABOUT@', about.name);
// The caption's icon as markup: one file fewer for the first view to wait for.
const icon = fs.readFileSync(path.join(source, '..', 'assets', 'icons', 'zentory.svg'), 'utf8')
    .replace(/<\?xml[^>]*>\s*|<!--[\s\S]*?-->\s*/g, '')
    .replace(/ width="\d+" height="\d+"/, ' width="16" height="16" aria-hidden="true" focusable="false"')
    .trim();
fill('<img src="icons/zentory.svg" alt="" width="16" height="16">', icon);
fill('<!--menu bar-->', menuMarkup(pageMenu(layout.menu)));
fill('<main id="client" tabindex="-1"><!--first view--></main>',
    `<main id="client" tabindex="-1" data-panel="${escapeHtml(about.name)}" ` +
    `style="width:${about.client.w}px;height:${about.client.h}px">` +
    `${panelMarkup(about, layout.menu, { hidden: false })}</main>`);
fill('<!--working title-->', escapeHtml(message('workingOf', { panel: workingTitle(about, layout.menu) })));
fill('<!--working text-->', escapeHtml(workingBefore(about)));

// Every other language's file beside the page, from the catalogs in lang/,
// and the page's list of them: for choosing one as the page begins, and in
// the selector, each under its own name.
const site = path.dirname(page);
const catalogDir = path.join(site, 'lang');
const codes = fs.existsSync(catalogDir)
    ? fs.readdirSync(catalogDir).filter((f) => f.endsWith('.mo')).map((f) => f.slice(0, -3))
        .sort((a, b) => (a === 'en_XA') - (b === 'en_XA') || a.localeCompare(b))
    : [];
const languages = writeLanguages(drawing, site, codes);
fill('/*languages*/{}', JSON.stringify(Object.fromEntries(languages.map((l) => [l.code, l.rightToLeft]))));
fill('<!--languages-->', languages.map((l, i) =>
    `<option value="${escapeHtml(l.code)}" lang="${escapeHtml(l.code.replace('_', '-'))}" data-order="${i}">` +
    `${escapeHtml(l.name)}</option>`).join(''));

fill('<link rel="stylesheet" href="zentory.css">', `<style>\n${contents('zentory.css', '</style')}</style>`);
// The number formats of the browser's languages, so that the page need not
// wait for Intl's (locale-format.js).
const FORMAT_SLOT = '{/* the build writes the table here */}';
const script = bundle('app.js');
if (!script.includes(FORMAT_SLOT)) fail(`the page's script has no ${FORMAT_SLOT} to fill`);
const formats = JSON.stringify(buildFormatTable()).replace(/</g, '\\u003c');
fill('<script type="module" src="app.js"></script>',
    `<script type="module">\n${script.replace(FORMAT_SLOT, () => formats)}</script>`);
fs.writeFileSync(page, html);
fs.writeFileSync(path.join(path.dirname(page), 'layout.json'), JSON.stringify(layout));
