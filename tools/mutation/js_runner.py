# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's JavaScript: Stryker over the web edition's tests.

The population is every mutant Stryker's instrumenter makes of the files the
configuration's mutate globs name (js/stryker.config.json). A sample runs in
batches, one Stryker run each: the batch's mutants are given to Stryker as
mutate ranges, an ignorer plugin keeps out the other mutants inside those
ranges, and a reporter plugin records each result as it comes, so that a run
cut off at the time limit keeps what it found."""

from __future__ import annotations

import json
import os
import re
import subprocess
import time
from pathlib import Path

from cpp_mutants import normal
from cpp_runner import run_command

HERE = Path(__file__).resolve().parent
JS = HERE / "js"
CONFIG = JS / "stryker.config.json"

STATUS = {"Killed": "killed", "Timeout": "timeout", "Survived": "survived",
          "NoCoverage": "unseen", "CompileError": "stillborn", "RuntimeError": "stillborn"}


def key_of(m: dict) -> str:
    loc = m["location"]
    return (f"{m['file']}|{m['mutator']}|{loc['start']['line']}:{loc['start']['column']}-"
            f"{loc['end']['line']}:{loc['end']['column']}|{m['replacement']}")


def describe(m: dict) -> str:
    original = normal(m["original"])
    replacement = normal(m["replacement"])
    if len(original) > 120:
        original = original[:117] + "..."
    if len(replacement) > 120:
        replacement = replacement[:117] + "..."
    return f"{m['mutator']}: {original} => {replacement}"


class JsCheck:
    def __init__(self, root: Path, tree: Path, native_build: Path, where: Path, log: Path):
        self.root = root
        self.tree = tree
        self.native_build = native_build
        self.where = where
        self.log = log
        self.config = json.loads(CONFIG.read_text(encoding="utf-8"))

    # ---------------------------------------------------------- set-up

    def ensure_packages(self) -> bool:
        """Stryker, pinned by js/package-lock.json, installed by npm when
        missing or older than the lock file; never a browser download."""
        env = dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1")
        modules = JS / "node_modules"
        if not modules.is_dir() or (JS / "package-lock.json").stat().st_mtime > modules.stat().st_mtime:
            status, _ = run_command(["npm", "ci", "--no-audit", "--no-fund", "--loglevel=error"],
                                    self.log, 900, env, JS)
            if status != "ok":
                return False
            modules.touch()
        return True

    def env(self) -> dict:
        return dict(
            os.environ,
            ZENTORY_MUTATION_MODULE=str(self.native_build / "wasm" / "site" / "zentory.wasm"),
            ZENTORY_MUTATION_DRIVER=str(self.native_build / "tests" / "web" / "zentory-web-driver"),
            ZENTORY_MUTATION_NODE_MODULES=str(self.root / "tests" / "web" / "node_modules"),
            PUPPETEER_SKIP_DOWNLOAD="1")

    # ---------------------------------------------------------- population

    def population(self) -> list[dict]:
        files = subprocess.run(
            ["node", "-e", FILES_SCRIPT, str(self.tree), json.dumps(self.config["mutate"])],
            cwd=JS, capture_output=True, text=True, check=True).stdout.split()
        if not files:
            return []
        out = subprocess.run(["node", str(JS / "list-mutants.mjs"), str(self.tree), *files],
                             cwd=JS, capture_output=True, text=True, check=True)
        mutants = json.loads(out.stdout)
        for m in mutants:
            m["key"] = key_of(m)
            m["description"] = describe(m)
        return mutants

    # ---------------------------------------------------------- runs

    def run_batch(self, batch: list[dict], deadline: float) -> dict[str, str]:
        """Runs Stryker on the batch; returns outcomes by key."""
        self.where.mkdir(parents=True, exist_ok=True)
        sample = self.where / "sample.json"
        results = self.where / "results.jsonl"
        run_ids = self.where / "run-ids.json"
        sample.write_text(json.dumps([{key: m[key] for key in ("file", "mutator", "replacement",
                                                              "location")} for m in batch]))
        results.write_text("")
        run_ids.unlink(missing_ok=True)
        config = dict(self.config)
        config.pop("$schema", None)
        # Stryker counts lines from 1 in a mutate range, columns from 0.
        config["mutate"] = sorted({
            f"{m['file']}:{m['location']['start']['line'] + 1}:{m['location']['start']['column']}-"
            f"{m['location']['end']['line'] + 1}:{m['location']['end']['column']}" for m in batch})
        config["commandRunner"] = {"command": f"node {JS / 'page-tests.mjs'}"}
        config["plugins"] = [str(JS / "sample-plugin.mjs")]
        config["ignorers"] = ["zentory-sample"]
        config["reporters"] = ["json", "zentory-live"]
        config["jsonReporter"] = {"fileName": str(self.where / "report.json")}
        config_file = self.where / "stryker.config.json"
        config_file.write_text(json.dumps(config, indent=2))
        env = dict(self.env(), ZENTORY_MUTATION_SAMPLE=str(sample),
                   ZENTORY_MUTATION_RESULTS=str(results), ZENTORY_MUTATION_RUN_IDS=str(run_ids))
        timeout = max(60.0, deadline - time.monotonic())
        run_command(["node", str(JS / "node_modules" / "@stryker-mutator" / "core" / "bin" /
                                 "stryker.js"), "run", str(config_file)],
                    self.log, timeout, env, self.tree)
        wanted = {m["key"] for m in batch}
        outcomes = {}
        for line in results.read_text().splitlines():
            r = json.loads(line)
            # The report counts lines and columns from 1.
            for end in ("start", "end"):
                r["location"][end] = {"line": r["location"][end]["line"] - 1,
                                      "column": r["location"][end]["column"] - 1}
            key = key_of(r)
            if key in wanted and r["status"] in STATUS:
                outcomes[key] = STATUS[r["status"]]
                if r.get("killedBy") or r.get("statusReason"):
                    outcomes[key + "#by"] = ", ".join(r.get("killedBy") or []) or \
                        (r.get("statusReason") or "")[:80]
        return outcomes


# Expands the configuration's mutate globs over the tree's files, as Stryker
# does (minimatch; a pattern starting with "!" takes files out).
FILES_SCRIPT = r"""
const fs = require('node:fs');
const path = require('node:path');
const { minimatch } = require('minimatch');
const [root, patterns] = [process.argv[1], JSON.parse(process.argv[2])];
const files = [];
(function walk(dir) {
    for (const e of fs.readdirSync(path.join(root, dir), { withFileTypes: true })) {
        if (['node_modules', '.git', '.stryker-tmp', 'reports', '.zentory-site'].includes(e.name)) continue;
        const rel = dir ? `${dir}/${e.name}` : e.name;
        if (e.isDirectory()) walk(rel); else files.push(rel);
    }
})('');
const chosen = files.filter((f) => {
    let keep = false;
    for (const p of patterns) {
        if (p.startsWith('!')) { if (minimatch(f, p.slice(1))) keep = false; }
        else if (minimatch(f, p)) keep = true;
    }
    return keep;
});
console.log(chosen.sort().join('\n'));
"""
