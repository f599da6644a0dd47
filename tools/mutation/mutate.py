#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Mutation check: plants one small fault at a time in the computation core and
the key handling, rebuilds, runs the test suite and reports which faults the
tests let through.

Run by hand from anywhere in the repository:

    tools/mutation/mutate.py              # a seeded sample of about 120 mutants
    tools/mutation/mutate.py --all        # every mutant (takes hours)
    tools/mutation/mutate.py --list       # only list the mutants, build nothing

The sources are never touched: the tool copies the tree into
build/mutation/tree, mutates files there one at a time and restores each file
right after its run (and the whole copy again at the next start, so an
interrupted run leaves nothing behind). Survivors listed in
tools/mutation/equivalent.txt with a reason are counted as unable to change
behaviour; the score is killed / (compiled - equivalent).
"""

from __future__ import annotations

import argparse
import dataclasses
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent
EQUIVALENT_FILE = HERE / "equivalent.txt"

# What is mutated: the number rules, every panel, and the field's key mapping.
TARGET_DIRS = ("src/eval", "src/panels")
TARGET_FILES = ("src/shell/field_edit.cpp",)

# How far a moved field goes: most of a 360-twip row, onto its neighbour.
FIELD_SHIFT = 270


@dataclasses.dataclass(frozen=True)
class Mutant:
    file: str  # relative to the repository root
    operator: str
    first: int  # 0-based index of the first line replaced
    count: int  # how many original lines are replaced
    lines: tuple[str, ...]  # the replacement lines, with their newlines
    description: str  # one line, how the equivalence table names it

    @property
    def line(self) -> int:
        return self.first + 1


# ---------------------------------------------------------------- source scan


def code_mask(text: str) -> str:
    """The text with comments, string and character literals and preprocessor
    lines replaced by blanks (newlines kept), so that patterns match code
    only."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            for k in range(i, end):
                if text[k] != "\n":
                    out[k] = " "
            i = end
        elif c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            k = i + 1
            while k < n and text[k] != c and text[k] != "\n":
                k += 2 if text[k] == "\\" else 1
            for m in range(i, min(k + 1, n)):
                out[m] = " "
            i = k + 1
        else:
            i += 1
    return "".join(out)


def split_keep(text: str) -> list[str]:
    return text.splitlines(keepends=True)


def normal(s: str) -> str:
    return " ".join(s.split())


def line_mutant(path, op, lines, index, new_line) -> Mutant:
    return Mutant(path, op, index, 1, (new_line,),
                  f"{op}: {normal(lines[index])} => {normal(new_line)}")


# Names of layout values: positions and sizes in twips and font sizes. A
# changed last digit there moves a caption by a fraction of a pixel, which
# nothing can see; moved fields have an operator of their own.
LAYOUT_LINE = re.compile(
    r"\.(box|x1|y1|x2|y2|width|height|left|top|window_width|window_height|points)\s*="
    r"|Face::|\bconstexpr\s+int\s+k\w*[WH]\d*\s*=|\bRect\s*\{")

NUMBER = re.compile(r"(?<![\w.])(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?(?![\w.'])")


def op_arith(path, lines, masks):
    swap = {"+": "-", "-": "+", "*": "/", "/": "*"}
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in re.finditer(r"(?<=\s)([-+*/])(=?)(?=\s)", mask):
            new = line[:m.start()] + swap[m.group(1)] + m.group(2) + line[m.end():]
            yield line_mutant(path, "arith", lines, i, new)
        # Operators held as data: {'+', 273}.
        for m in re.finditer(r"'([-+*/])'", line):
            if mask[m.start():m.end()].strip():
                continue
            if re.match(r"\s*case\b", line):
                continue
            new = line[:m.start() + 1] + swap[m.group(1)] + line[m.start() + 2:]
            yield line_mutant(path, "arith", lines, i, new)


