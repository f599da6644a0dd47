// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless chromium: the menus by keyboard and mouse, panels
// by link, Enter in fields, Reset, the number format, the working, offline
// use through the service worker and a phone's width.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { chooseWithMouse, fields, focused, open, ready, shownPanel, SITE, start, typeInto } from './browser.mjs';
import { serve } from './server.mjs';
import { loadCore, loadDrawing } from '../../web/core.js';
import { buildFormatTable, readFormat, tableFormat } from '../../web/locale-format.js';

let run;
before(async () => {
    run = await start();
});
after(async () => {
    await run?.stop();
});

const openPage = (options) => open(run.browser, run.server.url, options);

describe('menus', () => {
    test('the menu bar has the window\'s captions and access keys, less the desktop-only commands', async () => {
        const page = await openPage();
        const tree = await page.evaluate(() => {
            const walk = (list) => [...list.children].map((li) => {
                const entry = li.firstElementChild;
                const key = entry.querySelector('.key')?.textContent ?? '';
                const sub = entry.nextElementSibling;
                return [entry.id, entry.textContent, key, ...(sub ? [walk(sub)] : [])];
            });
            return walk(document.getElementById('menubar'));
        });
        const captions = (items) => items.map(([, caption]) => caption);
        assert.deepEqual(captions(tree), ['File', 'Subjects', 'Tools', 'Help']);
        assert.deepEqual(tree.map(([, , key]) => key), ['F', 'S', 'T', 'H']);
        assert.deepEqual(captions(tree[0][3]), ['Reset']);
        assert.deepEqual(captions(tree[1][3]),
            ['Conversions       ', 'Geometry', 'Algebra', 'Arithmatics', 'Physics']);
        assert.deepEqual(captions(tree[1][3][0][3]), ['Length Conversions', 'Weight Conversions',
            'Area Conversions', 'Volume Converions', 'More Converions']);
        assert.deepEqual(tree[1][3][2][3].map(([id, , key]) => `${id}:${key}`),
            ['tve:w', 'three:h', 'qe:Q']);
        assert.deepEqual(captions(tree[2][3]), ['Periodic Table', 'Show Working', 'Copy link to this problem']);
        assert.deepEqual(captions(tree[3][3]), ['How To Use...', 'About']);
        const roles = await page.evaluate(() => [
            document.querySelectorAll('[role="menubar"] > li[role="none"] > [role="menuitem"]').length,
            document.querySelectorAll('[role="menu"]').length,
            document.querySelectorAll('[aria-haspopup="menu"][aria-expanded="false"]').length,
        ]);
        assert.deepEqual(roles, [4, 9, 9]);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('three panels reached by keyboard: arrows, Enter, access keys, Escape', async () => {
        const page = await openPage();
        assert.equal(await shownPanel(page), 'Picture22');

        // F10, Right to Subjects, Down into its menu, Down to Geometry, Enter,
        // Enter on Trignometry.
        await page.keyboard.press('F10');
        assert.equal(await focused(page), 'mnfi');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowDown');
        assert.equal(await focused(page), 'mnucon');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'tr');
        assert.equal(await page.$eval('#mnugeo', (e) => e.getAttribute('aria-expanded')), 'true');
        await page.keyboard.press('Enter');
        assert.equal(await shownPanel(page), 'Picture9');
        assert.equal(await focused(page), 'ap3a');
        assert.equal(await page.evaluate(() => location.hash), '#Picture9');
        assert.equal(await page.$$eval('[aria-expanded="true"]', (l) => l.length), 0);

        await page.keyboard.type('3');
        await page.keyboard.press('Tab');
        await page.keyboard.type('4');
        await page.keyboard.press('Tab');
        await page.keyboard.type('5');
        await page.keyboard.press('Enter');
        assert.deepEqual(await fields(page, 'Picture9'),
            { ap3a: '3', ap3b: '4', ap3c: '5', ap3x: '36.8699', ap3y: '53.1301', ap3z: '90', ap3ar: '6' });

        // Alt+S opens Subjects; access keys: Algebra (r), Quadratic Equation (q).
        await page.keyboard.down('Alt');
        await page.keyboard.press('s');
        await page.keyboard.up('Alt');
        assert.equal(await focused(page), 'mnucon');
        await page.keyboard.press('r');
        assert.equal(await focused(page), 'tve');
        await page.keyboard.press('q');
        assert.equal(await shownPanel(page), 'Picture10');
        await page.keyboard.type('1');
        await page.keyboard.press('Tab');
        await page.keyboard.type('-3');
        await page.keyboard.press('Tab');
        await page.keyboard.type('2');
        await page.keyboard.press('Enter');
        const roots = await fields(page, 'Picture10');
        assert.deepEqual([roots.ap1x1, roots.ap1x2], ['2', '1']);

        // Escape closes one level at a time and gives the focus back.
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowDown');
        assert.equal(await focused(page), 'mnure');
        await page.keyboard.press('Escape');
        assert.equal(await focused(page), 'mnfi');
        await page.keyboard.press('Escape');
        assert.equal(await focused(page), 'ap1c');

        // Right opens a submenu or moves to the next menu of the bar, Left
        // closes a submenu or moves to the menu before; Home, End, Enter.
        const keys = [['ArrowDown', 'mnure'], ['ArrowRight', 'mnucon'], ['ArrowRight', 'lc'],
            ['ArrowLeft', 'mnucon'], ['ArrowLeft', 'mnure'], ['ArrowLeft', 'mnuhow'], ['End', 'mnuab'],
            ['Home', 'mnuhow'], ['ArrowUp', 'mnuab'], ['ArrowLeft', 'mnuperiod']];
        await page.keyboard.press('F10');
        for (const [key, expected] of keys) {
            await page.keyboard.press(key);
            assert.equal(await focused(page), expected, `after ${key}`);
        }
        await page.keyboard.press('Enter');
        assert.equal(await shownPanel(page), 'Picture18');
        // The picture loads once its panel shows; on a busy machine that takes a while.
        await page.waitForFunction(() => document.querySelector('#Picture18 img').complete);
        assert.equal(await page.$eval('#Picture18 img', (i) => i.naturalWidth), 500);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('the mouse opens menus, follows the pointer across the bar and chooses an item', async () => {
        const page = await openPage();
        const expanded = (id) => page.$eval(`#${id}`, (e) => e.getAttribute('aria-expanded'));
        await page.click('#mnumat');
        await page.waitForSelector('#mnucon', { visible: true });
        assert.equal(await expanded('mnumat'), 'true');
        await page.hover('#mnutool');
        await page.waitForSelector('#mnuperiod', { visible: true });
        assert.equal(await expanded('mnumat'), 'false');
        assert.equal(await expanded('mnutool'), 'true');
        await page.keyboard.press('Escape');
        assert.equal(await expanded('mnutool'), 'false');
        await chooseWithMouse(page, 'mnumat', 'mnugeo', 'le');
        assert.equal(await shownPanel(page), 'Picture15');
        // A click elsewhere closes an open menu.
        await page.click('#mnuhe');
        await page.waitForSelector('#mnuab', { visible: true });
        await page.mouse.click(5, 500);
        assert.equal(await page.$$eval('[aria-expanded="true"]', (l) => l.length), 0);
        await page.close();
    });
});

describe('panels', () => {
    test('a #Picture link opens its panel, and showing another panel updates it', async () => {
        const page = await openPage({ hash: '#Picture5' });
        assert.equal(await shownPanel(page), 'Picture5');
        assert.equal(await focused(page), 'con5C');
        await page.keyboard.type('100');
        await page.keyboard.press('Enter');
        // The first view is up before the module: an Enter pressed that early
        // computes once the module has come.
        await page.waitForFunction(() => document.querySelector('input[name="con5F"]').value !== '');
        assert.deepEqual(await fields(page, 'Picture5'), {
            con5C: '100', con5F: '212', con5Ke: '373', con6s: '', con6m: '', con6h: '', con6d: '', con6y: '',
        });
        // The keypad's Enter computes too; other keys change nothing.
        await typeInto(page, 'con6d', '1');
        await page.keyboard.press('NumpadEnter');
        const time = await fields(page, 'Picture5');
        assert.equal(time.con6h, '24');
        await page.keyboard.press('a');
        await page.keyboard.press('Escape');
        await page.keyboard.press('Tab');
        const after = await fields(page, 'Picture5');
        assert.deepEqual(after, { ...time, con6d: '1a' });

        await page.evaluate(() => { location.hash = '#Picture2'; });
        await page.waitForFunction(() => !document.getElementById('Picture2')?.hidden);
        await chooseWithMouse(page, 'mnuhe', 'mnuab');
        assert.equal(await shownPanel(page), 'Picture22');
        assert.equal(await page.evaluate(() => location.hash), '#Picture22');
        await page.goBack();
        await page.waitForFunction(() => !document.getElementById('Picture2').hidden);
        // Values typed on a panel are still there when it is shown again.
        await page.goBack();
        await page.waitForFunction(() => !document.getElementById('Picture5').hidden);
        assert.equal((await fields(page, 'Picture5')).con5F, '212');
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('the page is up before the module arrives, and an Enter typed meanwhile computes once it does', async () => {
        // A context of its own, where no service worker has the module yet.
        const context = await run.browser.createBrowserContext();
        const page = await context.newPage();
        let release;
        const held = new Promise((resolve) => { release = resolve; });
        await page.setRequestInterception(true);
        page.on('request', async (request) => {
            if (request.url().endsWith('/zentory.wasm')) await held;
            request.continue();
        });
        await page.goto(`${run.server.url}#Picture5`);
        await page.waitForFunction(() => performance.getEntriesByName('zentory-ready').length > 0);
        assert.equal(await shownPanel(page), 'Picture5');
        await typeInto(page, 'con5C', '100');
        await page.keyboard.press('Enter');
        await typeInto(page, 'con6h', '2');
        await page.keyboard.press('Enter');
        assert.equal((await fields(page, 'Picture5')).con5F, '', 'nothing computed without the module');
        release();
        await ready(page);
        await page.waitForFunction(() => document.querySelector('input[name="con6m"]').value !== '');
        const texts = await fields(page, 'Picture5');
        assert.deepEqual([texts.con5F, texts.con5Ke, texts.con6m], ['212', '373', '120']);
        await context.close();
    });

    test('fields carry the control name and the window\'s accessible name; locked fields are read-only', async () => {
        const page = await openPage({ hash: '#Picture9' });
        const described = await page.$$eval('#Picture9 input', (l) =>
            l.map((i) => `${i.name}:${i.getAttribute('aria-label')}:${i.readOnly}:${i.type}:${i.inputMode}`));
        assert.deepEqual(described, ['ap3a:a:false:text:', 'ap3b:b:false:text:', 'ap3c:c:false:text:',
            'ap3x:alpha:false:text:', 'ap3y:beta:false:text:', 'ap3z:gamma:false:text:', 'ap3ar:Area:true:text:']);
        // The user cannot type into a locked field, but Enter there runs the computation.
        await typeInto(page, 'ap3a', '3');
        await typeInto(page, 'ap3b', '4');
        await typeInto(page, 'ap3c', '5');
        await page.focus('input[name="ap3ar"]');
        await page.keyboard.type('9');
        assert.equal((await fields(page, 'Picture9')).ap3ar, '');
        await page.keyboard.press('Enter');
        assert.equal((await fields(page, 'Picture9')).ap3ar, '6');

        await page.goto(`${run.server.url}#Picture17`);
        await ready(page);
        assert.equal(await page.$eval('input[name="q2mr"]', (i) => i.getAttribute('aria-label')), 'Mass at rest');
        await page.close();
    });

    test('File › Reset empties every field of every panel, and the working', async () => {
        const page = await openPage({ hash: '#Picture2' });
        await page.keyboard.type('100');
        await page.keyboard.press('Enter');
        await chooseWithMouse(page, 'mnumat', 'mnucon', 'wc');
        await typeInto(page, 'con2G', '5');
        await page.keyboard.press('Enter');
        assert.notEqual((await fields(page, 'Picture1')).con2K, '');
        assert.match(await page.$eval('input[name="con2K"]', (i) => i.title), /=/);

        await page.keyboard.press('F10');
        await page.keyboard.press('Enter');
        await page.keyboard.press('r');
        for (const panel of ['Picture1', 'Picture2']) {
            assert.ok(Object.values(await fields(page, panel)).every((t) => t === ''), panel);
        }
        assert.equal(await page.$eval('input[name="con2K"]', (i) => i.title), '');
        assert.match(await page.$eval('#working-text', (e) => e.textContent), /^Type the values you know/);
        assert.equal(await shownPanel(page), 'Picture1');
        await page.close();
    });

    test('Tools › Show Working opens the working of the last Enter beside the panel', async () => {
        const page = await openPage({ hash: '#Picture5' });
        assert.equal(await page.$eval('#working', (d) => d.open), false);
        assert.equal(await page.$eval('#working-text', (e) => e.getAttribute('aria-live')), 'polite');
        await page.keyboard.type('100');
        await page.keyboard.press('Enter');
        await chooseWithMouse(page, 'mnutool', 'mnuwork');
        assert.equal(await page.$eval('#working', (d) => d.open), true);
        assert.equal(await focused(page), 'summary');
        const text = await page.$eval('#working-text', (e) => e.textContent);
        assert.match(text, /^Enter in Celsius \(con5C\)\n/);
        assert.match(text, /\n {4}= 212\n/);
        assert.match(await page.$eval('#working summary', (e) => e.textContent), /Temperature Conversions/);
        await page.close();
    });

    test('the working shows the diagram of the last Enter, and downloads the same SVG', async () => {
        const page = await openPage({ hash: '#Picture9' });
        await chooseWithMouse(page, 'mnutool', 'mnuwork');
        // Before an Enter: the reason, no picture, nothing to download, once
        // the diagram module is here (it is fetched when first needed).
        await page.waitForSelector('#diagram:not([hidden])');
        assert.match(await page.$eval('#diagram-reason', (e) => e.textContent), /Enter/);
        assert.equal(await page.$('#working svg'), null);
        await typeInto(page, 'ap3a', '3');
        await typeInto(page, 'ap3b', '4');
        await typeInto(page, 'ap3c', '5');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#working svg #triangle');
        const shown = await page.$eval('#diagram-picture svg', (s) => ({
            role: s.getAttribute('role'),
            desc: s.querySelector('desc').textContent,
            width: Number(s.getAttribute('width')),
            height: Number(s.getAttribute('height')),
            ns: s.namespaceURI,
        }));
        assert.equal(shown.role, 'img');
        assert.equal(shown.ns, 'http://www.w3.org/2000/svg');
        assert.match(shown.desc, /3.*4.*5/s);
        // The same Enter in the module under node gives the bytes to expect.
        const core = await loadCore(fs.readFileSync(path.join(SITE, 'zentory.wasm')));
        core.attachDrawing(await loadDrawing(fs.readFileSync(path.join(SITE, 'zentory-diagram.wasm'))));
        for (const [field, text] of [['ap3a', '3'], ['ap3b', '4'], ['ap3c', '5']]) core.setText(field, text);
        core.press('ap3c', 13);
        const download = await page.$eval('#diagram-download', async (a) => ({
            hidden: a.hidden,
            name: a.download,
            bytes: await (await fetch(a.href)).text(),
            svg: document.querySelector('#diagram-picture svg').outerHTML,
        }));
        assert.equal(download.hidden, false);
        assert.match(download.name, /\.svg$/);
        assert.match(download.bytes, /^<svg [^>]*role="img"/);
        assert.match(download.bytes, /id="triangle"/);
        assert.equal(download.bytes, core.diagram('Picture9', shown.width, shown.height).svg);
        // The picture shown is the one downloaded.
        const ids = (text) => [...text.matchAll(/ id="([^"]+)"/g)].map((m) => m[1]);
        assert.deepEqual(ids(download.svg), ids(download.bytes));

        // A converter draws nothing and shows nothing; Reset leaves the reason.
        await chooseWithMouse(page, 'mnumat', 'mnucon', 'mc');
        assert.equal(await page.$eval('#diagram', (f) => f.hidden), true);
        await chooseWithMouse(page, 'mnumat', 'mnugeo', 'tr');
        assert.notEqual(await page.$('#working svg #triangle'), null);
        await page.keyboard.press('F10');
        await page.keyboard.press('Enter');
        await page.keyboard.press('r');
        assert.equal(await page.$('#working svg'), null);
        assert.match(await page.$eval('#diagram-reason', (e) => e.textContent), /Enter/);
        await page.close();
    });

    test('Help › How To Use opens the help document', async () => {
        const page = await openPage();
        const opened = new Promise((resolve) => run.browser.once('targetcreated', resolve));
        await chooseWithMouse(page, 'mnuhe', 'mnuhow');
        const target = await opened;
        const help = await target.page();
        await help.waitForFunction(() => document.readyState === 'complete');
        assert.match(help.url(), /\/Readme\.html$/);
        assert.match(await help.title(), /\S/);
        await help.close();
        await page.close();
    });
});

describe('right to left', () => {
    // Where each thing of a panel stands, in CSS pixels from the panel's left
    // edge: fields, captions, pictures, and the lines and rectangles drawn.
    const placesOf = (page, panel) => page.evaluate((p) => {
        const section = document.getElementById(p);
        const left = section.getBoundingClientRect().left;
        const boxes = [...section.querySelectorAll(':scope > input, :scope > .caption, :scope > img')]
            .map((e) => { const r = e.getBoundingClientRect(); return { x: r.left - left, w: r.width }; });
        const strokes = [...section.querySelectorAll('.diagram g')]
            .filter((g) => getComputedStyle(g).display !== 'none')
            .flatMap((g) => [...g.children])
            .map((e) => (e.localName === 'line' ? [+e.getAttribute('x1'), +e.getAttribute('x2')]
                : [+e.getAttribute('x'), +e.getAttribute('x') + +e.getAttribute('width')]));
        const client = document.getElementById('client').getBoundingClientRect();
        return { width: section.offsetWidth, boxes, strokes, fromRight: client.right - section.getBoundingClientRect().right,
            fromLeft: section.getBoundingClientRect().left - client.left };
    }, panel);

    test('with dir="rtl" every panel\'s form is mirrored, its fields\' numbers still left to right', async () => {
        const page = await openPage({ hash: '#Picture9' });
        for (const panel of ['Picture9', 'Picture22', 'Picture10']) {
            await page.evaluate((p) => { location.hash = `#${p}`; }, panel);
            await page.waitForFunction((p) => !document.getElementById(p)?.hidden, {}, panel);
            await page.evaluate(() => { document.documentElement.dir = 'ltr'; });
            const ltr = await placesOf(page, panel);
            await page.evaluate(() => { document.documentElement.dir = 'rtl'; });
            const rtl = await placesOf(page, panel);
            assert.equal(rtl.boxes.length, ltr.boxes.length);
            ltr.boxes.forEach((b, i) => assert.equal(rtl.boxes[i].x, ltr.width - b.x - b.w, `${panel} box ${i}`));
            assert.equal(rtl.strokes.length, ltr.strokes.length);
            // A line's ends, a rectangle's sides: each a mirror image.
            const sorted = (xs) => [...xs].sort((a, b) => a - b);
            ltr.strokes.forEach((xs, i) => assert.deepEqual(
                sorted(rtl.strokes[i]), sorted(xs.map((x) => ltr.width - x)), `${panel} stroke ${i}`));
            assert.equal(rtl.fromRight, ltr.fromLeft, panel);
        }
        // The quadratic's "a =" stands right of its field, whose text reads
        // left to right against its right edge.
        const quadratic = await page.evaluate(() => {
            const field = document.querySelector('input[name="ap1a"]');
            const caption = [...document.querySelectorAll('#Picture10 .caption')].find((c) => /^a\s+=$/.test(c.textContent));
            const style = getComputedStyle(field);
            return { field: field.getBoundingClientRect().right, caption: caption.getBoundingClientRect().left,
                direction: style.direction, align: style.textAlign };
        });
        assert.ok(quadratic.caption > quadratic.field, JSON.stringify(quadratic));
        assert.equal(quadratic.direction, 'ltr');
        assert.equal(quadratic.align, 'right');
        // The line's equation draws its graph on axes: its form stays as laid
        // out, so that x still grows to the right.
        await page.evaluate(() => { location.hash = '#Picture15'; });
        await page.waitForFunction(() => !document.getElementById('Picture15')?.hidden);
        await page.evaluate(() => { document.documentElement.dir = 'ltr'; });
        const asLaidOut = await placesOf(page, 'Picture15');
        await page.evaluate(() => { document.documentElement.dir = 'rtl'; });
        assert.deepEqual(await placesOf(page, 'Picture15'), asLaidOut);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});

describe('number format', () => {
    // The page takes the browser's format from the table the build writes in,
    // and asks Intl only for a language the table lacks.
    test('the build\'s table gives a language\'s format as Intl does', () => {
        const table = buildFormatTable();
        for (const tag of ['en-US', 'de-DE', 'de-CH', 'de-at', 'fr-CA', 'pt-PT', 'es-419', 'ar-EG', 'ar-MA', 'fa-IR',
            'zh-Hant-TW', 'sr-Latn-RS', 'nb']) {
            assert.deepEqual(tableFormat(table, tag), readFormat(tag), tag);
        }
        assert.equal(tableFormat(table, 'qq-QQ'), null);
    });
    test('the browser\'s language gives the separators', async () => {
        const page = await openPage({
            hash: '#Picture5',
            beforeLoad: (p) => p.evaluateOnNewDocument(() => {
                Object.defineProperty(navigator, 'language', { get: () => 'de-DE' });
            }),
        });
        await page.waitForSelector('#number-format option');
        assert.match(await page.$eval('#number-format option', (o) => o.textContent), /de-DE.*1\.234\.567,5/);
        // The formats one may choose instead, each shown by its sample.
        assert.deepEqual(await page.$$eval('#number-format option', (l) => l.slice(1).map((o) => [o.value, o.textContent])), [
            ['point-comma', '1,234,567.5'],
            ['comma-point', '1.234.567,5'],
            ['comma-space', '1\u00a0234\u00a0567,5'],
            ['point-apostrophe', '1\u2019234\u2019567.5'],
        ]);
        await page.keyboard.type('0,5');
        await page.keyboard.press('Enter');
        assert.equal((await fields(page, 'Picture5')).con5F, '32,9');
        await page.close();
    });

    test('a chosen format applies at once and is remembered in this browser', async () => {
        const page = await openPage({ hash: '#Picture5' });
        await page.waitForSelector('#number-format option');
        await page.select('#number-format', 'comma-point');
        await typeInto(page, 'con5C', '1.000,5');
        await page.keyboard.press('Enter');
        assert.equal((await fields(page, 'Picture5')).con5F, '1832,9');
        await page.reload({ waitUntil: 'load' });
        await ready(page);
        await page.waitForSelector('#number-format option');
        assert.equal(await page.$eval('#number-format', (s) => s.value), 'comma-point');
        await typeInto(page, 'con5C', '2,5');
        await page.keyboard.press('Enter');
        assert.equal((await fields(page, 'Picture5')).con5F, '36,5');
        await page.select('#number-format', 'browser');
        await page.close();
    });

    test('a change of format rewrites the fields\' numbers, and the next Enter reads them as shown', async () => {
        const page = await openPage({ hash: '#Picture5' });
        await page.waitForSelector('#number-format option');
        await page.select('#number-format', 'point-comma');
        await typeInto(page, 'con5C', '1.5');
        await page.keyboard.press('Enter');
        await typeInto(page, 'con6s', '1,234.5');
        await typeInto(page, 'con6m', '12a');
        await page.select('#number-format', 'comma-point');
        const rewritten = await fields(page, 'Picture5');
        assert.deepEqual([rewritten.con5C, rewritten.con5F, rewritten.con5Ke, rewritten.con6s, rewritten.con6m],
            ['1,5', '34,7', '274,5', '1234,5', '12a']);
        assert.match(await page.$eval('#working-text', (e) => e.textContent),
            /\n\nThe number format changed, but the text “12a” in Minute \(con6m\) is not a number in the format before, so it was left as typed\.$/);
        // 34,7 is read as 34.7, not as 347.
        await page.focus('input[name="con5F"]');
        await page.keyboard.press('Enter');
        assert.equal((await fields(page, 'Picture5')).con5C, '1,5');
        assert.doesNotMatch(await page.$eval('#working-text', (e) => e.textContent), /format changed/);
        await page.select('#number-format', 'browser');
        await page.close();
    });

    // The window and zentory-cli take the digits of the user's language
    // where it has its own; the page takes the browser's language's.
    const cli = process.env.ZENTORY_CLI;
    test('Arabic and Persian numbers are written with their own digits, as zentory-cli writes them', { skip: !cli }, async () => {
        const problems = [
            ['Picture5', [['con5C', '100.5']], 'con5C'],
            ['Picture9', [['ap3a', '3'], ['ap3b', '4.5'], ['ap3c', '5']], 'ap3a'],
        ];
        for (const [language, locale, digits] of [['ar-EG', 'ar_EG.UTF-8', /[\u0660-\u0669]/], ['fa-IR', 'fa_IR.UTF-8', /[\u06f0-\u06f9]/]]) {
            const page = await openPage({
                beforeLoad: (p) => p.evaluateOnNewDocument((l) => {
                    Object.defineProperty(navigator, 'language', { get: () => l });
                }, language),
            });
            for (const [panel, typed, at] of problems) {
                await page.goto(`${run.server.url}#${panel}`);
                await ready(page);
                for (const [name, text] of typed) await typeInto(page, name, text);
                await page.focus(`input[name="${at}"]`);
                await page.keyboard.press('Enter');
                const args = [...typed.map(([n, t]) => `${n}=${t}`), '--enter', at];
                const printed = execFileSync(cli, args, { env: { ...process.env, LC_ALL: locale }, encoding: 'utf8' });
                const expected = Object.fromEntries(printed.trim().split('\n').map((l) => l.split('=')));
                assert.deepEqual(await fields(page, panel), expected, `${language} ${panel}`);
                assert.match(Object.values(expected).join(''), digits, `${language}: its own digits`);
            }
            await page.close();
        }
    });
});

describe('offline and installable', () => {
    test('after the first visit the page reloads and computes without a network', async () => {
        const page = await openPage();
        const origin = new URL(run.server.url).origin;
        const foreign = [];
        page.on('request', (r) => {
            if (!/^(data|blob):/.test(r.url()) && !r.url().startsWith(origin)) foreign.push(r.url());
        });
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload({ waitUntil: 'load' });
        await ready(page);
        assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), true);

        // No network at all: the server is gone and the page is offline.
        const url = run.server.url;
        await run.server.close();
        await page.setOfflineMode(true);
        try {
            await page.goto(`${url}?offline#Picture8`, { waitUntil: 'load' });
            await ready(page);
            assert.equal(await shownPanel(page), 'Picture8');
            await page.keyboard.type('2');
            await page.keyboard.press('Enter');
            assert.equal((await fields(page, 'Picture8')).ap4d, '4');
            assert.equal(await page.$eval('#Picture8 > input', (i) => i.getBoundingClientRect().width > 0), true);
            const texture = await page.evaluate(() => new Promise((resolve) => {
                const img = new Image();
                img.onload = () => resolve(img.naturalWidth);
                img.onerror = () => resolve(0);
                img.src = 'texture.jpg';
            }));
            assert.equal(texture, 450);
        } finally {
            await page.setOfflineMode(false);
            run.server = await serve(SITE, Number(new URL(url).port));
        }
        assert.deepEqual(foreign, []);
        await page.close();
    });

    test('the manifest makes the page installable', async () => {
        const page = await openPage();
        await page.evaluate(() => navigator.serviceWorker.ready);
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = await session.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        await page.close();
    });
});

describe('small screens', () => {
    test('on a 360 px wide phone the window fits the width, and a wide panel scrolls inside it', async () => {
        const page = await openPage({
            hash: '#Picture15',
            viewport: { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
        });
        const box = await page.$eval('#window', (w) => {
            const r = w.getBoundingClientRect();
            return { left: r.left, right: r.right, scroll: document.documentElement.scrollWidth };
        });
        assert.ok(box.left >= 0 && box.right <= 360, JSON.stringify(box));
        assert.ok(box.scroll <= 360, `no sideways scrolling: ${box.scroll}`);
        await page.tap('input[name="ap10x1"]');
        await page.keyboard.type('1');
        await page.tap('input[name="ap10y1"]');
        await page.keyboard.type('2');
        await page.tap('input[name="ap10x2"]');
        await page.keyboard.type('3');
        await page.tap('input[name="ap10y2"]');
        await page.keyboard.type('-2E1');
        await page.keyboard.press('Enter');
        assert.equal((await fields(page, 'Picture15')).ap10m, '-11');
        if (process.env.ZENTORY_WEB_SCREENSHOTS) {
            await page.screenshot({ path: path.join(process.env.ZENTORY_WEB_SCREENSHOTS, 'phone-Picture15.png') });
        }
        await page.close();
    });

    test('on a Russian keyboard layout the keys of the access letters still reach the menus', async () => {
        const page = await openPage();
        // What a Russian layout sends: its own letter, and the key's place.
        const press = (key, code, altKey = false) => page.evaluate((k, c, alt) => {
            document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
                { key: k, code: c, altKey: alt, bubbles: true, cancelable: true }));
        }, key, code, altKey);
        await press('ы', 'KeyS', true);
        assert.equal(await focused(page), 'mnucon');
        await press('к', 'KeyR');
        assert.equal(await focused(page), 'tve');
        await press('й', 'KeyQ');
        assert.equal(await shownPanel(page), 'Picture10');
        // A key of no access letter, or a Latin letter in another place (the
        // key of S types "o" on a Dvorak layout), opens nothing.
        for (const [key, code] of [['я', 'KeyZ'], ['o', 'KeyS']]) {
            await press(key, code, true);
            assert.equal(await page.$$eval('[aria-expanded="true"]', (l) => l.length), 0, key);
        }
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    // The size of a panel's text and fields on the screen, in device pixels,
    // and whether the page itself scrolls sideways.
    async function measure(panel, viewport) {
        const page = await openPage({ hash: `#${panel}`, viewport: { height: 640, ...viewport } });
        const m = await page.evaluate((p) => {
            const caption = document.querySelector(`#${p} .caption:not(h2)`).getBoundingClientRect();
            const field = document.querySelector(`#${p} input`).getBoundingClientRect();
            const client = document.getElementById('client');
            return {
                caption: caption.height * devicePixelRatio,
                field: field.height * devicePixelRatio,
                clientWidth: client.getBoundingClientRect().width,
                transform: getComputedStyle(document.getElementById('window')).transform,
                sideways: document.documentElement.scrollWidth > innerWidth,
            };
        }, panel);
        await page.close();
        return m;
    }

    test('at 200 % zoom on a 320 px screen the panels\' text grows, and a wide panel scrolls', async () => {
        for (const [panel, fieldHeight] of [['Picture9', 20], ['Picture15', 20]]) {
            // 200 % zoom: half the CSS pixels across, each twice as large.
            const normal = await measure(panel, { width: 320, deviceScaleFactor: 1 });
            const zoomed = await measure(panel, { width: 160, deviceScaleFactor: 2 });
            for (const m of [normal, zoomed]) {
                assert.equal(m.transform, 'none');
                assert.equal(m.sideways, false, `${panel}: the page does not scroll sideways`);
            }
            assert.ok(zoomed.caption > normal.caption, `${panel}: text ${normal.caption} → ${zoomed.caption}`);
            assert.ok(zoomed.field >= 2 * fieldHeight, `${panel}: fields ${zoomed.field} device pixels high`);
        }
        // On a phone a narrow panel takes the width there is.
        const phone = await measure('Picture9', { width: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
        assert.ok(phone.clientWidth >= 340, `the panel is ${phone.clientWidth} px wide on a 360 px phone`);
        assert.ok(phone.field > 2 * 20, `fields ${phone.field} device pixels high`);
    });
});

describe('start-up faults', () => {
    test('a #Picture link loads nothing it does not use', async () => {
        const context = await run.browser.createBrowserContext();
        const page = await context.newPage();
        const said = [];
        page.on('console', (m) => said.push(`${m.type()}: ${m.text()}`));
        const asked = [];
        page.on('request', (r) => asked.push(new URL(r.url()).pathname));
        await page.goto(`${run.server.url}#Picture5`, { waitUntil: 'load' });
        await ready(page);
        // The browser warns about an unused preload some seconds after the load event.
        await new Promise((resolve) => setTimeout(resolve, 3500));
        assert.deepEqual(said.filter((m) => /preload/i.test(m)), []);
        assert.equal(asked.includes('/books.gif'), false, asked.join(' '));
        await context.close();
    });

    test('when the module cannot be loaded the page says so, with nothing left unhandled', async () => {
        for (const hash of ['#Picture5', '#Picture5&con5C=1&enter=con5C']) {
            const context = await run.browser.createBrowserContext();
            const page = await context.newPage();
            const thrown = [];
            page.on('pageerror', (e) => thrown.push(e.message));
            await page.setRequestInterception(true);
            page.on('request', (r) => (r.url().endsWith('/zentory.wasm') ? r.abort() : r.continue()));
            await page.goto(`${run.server.url}${hash}`, { waitUntil: 'load' });
            await page.waitForSelector('#status[role="alert"]');
            assert.equal(await page.$eval('#status', (e) => e.textContent),
                'The calculators could not be loaded. Reload the page to try again.');
            // The menus still answer; an Enter waits for nothing.
            await chooseWithMouse(page, 'mnumat', 'mnucon', 'mc');
            await typeInto(page, 'con5C', '1');
            await page.keyboard.press('Enter');
            await new Promise((resolve) => setTimeout(resolve, 300));
            assert.deepEqual(thrown, [], hash);
            await context.close();
        }
    });
});

// Pictures of every panel for a person to look at beside the window's
// (tools/screenshots): set ZENTORY_WEB_SCREENSHOTS to a folder.
test('screenshots of every panel, when asked for', { skip: !process.env.ZENTORY_WEB_SCREENSHOTS }, async () => {
    const folder = process.env.ZENTORY_WEB_SCREENSHOTS;
    fs.mkdirSync(folder, { recursive: true });
    const page = await openPage({ viewport: { width: 900, height: 520 } });
    for (let n = 1; n <= 22; n++) {
        await page.goto(`${run.server.url}#Picture${n}`);
        await ready(page);
        if (await shownPanel(page) !== `Picture${n}`) continue;
        const frame = await page.$('#window');
        await frame.screenshot({ path: path.join(folder, `Picture${n}.png`) });
    }
    await page.close();
});
