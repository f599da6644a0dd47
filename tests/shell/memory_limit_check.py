#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the window under a series of address-space limits (ulimit -v):

    tests/shell/memory_limit_check.py ZENTORY

Under each limit the program must either open its window or end with a
non-zero status and one line on standard error; it must never hang. Some
limits are too tight for the dynamic loader, some for Qt's platform plugin or
its threads, the rest let the window open. Where memory runs out inside a
library that then crashes or aborts (fontconfig, GLib), the signal still ends
the program, after a line of the program's own, which comes last. Runs on an
X display of its own (Xvfb); needs xwininfo (x11-utils) to see the window.
Exits 0 when every run behaved, 1 with a line per run that did not.
"""

import os
import resource
import subprocess
import sys
import time

from private_display import private_display

TITLE = b'"Zentory 3.5"'
LIMITS_MB = range(40, 250, 10)
PATIENCE = 30.0  # seconds a run may take to open its window or end


def window_open() -> bool:
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, check=False)
    return TITLE in tree.stdout


def run(limit_mb: int):
    """Returns None when the run behaved, else what went wrong."""
    def limit():
        size = limit_mb * 1024 * 1024
        resource.setrlimit(resource.RLIMIT_AS, (size, size))

    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen([sys.argv[1]], env=env, preexec_fn=limit,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    end = time.monotonic() + PATIENCE
    try:
        while time.monotonic() < end:
            status = program.poll()
            if status is not None:
                lines = program.stderr.read().decode(errors="replace").splitlines()
                if status == 0:
                    return f"ended with status 0: {lines}"
                if status < 0:  # a signal: a library's own words may come first
                    if not lines or not lines[-1].startswith("zentory: "):
                        return f"ended by signal {-status} without a line of its own: {lines}"
                    return None
                if len(lines) != 1:
                    return f"ended with status {status} and {len(lines)} lines: {lines}"
                return None
            if window_open():
                return None
            time.sleep(0.1)
        return "hung: neither opened its window nor ended"
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main() -> int:
    with private_display() as display:
        os.environ["DISPLAY"] = display
        os.environ.pop("WAYLAND_DISPLAY", None)
        failures = [f"{mb} MB: {what}" for mb in LIMITS_MB if (what := run(mb)) is not None]
    for failure in failures:
        print(f"memory_limit_check: {failure}", file=sys.stderr)
    if not failures:
        print(f"memory_limit_check: {len(LIMITS_MB)} limits from {LIMITS_MB[0]} to "
              f"{LIMITS_MB[-1]} MB, no hang")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