def op_sign(path, lines, masks, blocks):
    """Drops a unary minus."""
    for i, (line, mask) in enumerate(zip(lines, masks)):
        if blocks[i][1] == 2:
            continue
        for m in re.finditer(r"-(?=[\w(.])", mask):
            before = mask[:m.start()].rstrip()
            if m.start() > 0 and mask[m.start() - 1] == "-":
                continue
            if before and before[-1] not in "(,=?:{[+-*/<>!" and not before.endswith("return"):
                continue
            if not before and i > 0 and masks[i - 1].rstrip()[-1:] not in "(,=?:{[+-*/":
                continue
            new = line[:m.start()] + line[m.end():]
            yield line_mutant(path, "sign", lines, i, new)


def op_const(path, lines, masks, blocks):
    """Changes the last digit of a number's mantissa. Default values of members
    are left alone: the tables set every member that matters."""
    for i, (line, mask) in enumerate(zip(lines, masks)):
        if LAYOUT_LINE.search(mask) or blocks[i][1] == 2:
            continue
        for m in NUMBER.finditer(mask):
            mantissa = m.group(1)
            digits = [k for k, ch in enumerate(mantissa) if ch.isdigit()]
            if not digits:
                continue
            k = digits[-1]
            d = int(mantissa[k])
            new_digit = str(d + 1 if d < 9 else d - 1)
            at = m.start() + k
            new = line[:at] + new_digit + line[at + 1:]
            yield line_mutant(path, "const", lines, i, new)


def op_compare(path, lines, masks):
    flips = {"<": ("<=", ">="), "<=": ("<", ">"), ">": (">=", "<="), ">=": (">", "<"),
             "==": ("!=",), "!=": ("==",)}
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in re.finditer(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)", mask):
            for repl in flips[m.group(1)]:
                new = line[:m.start()] + repl + line[m.end():]
                yield line_mutant(path, "compare", lines, i, new)
        # A dropped negation: !a.ok() becomes a.ok().
        for m in re.finditer(r"!(?=[\w(])", mask):
            new = line[:m.start()] + line[m.end():]
            yield line_mutant(path, "compare", lines, i, new)


def operand_span(mask: str, at: int, step: int) -> int:
    """From `at`, the far end of the operand of && or || on that side: up to an
    unmatched bracket, a comma, a ';', '?' or ':', an assignment, a 'return',
    another && or ||."""
    opening, closing = ("([{", ")]}") if step > 0 else (")]}", "([{")
    depth = 0
    k = at
    while 0 <= k < len(mask):
        c = mask[k]
        if c in opening:
            depth += 1
        elif c in closing:
            if depth == 0:
                break
            depth -= 1
        elif depth == 0:
            pair = mask[k:k + 2] if step > 0 else mask[k - 1:k + 1]
            assignment = c == "=" and mask[k - 1] not in "=<>!" and mask[k + 1] != "="
            scope = c == ":" and ":" in (mask[k - 1], mask[k + 1])
            keyword = step < 0 and re.search(r"\breturn$", mask[:k + 1])
            if (c in ",;?" or (c == ":" and not scope) or assignment or keyword
                    or pair in ("&&", "||")):
                break
        k += step
    return k - step


def op_logic(path, lines, masks):
    """Swaps && and ||, and drops either operand of one."""
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in re.finditer(r"(?<=\s)(&&|\|\|)(?=\s)", mask):
            other = "||" if m.group(1) == "&&" else "&&"
            yield line_mutant(path, "logic", lines, i, line[:m.start()] + other + line[m.end():])
            right_end = operand_span(mask, m.end() + 1, +1)
            left_start = operand_span(mask, m.start() - 2, -1)
            while left_start < m.start() and line[left_start].isspace():
                left_start += 1
            while right_end > m.end() and line[right_end].isspace():
                right_end -= 1
            if line[right_end + 1:].strip() == "" or line[:left_start].strip() == "":
                continue  # an operand runs on to another line
            yield line_mutant(path, "logic", lines, i, line[:m.start()].rstrip() + line[right_end + 1:])
            yield line_mutant(path, "logic", lines, i, line[:left_start] + line[m.end():].lstrip())


