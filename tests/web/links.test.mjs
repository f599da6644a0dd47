// SPDX-License-Identifier: GPL-3.0-or-later
// Links to problems in headless chromium: opening one at start and while the
// page runs, what it fills and what it leaves alone, Tools › Copy link to this
// problem, Back and Forward, offline use, and hostile fragments. The cases of
// tests/links.json are shared with the window's tests
// (tests/shell/link_window_test.cpp): the same link opens the same way in both.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { chooseWithMouse, fields, focused, open, ready, shownPanel, SITE, start, typeInto } from './browser.mjs';
import { serve } from './server.mjs';

const SHARED = JSON.parse(fs.readFileSync(new URL('../links.json', import.meta.url), 'utf8'));

let run;
before(async () => {
    run = await start();
});
after(async () => {
    await run?.stop();
});

// A page in a context of its own (no service worker, storage or clipboard
// permission of another test), with the number format chosen before it opens.
async function openIn(hash, { format, language } = {}) {
    const context = await run.browser.createBrowserContext();
    const page = await open(context, run.server.url, {
        hash,
        beforeLoad: (p) => p.evaluateOnNewDocument((f, l) => {
            if (f) localStorage.setItem('zentory.numberFormat', f);
            if (l) Object.defineProperty(navigator, 'language', { get: () => l });
        }, format, language),
    });
    page.context = context;
    await page.waitForFunction(() => performance.getEntriesByName('zentory-ready').length > 0);
    return page;
}

const noteText = (page) => page.$eval('#note', (n) => n.querySelector('p')?.textContent ?? '');
const settled = (page) => page.waitForFunction(() => document.querySelector('#number-format option'));

describe('opening a link', () => {
    for (const c of SHARED) {
        test(`${c.link} in ${c.format}`, async () => {
            const page = await openIn(c.link, { format: c.format });
            assert.equal(await shownPanel(page), c.panel);
            const shown = await fields(page, c.panel);
            const expected = Object.fromEntries(Object.keys(shown).map((name) => [name, c.fields[name] ?? '']));
            assert.deepEqual(shown, expected);
            assert.equal(await noteText(page), c.note);
            assert.deepEqual(page.errors, []);
            await page.context.close();
        });
    }

    test('Enter from a link shows its working; the first field has the focus; nothing else changes', async () => {
        const page = await openIn('#Picture9&ap3a=3&ap3b=4&ap3c=5&enter=ap3c');
        assert.equal((await fields(page, 'Picture9')).ap3ar, '6');
        assert.match(await page.$eval('#working-text', (e) => e.textContent), /^Enter in c \(ap3c\)\n/);
        assert.equal(await focused(page), 'ap3a');
        assert.equal(await page.evaluate(() => location.hash), '#Picture9&ap3a=3&ap3b=4&ap3c=5&enter=ap3c');
        // No other panel was built or filled.
        assert.deepEqual(await page.$$eval('#client > section', (l) => l.map((s) => s.id).sort()),
            ['Picture22', 'Picture9']);
        await page.context.close();
    });

    test('a link while the page runs fills only the fields it names, on its panel; Back and Forward refill nothing', async () => {
        const page = await openIn('#Picture5');
        await typeInto(page, 'con5C', 'typed');
        await chooseWithMouse(page, 'mnumat', 'mnugeo', 'tr');
        await typeInto(page, 'ap3c', '9');
        await page.evaluate(() => { location.hash = '#Picture9&ap3a=7&ap3b=5&enter=ap3a'; });
        await page.waitForFunction(() => document.querySelector('input[name="ap3a"]').value === '7');
        const triangle = await fields(page, 'Picture9');
        assert.equal(triangle.ap3b, '5');
        assert.equal(triangle.ap3c, '9');
        assert.notEqual(triangle.ap3x, '', 'Enter ran with the typed side c');
        assert.equal((await fields(page, 'Picture5')).con5C, 'typed');

        // Back to the panels shown before, Forward to the link's panel: the
        // text typed in between stays.
        await typeInto(page, 'ap3a', '8');
        const moveTo = async (move, hash, panel) => {
            await move();
            await page.waitForFunction((h) => location.hash === h, {}, hash);
            await page.waitForFunction((p) => !document.getElementById(p).hidden, {}, panel);
        };
        await moveTo(() => page.goBack(), '#Picture9', 'Picture9');
        await moveTo(() => page.goBack(), '#Picture5', 'Picture5');
        await moveTo(() => page.goForward(), '#Picture9', 'Picture9');
        await moveTo(() => page.goForward(), '#Picture9&ap3a=7&ap3b=5&enter=ap3a', 'Picture9');
        assert.equal((await fields(page, 'Picture9')).ap3a, '8');
        assert.equal(await noteText(page), '');
        assert.deepEqual(page.errors, []);
        await page.context.close();
    });

    test('in another language, a panel the address opens has its captions fitted as when chosen', async () => {
        const captions = async (hash, chosen) => {
            const context = await run.browser.createBrowserContext();
            const page = await open(context, run.server.url, {
                hash,
                beforeLoad: (p) => p.evaluateOnNewDocument(() => {
                    Object.defineProperty(navigator, 'languages', { get: () => ['de'] });
                }),
            });
            if (chosen) {
                await page.evaluate((name) => { location.hash = `#${name}`; }, chosen);
                await page.waitForFunction((name) => document.getElementById(name)?.hidden === false, {}, chosen);
            }
            const html = await page.$$eval('#Picture9 .caption', (l) => l.map((c) => c.outerHTML));
            await context.close();
            return html;
        };
        const chosen = await captions('#Picture5', 'Picture9');
        for (const hash of ['#Picture9', '#Picture9&ap3a=7&enter=ap3a']) assert.deepEqual(await captions(hash), chosen, hash);
    });

    test('a link is opened offline once the page has been visited', async () => {
        const page = await openIn('');
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload({ waitUntil: 'load' });
        await ready(page);
        const url = run.server.url;
        await run.server.close();
        await page.setOfflineMode(true);
        try {
            await page.goto(`${url}?offline#Picture8&ap4r=2&enter=ap4r`, { waitUntil: 'load' });
            await ready(page);
            assert.equal(await shownPanel(page), 'Picture8');
            assert.equal((await fields(page, 'Picture8')).ap4d, '4');
        } finally {
            await page.setOfflineMode(false);
            run.server = await serve(SITE, Number(new URL(url).port));
        }
        await page.context.close();
    });
});

