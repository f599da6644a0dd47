// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's figures, side by side in one run of headless chromium:
//   - time to the first usable panel, this page against the floor page (a
//     static page with one field on the same texture), first visits with an
//     empty cache, alternating, at full speed and under 6x CPU slowdown: the
//     page as it opens, and a link to a problem (a panel with values and its
//     answer, which needs the module);
//   - the size of the page's own code (module, JavaScript, HTML, CSS, the
//     layout, the manifest and the service worker) gzipped, the pictures
//     and the diagram module (fetched when a diagram is first shown) apart;
//   - Enter to updated fields on several panels, timed in the page: the
//     page's own measure (texts into the module, the computation, changed
//     texts back), and the whole keydown handler, which also shows the
//     working and each written field's step as its tooltip; at full speed
//     and under 6x CPU slowdown.
// With --base, another build of the page (an earlier revision's) is visited
// in the same rounds, as it opens and with the link, for the ratio between
// the two; its code's size is given beside the page's.
// With --language LANG (es, pt_BR, ...), the page as it opens for a browser
// whose language is LANG is visited in the same rounds as the page in
// English, and the floor: the first usable panel in LANG against English.
// Run by hand from the repository root, after a build of the page:
//   node bench/web/bench.mjs [SITE] [--runs N] [--base SITE] [--enter-only]
//                            [--link-only] [--language LANG]
//   (SITE: build/web/site)
// --enter-only measures Enter alone, for comparing two builds of the page;
// --link-only the link alone, at both speeds.
// It needs the npm packages of tests/web (cd tests/web && npm ci).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));
const { serve } = await import('../../tests/web/server.mjs');

const { values: opts, positionals } = parseArgs({
    allowPositionals: true,
    options: {
        runs: { type: 'string', default: '15' },
        base: { type: 'string' },
        'enter-only': { type: 'boolean', default: false },
        'link-only': { type: 'boolean', default: false },
        language: { type: 'string' },
    },
});
const site = path.resolve(positionals[0] ?? 'build/web/site');
const runs = Number(opts.runs);
if (!fs.existsSync(path.join(site, 'index.html'))) {
    console.error(`no page in ${site}: build it first (./run --web, or cmake --build build/web)`);
    process.exit(2);
}

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];
const ms = (x) => `${x.toFixed(1)} ms`;

// ---- sizes
const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
const code = ['zentory.wasm', 'index.html', 'layout.json', 'manifest.webmanifest', 'sw.js'];
const pictures = ['texture.jpg', 'books.gif', 'periodic_table.jpg', 'icons/zentory.svg', 'icons/zentory-256.png'];
// Fetched the first time a diagram is shown, and kept by the service worker.
const later = ['zentory-diagram.wasm'].filter((f) => fs.existsSync(path.join(site, f)));
const sizes = Object.fromEntries([...code, ...later, ...pictures].map((f) => [f, gz(f)]));
const codeTotal = code.reduce((n, f) => n + sizes[f], 0);
const baseCode = opts.base ? fs.readdirSync(path.resolve(opts.base))
    .filter((f) => /\.(?:wasm|html|js|json|webmanifest)$/.test(f) && f !== 'Readme.html')
    .reduce((n, f) => n + zlib.gzipSync(fs.readFileSync(path.join(path.resolve(opts.base), f)), { level: 9 }).length, 0)
    : null;

// ---- the page and the floor, served together
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zentory-bench-'));
fs.cpSync(site, root, { recursive: true });
fs.copyFileSync(path.join(here, 'floor.html'), path.join(root, 'floor.html'));
if (opts.base) fs.cpSync(path.resolve(opts.base), path.join(root, 'base'), { recursive: true });
const server = await serve(root);
const browser = await puppeteer.launch({
    executablePath: process.env.ZENTORY_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
});

// One first visit: a fresh context (no cache, no service worker); the time
// from the start of navigation until the page is ready and its load event,
// texture included, has passed.
async function visit(file, throttle, languages = null) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (languages) {
        await page.evaluateOnNewDocument((l) => {
            Object.defineProperty(navigator, 'languages', { get: () => l });
        }, languages);
    }
    const cdp = await page.createCDPSession();
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(server.url + file, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    await page.waitForFunction(() => performance.getEntriesByName('zentory-ready').length > 0);
    const t = await page.evaluate(() => {
        const nav = performance.getEntriesByType('navigation')[0];
        const ready = performance.getEntriesByName('zentory-ready')[0].startTime;
        // The page's module compiles while the first panel shows; an Enter
        // before it is ready computes when it is.
        const core = performance.getEntriesByName('zentory-core')[0]?.startTime ?? 0;
        return { usable: Math.max(ready, nav.loadEventEnd), core };
    });
    await context.close();
    return t;
}

// A link to a problem: the triangle panel with three values and its answer.
const LINK = '#Picture9&ap3a=7&ap3b=5&ap3x=70&enter=ap3a';

