// SPDX-License-Identifier: GPL-3.0-or-later
// The test command Stryker runs for each mutant of the page's JavaScript, in
// its sandbox (a copy of web/, assets/ and tests/web/ with the mutants
// written in): puts the page together from the sandbox's web/ as the build
// does, with the mutant Stryker names switched on, then runs the web
// edition's tests that can see the mutated file and stops at the first that
// fails.
// Needs ZENTORY_MUTATION_MODULE (the built zentory.wasm), ZENTORY_MUTATION_DRIVER
// (the native driver of the differential test) and ZENTORY_MUTATION_NODE_MODULES
// (the web tests' installed npm packages).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const sandbox = process.cwd();
const site = path.join(sandbox, '.zentory-site');
const env = { ...process.env };
const active = env.__STRYKER_ACTIVE_MUTANT__;

// The sampled mutants' files by id. A mutant outside the sample, which Stryker
// runs because it shares a sampled mutant's place, is passed over (its result
// is not used).
let mutated;
if (active !== undefined && env.ZENTORY_MUTATION_RUN_IDS && fs.existsSync(env.ZENTORY_MUTATION_RUN_IDS)) {
    mutated = JSON.parse(fs.readFileSync(env.ZENTORY_MUTATION_RUN_IDS, 'utf8'))[active];
    if (mutated === undefined) {
        console.log(`mutant ${active} is not in the sample`);
        process.exit(0);
    }
}

function run(command, args, extra = {}) {
    const result = spawnSync(command, args, {
        cwd: sandbox, env: { ...env, ...extra }, encoding: 'utf8', maxBuffer: 64 << 20,
    });
    return { ok: result.status === 0, output: `${result.stdout ?? ''}${result.stderr ?? ''}` };
}

function fail(what, output) {
    process.stderr.write(`${what} failed${active ? ` with mutant ${active}` : ''}\n${output.slice(-4000)}\n`);
    process.exit(1);
}

// The page, as web/assemble.cmake builds it. Under node, web/inline.mjs runs
// the sandbox's core.js, where the mutant is switched on through the
// environment like everywhere else in node.
const assembled = run('cmake', [`-DSOURCE=${sandbox}`, `-DSITE=${site}`,
    `-DMODULE=${env.ZENTORY_MUTATION_MODULE}`, `-DNODE=${process.execPath}`,
    '-P', path.join(sandbox, 'web', 'assemble.cmake')]);
if (!assembled.ok) fail('Putting the page together', assembled.output);
// In the browser there is no environment: the page learns the mutant from a
// script that runs before its own.
if (active !== undefined) {
    const index = path.join(site, 'index.html');
    const html = fs.readFileSync(index, 'utf8');
    const script = `<script>globalThis.__stryker__ = { activeMutant: ${JSON.stringify(active)} };</script>`;
    fs.writeFileSync(index, html.replace(/<head>/i, (head) => `${head}\n${script}`));
}

const modules = path.join(sandbox, 'tests', 'web', 'node_modules');
if (!fs.existsSync(modules)) fs.symlinkSync(env.ZENTORY_MUTATION_NODE_MODULES, modules, 'dir');

// The page's tests see every file of it; the differential test runs only the
// module's loader, core.js, under node.
const browser = { ZENTORY_WEB_SITE: site, ZENTORY_CHROMIUM: env.ZENTORY_CHROMIUM || '/usr/bin/chromium' };
for (const name of ['page', 'accessibility']) {
    const result = run(process.execPath, ['--test', path.join('tests', 'web', `${name}.test.mjs`)], browser);
    if (!result.ok) fail(`web_${name}`, result.output);
}
if (mutated === undefined || mutated === 'web/core.js') {
    const differential = run(process.execPath, [path.join('tests', 'web', 'differential.mjs'),
        '--native', env.ZENTORY_MUTATION_DRIVER, '--wasm', path.join(site, 'zentory.wasm')]);
    if (!differential.ok || !/\nPASS\n/.test(differential.output)) fail('web_differential', differential.output);
}