def op_move_field(path, text, mask):
    """Moves a field's box up and down by most of a row."""
    lines = split_keep(text)
    starts = [0]
    for ln in lines:
        starts.append(starts[-1] + len(ln))
    pattern = re.compile(r"\.name\s*=\s*[^,]*,\s*\.box\s*=\s*\{\s*([^,{}]+),\s*([^,{}]+),")
    for m in pattern.finditer(mask):
        y_start, y_end = m.span(2)
        y_text = text[y_start:y_end].strip()
        index = max(k for k in range(len(lines)) if starts[k] <= y_start)
        line = lines[index]
        col_start, col_end = y_start - starts[index], y_end - starts[index]
        for sign in ("-", "+"):
            new = f"{line[:col_start]}{y_text} {sign} {FIELD_SHIFT}{line[col_end:]}"
            name = re.search(r'"([^"]*)"', text[m.start():m.end()])
            yield Mutant(path, "field", index, 1, (new,),
                         f"field: {name.group(1) if name else '?'} y {sign}{FIELD_SHIFT}")


CONTROL = re.compile(r"\s*(\}|\{|case\b|default\b|if\b|for\b|while\b|else\b|switch\b|do\b|"
                     r"return\b|break\b|continue\b|public:|private:|protected:)")
DECLARES = re.compile(r"^\s*(?:(?:const|constexpr|static|auto)\s+)*[\w:<>,]+[&*]?\s+(\w+)\s*[=({;]")


TYPE_OPENER = re.compile(r"\b(struct|class|union|enum)\b[^;{}()]*$")
BLOCK_OPENER = re.compile(r"(\)|\belse|\bdo|\bconst|\boverride|\bnoexcept|\bmutable|\btry|"
                          r"->\s*[\w:<>]+)$")


CONSTANT_START = re.compile(r"(\w\s*;|=\s*[-\w.']+\s*;|\{\s*\}\s*;)\s*$")


def code_blocks(mask: str) -> list[tuple[int, int]]:
    """For each line, (depth, kind) of the innermost brace open at its start:
    kind 1 for a block of statements (a function body, a branch, a loop),
    2 for the body of a type, 0 for a namespace or an initializer."""
    result = [(0, 0)]
    stack: list[int] = []
    for pos, c in enumerate(mask):
        if c == "{":
            before = mask[max(0, pos - 200):pos].rstrip()
            if BLOCK_OPENER.search(before):
                stack.append(1)
            elif TYPE_OPENER.search(before):
                stack.append(2)
            else:
                stack.append(0)
        elif c == "}" and stack:
            stack.pop()
        elif c == "\n":
            result.append((len(stack), stack[-1] if stack else 0))
    return result


def statements(lines, masks, blocks):
    """Statements in blocks of statements: (first line, line count), each
    ending with ';' at its own nesting depth."""
    out = []
    i = 0
    while i < len(lines):
        depth, kind = blocks[i]
        mask = masks[i]
        if kind != 1 or not mask.strip() or CONTROL.match(mask):
            i += 1
            continue
        level = 0
        k = i
        ok = False
        while k < len(lines):
            for c in masks[k]:
                if c in "([{":
                    level += 1
                elif c in ")]}":
                    level -= 1
            if level < 0:
                break
            if level == 0 and masks[k].rstrip().endswith(";"):
                ok = True
                break
            k += 1
        if ok:
            out.append((i, k - i + 1))
            i = k + 1
        else:
            i += 1
    return out


