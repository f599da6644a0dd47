#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Mutation check: plants one small fault at a time in the program (the C++
under src/ and the page's JavaScript under web/), runs the tests that can see
it and reports the faults the tests let through, with an estimate of the
score over every mutant the operators can make.

Run by hand from anywhere in the repository:

    tools/mutation/mutate.py                    # a seeded sample, 30 minutes
    tools/mutation/mutate.py --seed 7 --minutes 60 --sanitizers
    tools/mutation/mutate.py --list             # the sample's order, build nothing
    tools/mutation/mutate.py --population       # how many mutants of each kind

The sources are never touched: the tool copies the tree into
build/mutation/tree and mutates only the copy, one file at a time, undoing
each mutant right after its run. See tools/README.md."""

from __future__ import annotations

import argparse
import datetime
import hashlib
import json
import os
import platform
import signal
import sys
import time
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import cpp_mutants  # noqa: E402
import estimate as est  # noqa: E402
from cpp_mutants import Mutant, normal  # noqa: E402
from cpp_runner import Build, Interrupted, Tree, run_command, try_mutant  # noqa: E402

ROOT = HERE.parents[1]
EQUIVALENT_FILE = HERE / "equivalent.txt"

# The C++ under src/: the computation core, the panels, the window, the
# command-line driver, the web edition's C API and the regional format.
TARGET_DIRS = ("src",)

RELEASE_ARGS = ["-DCMAKE_BUILD_TYPE=Release", "-DZENTORY_BUILD_TESTS=ON", "-DZENTORY_BUILD_GUI=ON",
                "-DZENTORY_BUILD_WEB=ON", "-DZENTORY_BUILD_BENCH=OFF", "-DZENTORY_BUILD_FUZZ=OFF",
                "-DZENTORY_BUILD_SCREENSHOTS=OFF"]
# As ./test builds its sanitizer run.
SANITIZER_ARGS = ["-DCMAKE_BUILD_TYPE=Debug", "-DZENTORY_SANITIZE=ON", "-DZENTORY_BUILD_TESTS=ON",
                  "-DZENTORY_BUILD_GUI=ON", "-DZENTORY_BUILD_WEB=OFF", "-DZENTORY_BUILD_BENCH=OFF",
                  "-DZENTORY_BUILD_FUZZ=OFF", "-DZENTORY_BUILD_SCREENSHOTS=OFF"]
SANITIZER_ENV = {"ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1",
                 "UBSAN_OPTIONS": "print_stacktrace=1"}
TEST_ENV = {"QT_QPA_PLATFORM": "offscreen"}


def on_signal(signum, _frame):
    raise Interrupted(signal.Signals(signum).name)


# ------------------------------------------------------------ the population


def cpp_population(root: Path) -> list[Mutant]:
    sources = {}
    for d in TARGET_DIRS:
        for p in sorted((root / d).rglob("*")):
            if p.suffix in (".cpp", ".h"):
                sources[p.relative_to(root).as_posix()] = p.read_text(encoding="utf-8")
    enums = cpp_mutants.enum_registry(sources)
    found = []
    for path, text in sources.items():
        found += cpp_mutants.mutants_of(path, text, enums)
    return found


def read_equivalents() -> dict[tuple[str, str], str]:
    """Entries of three lines (file, mutant, "why: reason"), separated by blank
    lines; lines starting with '#' are comments."""
    table = {}
    entry: list[str] = []
    lines = EQUIVALENT_FILE.read_text(encoding="utf-8").splitlines() + [""]
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        if line.startswith("#"):
            continue
        if line:
            entry.append(line)
            continue
        if not entry:
            continue
        if len(entry) != 3 or not entry[2].startswith("why:"):
            sys.exit(f"{EQUIVALENT_FILE}:{number}: an entry is a file, a mutant and 'why: ...'")
        table[(entry[0], normal(entry[1]))] = entry[2][4:].strip()
        entry = []
    return table


class Entry:
    """One mutant of either language, as the sample and the report see it."""

    def __init__(self, item: est.Item, file: str, line: int, description: str, payload):
        self.item = item
        self.file = file
        self.line = line
        self.description = description
        self.payload = payload  # a Mutant, or Stryker's mutant as a dict
        self.outcome: str | None = None  # as the report shows it
        self.raw = ""  # as the run found it
        self.by = ""

    @property
    def key(self) -> str:
        return self.item.key


def cpp_entries(mutants: list[Mutant]) -> list[Entry]:
    return [Entry(est.Item(f"{m.file}|{m.description}", "C++", m.folder, m.operator),
                  m.file, m.line, m.description, m) for m in mutants]


def js_entries(mutants: list[dict]) -> list[Entry]:
    return [Entry(est.Item(m["key"], "JS", m["file"].split("/")[0], "js:" + m["mutator"]),
                  m["file"], m["location"]["start"]["line"] + 1, m["description"], m)
            for m in mutants]


def chosen_population(entries: list[Entry], args) -> list[Entry]:
    def keep(e: Entry) -> bool:
        if args.match and args.match not in e.file and args.match not in e.description:
            return False
        if args.folder and not e.file.startswith(args.folder.rstrip("/") + "/"):
            return False
        if args.operator and e.item.operator not in args.operator:
            return False
        return True
    return [e for e in entries if keep(e)]


class Outcomes:
    """Outcomes kept between runs, so that a run cut off by its time budget
    goes on where it stopped when run again. Every outcome is kept while the
    sources stay the same. A killed mutant stays killed while its own file
    stays the same, whatever else changed: tests are added, never taken away,
    so the test that stopped it still runs. Every other outcome is tried again
    once anything changed."""

    def __init__(self, path: Path, tree: Path, sources: str, sanitizers: bool):
        self.path = path
        self.tree = tree
        self.sanitizers = sanitizers
        cache = json.loads(path.read_text()) if path.exists() else {}
        killed = cache.get("killed", {})
        if cache.get("sources") != sources:
            cache = {"sources": sources, "results": {}}
        cache["killed"] = killed
        self.cache = cache
        self.prints: dict[str, str] = {}

    def file_print(self, file: str) -> str:
        if file not in self.prints:
            path = self.tree / file
            self.prints[file] = hashlib.sha1(path.read_bytes()).hexdigest() if path.is_file() else ""
        return self.prints[file]

    def get(self, e: Entry) -> tuple[str, str] | None:
        hit = self.cache["results"].get(e.key)
        if hit and not (self.sanitizers and hit["outcome"] in ("survived", "unseen")
                        and e.item.language == "C++" and not hit["sanitizers"]):
            return hit["outcome"], hit["by"]
        hit = self.cache["killed"].get(e.key)
        if hit and hit["file"] == self.file_print(e.file):
            return hit["outcome"], hit["by"]
        return None

    def keep(self, e: Entry) -> None:
        self.cache["results"][e.key] = {
            "outcome": e.raw, "by": e.by,
            "sanitizers": bool(self.sanitizers and e.item.language == "C++")}
        if e.raw in est.KILLED:
            self.cache["killed"][e.key] = {"outcome": e.raw, "by": e.by,
                                           "file": self.file_print(e.file)}
        self.path.write_text(json.dumps(self.cache))


# ------------------------------------------------------------------ report


def table(title: str, groups: dict[str, list[Entry]], pi: dict[str, float]) -> list[str]:
    out = [f"| {title} | mutants | tried | share | killed | of them by a sanitizer | survived | "
           "equivalent | did not compile | estimated score | 95 % interval |",
           "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|"]
    for name in sorted(groups):
        members = groups[name]
        e = est.estimate([m.item for m in members],
                         {m.key: m.outcome for m in members if m.outcome}, pi)
        score = f"{100 * e.score:.1f} %" if e.score is not None else "–"
        interval = (f"{100 * e.low:.1f}–{100 * e.high:.1f} %" if e.score is not None else "–")
        out.append(f"| {name} | {e.population} | {e.tried} | {100 * e.share:.1f} % | {e.killed} | "
                   f"{e.sanitizer} | {e.survived} | {e.equivalent} | {e.stillborn} | {score} | "
                   f"{interval} |")
    return out


def summary_line(name: str, members: list[Entry], pi) -> str:
    e = est.estimate([m.item for m in members], {m.key: m.outcome for m in members if m.outcome}, pi)
    if e.score is None:
        return f"- {name}: nothing tried ({e.population} mutants)"
    return (f"- {name}: {100 * e.score:.1f} % (95 % interval {100 * e.low:.1f}–{100 * e.high:.1f} %),"
            f" from {e.tried} of {e.population} mutants ({100 * e.share:.1f} %)")


def report(entries: list[Entry], tried_of: dict[str, int], equivalents, known, args,
           seconds: float, notes: list[str]) -> str:
    pi: dict[str, float] = {}
    for language, n in tried_of.items():
        pi.update(est.chances([e.item for e in entries if e.item.language == language], n))
    tried = [e for e in entries if e.outcome]
    now = datetime.datetime.now().strftime("%Y-%m-%d %H:%M")
    out = [f"Mutation check: seed {args.seed}, {len(tried)} mutants tried in {seconds / 60:.0f} min "
           f"({now}, {platform.node()}, {os.cpu_count()} cores)", ""]
    if args.match or args.folder or args.operator:
        out += ["Only part of the population was sampled (--match, --folder or --operator): "
                "the estimates describe that part.", ""]
    if args.survivors:
        out += ["Only the last run's survivors were tried (--survivors): the estimates mean "
                "nothing here.", ""]
    out.append("Estimated score over every mutant, each tried mutant weighed by its chance to be "
               "in the sample:")
    out.append(summary_line("whole program", entries, pi))
    for language in ("C++", "JS"):
        members = [e for e in entries if e.item.language == language]
        if members:
            out.append(summary_line(language, members, pi))
    out += [""] + notes + [""] if notes else [""]

    by_folder: dict[str, list[Entry]] = {}
    by_operator: dict[str, list[Entry]] = {}
    for e in entries:
        by_folder.setdefault(e.item.folder, []).append(e)
        by_operator.setdefault(e.item.operator, []).append(e)
    out += table("folder", by_folder, pi) + [""] + table("operator", by_operator, pi) + [""]

    real = [e for e in tried if e.outcome in ("survived", "unseen")]
    if real:
        out.append("Survivors that can change behaviour (add a test, or list them as equivalent "
                   "with the reason):")
        for e in real:
            note = " (no test can see this file)" if e.outcome == "unseen" else ""
            out += ["", f"  {e.file}:{e.line}{note}", f"  {e.description}"]
        out.append("")
    sanitized = [e for e in tried if e.outcome == "killed by a sanitizer"]
    if sanitized:
        out.append("Killed only by a sanitizer (the Release run let them through):")
        out += [f"- {e.file}:{e.line} `{e.description}`: {e.by}" for e in sanitized]
        out.append("")
    equivalent = [e for e in tried if e.outcome == "equivalent"]
    if equivalent:
        out.append("Survivors that cannot change behaviour:")
        out += [f"- {e.file}:{e.line} `{e.description}`: "
                f"{equivalents[(e.file, normal(e.description))]}" for e in equivalent]
        out.append("")
    stale = [e for e in tried if e.outcome in est.KILLED
             and (e.file, normal(e.description)) in equivalents]
    if stale:
        out.append("Listed as equivalent but killed (remove from equivalent.txt):")
        out += [f"- {e.file}:{e.line} `{e.description}` ({e.outcome})" for e in stale]
        out.append("")
    languages = {e.item.language for e in entries}
    orphans = [key for key in equivalents if key not in known
               and ("JS" if key[0].startswith("web/") else "C++") in languages]
    if orphans:
        out.append("Listed as equivalent but no longer in the sources (remove or update):")
        out += [f"- {file} `{description}`" for file, description in orphans]
        out.append("")
    return "\n".join(out)


# -------------------------------------------------------------------- main


def tree_files(tree: Path):
    """The copy's own files, in a fixed order; not the tool's own."""
    for dirpath, dirnames, filenames in sorted(os.walk(tree)):
        dirnames[:] = sorted(d for d in dirnames if d not in (".stryker-tmp", ".zentory-site",
                                                             "node_modules", "reports"))
        if Path(dirpath) == tree / "tools":
            dirnames.remove("mutation")
        for name in sorted(filenames):
            yield Path(dirpath) / name


def content_print(tree: Path) -> str:
    """A digest of the copy's contents: outcomes are kept while it stays."""
    h = hashlib.sha1()
    for path in tree_files(tree):
        h.update(f"{path.relative_to(tree)}\n".encode())
        h.update(path.read_bytes())
    return h.hexdigest()