describe('Copy link to this problem', () => {
    test('puts the link to the panel shown on the clipboard; the link opens the same numbers in another format', async () => {
        const page = await openIn('#Picture5', { format: 'comma-point' });
        await page.context.overridePermissions(run.server.url.replace(/\/$/, ''),
            ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        await typeInto(page, 'con5C', '1.000,5');
        await page.keyboard.press('Enter');
        await typeInto(page, 'con6m', 'not a number');
        await chooseWithMouse(page, 'mnutool', 'mnulink');
        await page.waitForFunction(() => document.querySelector('#note p'));
        const link = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(link, `${run.server.url}#Picture5&con5C=1000.5&con5F=1832.9&con5Ke=1273.5`);
        assert.equal(await noteText(page), `The link to this problem is on the clipboard: ${link}`);
        assert.deepEqual(await page.$$eval('#menubar #mnulink', (l) => l.map((e) => e.textContent)),
            ['Copy link to this problem']);

        const other = await openIn(new URL(link).hash, { format: 'point-comma' });
        assert.deepEqual(await fields(other, 'Picture5'), {
            con5C: '1000.5', con5F: '1832.9', con5Ke: '1273.5', con6s: '', con6m: '', con6h: '', con6d: '', con6y: '',
        });
        await other.context.close();
        await page.context.close();
    });

    test('shows the link to copy by hand where the clipboard is refused', async () => {
        const page = await openIn('#Picture8&ap4r=2');
        await page.evaluate(() => {
            navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
        });
        await page.keyboard.press('F10');
        for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown']) await page.keyboard.press(key);
        await page.keyboard.press('l');
        await page.waitForSelector('#note input');
        const shown = await page.$eval('#note input', (i) => ({
            value: i.value, focused: document.activeElement === i,
            selected: i.selectionStart === 0 && i.selectionEnd === i.value.length,
        }));
        assert.deepEqual(shown, { value: `${run.server.url}#Picture8&ap4r=2`, focused: true, selected: true });
        assert.equal(await noteText(page), 'Copy the link to this problem from here:');
        await page.click('#note button');
        assert.equal(await noteText(page), '');
        await page.context.close();
    });
});

// Fragments a stranger may send: each opens the page as an unknown one does
// (the About panel) or opens what it can, with one note and never markup.
describe('hostile fragments', () => {
    const HOSTILE = [
        ['#%', 'Picture22', /^This link cannot be read/],
        ['#%E0%A4%A', 'Picture22', /^This link cannot be read/],
        ['#Picture99', 'Picture22', /^This link names no panel \(Picture99\)/],
        ['#<img src=x onerror="window.hacked=1">', 'Picture22', /names no panel \(“<img src=x onerror="wind…”\)/],
        ['#Picture9&<script>window.hacked=1</script>=1&ap3a=<b>1</b>', 'Picture9',
            /Not fields of this panel: “<script>window\.hacked”\. Not numbers: ap3a\.$/],
        ['#Picture9&ap3a=1&nosuch=2&ap3b=abc&ap3ar=5&ap3a=3', 'Picture9',
            /^Part of this link was ignored\. Not fields of this panel: nosuch\. Not numbers: ap3b\. Locked fields, which the panel writes itself: ap3ar\. Named more than once: ap3a\.$/],
        [`#Picture9&ap3a=1&${'x'.repeat(100 * 1024)}`, 'Picture22',
            /^This link is too long to open \(102416 characters, at most 2000\)/],
    ];
    for (const [fragment, panel, note] of HOSTILE) {
        test(`${fragment.slice(0, 60)} at start and while the page runs`, async () => {
            const page = await openIn(fragment);
            const check = async () => {
                await page.waitForFunction(() => document.querySelector('#note p'));
                assert.equal(await shownPanel(page), panel);
                assert.match(await noteText(page), note);
                assert.equal(await page.evaluate(() => window.hacked), undefined);
                assert.equal(await page.$$eval('#note *', (l) => l.filter((e) => !['P', 'BUTTON'].includes(e.tagName)).length), 0);
            };
            await check();
            // The rest of the page came up as usual.
            await settled(page);
            assert.ok(await page.$$eval('#number-format option', (l) => l.length) > 1);
            await page.evaluate(() => navigator.serviceWorker.ready);
            assert.notEqual(await focused(page), 'body');
            // While the page runs: from another panel, the same fragment.
            await chooseWithMouse(page, 'mnumat', 'mnucon', 'lc');
            await page.evaluate(() => document.getElementById('note').replaceChildren());
            await page.evaluate((f) => { location.hash = f; }, fragment);
            await check();
            assert.deepEqual(page.errors, []);
            await page.context.close();
        });
    }
});