def op_swap(path, lines, masks, blocks):
    stmts = statements(lines, masks, blocks)
    for (a, na), (b, nb) in zip(stmts, stmts[1:]):
        if a + na != b:
            continue
        if blocks[a] != blocks[b]:
            continue
        indent = lambda s: len(s) - len(s.lstrip())
        if indent(lines[a]) != indent(lines[b]):
            continue
        text_a = "".join(masks[a:a + na])
        text_b = "".join(masks[b:b + nb])
        # A declaration swapped with a statement that uses it does not compile.
        declared_a, declared_b = DECLARES.match(text_a), DECLARES.match(text_b)
        # Two declarations read what they read in either order, and a variable
        # that starts as a constant can start a statement earlier or later.
        if declared_a and declared_b:
            continue
        if any(d and CONSTANT_START.search(t) for d, t in ((declared_a, text_a),
                                                          (declared_b, text_b))):
            continue
        if declared_a and re.search(rf"\b{declared_a.group(1)}\b", text_b):
            continue
        if declared_b and re.search(rf"\b{declared_b.group(1)}\b", text_a):
            continue
        new = tuple(lines[b:b + nb]) + tuple(lines[a:a + na])
        desc = ("swap: " + normal("".join(lines[a:a + na])) + " <=> " +
                normal("".join(lines[b:b + nb])))
        yield Mutant(path, "swap", a, na + nb, new, desc)


def mutants_of(path: str, text: str) -> list[Mutant]:
    # Compile-time checks change no behaviour; a mutant there only fails to build.
    mask = re.sub(r"static_assert[^;]*;", lambda m: re.sub(r"[^\n]", " ", m.group(0)),
                  code_mask(text))
    lines = split_keep(text)
    masks = split_keep(mask)
    blocks = code_blocks(mask)
    found: dict[str, Mutant] = {}
    generators = [op_arith(path, lines, masks), op_sign(path, lines, masks, blocks),
                  op_const(path, lines, masks, blocks), op_compare(path, lines, masks),
                  op_logic(path, lines, masks), op_move_field(path, text, mask),
                  op_swap(path, lines, masks, blocks)]
    for gen in generators:
        for m in gen:
            if "".join(m.lines) != "".join(lines[m.first:m.first + m.count]):
                found.setdefault(m.description, m)
    return list(found.values())


def target_files() -> list[str]:
    files = []
    for d in TARGET_DIRS:
        for p in sorted((ROOT / d).rglob("*")):
            if p.suffix in (".cpp", ".h"):
                files.append(p.relative_to(ROOT).as_posix())
    files += [f for f in TARGET_FILES if (ROOT / f).exists()]
    return files


def all_mutants() -> list[Mutant]:
    found = []
    for f in target_files():
        found += mutants_of(f, (ROOT / f).read_text(encoding="utf-8"))
    return found


def select(mutants: list[Mutant], count: int, seed: int) -> list[Mutant]:
    """A seeded sample that takes the operators in turn, so that rare ones (a
    dropped condition, a moved field) are not drowned by common ones."""
    rng = random.Random(seed)
    by_op: dict[str, list[Mutant]] = {}
    for m in sorted(mutants, key=lambda m: (m.operator, m.file, m.first, m.description)):
        by_op.setdefault(m.operator, []).append(m)
    for group in by_op.values():
        rng.shuffle(group)
    chosen = []
    while len(chosen) < count and any(by_op.values()):
        for op in sorted(by_op):
            if by_op[op] and len(chosen) < count:
                chosen.append(by_op[op].pop())
    return chosen


# ------------------------------------------------------------ equivalent table


def read_equivalents() -> dict[tuple[str, str], str]:
    """Entries of three lines (file, mutant, "why: reason"), separated by blank
    lines; lines starting with '#' are comments."""
    table = {}
    if not EQUIVALENT_FILE.exists():
        return table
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


# ------------------------------------------------------------- build and run


