// SPDX-License-Identifier: GPL-3.0-or-later
// The page in other languages: chosen from the browser's languages or with
// the selector, only the language in use fetched and within its size, the
// working as zentory-cli writes it in the same language (and again in the
// one chosen after it), the help in the language, the language offline, and
// every caption of every panel whole in every language and the
// pseudo-language.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import zlib from 'node:zlib';

import { loadCore, loadDrawing } from '../../web/core.js';
import { catalogText, LANGUAGE_BUDGET } from '../../web/languages.mjs';
import { englishMessages } from '../../web/messages.js';
import { catalogBytes, translatedLayout } from '../../web/translations.js';
import { chooseWithMouse, fields, open, ready, shownPanel, SITE, start, typeInto } from './browser.mjs';
import { serve } from './server.mjs';

let run;
before(async () => {
    run = await start();
});
after(async () => {
    await run?.stop();
});

// A language's file: the object its script (lang/LANG.js) sets.
const languageFile = (code) => {
    const script = fs.readFileSync(path.join(SITE, 'lang', `${code}.js`), 'utf8');
    return JSON.parse(JSON.parse(script.slice(script.indexOf('(') + 1, script.lastIndexOf(')'))));
};
const englishLayout = JSON.parse(fs.readFileSync(path.join(SITE, 'layout.json'), 'utf8'));
// What the page makes of it: the layout and the page's own texts.
const view = (code) => {
    const file = languageFile(code);
    const messages = Object.fromEntries(Object.entries(englishMessages())
        .map(([id, { context, text }]) => [id, catalogText(file, context, text) ?? text]));
    return { layout: translatedLayout(englishLayout, file), messages };
};
const languages = fs.readdirSync(path.join(SITE, 'lang')).filter((f) => f.endsWith('.js')).map((f) => f.slice(0, -3));
// The selector's options, in their order: English, the languages by code,
// the pseudo-language last.
const SELECTOR = ['en', ...[...languages].sort((a, b) => (a === 'en_XA') - (b === 'en_XA') || a.localeCompare(b))];

test('each language costs the page one file, within its size gzipped', () => {
    // The pseudo-language, every message of the template, is for testing.
    const shipped = languages.filter((code) => code !== 'en_XA');
    assert.ok(shipped.length >= 12, `${shipped}`);
    const over = shipped.map((code) => [code, zlib.gzipSync(fs.readFileSync(path.join(SITE, 'lang', `${code}.js`)), { level: 9 }).length])
        .filter(([, size]) => size > LANGUAGE_BUDGET);
    assert.deepEqual(over, []);
    assert.deepEqual(fs.readdirSync(path.join(SITE, 'lang')).filter((f) => !/\.(js|webmanifest)$/.test(f)), []);
});

const ENGLISH_MENUS = ['File', 'Subjects', 'Tools', 'Help'];

// A page whose browser prefers `wanted` (navigator.languages), with no
// language chosen on the page before.
async function openIn({ wanted, hash = '' } = {}) {
    const page = await open(run.browser, run.server.url, {
        hash,
        beforeLoad: async (p) => {
            if (wanted) {
                await p.evaluateOnNewDocument((w) => {
                    Object.defineProperty(navigator, 'languages', { get: () => w });
                }, wanted);
            }
        },
    });
    return page;
}

const frame = (page) => page.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir || 'ltr',
    menus: [...document.querySelectorAll('#menubar > li > [role="menuitem"]')].map((e) => e.textContent),
    formatLabel: document.querySelector('label[for="number-format"]').textContent,
    chosen: document.getElementById('language').value,
}));

