// SPDX-License-Identifier: GPL-3.0-or-later
// Two Stryker plugins for the mutation check's sample.
// - The ignorer "zentory-sample": Stryker is given the location of each
//   mutant in the sample as a mutate range, and a range takes in every node
//   inside it too; this ignores those nodes, so that only the sampled nodes'
//   mutants run. A node on the way to another sampled node stays.
// - The reporter "zentory-live": once Stryker has planned its run, writes the
//   ids of the sampled mutants, each with its file, to ZENTORY_MUTATION_RUN_IDS (the test command
//   passes over any other mutant in a moment: one that shares a sampled
//   mutant's node, which the ignorer cannot tell apart); then appends each
//   mutant's result to ZENTORY_MUTATION_RESULTS as soon as it is known, so
//   that a run stopped at its time limit keeps what it found.
// The sample comes from the file ZENTORY_MUTATION_SAMPLE names (JSON: a list
// of {file, mutator, replacement, location}, lines and columns counted from 0).
import fs from 'node:fs';
import path from 'node:path';

import { declareFactoryPlugin, declareValuePlugin, PluginKind } from '@stryker-mutator/api/plugin';

const sample = process.env.ZENTORY_MUTATION_SAMPLE
    ? JSON.parse(fs.readFileSync(process.env.ZENTORY_MUTATION_SAMPLE, 'utf8')) : [];

// Babel counts lines from 1.
const spans = sample.map((s) => ({
    file: s.file,
    start: { line: s.location.start.line + 1, column: s.location.start.column },
    end: { line: s.location.end.line + 1, column: s.location.end.column },
}));

const before = (a, b) => a.line < b.line || (a.line === b.line && a.column <= b.column);
const within = (outer, inner) => before(outer.start, inner.start) && before(inner.end, outer.end);
const same = (a, b) => within(a, b) && within(b, a);

function fileOf(nodePath) {
    const name = nodePath.hub?.file?.opts?.filename;
    return name ? path.relative(process.cwd(), name).split(path.sep).join('/') : undefined;
}

const sampleIgnorer = {
    shouldIgnore(nodePath) {
        const loc = nodePath.node.loc;
        if (!loc) return undefined;
        const file = fileOf(nodePath);
        const mine = spans.filter((s) => file === undefined || s.file === file);
        const inside = mine.some((s) => within(s, loc) && !same(s, loc));
        if (!inside || mine.some((s) => within(loc, s))) return undefined;
        return 'Not in the mutation check\'s sample';
    },
};

const keyOf = (file, mutator, replacement, { start, end }) =>
    `${file}|${mutator}|${start.line}:${start.column}-${end.line}:${end.column}|${replacement}`;
const relative = (name) => path.relative(process.cwd(), name).split(path.sep).join('/');

function liveReporter() {
    return {
        onMutationTestingPlanReady({ mutantPlans }) {
            if (!process.env.ZENTORY_MUTATION_RUN_IDS) return;
            const wanted = new Set(sample.map((s) => keyOf(s.file, s.mutator, s.replacement, s.location)));
            const files = Object.fromEntries(mutantPlans.map((p) => p.mutant)
                .filter((m) => wanted.has(keyOf(relative(m.fileName), m.mutatorName, m.replacement, m.location)))
                .map((m) => [m.id, relative(m.fileName)]));
            fs.writeFileSync(process.env.ZENTORY_MUTATION_RUN_IDS, JSON.stringify(files));
        },
        onMutantTested(result) {
            if (!process.env.ZENTORY_MUTATION_RESULTS) return;
            fs.appendFileSync(process.env.ZENTORY_MUTATION_RESULTS, JSON.stringify({
                file: relative(result.fileName),
                mutator: result.mutatorName,
                replacement: result.replacement,
                location: result.location,
                status: result.status,
                killedBy: result.killedBy,
                statusReason: result.statusReason,
            }) + '\n');
        },
    };
}
liveReporter.inject = [];

export const strykerPlugins = [
    declareValuePlugin(PluginKind.Ignore, 'zentory-sample', sampleIgnorer),
    declareFactoryPlugin(PluginKind.Reporter, 'zentory-live', liveReporter),
];