def fingerprint(tree: Path) -> str:
    """A digest of the copy's names, sizes and time stamps: the tests on the
    unmutated copy are not run again while it stays."""
    h = hashlib.sha1()
    for path in tree_files(tree):
        st = path.stat()
        h.update(f"{path}:{st.st_size}:{st.st_mtime_ns}\n".encode())
    return h.hexdigest()


def prepare_build(build: Build, extra_env: dict, tree_print: str, log, tests=True) -> bool:
    """Configures and builds the unmutated copy, runs every test once (unless
    the copy is the one last verified) and takes the snapshot."""
    if not build.configure():
        log(f"{build.name}: configuring failed; see {build.log}")
        return False
    if not build.build():
        log(f"{build.name}: the unmutated copy does not build; see {build.log}")
        return False
    if not tests:
        return True
    build.discover(extra_env)
    base_file = build.path.with_name(build.path.name + ".tests.json")
    base = json.loads(base_file.read_text()) if base_file.exists() else {}
    if base.get("tree") == tree_print and set(base.get("seconds", {})) == {u.name for u in build.units}:
        for u in build.units:
            u.seconds = base["seconds"][u.name]
            u.flaky = u.name in base.get("flaky", [])
    else:
        log(f"{build.name}: running every test on the unmutated copy ({len(build.units)} programs "
            "and tests) ...")
        failed = []
        for u in build.units:
            status = build.run_unit(u, 1800)
            u.seconds = u.last_seconds
            if status != "ok":
                # A test that passes when run again is flaky: a mutant's
                # failure of it counts only when it fails twice.
                u.flaky = build.run_unit(u, 1800) == "ok"
                if not u.flaky:
                    failed.append(u.name)
        if failed:
            log(f"{build.name}: the unmutated copy fails {', '.join(failed)}; see {build.log}")
            return False
        for u in build.units:
            if u.flaky:
                log(f"{build.name}: {u.name} failed once and passed when run again: flaky")
        base_file.write_text(json.dumps({"tree": tree_print,
                                         "seconds": {u.name: u.seconds for u in build.units},
                                         "flaky": [u.name for u in build.units if u.flaky]}))
    build.snapshot()
    return True


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, default=16, help="sample seed (default 16)")
    parser.add_argument("--minutes", type=float, default=30,
                        help="time budget for the whole run, builds included (default 30; 0: none)")
    parser.add_argument("--count", type=int, default=300,
                        help="C++ mutants at most, and the sample size the floors are set for "
                             "(default 300)")
    parser.add_argument("--js-count", type=int, default=60,
                        help="JavaScript mutants at most (default 60)")
    parser.add_argument("--js-share", type=float, default=0.3,
                        help="share of the time left after the builds for the JavaScript "
                             "(default 0.3)")
    parser.add_argument("--floor", type=int, default=0,
                        help="raise each folder and each C++ operator to this many mutants of "
                             "the sample (weighted back in the estimate)")
    parser.add_argument("--only", choices=("cpp", "js"), help="only the C++ or only the JavaScript")
    parser.add_argument("--sanitizers", action="store_true",
                        help="try each C++ survivor again in an AddressSanitizer and "
                             "UndefinedBehaviorSanitizer build")
    parser.add_argument("--match", default="",
                        help="only mutants whose file or description contains this text")
    parser.add_argument("--folder", default="", help="only mutants under this folder (src/cli)")
    parser.add_argument("--operator", action="append", default=[],
                        help="only this operator (repeatable; JavaScript ones as js:Name)")
    parser.add_argument("--recheck-equivalents", action="store_true",
                        help="run the mutants listed in equivalent.txt too (by default they are "
                             "taken from the list without a run)")
    parser.add_argument("--survivors", action="store_true",
                        help="only the mutants that survived the last run, all of them")
    parser.add_argument("--list", action="store_true",
                        help="list the sample in the order it would be tried, and stop")
    parser.add_argument("--population", action="store_true",
                        help="count the mutants by folder and operator, and stop")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--timeout", type=int, default=60,
                        help="seconds a test program may take at least (default 60; five times "
                             "its unmutated time when that is longer)")
    parser.add_argument("--build-dir", type=Path, default=ROOT / "build" / "mutation")
    parser.add_argument("--report", type=Path, help="also write the report to this file")
    args = parser.parse_args()

    started = time.monotonic()
    deadline = started + args.minutes * 60 if args.minutes > 0 else None
    where = args.build_dir.resolve()
    where.mkdir(parents=True, exist_ok=True)
    log_file = where / "last.log"
    log_file.write_bytes(b"")

    def log(text: str) -> None:
        print(text, flush=True)

    tree = Tree(ROOT, where / "tree")
    tree.path.mkdir(parents=True, exist_ok=True)
    tree.sync()
    # The web tests' npm packages, as ./test installs them, seen from the copy.
    status, _ = run_command(["bash", "-c", ". tools/deps.sh && ensure_web_test_packages"],
                            log_file, 900, dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1"), ROOT)
    if status != "ok":
        log(f"Installing the web tests' npm packages failed; see {log_file}")
        return 1
    link = tree.path / "tests" / "web" / "node_modules"
    if not link.is_symlink():
        link.symlink_to(ROOT / "tests" / "web" / "node_modules", target_is_directory=True)

    do_cpp = args.only != "js"
    do_js = args.only != "cpp"
    entries: list[Entry] = []
    if do_cpp:
        entries += cpp_entries(cpp_population(tree.path))
    js = None
    if do_js:
        from js_runner import JsCheck
        js = JsCheck(ROOT, tree.path, where / "build", where / "js", log_file)
        if not js.ensure_packages():
            log(f"Installing the npm packages failed; see {log_file}")
            return 1
        entries += js_entries(js.population())
    known = {(e.file, normal(e.description)) for e in entries}
    population = chosen_population(entries, args)
    survivors_file = where / "survivors.txt"
    if args.survivors:
        last = set(survivors_file.read_text(encoding="utf-8").splitlines()
                   if survivors_file.exists() else [])
        population = [e for e in population if e.key in last]

    if args.population:
        for language in ("C++", "JS"):
            members = [e for e in population if e.item.language == language]
            if not members:
                continue
            print(f"{language}: {len(members)} mutants")
            for what, counts in (("folder", Counter(e.item.folder for e in members)),
                                 ("operator", Counter(e.item.operator for e in members))):
                print(f"  by {what}: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())))
        return 0

    floored = set(cpp_mutants.OPERATORS)
    orders: dict[str, list[Entry]] = {}
    for language, count in (("C++", args.count), ("JS", args.js_count)):
        members = [e for e in population if e.item.language == language]
        if not members:
            continue
        est.design([e.item for e in members], min(count, len(members)), args.floor,
                   args.floor, floored)
        by_key = {e.key: e for e in members}
        ordered = [by_key[it.key] for it in est.order([e.item for e in members], args.seed, language)]
        orders[language] = ordered[:count] if not args.survivors else ordered

    if args.list:
        for language, ordered in orders.items():
            for e in ordered:
                print(f"{language} {e.file}:{e.line}: {e.description[:160]}")
        print(", ".join(f"{len(o)} {lang}" for lang, o in orders.items()), "mutants", file=sys.stderr)
        return 0

    equivalents = read_equivalents()

    def settle(e: Entry, raw: str, by: str) -> None:
        """Records a mutant's outcome; a survivor on the equivalence list is
        shown as equivalent."""
        e.raw = raw
        e.by = by
        e.outcome = raw
        if raw == "survived" and (e.file, normal(e.description)) in equivalents:
            e.outcome = "equivalent"

    store = Outcomes(where / "results.json", tree.path, content_print(tree.path),
                     args.sanitizers)

    def listed(e: Entry) -> bool:
        return (e.file, normal(e.description)) in equivalents

    def cached(e: Entry) -> bool:
        hit = store.get(e)
        if hit is None and listed(e) and not args.recheck_equivalents:
            # Listed with its reason: it survived every test when it was
            # listed, and running it again costs every test that sees it.
            hit = ("survived", "listed")
        if hit is None:
            return False
        settle(e, *hit)
        return True

    def keep(e: Entry) -> None:
        store.keep(e)

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGHUP, on_signal)
    tried_of: dict[str, int] = {}
    notes: list[str] = []
    tree_print = fingerprint(tree.path)
    try:
        release = Build("Release build", tree, where / "build", RELEASE_ARGS, args.jobs, log_file,
                        dict(os.environ, **TEST_ENV))
        log(f"Building the unmutated copy in {release.path} ...")
        if not prepare_build(release, TEST_ENV, tree_print, log, tests=do_cpp):
            return 1
        sanitizer = None
        if args.sanitizers and do_cpp:
            sanitizer = Build("Sanitizer build", tree, where / "asan", SANITIZER_ARGS, args.jobs,
                              log_file, dict(os.environ, **TEST_ENV, **SANITIZER_ENV))
            log(f"Building the unmutated copy with the sanitizers in {sanitizer.path} ...")
            if not prepare_build(sanitizer, dict(TEST_ENV, **SANITIZER_ENV), tree_print, log):
                return 1

        # The JavaScript first, in its share of the time left.
        if js is not None and orders.get("JS"):
            pending = [e for e in orders["JS"] if not cached(e)]
            js_deadline = None
            if deadline is not None:
                share = args.js_share if do_cpp else 1.0
                js_deadline = time.monotonic() + (deadline - time.monotonic()) * share
            # What a mutant costs at most: the web tests on the unmutated page
            # (Stryker runs them once more first, and stops if they fail).
            full = sum(u.seconds for u in release.units if u.name.startswith("web_")) or 300.0
            # A mutant stops at the first test that fails: most take a part of it.
            per_mutant = 0.6 * full
            while pending:
                left = (js_deadline - time.monotonic()) if js_deadline else float("inf")
                # One Stryker run tests the unmutated page once more first.
                size = len(pending) if left == float("inf") else int((left - full) / per_mutant)
                if size < 1:
                    notes.append("The time budget ended the JavaScript sample.")
                    break
                batch, pending = pending[:size], pending[size:]
                log(f"Stryker: {len(batch)} mutants of the page's JavaScript ...")
                t0 = time.monotonic()
                outcomes = js.run_batch([e.payload for e in batch],
                                        js_deadline if js_deadline else time.monotonic() + 86400)
                for e in batch:
                    if e.key in outcomes:
                        settle(e, outcomes[e.key], outcomes.get(e.key + "#by", ""))
                        keep(e)
                        log(f"[JS] {e.outcome:9} {e.file}:{e.line} {e.description[:100]}")
                if not any(e.outcome for e in batch):
                    log(f"Stryker tried none of the batch; see {log_file}")
                    break
                if any(not e.outcome for e in batch):
                    notes.append("The time budget ended the JavaScript sample.")
                    break
                per_mutant = max(1.0, (time.monotonic() - t0 - full) / len(batch))
            # The sample is the first part of the order that ran whole: a
            # result after a mutant that did not run is left out.
            first_untried = next((i for i, e in enumerate(orders["JS"]) if not e.outcome),
                                 len(orders["JS"]))
            for e in orders["JS"][first_untried:]:
                e.outcome = None
            tried_of["JS"] = first_untried

        if do_cpp and orders.get("C++"):
            mean = 30.0
            done = 0
            for n, e in enumerate(orders["C++"], 1):
                if cached(e):
                    done += 1
                    continue
                if deadline is not None and time.monotonic() + mean > deadline:
                    notes.append(f"The time budget ended the C++ sample after {done} mutants.")
                    break
                m: Mutant = e.payload
                t0 = time.monotonic()
                outcome, by = try_mutant(tree, release, m, args.timeout, deadline)
                if outcome == "late":
                    notes.append(f"The time budget ended the C++ sample after {done} mutants.")
                    break
                if outcome in ("survived", "unseen") and sanitizer is not None:
                    s_outcome, s_by = try_mutant(tree, sanitizer, m, args.timeout * 3, deadline)
                    if s_outcome == "late":
                        notes.append(f"The time budget ended the C++ sample after {done} mutants.")
                        break
                    if s_outcome == "killed":
                        outcome, by = "killed by a sanitizer", s_by
                settle(e, outcome, by)
                keep(e)
                done += 1
                seconds = time.monotonic() - t0
                mean = 0.8 * mean + 0.2 * seconds if done > 1 else seconds
                log(f"[{n}/{len(orders['C++'])}] {e.outcome:9} {seconds:5.1f}s {m.file}:{m.line} "
                    f"{m.description[:100]}")
            tried_of["C++"] = done
    except (KeyboardInterrupt, Interrupted) as exc:
        print(f"\nInterrupted ({exc or 'SIGINT'}); the copy is restored.", file=sys.stderr)
        for language, ordered in orders.items():
            tried_of[language] = next((i for i, e in enumerate(ordered) if not e.outcome),
                                      len(ordered))
            for e in ordered[tried_of[language]:]:
                e.outcome = None
        if not any(tried_of.values()):
            return 130

    unrun = sum(1 for o in orders.values() for e in o if e.outcome and e.by == "listed")
    if unrun:
        notes.append(f"{unrun} mutants listed as equivalent were taken from the list without a "
                     "run (--recheck-equivalents runs them).")
    left = {lang: len(o) - tried_of.get(lang, 0) for lang, o in orders.items()}
    if any(left.values()):
        notes.append("Not yet tried: " + ", ".join(f"{n} {lang}" for lang, n in left.items() if n)
                     + " mutants of the sample; the same command goes on from here while the "
                     "sources stay the same.")
    text = report(population, tried_of, equivalents, known, args, time.monotonic() - started, notes)
    print()
    print(text)
    out = args.report or where / "report.md"
    out.write_text(text + "\n", encoding="utf-8")
    survivors_file.write_text("".join(f"{e.key}\n" for e in population
                                      if e.outcome in ("survived", "unseen")), encoding="utf-8")
    print(f"(report written to {out})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