// The language files the page asked for, from the network or the service
// worker's cache.
const fetchedLanguageFiles = (page) => page.evaluate(() => [...new Set(performance.getEntriesByType('resource')
    .map((e) => new URL(e.name).pathname).filter((p) => /^\/(lang|help)\//.test(p)))]);

describe('choosing the language', () => {
    test('the page follows the browser\'s languages, and fetches only the language it shows', async () => {
        const cases = [
            [['pt-BR', 'pt'], 'pt_BR', 'ltr'],
            [['zh-Hans-CN'], 'zh_CN', 'ltr'],
            [['zh-CN', 'en'], 'zh_CN', 'ltr'],
            [['es-MX'], 'es', 'ltr'],
            [['sw', 'fr-CA', 'de'], 'fr', 'ltr'],
            [['ar-EG'], 'ar', 'rtl'],
            [['fa'], 'fa', 'rtl'],
            [['en-GB', 'de'], '', 'ltr'],
            [['zh-TW'], '', 'ltr'],
            [['sw'], '', 'ltr'],
        ];
        for (const [wanted, code, dir] of cases) {
            const page = await openIn({ wanted });
            const shown = await frame(page);
            const expected = code ? view(code) : null;
            assert.equal(shown.lang, code ? code.replace('_', '-') : 'en', `${wanted}`);
            assert.equal(shown.dir, dir, `${wanted}`);
            assert.equal(shown.chosen, code || 'en');
            // Every language in the selector once the page is ready (they join
            // it after the first view), whichever the page began in.
            assert.deepEqual(await page.$$eval('#language option', (os) => os.map((o) => o.value)), SELECTOR,
                `${wanted}`);
            assert.deepEqual(shown.menus,
                expected?.layout.menu.map((m) => m.caption.replace('&', '')) ?? ENGLISH_MENUS, `${wanted}`);
            assert.equal(shown.formatLabel, expected?.messages.numberFormat ?? 'Number format');
            // Its one file (and the browser may ask for its manifest).
            const fetched = await fetchedLanguageFiles(page);
            assert.deepEqual(fetched.filter((f) => !f.endsWith('.webmanifest')),
                code ? [`/lang/${code}.js`] : [], `${wanted}`);
            assert.ok(fetched.every((f) => f.startsWith(`/lang/${code}.`)), `${wanted}: ${fetched}`);
            assert.deepEqual(page.errors, []);
            await page.close();
        }
    });

    test('the selector changes the page at once, keeps the fields, and is remembered', async () => {
        const page = await openIn({ hash: '#Picture16' });
        await typeInto(page, 'q1w', '1,5');
        await page.select('#language', 'de');
        await page.waitForFunction(() => document.documentElement.lang === 'de');
        const de = view('de');
        assert.deepEqual((await frame(page)).menus, de.layout.menu.map((m) => m.caption.replace('&', '')));
        assert.equal(await shownPanel(page), 'Picture16');
        assert.deepEqual((await fields(page, 'Picture16')).q1w, '1,5');
        const caption = de.layout.panels.find((p) => p.name === 'Picture16').labels.find((l) => l.translated).text;
        assert.ok(await page.$$eval('#Picture16 .caption', (l, t) => l.some((e) => e.textContent === t), caption));
        // Arabic: right to left, the panel keeps its form.
        await page.select('#language', 'ar');
        await page.waitForFunction(() => document.documentElement.dir === 'rtl');
        assert.equal(await page.$eval('#client', (e) => getComputedStyle(e).direction), 'ltr');
        const bar = await page.$$eval('#menubar > li', (l) => l.map((e) => e.getBoundingClientRect().x));
        assert.ok(bar[0] > bar[1], 'the menu bar runs from the right');
        // Remembered: the page opens in it again, whatever the browser's languages.
        await page.reload({ waitUntil: 'load' });
        await ready(page);
        assert.equal((await frame(page)).lang, 'ar');
        await page.select('#language', 'en');
        await page.waitForFunction(() => document.documentElement.lang === 'en');
        assert.deepEqual((await frame(page)).menus, ENGLISH_MENUS);
        assert.deepEqual(page.errors, []);
        await page.evaluate(() => localStorage.removeItem('zentory.language'));
        await page.close();
    });
});

// zentory-cli in a language, with the English number format the page has in
// an en-US browser.
const cli = process.env.ZENTORY_CLI;
function cliWorking(language, args) {
    const printed = execFileSync(cli, [...args, '--working'], {
        env: { ...process.env, LC_ALL: '', LC_MESSAGES: '', LANG: 'en_US.UTF-8', LANGUAGE: language },
        encoding: 'utf8',
    });
    return printed.split('\n\n')[1].trim().split('\n');
}

describe('the core\'s texts', () => {
    test('the working on the page is zentory-cli\'s in the same language', { skip: !cli }, async () => {
        const problems = [
            ['de', 'Picture16', [['q1w', '1.5'], ['q1t', '3']], 'q1w'],
            ['ja', 'Picture9', [['ap3a', '3'], ['ap3b', '4']], 'ap3a'],
            ['ar', 'Picture5', [['con5C', '100.5']], 'con5C'],
        ];
        for (const [code, panel, typed, at] of problems) {
            const page = await openIn({ wanted: [code], hash: `#${panel}` });
            for (const [name, text] of typed) await typeInto(page, name, text);
            await page.focus(`input[name="${at}"]`);
            await page.keyboard.press('Enter');
            const expected = cliWorking(code, [...typed.map(([n, t]) => `${n}=${t}`), '--enter', at]);
            const shown = (await page.$eval('#working-text', (e) => e.textContent)).split('\n');
            // The first line names the field; the rest is the core's.
            assert.deepEqual(shown.slice(1), expected.slice(1), code);
            assert.notEqual(expected[1], cliWorking('C', [...typed.map(([n, t]) => `${n}=${t}`), '--enter', at])[1]);
            assert.deepEqual(page.errors, []);
            await page.close();
        }
    });

    // The working shown, without its first line (which names the field, in
    // the page's words).
    const shownWorking = async (page) => (await page.$eval('#working-text', (e) => e.textContent)).split('\n').slice(1);
    const power = [['q1w', '6'], ['q1t', '3']];
    const powerArgs = [...power.map(([n, t]) => `${n}=${t}`), '--enter', 'q1w'];

    test('a language chosen after an Enter shows that Enter\'s working in it at once', { skip: !cli }, async () => {
        const page = await openIn({ wanted: ['en-US'], hash: '#Picture16' });
        for (const [name, text] of power) await typeInto(page, name, text);
        await page.focus('input[name="q1w"]');
        await page.keyboard.press('Enter');
        const computed = await fields(page, 'Picture16');
        for (const code of ['de', 'ja', 'en']) {
            await page.select('#language', code);
            const expected = cliWorking(code === 'en' ? 'C' : code, powerArgs).slice(1);
            await page.waitForFunction((first) => document.getElementById('working-text').textContent.split('\n')[1] === first,
                { timeout: 5000 }, expected[0]).catch(() => {});
            assert.deepEqual(await shownWorking(page), expected, code);
            assert.deepEqual(await fields(page, 'Picture16'), computed, code);
        }
        assert.deepEqual(page.errors, []);
        await page.evaluate(() => localStorage.removeItem('zentory.language'));
        await page.close();
    });

    test('a language visited once opens offline, with its panels and working', async () => {
        const page = await openIn({ wanted: ['es'] });
        // Kept once the service worker has taken the page over.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => caches.match('lang/es.js').then(Boolean), { polling: 100, timeout: 10000 });
        const url = run.server.url;
        await run.server.close();
        await page.setOfflineMode(true);
        try {
            await page.goto(`${url}#Picture16`, { waitUntil: 'load' });
            await ready(page);
            const es = view('es');
            assert.deepEqual((await frame(page)).menus, es.layout.menu.map((m) => m.caption.replace('&', '')));
            const caption = es.layout.panels.find((p) => p.name === 'Picture16').labels.find((l) => l.translated).text;
            assert.ok(await page.$$eval('#Picture16 .caption', (l, t) => l.some((e) => e.textContent === t), caption));
            for (const [name, text] of power) await typeInto(page, name, text);
            await page.focus('input[name="q1w"]');
            await page.keyboard.press('Enter');
            const working = await shownWorking(page);
            if (cli) assert.deepEqual(working, cliWorking('es', powerArgs).slice(1));
            assert.notDeepEqual(working, (cli ? cliWorking('C', powerArgs) : ['']).slice(1));
            assert.equal((await fields(page, 'Picture16')).q1p, '2');
        } finally {
            await page.setOfflineMode(false);
            run.server = await serve(SITE, Number(new URL(url).port));
        }
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('the diagram is drawn in the page\'s language, and again in the one chosen', async () => {
        // The page begins in German: the diagram module, fetched when the
        // working opens, takes the catalog already in use; Arabic, chosen
        // later, reaches it too.
        const typed = [['ap3a', '3'], ['ap3b', '4'], ['ap3c', '5']];
        const core = await loadCore(fs.readFileSync(path.join(SITE, 'zentory.wasm')));
        core.attachDrawing(await loadDrawing(fs.readFileSync(path.join(SITE, 'zentory-diagram.wasm'))));
        for (const [name, text] of typed) core.setText(name, text);
        core.press('ap3c', 13);
        const expected = (code, width, height) => {
            core.useCatalog(code, code ? catalogBytes(languageFile(code)) : new Uint8Array(0));
            return core.diagram('Picture9', width, height).svg;
        };
        const page = await openIn({ wanted: ['de'], hash: '#Picture9' });
        for (const [name, text] of typed) await typeInto(page, name, text);
        await page.keyboard.press('Enter');
        await chooseWithMouse(page, 'mnutool', 'mnuwork');
        await page.waitForSelector('#working svg #triangle');
        // The bytes the page would download, and the size it drew them at.
        const shown = () => page.$eval('#diagram-download', async (a) => {
            const svg = document.querySelector('#diagram-picture svg');
            return {
                width: Number(svg.getAttribute('width')),
                height: Number(svg.getAttribute('height')),
                bytes: await (await fetch(a.href)).text(),
            };
        });
        const german = await shown();
        assert.equal(german.bytes, expected('de', german.width, german.height));
        assert.notEqual(german.bytes, expected('', german.width, german.height));
        const germanDesc = await page.$eval('#diagram-picture svg desc', (d) => d.textContent);
        await page.select('#language', 'ar');
        await page.waitForFunction((before) => document.querySelector('#diagram-picture svg desc')?.textContent !== before,
            {}, germanDesc);
        const arabic = await shown();
        assert.equal(arabic.bytes, expected('ar', arabic.width, arabic.height));
        // Its labels stand where the core put them, inside the picture, as in
        // the file: the page's right-to-left direction does not turn them.
        const outside = await page.$eval('#diagram-picture svg', (svg) => {
            const box = svg.viewBox.baseVal;
            return [...svg.querySelectorAll('text')].filter((t) => {
                const b = t.getBBox();
                return b.x < box.x || b.y < box.y || b.x + b.width > box.x + box.width || b.y + b.height > box.y + box.height;
            }).map((t) => t.id);
        });
        assert.deepEqual(outside, []);
        assert.deepEqual(page.errors, []);
        await page.evaluate(() => localStorage.removeItem('zentory.language'));
        await page.close();
    });

    test('Help › How To Use opens the help in the page\'s language', async () => {
        const page = await openIn({ wanted: ['es'] });
        const opened = new Promise((resolve) => run.browser.once('targetcreated', resolve));
        await chooseWithMouse(page, 'mnuhe', 'mnuhow');
        const help = await (await opened).page();
        await help.waitForFunction(() => document.readyState === 'complete');
        assert.match(help.url(), /\/help\/es\/Readme\.html$/);
        await help.close();
        await page.close();
    });
});

// The panels, each shown by its #PictureN address.
const panels = ['Picture22', 'Picture2', 'Picture1', 'Picture3', 'Picture4', 'Picture5', 'Picture9',
    'Picture15', 'Picture7', 'Picture8', 'Picture11', 'Picture12', 'Picture10', 'Picture14',
    'Picture6', 'Picture16', 'Picture17', 'Picture18'];

// What each caption of the panel shown covers, against the panel, its fields
// and the other captions: its text as drawn, or its box where it is cut off.
function textProblems() {
    const section = document.querySelector('#client > section:not([hidden])');
    const within = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
    const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    const range = document.createRange();
    const captions = [...section.querySelectorAll('.caption')].map((e) => {
        let bounds = null;
        if (e.classList.contains('elided')) {
            bounds = e.getBoundingClientRect();
        } else {
            // Its words: the spaces that end a line hang beyond it unseen.
            for (const node of e.childNodes) {
                for (const word of (node.data ?? '').matchAll(/\S+/g)) {
                    range.setStart(node, word.index);
                    range.setEnd(node, word.index + word[0].length);
                    for (const r of range.getClientRects()) {
                        bounds = bounds
                            ? { left: Math.min(bounds.left, r.left), top: Math.min(bounds.top, r.top), right: Math.max(bounds.right, r.right), bottom: Math.max(bounds.bottom, r.bottom) }
                            : { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
                    }
                }
            }
        }
        return { e, text: e.textContent, bounds };
    }).filter((c) => c.bounds);
    const inputs = [...section.querySelectorAll('input')];
    const panel = section.getBoundingClientRect();
    const problems = [];
    for (const c of captions) {
        const name = `${section.id} "${c.text}"`;
        if (!within(c.bounds, panel)) problems.push(`${name}: outside the panel`);
        for (const input of inputs) {
            if (meet(c.bounds, input.getBoundingClientRect())) problems.push(`${name}: overlaps the field ${input.name}`);
        }
        for (const other of captions) {
            if (other !== c && meet(c.bounds, other.bounds)) problems.push(`${name}: overlaps "${other.text}"`);
        }
        if (c.e.classList.contains('elided') && (c.e.title !== c.text || c.e.getAttribute('aria-label') !== c.text)) {
            problems.push(`${name}: cut off without its whole text as tooltip and name`);
        }
    }
    return problems;
}

test('every caption of every panel shows whole in English and in every language, overlapping nothing', async () => {
    const page = await openIn();
    for (const code of ['en', ...languages]) {
        await page.evaluate((c) => localStorage.setItem('zentory.language', c), code);
        await page.goto(`${run.server.url}?${code}`, { waitUntil: 'load' });
        await ready(page);
        const problems = [];
        for (const panel of panels) {
            await page.evaluate((p) => { location.hash = `#${p}`; }, panel);
            await page.waitForFunction((p) => document.getElementById('client').dataset.panel === p, {}, panel);
            assert.equal(await shownPanel(page), panel);
            problems.push(...await page.evaluate(textProblems));
        }
        assert.deepEqual(problems, [], code);
    }
    await page.evaluate(() => localStorage.removeItem('zentory.language'));
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('a panel the address opens, in a language, shows every caption whole', async () => {
    for (const [code, hash] of [['ar', '#Picture16'], ['ru', '#Picture9&ap3a=3&ap3b=4&ap3c=5&enter=ap3a']]) {
        const page = await openIn({ wanted: [code], hash });
        assert.equal(await shownPanel(page), hash.match(/^#(\w+)/)[1]);
        assert.deepEqual(await page.evaluate(textProblems), [], code);
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});
