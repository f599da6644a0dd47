# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X display for a test: Xvfb picks a free display number itself
(-displayfd) and reports it, so tests running at the same time never take
each other's display, as xvfb-run -a can when two start together. It does not
reset when its last client leaves (-noreset): a helper that connects and
leaves (the accessibility bus's launcher) would otherwise have the program
find the server in the middle of a reset."""

import contextlib
import os
import subprocess


@contextlib.contextmanager
def private_display():
    """Starts Xvfb, yields its DISPLAY (":N"), and stops it."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    try:
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        yield ":" + number.decode().strip()
    finally:
        stop(server)


def stop(process: subprocess.Popen) -> None:
    """Asks a process to end, and kills it if it has not within ten seconds."""
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