// Rounds of first visits, each round visiting every page once, in turns
// (page, floor, base; then floor, base, page; ...). For each, the median of
// its times, and of its ratio to the floor's time in the same round.
async function startup(throttle, hash = '', base = false) {
    const pages = [['page', hash], ['floor', 'floor.html'], ...(base ? [['base', `base/${hash}`]] : [])];
    const times = Object.fromEntries(pages.map(([name]) => [name, []]));
    const core = [];
    for (const [, file] of pages) await visit(file, throttle);  // warm the server and the browser's code caches alike
    for (let i = 0; i < runs; i++) {
        for (let k = 0; k < pages.length; k++) {
            const [name, file] = pages[(i + k) % pages.length];
            const t = await visit(file, throttle);
            times[name].push(t.usable);
            if (name === 'page') core.push(t.core);
        }
    }
    const paired = (name) => median(times[name].map((t, i) => t / times.floor[i]));
    const page = median(times.page);
    return {
        page, floor: median(times.floor), ratio: page / median(times.floor), pairedRatio: paired('page'),
        spread: (Math.max(...times.page) - Math.min(...times.page)) / page, core: median(core),
        base: base ? median(times.base) : null, baseRatio: base ? paired('base') : null,
    };
}

// Enter to updated fields: the page's own measure around one Enter (texts to
// the module, the computation, changed texts back into the fields).
const SCENARIOS = [
    ['Picture5', { con5C: '100' }, 'con5C'],
    ['Picture2', { con1Ce: '12345.678' }, 'con1Ce'],
    ['Picture9', { ap3a: '3', ap3b: '4', ap3c: '5' }, 'ap3a'],
    ['Picture12', { ap8a1: '2', ap8b1: '1', ap8c1: '-1', ap8a: '8', ap8a2: '-3', ap8b2: '-1', ap8c2: '2',
        ap8b: '-11', ap8a3: '-2', ap8b3: '1', ap8c3: '2', ap8c: '-3' }, 'ap8a1'],
    ['Picture16', { q1vi: '2', q1a: '3', q1t: '4', q1m: '5' }, 'q1vi'],
    ['Picture17', { q2mr: '1', q2v: '200000000', q2tr: '1', q2lr: '1' }, 'q2mr'],
];
async function enterLatency(throttle = 1) {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    const results = [];
    for (const [panel, typed, at] of SCENARIOS) {
        await page.goto(`${server.url}#${panel}`);
        await page.waitForFunction((p) => !document.getElementById(p)?.hidden, {}, panel);
        await page.evaluate((t) => {
            for (const [name, text] of Object.entries(t)) document.querySelector(`input[name="${name}"]`).value = text;
        }, typed);
        await page.focus(`input[name="${at}"]`);
        await page.evaluate(() => performance.clearMeasures('zentory-enter'));
        for (let i = 0; i < 200; i++) await page.keyboard.press('Enter');
        const times = await page.evaluate(() =>
            performance.getEntriesByName('zentory-enter').map((e) => e.duration));
        // The whole handler, timed around a synchronous keydown; the mean
        // over all presses is finer than the browser's timer.
        const whole = await page.evaluate((name) => {
            const input = document.querySelector(`input[name="${name}"]`);
            const out = [];
            const start = performance.now();
            for (let i = 0; i < 200; i++) {
                const t = performance.now();
                input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
                out.push(performance.now() - t);
            }
            return { times: out, mean: (performance.now() - start) / 200 };
        }, at);
        results.push({ panel, median: median(times), p95: quantile(times, 0.95), n: times.length,
            wholeMedian: median(whole.times), wholeP95: quantile(whole.times, 0.95), wholeMean: whole.mean });
    }
    await page.close();
    return results;
}

// The page for a browser in English and in another language, and the floor,
// in turns as above; the ratio of the two pages' times in the same round.
async function startupIn(code, throttle) {
    const tag = code.replace('_', '-');
    const pages = [['en', '', ['en-US', 'en']], ['other', '', [tag]], ['floor', 'floor.html', null]];
    const times = Object.fromEntries(pages.map(([name]) => [name, []]));
    for (const [, file, languages] of pages) await visit(file, throttle, languages);
    for (let i = 0; i < runs; i++) {
        for (let k = 0; k < pages.length; k++) {
            const [name, file, languages] = pages[(i + k) % pages.length];
            times[name].push((await visit(file, throttle, languages)).usable);
        }
    }
    return {
        en: median(times.en), other: median(times.other), floor: median(times.floor),
        ratio: median(times.other.map((t, i) => t / times.en[i])),
    };
}

