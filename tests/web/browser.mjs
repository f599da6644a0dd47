// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: Debian's chromium started headless through
// puppeteer-core, the built page served from 127.0.0.1, and a few helpers.
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { serve } from './server.mjs';

export const SITE = process.env.ZENTORY_WEB_SITE;
if (!SITE) throw new Error('ZENTORY_WEB_SITE must name the built page (build folder wasm/site)');

export async function start() {
    const server = await serve(path.resolve(SITE));
    const browser = await puppeteer.launch({
        executablePath: process.env.ZENTORY_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        // A root CI container has no user namespaces for chromium's sandbox.
        args: ['--no-sandbox', '--disable-dev-shm-usage', '--lang=en-US'],
    });
    return {
        server,
        browser,
        // The server in use then: a test may have replaced it.
        async stop() {
            await browser.close();
            await this.server.close();
        },
    };
}

// A page that fails its test on any error in the page, with the page open at
// `hash` once it is ready.
export async function open(browser, url, { hash = '', viewport, beforeLoad } = {}) {
    const page = await browser.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    page.on('console', (m) => {
        if (m.type() === 'error') page.errors.push(m.text());
    });
    if (viewport) await page.setViewport(viewport);
    if (beforeLoad) await beforeLoad(page);
    await page.goto(url + hash, { waitUntil: 'load' });
    await ready(page);
    return page;
}

export async function ready(page) {
    await page.waitForSelector('html[data-ready="true"]', { timeout: 15000 });
}

// The visible panel's name.
export function shownPanel(page) {
    return page.evaluate(() => document.querySelector('#client > section:not([hidden])')?.id);
}

// Texts of a panel's fields by control name.
export function fields(page, panel) {
    return page.evaluate((p) => Object.fromEntries(
        [...document.querySelectorAll(`#${p} input`)].map((i) => [i.name, i.value])), panel);
}

export async function typeInto(page, field, text) {
    await page.click(`input[name="${field}"]`, { count: 3 });
    await page.keyboard.press('Backspace');
    if (text) await page.keyboard.type(text);
}

export function focused(page) {
    return page.evaluate(() => {
        const e = document.activeElement;
        return e?.name || e?.id || e?.localName;
    });
}

// Chooses a menu item with the mouse as a person does: a click on the menu of
// the bar, down into its menu, across into each submenu, a click on the item.
// The pointer moves along the menus, never across the bar's other menus, and
// each step waits for what the one before opened.
export async function chooseWithMouse(page, ...path) {
    let at = null;
    for (const [i, id] of path.entries()) {
        const item = await page.waitForSelector(`#${id}`, { visible: true });
        const box = await item.boundingBox();
        const to = { x: box.x + Math.min(box.width / 2, 30), y: box.y + box.height / 2 };
        if (at) {
            // Down from the bar, across from a menu.
            const corner = i === 1 ? { x: at.x, y: to.y } : { x: to.x, y: at.y };
            await page.mouse.move(corner.x, corner.y);
        }
        await page.mouse.move(to.x, to.y);
        if (i === 0 || i === path.length - 1) await page.mouse.click(to.x, to.y);
        if (i < path.length - 1) {
            await page.waitForFunction(
                (x) => document.getElementById(x).getAttribute('aria-expanded') === 'true', {}, id);
        }
        at = to;
    }
}
