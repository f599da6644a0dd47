// SPDX-License-Identifier: GPL-3.0-or-later
// Lists every mutant Stryker's instrumenter makes of the given files, as JSON
// on standard output: the population the mutation check samples from.
//   node list-mutants.mjs <project folder> <file>...
import fs from 'node:fs';
import path from 'node:path';

import { Instrumenter } from '@stryker-mutator/instrumenter';

const [root, ...files] = process.argv.slice(2);
if (!root || files.length === 0) {
    console.error('usage: node list-mutants.mjs <project folder> <file>...');
    process.exit(2);
}

const quiet = () => false;
const logger = {
    trace() {}, debug() {}, info() {}, warn: console.error, error: console.error, fatal: console.error,
    isTraceEnabled: quiet, isDebugEnabled: quiet, isInfoEnabled: quiet, isWarnEnabled: quiet,
    isErrorEnabled: quiet, isFatalEnabled: quiet,
};
const sources = new Map(files.map((f) => [path.resolve(root, f), fs.readFileSync(path.resolve(root, f), 'utf8')]));
const result = await new Instrumenter(logger).instrument(
    [...sources].map(([name, content]) => ({ name, content, mutate: true })),
    { plugins: null, excludedMutations: [], ignorers: [] });

// The text a location spans; lines counted from 0, columns from 0.
function excerpt(text, { start, end }) {
    const lines = text.split('\n');
    if (start.line === end.line) return lines[start.line].slice(start.column, end.column);
    return [lines[start.line].slice(start.column), ...lines.slice(start.line + 1, end.line),
        lines[end.line].slice(0, end.column)].join('\n');
}

const out = result.mutants.map((m) => ({
    file: path.relative(root, m.fileName).split(path.sep).join('/'),
    mutator: m.mutatorName,
    replacement: m.replacement,
    location: m.location,
    original: excerpt(sources.get(m.fileName), m.location),
}));
process.stdout.write(JSON.stringify(out));
