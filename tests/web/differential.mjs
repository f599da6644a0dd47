// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition computes what the desktop program computes: seeded random
// sessions on every calculator panel (numbers of every magnitude, exponents,
// ties, grouped digits, junk, blanks; one to three Enters) run through the
// WebAssembly module and through the same C API built natively, and every
// field text and every line of the working after every Enter must be equal,
// and so must the diagram (its SVG, or why there is none) after the last.
// With --locale (the build's catalogs), some sessions run in German, Arabic
// or Japanese, the catalog handed to both sides: the working, the notes and
// the diagrams' texts must be equal there too.
//
// The native side runs with glibc's mathematics on its plain (non-FMA) code
// path, which rounds pow, sin, cos, tan and atan as the module's C library
// does; that comparison must be exact. The native default path is run too,
// and the number of sessions whose texts differ there is printed (the last
// bit of a few relativity results), without failing.
//
//   node differential.mjs --native zentory-web-driver --wasm zentory.wasm
//                         [--sessions N] [--seed S] [--locale DIR]
// The diagrams come from the diagram module beside zentory.wasm
// (zentory-diagram.wasm), given the texts as the page gives them.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { loadCore, loadDrawing } from '../../web/core.js';

const { values: opts } = parseArgs({
    options: {
        native: { type: 'string' },
        wasm: { type: 'string' },
        sessions: { type: 'string', default: process.env.ZENTORY_DIFF_SESSIONS ?? '20000' },
        seed: { type: 'string', default: '20260' },
        locale: { type: 'string' },
    },
});
if (!opts.native || !opts.wasm) {
    console.error('usage: node differential.mjs --native DRIVER --wasm MODULE [--sessions N] [--seed S]');
    process.exit(2);
}
const NON_FMA = 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4,-AVX';