class Workspace:
    """A copy of the tree with a build folder of its own. Only the copy is ever
    mutated, and every mutated file is written back after its run."""

    def __init__(self, where: Path, jobs: int, timeout: int):
        self.where = where
        self.tree = where / "tree"
        self.build = where / "build"
        self.jobs = jobs
        self.timeout = timeout
        self.log = where / "last.log"

    def sync(self) -> None:
        listed = subprocess.run(
            ["git", "-C", str(ROOT), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            check=True, capture_output=True).stdout.decode().split("\0")
        for rel in filter(None, listed):
            src, dst = ROOT / rel, self.tree / rel
            if not src.is_file():
                continue  # deleted but not yet staged
            if dst.is_file() and dst.read_bytes() == src.read_bytes():
                continue
            dst.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(src, dst)

    def run(self, args: list[str], timeout: int) -> bool:
        """Runs a command at low priority in a process group of its own, so
        that a timeout or an interruption ends its compilers and tests too."""
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        with self.log.open("ab") as log:
            proc = subprocess.Popen(["nice", *args], stdout=log, stderr=subprocess.STDOUT,
                                    env=env, start_new_session=True)
            try:
                return proc.wait(timeout=timeout) == 0
            except subprocess.TimeoutExpired:
                return False
            finally:
                if proc.poll() is None:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()

    def configure(self) -> bool:
        return self.run(["cmake", "-S", str(self.tree), "-B", str(self.build), "-G", "Ninja",
                         "-DCMAKE_BUILD_TYPE=Release", "-DZENTORY_BUILD_TESTS=ON",
                         "-DZENTORY_BUILD_BENCH=OFF", "-DZENTORY_BUILD_FUZZ=OFF"], 600)

    def compile(self) -> bool:
        return self.run(["cmake", "--build", str(self.build), "-j", str(self.jobs)], 1800)

    def test(self) -> bool:
        return self.run(["ctest", "--test-dir", str(self.build), "-j", str(self.jobs),
                         "--timeout", str(self.timeout), "--stop-on-failure", "-E", "bench"],
                        self.timeout * 20)


class Interrupted(Exception):
    pass


def on_signal(signum, _frame):
    raise Interrupted(signal.Signals(signum).name)


def apply(ws: Workspace, m: Mutant) -> str:
    """Builds and tests one mutant in the copy: killed, survived or stillborn
    (does not compile). The file is restored whatever happens."""
    path = ws.tree / m.file
    original = path.read_bytes()
    lines = split_keep(original.decode("utf-8"))
    lines[m.first:m.first + m.count] = list(m.lines)
    try:
        path.write_text("".join(lines), encoding="utf-8")
        if not ws.compile():
            return "stillborn"
        return "survived" if ws.test() else "killed"
    finally:
        # A fresh write gives the file a new time stamp, so the next build
        # compiles the original again.
        path.write_bytes(original)


def report(results, equivalents, seconds, args, total, known) -> str:
    killed = [m for m, r in results if r == "killed"]
    stillborn = [m for m, r in results if r == "stillborn"]
    survived = [m for m, r in results if r == "survived"]
    equivalent = [m for m in survived if (m.file, normal(m.description)) in equivalents]
    real = [m for m in survived if m not in equivalent]
    stale = [m for m in killed if (m.file, normal(m.description)) in equivalents]
    can_change = len(killed) + len(real)
    score = 100.0 * len(killed) / can_change if can_change else 100.0
    sample = "all" if args.all else f"seed {args.seed}, {len(results)} of {total}"
    out = [f"Mutation score: {score:.1f} % ({len(killed)} killed of {can_change} that can "
           f"change behaviour; {sample} mutants)",
           f"{len(results)} mutants: {len(killed)} killed, {len(survived)} survived "
           f"({len(equivalent)} known equivalent), {len(stillborn)} did not compile; "
           f"{seconds / 60:.0f} min", ""]
    by_op: dict[str, list[int]] = {}
    for m, r in results:
        counts = by_op.setdefault(m.operator, [0, 0, 0])
        counts[("killed", "survived", "stillborn").index(r)] += 1
    out.append("| operator | killed | survived | did not compile |")
    out.append("|---|---|---|---|")
    for op in sorted(by_op):
        k, s, b = by_op[op]
        out.append(f"| {op} | {k} | {s} | {b} |")
    out.append("")
    if real:
        out.append("Survivors that can change behaviour (add a test, or list them as "
                   "equivalent with the reason):")
        for m in real:
            out += ["", f"  {m.file}:{m.line}", f"  {m.description}"]
        out.append("")
    if equivalent:
        out.append("Survivors that cannot change behaviour:")
        for m in equivalent:
            out.append(f"- {m.file}:{m.line} `{m.description}`: "
                       f"{equivalents[(m.file, normal(m.description))]}")
        out.append("")
    if stale:
        out.append("Listed as equivalent but killed (remove from equivalent.txt):")
        out += [f"- {m.file}:{m.line} `{m.description}`" for m in stale]
        out.append("")
    orphans = [key for key in equivalents if key not in known]
    if orphans:
        out.append("Listed as equivalent but no longer in the sources (remove or update):")
        out += [f"- {file} `{description}`" for file, description in orphans]
        out.append("")
    return "\n".join(out)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--all", action="store_true", help="every mutant, not a sample")
    parser.add_argument("--count", type=int, default=120, help="sample size (default 120)")
    parser.add_argument("--seed", type=int, default=16, help="sample seed (default 16)")
    parser.add_argument("--match", default="",
                        help="only mutants whose file or description contains this text")
    parser.add_argument("--survivors", action="store_true",
                        help="only the mutants that survived the last run")
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--timeout", type=int, default=60, help="seconds per test")
    parser.add_argument("--build-dir", type=Path, default=ROOT / "build" / "mutation")
    parser.add_argument("--report", type=Path, help="also write the report to this file")
    args = parser.parse_args()

    where = args.build_dir.resolve()
    survivors_file = where / "survivors.txt"
    every = all_mutants()
    known = {(m.file, normal(m.description)) for m in every}
    mutants = [m for m in every if args.match in m.file or args.match in m.description]
    if args.survivors:
        last = set(survivors_file.read_text(encoding="utf-8").splitlines()
                   if survivors_file.exists() else [])
        mutants = [m for m in mutants if f"{m.file}\t{m.description}" in last]
        args.all = True
    total = len(mutants)
    chosen = mutants if args.all else select(mutants, args.count, args.seed)
    # Mutants of one file in a row keep the rebuilds small; headers, which
    # rebuild nearly everything, come last.
    chosen.sort(key=lambda m: (m.file.endswith(".h"), m.file, m.first, m.description))
    if args.list:
        for m in chosen:
            print(f"{m.file}:{m.line}: {m.description}")
        print(f"{len(chosen)} of {total} mutants", file=sys.stderr)
        return 0
    equivalents = read_equivalents()

    ws = Workspace(where, args.jobs, args.timeout)
    ws.where.mkdir(parents=True, exist_ok=True)
    ws.log.write_bytes(b"")
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGHUP, on_signal)
    started = time.monotonic()
    results = []
    try:
        ws.sync()
        print(f"Building the unmutated copy in {ws.build} ...", flush=True)
        if not (ws.configure() and ws.compile() and ws.test()):
            print(f"The unmutated tree does not build or pass its tests; see {ws.log}",
                  file=sys.stderr)
            return 1
        for n, m in enumerate(chosen, 1):
            t0 = time.monotonic()
            outcome = apply(ws, m)
            results.append((m, outcome))
            print(f"[{n}/{len(chosen)}] {outcome:9} {time.monotonic() - t0:5.1f}s "
                  f"{m.file}:{m.line} {m.description[:100]}", flush=True)
    except (KeyboardInterrupt, Interrupted) as e:
        print(f"\nInterrupted ({e or 'SIGINT'}) after {len(results)} mutants; the copy is "
              "restored.", file=sys.stderr)
        if not results:
            return 130
    text = report(results, equivalents, time.monotonic() - started, args, total, known)
    print()
    print(text)
    out = args.report or ws.where / "report.md"
    out.write_text(text + "\n", encoding="utf-8")
    survivors_file.write_text("".join(f"{m.file}\t{m.description}\n"
                                      for m, r in results if r == "survived"), encoding="utf-8")
    print(f"(report written to {out})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
