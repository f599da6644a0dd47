# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds and tests C++ mutants in a copy of the tree.

Each build folder is brought back to its state before the mutant after every
run: the mutated source gets its old text and time stamp back, and every file
the mutant's build changed in the build folder is copied back from a snapshot
taken after the unmutated build. So the next mutant compiles only its own
file and relinks only what its tests need, and nothing is ever compiled twice.

Which tests can see a file comes from the build graph: the objects and
headers behind each test program (ninja's inputs and its deps log), and, for
the web edition's tests, every file of the WebAssembly build."""

from __future__ import annotations

import dataclasses
import json
import os
import re
import shutil
import signal
import subprocess
import time
from pathlib import Path

from cpp_mutants import Mutant, split_keep


class Interrupted(Exception):
    pass


def kill_tree(pid: int) -> None:
    """Ends a process group and every process started from it, also those
    in groups of their own (a browser that puppeteer starts detached)."""
    table = subprocess.run(["ps", "-eo", "pid=,ppid="], capture_output=True, text=True).stdout
    children: dict[int, list[int]] = {}
    for line in table.splitlines():
        child, parent = map(int, line.split())
        children.setdefault(parent, []).append(child)
    tree, todo = [], [pid]
    while todo:
        p = todo.pop()
        tree.append(p)
        todo += children.get(p, [])
    for p in [pid] + tree:
        try:
            os.killpg(p, signal.SIGKILL) if p == pid else os.kill(p, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass


def run_command(args, log: Path, timeout: float, env=None, cwd=None) -> tuple[str, float]:
    """Runs a command at low priority in a process group of its own, so that a
    timeout or an interruption ends its compilers and tests too. Returns
    ("ok" | "fail" | "timeout", seconds)."""
    start = time.monotonic()
    with log.open("ab") as out:
        out.write(f"\n$ {' '.join(str(a) for a in args)}\n".encode())
        out.flush()
        proc = subprocess.Popen(["nice", *map(str, args)], stdout=out, stderr=subprocess.STDOUT,
                                env=env, cwd=cwd, start_new_session=True)
        try:
            code = proc.wait(timeout=timeout)
            status = "ok" if code == 0 else "fail"
        except subprocess.TimeoutExpired:
            status = "timeout"
        finally:
            if proc.poll() is None:
                kill_tree(proc.pid)
                proc.wait()
    return status, time.monotonic() - start


# ------------------------------------------------------------------ the tree


class Tree:
    """The copy of the repository that mutants are written into."""

    def __init__(self, root: Path, path: Path):
        self.root = root
        self.path = path

    def sync(self, keep=(".stryker-tmp", "reports", ".zentory-site", "node_modules")) -> int:
        """Copies the files git lists (untracked ones included) that differ,
        and removes files no longer listed. Returns how many changed."""
        listed = subprocess.run(
            ["git", "-C", str(self.root), "ls-files", "-z", "--cached", "--others",
             "--exclude-standard"], check=True, capture_output=True).stdout.decode().split("\0")
        wanted = set()
        changed = 0
        for rel in filter(None, listed):
            src, dst = self.root / rel, self.path / rel
            if not src.is_file():
                continue  # deleted but not yet staged
            wanted.add(rel)
            if dst.is_file() and dst.read_bytes() == src.read_bytes():
                continue
            dst.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(src, dst)
            changed += 1
        for dirpath, dirnames, filenames in os.walk(self.path):
            rel_dir = Path(dirpath).relative_to(self.path)
            dirnames[:] = [d for d in dirnames if d not in keep]
            for name in filenames:
                rel = (rel_dir / name).as_posix()
                if rel not in wanted:
                    (self.path / rel).unlink()
                    changed += 1
        return changed

    def write(self, m: Mutant) -> tuple[bytes, int]:
        """Writes the mutant; returns the file's text and time stamp."""
        path = self.path / m.file
        original = path.read_bytes()
        stamp = path.stat().st_mtime_ns
        lines = split_keep(original.decode("utf-8"))
        lines[m.first:m.first + m.count] = list(m.lines)
        path.write_text("".join(lines), encoding="utf-8")
        return original, stamp

    def restore(self, m: Mutant, original: bytes, stamp: int) -> None:
        path = self.path / m.file
        path.write_bytes(original)
        os.utime(path, ns=(stamp, stamp))


# ------------------------------------------------------------------ a build


class Build:
    """A build folder of the tree copy, and a snapshot of it after the
    unmutated build that every mutant's run is undone from."""

    IGNORED = ("Testing",)

    def __init__(self, name: str, tree: Tree, path: Path, cmake_args: list[str], jobs: int,
                 log: Path, env: dict | None = None):
        self.name = name
        self.tree = tree
        self.path = path
        self.base = path.with_name(path.name + ".base")
        self.manifest_file = path.with_name(path.name + ".manifest.json")
        self.cmake_args = cmake_args
        self.jobs = jobs
        self.log = log
        self.env = env or dict(os.environ)
        self.manifest: dict[str, list[int]] = {}
        self.units: list[TestUnit] = []

    def configure(self) -> bool:
        status, _ = run_command(["cmake", "-S", self.tree.path, "-B", self.path, "-G", "Ninja",
                                 *self.cmake_args], self.log, 900, self.env)
        return status == "ok"

    def build(self, targets=(), timeout: float = 3600) -> bool:
        status, _ = run_command(["ninja", "-C", self.path, "-j", str(self.jobs), *targets],
                                self.log, timeout, self.env)
        return status == "ok"

    def _files(self):
        for dirpath, dirnames, filenames in os.walk(self.path):
            rel_dir = Path(dirpath).relative_to(self.path)
            if not rel_dir.parts:
                dirnames[:] = [d for d in dirnames if d not in self.IGNORED]
            for name in filenames:
                full = Path(dirpath) / name
                if full.is_symlink():
                    continue
                yield (rel_dir / name).as_posix(), full

    def snapshot(self) -> None:
        """Copies what changed since the last snapshot into the base folder."""
        old = {}
        if self.manifest_file.exists():
            old = json.loads(self.manifest_file.read_text())
        manifest = {}
        for rel, full in self._files():
            st = full.stat()
            manifest[rel] = [st.st_size, st.st_mtime_ns]
            if old.get(rel) == manifest[rel] and (self.base / rel).exists():
                continue
            (self.base / rel).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(full, self.base / rel)
        for rel in set(old) - set(manifest):
            (self.base / rel).unlink(missing_ok=True)
        self.manifest = manifest
        self.manifest_file.write_text(json.dumps(manifest))

    def restore(self) -> int:
        """Undoes every change to the build folder since the snapshot."""
        seen = set()
        restored = 0
        for rel, full in self._files():
            seen.add(rel)
            want = self.manifest.get(rel)
            if want is None:
                full.unlink()
                restored += 1
                continue
            st = full.stat()
            if [st.st_size, st.st_mtime_ns] != want:
                full.unlink()
                shutil.copy2(self.base / rel, full)
                restored += 1
        for rel in set(self.manifest) - seen:
            (self.path / rel).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(self.base / rel, self.path / rel)
            restored += 1
        return restored

    # ------------------------------------------------------------ the graph

    def _ninja_lines(self, folder: Path, *args) -> list[str]:
        out = subprocess.run(["ninja", "-C", str(folder), "-t", *args], capture_output=True,
                             text=True)
        return out.stdout.splitlines() if out.returncode == 0 else []

    def _tree_relative(self, folder: Path, p: str) -> str | None:
        full = os.path.normpath(os.path.join(folder, p))
        tree = str(self.tree.path) + os.sep
        return full[len(tree):] if full.startswith(tree) else None

    def deps(self, folder: Path) -> dict[str, set[str]]:
        """Object -> the tree's files it was compiled from, after a build."""
        table: dict[str, set[str]] = {}
        current = None
        for line in self._ninja_lines(folder, "deps"):
            if line and not line.startswith(" "):
                current = line.split(":")[0]
                table[current] = set()
            elif line.strip() and current is not None:
                rel = self._tree_relative(folder, line.strip())
                if rel:
                    table[current].add(rel)
        return table

    def seen_files(self, target: str, deps: dict[str, set[str]]) -> set[str]:
        files = set()
        for p in self._ninja_lines(self.path, "inputs", target):
            rel = self._tree_relative(self.path, p)
            if rel:
                files.add(rel)
            key = os.path.relpath(os.path.normpath(os.path.join(self.path, p)), self.path)
            files |= deps.get(key, set())
        return files

    def discover(self, extra_env: dict) -> None:
        """The test units: each GoogleTest program whole (run directly, it
        stops at its first failure) and each other test by itself through
        ctest; and the tree's files each can see."""
        listing = subprocess.run(["ctest", "--test-dir", str(self.path), "--show-only=json-v1"],
                                 capture_output=True, text=True, env=self.env, check=True)
        tests = json.loads(listing.stdout)["tests"]
        deps = self.deps(self.path)
        wasm = self.path / "wasm"
        wasm_files = set()
        if wasm.is_dir():
            for objects in self.deps(wasm).values():
                wasm_files |= objects
        build_prefix = str(self.path) + os.sep
        gtests: dict[str, list[dict]] = {}
        units = []
        for t in tests:
            command = t.get("command") or []
            if not command:
                continue  # not built in this configuration
            props = {p["name"]: p["value"] for p in t.get("properties", [])}
            if any(a.startswith("--gtest_filter=") for a in command):
                gtests.setdefault(command[0], []).append((t["name"], props))
                continue
            targets = []
            for a in command[1:] + [command[0]]:
                if a.startswith(build_prefix) and Path(a).is_file() and "/wasm/" not in a:
                    targets.append(os.path.relpath(a, self.path))
            uses_wasm = any(str(wasm) in str(v) for v in command + list(map(str, props.values())))
            if uses_wasm:
                targets.append("zentory_web_page")
            unit = TestUnit(t["name"], "ctest", [t["name"]], targets, props)
            units.append(unit)
            for target in targets:
                if target == "zentory_web_page":
                    unit.files |= wasm_files
                else:
                    unit.files |= self.seen_files(target, deps)
        for exe, members in gtests.items():
            target = os.path.relpath(exe, self.path)
            props = members[0][1]
            same = all(p.get("ENVIRONMENT") == props.get("ENVIRONMENT") for _, p in members)
            unit = TestUnit(Path(exe).name, "gtest" if same else "ctest",
                            [name for name, _ in members], [target], props)
            unit.command = [exe]
            unit.files = self.seen_files(target, deps)
            units.append(unit)
        for u in units:
            u.env = dict(self.env, **extra_env)
            for item in u.props.get("ENVIRONMENT", []):
                key, _, value = item.partition("=")
                u.env[key] = value
        self.units = units

    def run_unit(self, u: "TestUnit", timeout: float) -> str:
        if u.kind == "gtest":
            cwd = u.props.get("WORKING_DIRECTORY", str(self.path))
            status, seconds = run_command([*u.command, "--gtest_fail_fast", "--gtest_brief=1"],
                                          self.log, timeout, u.env, cwd)
        else:
            pattern = "^(" + "|".join(re.escape(n) for n in u.ctest_names) + ")$"
            status, seconds = run_command(
                ["ctest", "--test-dir", self.path, "-R", pattern, "--stop-on-failure",
                 "-j", str(self.jobs), "--timeout", str(int(timeout)), "--output-on-failure"],
                self.log, timeout * 2 + 30, u.env)
        u.last_seconds = seconds
        return status

    def seeing(self, file: str) -> list["TestUnit"]:
        return sorted((u for u in self.units if file in u.files),
                      key=lambda u: (u.seconds, u.name))


@dataclasses.dataclass
class TestUnit:
    name: str
    kind: str  # "gtest": the program run directly; "ctest": through ctest
    ctest_names: list[str]
    targets: list[str]
    props: dict
    command: list[str] = dataclasses.field(default_factory=list)
    files: set[str] = dataclasses.field(default_factory=set)
    env: dict = dataclasses.field(default_factory=dict)
    seconds: float = 0.0
    last_seconds: float = 0.0
    flaky: bool = False  # failed once on the unmutated copy, then passed

    def timeout(self, minimum: float) -> float:
        return max(minimum, 5 * self.seconds)


# ------------------------------------------------------------- one mutant


def try_mutant(tree: Tree, build: Build, m: Mutant, minimum_timeout: float,
               deadline: float | None = None) -> tuple[str, str]:
    """Builds and tests one mutant: ("killed" | "survived" | "stillborn" |
    "unseen" | "late", the test that decided). The tree and the build folder
    are restored whatever happens."""
    units = build.seeing(m.file)
    if not units:
        return "unseen", ""
    original, stamp = tree.write(m)
    try:
        for u in units:
            if deadline is not None and time.monotonic() > deadline:
                return "late", ""
            if not build.build(u.targets):
                return "stillborn", ""
            status = build.run_unit(u, u.timeout(minimum_timeout))
            if status == "fail" and u.flaky:
                status = build.run_unit(u, u.timeout(minimum_timeout))
            if status == "fail":
                return "killed", u.name
            if status == "timeout":
                return "killed", u.name + " (timeout)"
        return "survived", ""
    finally:
        tree.restore(m, original, stamp)
        build.restore()
