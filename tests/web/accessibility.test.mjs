// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core on every panel of the page, with a menu open, with the working
// shown and with a note on a link: no violations of any rule; and every
// panel in Arabic (right to left) and in Japanese.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import { open, ready, shownPanel, start } from './browser.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let run;
let page;
before(async () => {
    run = await start();
    page = await open(run.browser, run.server.url);
});
after(async () => {
    await run?.stop();
});

async function violations() {
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
        await page.addScriptTag({ path: axePath });
    }
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    return result.violations.map((v) =>
        `${v.id} (${v.impact}): ${v.help}\n    ${v.nodes.map((n) => n.target.join(' ')).join('\n    ')}`);
}

const panels = ['Picture22', 'Picture2', 'Picture1', 'Picture3', 'Picture4', 'Picture5', 'Picture9',
    'Picture15', 'Picture7', 'Picture8', 'Picture11', 'Picture12', 'Picture10', 'Picture14',
    'Picture6', 'Picture16', 'Picture17', 'Picture18'];

async function everyPanel(language) {
    for (const panel of panels) {
        await page.goto(`${run.server.url}?${panel}#${panel}`);
        await ready(page);
        assert.equal(await shownPanel(page), panel);
        // A value and Enter, so that results, tooltips and the working show.
        if (await page.$(`#${panel} input`)) {
            await page.keyboard.type('2');
            await page.keyboard.press('Enter');
        }
        await page.evaluate(() => { document.getElementById('working').open = true; });
        assert.deepEqual(await violations(), [], `${language} ${panel}`);
    }
}

test('every panel, with values and its working, has no accessibility violations', async () => {
    await everyPanel('en');
});

test('in Arabic and in Japanese, every panel and the open menus have no accessibility violations', async () => {
    for (const language of ['ar', 'ja']) {
        await page.evaluate((l) => localStorage.setItem('zentory.language', l), language);
        await everyPanel(language);
        assert.equal(await page.evaluate(() => document.documentElement.lang), language);
        await page.keyboard.press('F10');
        for (const key of ['ArrowDown', 'End']) await page.keyboard.press(key);
        assert.deepEqual(await violations(), [], `${language}: a menu open`);
    }
    await page.evaluate(() => localStorage.removeItem('zentory.language'));
});

test('open menus have no accessibility violations', async () => {
    await page.goto(`${run.server.url}?menus#Picture2`);
    await ready(page);
    await page.keyboard.press('F10');
    for (const key of ['ArrowRight', 'ArrowDown', 'ArrowRight']) await page.keyboard.press(key);
    assert.equal(await page.$$eval('[aria-expanded="true"]', (l) => l.length), 2);
    assert.deepEqual(await violations(), []);
});

test('the note on a link, and the link to copy by hand, have no accessibility violations', async () => {
    await page.goto(`${run.server.url}?note#Picture9&nosuch=1&ap3a=2`);
    await ready(page);
    await page.waitForSelector('#note p');
    assert.deepEqual(await violations(), []);
    await page.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
    });
    await page.keyboard.press('F10');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown']) await page.keyboard.press(key);
    await page.keyboard.press('l');
    await page.waitForSelector('#note input');
    assert.deepEqual(await violations(), []);
});