if (opts.language) {
    const code = opts.language;
    const sizeOf = (f) => (fs.existsSync(path.join(site, f)) ? gz(f) : 0);
    const rows = [['full speed', await startupIn(code, 1)], ['6x slower', await startupIn(code, 6)]];
    await browser.close();
    await server.close();
    fs.rmSync(root, { recursive: true });
    const version = (await import('node:child_process')).execFileSync(
        process.env.ZENTORY_CHROMIUM || '/usr/bin/chromium', ['--version']).toString().trim();
    console.log(`${version}; ${os.cpus().length} cores, load average ${os.loadavg()[0].toFixed(1)}; ${runs} first visits each`);
    console.log(`\nTime to the first usable panel (median), English against ${code}:`);
    console.log(`| CPU | floor | English | ${code} | ${code} / English (paired) |`);
    console.log('|---|---|---|---|---|');
    for (const [label, r] of rows) {
        console.log(`| ${label} | ${ms(r.floor)} | ${ms(r.en)} | ${ms(r.other)} | ${r.ratio.toFixed(3)} |`);
    }
    // A language is one file: its messages, from which the page writes the
    // core's catalog, and its first view.
    console.log(`\nFetched for ${code}, gzip -9: lang/${code}.js ${(sizeOf(`lang/${code}.js`) / 1024).toFixed(1)} KiB`);
    process.exit(0);
}

const enterOnly = opts['enter-only'];
const linkOnly = opts['link-only'];
const full = enterOnly || linkOnly ? null : await startup(1, '', Boolean(opts.base));
const slow = enterOnly || linkOnly ? null : await startup(6, '', Boolean(opts.base));
const fullLink = enterOnly ? null : await startup(1, LINK, Boolean(opts.base));
const slowLink = enterOnly ? null : await startup(6, LINK, Boolean(opts.base));
const enter = linkOnly ? [] : await enterLatency();
const enterSlow = linkOnly ? [] : await enterLatency(6);
await browser.close();
await server.close();
fs.rmSync(root, { recursive: true });

const version = (await import('node:child_process')).execFileSync(
    process.env.ZENTORY_CHROMIUM || '/usr/bin/chromium', ['--version']).toString().trim();
console.log(`${version}; ${os.cpus().length} cores, load average ${os.loadavg()[0].toFixed(1)}; ${runs} first visits each`);
if (!enterOnly) {
    console.log('\nTime to the first usable panel (median):');
    console.log('| page | CPU | floor | page | ratio | paired ratio | page spread | page: module ready |' +
        (opts.base ? ' base | base: paired ratio |' : ''));
    console.log(`|---|---|---|---|---|---|---|---|${opts.base ? '---|---|' : ''}`);
    for (const [what, label, r] of [['as it opens', 'full speed', full], ['as it opens', '6x slower', slow],
        [`link ${LINK}`, 'full speed', fullLink], [`link ${LINK}`, '6x slower', slowLink]]) {
        if (!r) continue;
        console.log(`| ${what} | ${label} | ${ms(r.floor)} | ${ms(r.page)} | ${r.ratio.toFixed(2)} | ` +
            `${r.pairedRatio.toFixed(2)} | ${(100 * r.spread).toFixed(0)} % | ${ms(r.core)} |` +
            (opts.base ? (r.base === null ? ' | |' : ` ${ms(r.base)} | ${r.baseRatio.toFixed(2)} |`) : ''));
    }
    console.log('\nSize, gzip -9:');
    for (const f of code) console.log(`  ${f.padEnd(22)} ${(sizes[f] / 1024).toFixed(1)} KiB`);
    console.log(`  the page's own code     ${(codeTotal / 1024).toFixed(1)} KiB (${codeTotal} bytes)`);
    for (const f of later) console.log(`  ${f.padEnd(22)} ${(sizes[f] / 1024).toFixed(1)} KiB (when a diagram is first shown)`);
    if (baseCode !== null) console.log(`  the base's own code     ${(baseCode / 1024).toFixed(1)} KiB (${baseCode} bytes)`);
    for (const f of pictures) console.log(`  ${f.padEnd(22)} ${(sizes[f] / 1024).toFixed(1)} KiB (picture)`);
}
for (const [label, rows] of linkOnly ? [] : [['full speed', enter], ['6x slower', enterSlow]]) {
    console.log(`\nEnter, ${label}, 200 Enters each: the page's measure (to updated fields), then the whole handler:`);
    for (const r of rows) {
        console.log(`  ${r.panel.padEnd(10)} median ${r.median.toFixed(3)} ms, p95 ${r.p95.toFixed(3)} ms;` +
            ` whole: median ${r.wholeMedian.toFixed(3)} ms, p95 ${r.wholeP95.toFixed(3)} ms, mean ${r.wholeMean.toFixed(3)} ms`);
    }
    console.log(`  all panels: median of medians ${median(rows.map((r) => r.median)).toFixed(3)} ms;` +
        ` whole: ${median(rows.map((r) => r.wholeMedian)).toFixed(3)} ms, mean of means ` +
        `${(rows.reduce((n, r) => n + r.wholeMean, 0) / rows.length).toFixed(3)} ms`);
}