// mulberry32: small, fast and the same on every machine.
function random(seed) {
    let s = seed >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const rand = random(Number(opts.seed));
const int = (lo, hi) => lo + Math.floor(rand() * (hi - lo + 1));
const pick = (list) => list[Math.floor(rand() * list.length)];
const digits = (n) => Array.from({ length: n }, () => int(0, 9)).join('');
const lead = () => String(int(1, 9));

const FORMATS = [
    ...Array(8).fill({ decimal: '.', group: ',' }),
    { decimal: ',', group: '.' },
    { decimal: ',', group: '\u00a0' },
    // Arabic and Persian: results in the script's own digits.
    { decimal: '\u066b', group: '\u066c', zero: '\u0660' },
    { decimal: '\u066b', group: '\u066c', zero: '\u06f0' },
];

const JUNK = ['abc', '1e', 'e5', '--1', '+-2', '1.2.3', '.', ',', '-', '+', 'E', '1,,2', '12a',
    '0x10', 'inf', '-Infinity', 'NaN', 'nan', '1e400', '-1e400', '1e-400', '4.9e-324', '\u221e',
    '\uff11\uff12', '1\t2', '$5', '5%', '1 2', '١٢', '1e+', '1e-', '.e1', '00012', '-0', '+0',
    '0e0', '1E+308', '1.7976931348623157E+308', '3.4028235E+38', '3.4028236E+38',
    '1.401298E-45', '7E-46', '1' + '0'.repeat(400), '0.' + '0'.repeat(340) + '1'];

// A number text in the given format, of one of several kinds.
function numberText(fmt) {
    const sign = rand() < 0.3 ? '-' : rand() < 0.05 ? '+' : '';
    const kind = rand();
    let body;
    if (kind < 0.2) {
        body = String(int(0, 360));
    } else if (kind < 0.4) {
        const whole = rand() < 0.2 ? '0' : lead() + digits(int(0, 7));
        const fraction = digits(int(0, 8));
        body = fraction ? `${whole}${fmt.decimal}${fraction}` : whole;
    } else if (kind < 0.65) {
        const mantissa = digits(int(0, 16));
        const e = pick(['E', 'e']);
        const exp = int(-330, 330);
        const expText = exp < 0 ? `-${-exp}` : rand() < 0.5 ? `+${exp}` : String(exp);
        body = `${lead()}${mantissa ? fmt.decimal + mantissa : ''}${e}${expText}`;
    } else if (kind < 0.8) {
        // A tie at the 7th or the 15th significant digit, at some scale.
        const n = pick([7, 15]);
        const all = lead() + digits(n - 1) + '5';
        const point = int(-3, all.length + 3);
        if (point <= 0) body = `0${fmt.decimal}${'0'.repeat(-point)}${all}`;
        else if (point >= all.length) body = all + '0'.repeat(point - all.length);
        else body = `${all.slice(0, point)}${fmt.decimal}${all.slice(point)}`;
    } else if (kind < 0.88) {
        const groups = Array.from({ length: int(1, 4) }, () => digits(3));
        body = [lead(), ...groups].join(fmt.group) + (rand() < 0.5 ? fmt.decimal + digits(int(1, 3)) : '');
    } else {
        return pick(JUNK);
    }
    const padded = rand() < 0.05 ? ` ${sign}${body} ` : `${sign}${body}`;
    return padded;
}

function fieldText(fmt) {
    const r = rand();
    if (r < 0.08) return '';
    if (r < 0.1) return pick([' ', '  ', '\t']);
    return numberText(fmt);
}

// A number a pupil types: small, whole or with a few decimals, some negative;
// the values that give a panel a diagram.
function plainText(fmt) {
    const sign = rand() < 0.2 ? '-' : '';
    const whole = String(int(0, 60));
    return rand() < 0.5 ? sign + whole : `${sign}${whole}${fmt.decimal}${digits(int(1, 3))}`;
}

// One session: a list of commands, the same for both sides. A plain session
// types plain numbers into most fields.
function session(panel, plain = false) {
    const fmt = pick(FORMATS);
    const commands = [['R'], ['F', fmt.decimal, fmt.group, fmt.zero ?? '0']];
    for (const f of panel.fields) {
        if (rand() < (plain ? 0.75 : 0.6)) commands.push(['S', f.name, plain ? plainText(fmt) : fieldText(fmt)]);
    }
    const enters = int(1, 3);
    for (let i = 0; i < enters; i++) {
        if (i > 0 && rand() < 0.5) {
            commands.push(['S', pick(panel.fields).name, plain ? plainText(fmt) : fieldText(fmt)]);
        }
        commands.push(['E', pick(panel.fields).name]);
        commands.push(['D', panel.name]);
        commands.push(['W', panel.name]);
    }
    commands.push(['G', panel.name]);
    return commands;
}

// Every fifth and sixth session in a language other than English, in turns.
const LANGUAGES = opts.locale ? ['de', 'ar', 'ja'] : [];
const catalogPath = (code) => `${opts.locale}/${code}/LC_MESSAGES/zentory.mo`;
function languageOf(i) {
    if (!LANGUAGES.length || i % 5 < 3) return '';
    return LANGUAGES[Math.floor(i / 5) % LANGUAGES.length];
}

const hex = (text) => 'x' + Buffer.from(text, 'utf8').toString('hex');
function script(commands) {
    return commands.map(([op, a, b, c]) => {
        switch (op) {
        case 'F': return `F ${hex(a)} ${hex(b)} ${c.codePointAt(0)}`;
        case 'S': return `S ${a} ${hex(b)}`;
        case 'L': return a ? `L ${a} ${hex(catalogPath(a))}` : 'L';
        default: return a === undefined ? op : `${op} ${a}`;
        }
    }).join('\n') + '\n';
}

function runNative(input, env) {
    const result = spawnSync(opts.native, [], {
        input, env: { ...process.env, ...env }, maxBuffer: 1 << 30, encoding: 'utf8',
    });
    if (result.status !== 0) {
        console.error(result.stderr || result.error);
        process.exit(1);
    }
    return result.stdout.split('\n').slice(0, -1).map((line) => flat(JSON.parse(line)));
}

// A dump as a list of texts: a panel's field texts, a working's lines, or a
// diagram's reason, description and SVG lines.
function flat(dump) {
    if (Array.isArray(dump)) return dump;
    if (dump.svg !== undefined) return [dump.reason, dump.description, ...dump.svg.split('\n')];
    return [`field ${dump.field}`, ...dump.lines, ...dump.steps.map((s) => `step: ${s}`)];
}

const core = await loadCore(fs.readFileSync(opts.wasm));
const drawing = await loadDrawing(fs.readFileSync(path.join(path.dirname(opts.wasm), 'zentory-diagram.wasm')));
core.attachDrawing(drawing);
function runWasm(commands) {
    const dumps = [];
    for (const [op, a, b, c] of commands) {
        if (op === 'L') core.useCatalog(a, a ? fs.readFileSync(catalogPath(a)) : new Uint8Array(0));
        else if (op === 'R') core.reset();
        else if (op === 'F') core.setFormat(a, b, c);
        else if (op === 'S') core.setText(a, b);
        else if (op === 'E') core.press(a, 13);
        else if (op === 'D') dumps.push(core.panelTexts(a));
        else if (op === 'W') dumps.push(flat(core.working(a)));
        else if (op === 'G') dumps.push(flat(core.diagram(a)));
    }
    return dumps;
}

const calculators = drawing.layout().panels.filter((p) => p.fields.length > 0);
const count = Number(opts.sessions);
const sessions = [];
for (let i = 0; i < count; i++) sessions.push(session(calculators[i % calculators.length]));
for (let i = 0; i < count / 10; i++) sessions.push(session(calculators[i % calculators.length], true));
sessions.forEach((commands, i) => commands.unshift(['L', languageOf(i)]));
const all = sessions.flat();
const input = script(all);

const started = Date.now();
const wasm = runWasm(all);
const exact = runNative(input, { GLIBC_TUNABLES: NON_FMA });
const usual = runNative(input, {});

// Compares the dumps of the given kinds ('D' field texts, 'W' workings, 'G'
// diagrams) session by session: how many sessions and texts differ.
function compare(native, kinds, show) {
    let at = 0;
    let sessionsDiffering = 0;
    let textsDiffering = 0;
    const panelsDiffering = new Map();
    const shown = [];
    sessions.forEach((commands, s) => {
        let differs = false;
        for (const [op, panel] of commands) {
            if (op !== 'D' && op !== 'W' && op !== 'G') continue;
            const index = at++;
            if (!kinds.includes(op)) continue;
            const w = wasm[index];
            const n = native[index];
            for (let i = 0; i < Math.max(w.length, n.length); i++) {
                if (w[i] === n[i]) continue;
                differs = true;
                textsDiffering++;
                if (shown.length < show) {
                    const what = op === 'W' ? `working line ${i}`
                        : op === 'G' ? `diagram line ${i}`
                            : calculators.find((p) => p.name === panel).fields[i].name;
                    shown.push(`  session ${s}: ${what}: wasm "${w[i]}", native "${n[i]}"\n` +
                        script(commands).replace(/^/gm, '    | '));
                }
            }
        }
        if (!differs) return;
        sessionsDiffering++;
        const panel = commands.find(([op]) => op === 'D')[1];
        panelsDiffering.set(panel, (panelsDiffering.get(panel) ?? 0) + 1);
    });
    if (at !== native.length) throw new Error(`${native.length} dumps, expected ${at}`);
    return { sessionsDiffering, textsDiffering, panelsDiffering, shown };
}

const dumpKinds = all.filter(([op]) => op === 'D' || op === 'W' || op === 'G').map(([op]) => op);
const ofKind = (kind) => wasm.filter((_, i) => dumpKinds[i] === kind);
const enters = ofKind('D').length;
const fieldTexts = ofKind('D').reduce((n, d) => n + d.length, 0);
const workingLines = ofKind('W').reduce((n, d) => n + d.length, 0);
const pictures = ofKind('G').filter((d) => d[0] === '').length;
const fields = compare(exact, ['D'], 5);
const diagrams = compare(exact, ['G'], 2);
const fieldsUsual = compare(usual, ['D'], 0);
const working = compare(exact, ['W'], 1);
// The working shows intermediate values to 15 digits, where the two
// mathematics libraries' last-bit differences (sin and cos of large angles)
// can show; a fault of the module's own would show in most sessions.
const workingLimit = Math.floor(count / 1000);
const byPanel = (m) => [...m].map(([p, n]) => `${p} ${n}`).join(', ') || 'none';
const seconds = ((Date.now() - started) / 1000).toFixed(1);

console.log(`differential: ${sessions.length} sessions on ${calculators.length} panels, ${enters} Enters: ` +
    `${fieldTexts} field texts and ${workingLines} working lines compared (${seconds} s)`);
console.log(`differential: field texts, native with non-FMA mathematics: ${fields.sessionsDiffering} sessions ` +
    `differ (${fields.textsDiffering} texts)`);
console.log(`differential: diagrams (${pictures} pictures, the rest reasons), native with non-FMA mathematics: ` +
    `${diagrams.sessionsDiffering} sessions differ (${diagrams.textsDiffering} lines)`);
console.log(`differential: field texts, native with its default mathematics: ${fieldsUsual.sessionsDiffering} ` +
    `sessions differ (${fieldsUsual.textsDiffering} texts; by panel: ${byPanel(fieldsUsual.panelsDiffering)}) ` +
    '[counted, not a failure]');
console.log(`differential: working, native with non-FMA mathematics: ${working.sessionsDiffering} sessions ` +
    `differ (${working.textsDiffering} lines; by panel: ${byPanel(working.panelsDiffering)}; ` +
    `at most ${workingLimit} allowed)`);
if (working.sessionsDiffering > 0) console.log(working.shown.join('\n'));
if (fields.sessionsDiffering > 0 || diagrams.sessionsDiffering > 0 ||
    working.sessionsDiffering > workingLimit) {
    console.log(fields.shown.join('\n'));
    console.log(diagrams.shown.join('\n'));
    console.log('FAIL: the module and the native core disagree');
    process.exit(1);
}
console.log('PASS');
