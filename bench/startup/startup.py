#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and resident memory of the window program against the floor.

Starts a private Xvfb display and, run by run, alternately starts the floor
program (bench/floor) and the window program. For each run it measures the time
from just before the process is started until its top-level window is mapped
and viewable (the MapNotify event on the root window, seen through libX11), then
waits one second and reads RSS and PSS from /proc/PID/smaps_rollup, and ends the
process. Prints min/median/max of each figure and the ratio of the medians.

Beside the wall-clock start-up it reports the CPU time the process had used by
the map and the time it spent waiting for a core, both from the scheduler's
per-thread statistics: on a busy machine the wait swamps the wall clock, and
the CPU ratio is the steadier comparison. PSS shares the Qt libraries' pages
with every other Qt process on the machine, so it moves with them; RSS does not.

Uses only the Python standard library, Xvfb and the system's libX11.

    bench/startup/startup.py --build /tmp/build-bench --runs 15

--floor and --app name any two programs, and --floor-env and --app-env add
settings to one side's environment, so that two builds, or one build in two
languages, are compared the same way:

    bench/startup/startup.py --floor OLD/zentory --app NEW/zentory
    bench/startup/startup.py --floor NEW/zentory --app NEW/zentory \
        --app-env LANGUAGE=de --app-env LANG=de_DE.UTF-8
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# X11 constants.
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
IS_VIEWABLE = 2
ANY_PROPERTY_TYPE = 0


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    # XEvent is a union padded to 24 longs.
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class Display:
    """A libX11 connection that watches the root window for top-level maps."""

    def __init__(self, name):
        path = ctypes.util.find_library("X11") or "libX11.so.6"
        x = ctypes.CDLL(path)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(XWindowAttributes)]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        self.x = x
        self.dpy = x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {name}")
        self.root = x.XDefaultRootWindow(self.dpy)
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.dpy)
        self.fd = x.XConnectionNumber(self.dpy)
        self.net_wm_pid = x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)

    def drain(self):
        ev = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(ev))

    def window_pid(self, window):
        actual_type = ctypes.c_ulong()
        actual_format = ctypes.c_int()
        nitems = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, window, self.net_wm_pid, 0, 1, 0, ANY_PROPERTY_TYPE,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(nitems),
            ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        # Format-32 properties come back as an array of C longs.
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0] if nitems.value else None
        self.x.XFree(data)
        return pid

    def wait_top_level_map(self, pid, deadline):
        """Returns (perf_counter_ns at the MapNotify, window) for pid's first
        viewable top-level window, or None at the deadline."""
        ev = XEvent()
        attrs = XWindowAttributes()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(ev))
                now = time.perf_counter_ns()
                if ev.type != MAP_NOTIFY:
                    continue
                m = ev.xmap
                if m.event != self.root or m.override_redirect:
                    continue
                if not self.x.XGetWindowAttributes(self.dpy, m.window, ctypes.byref(attrs)):
                    continue
                if attrs.map_state != IS_VIEWABLE:
                    continue
                owner = self.window_pid(m.window)
                if owner is not None and owner != pid:
                    continue
                return now, m.window
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], min(left, 0.5))


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten",
         "tcp", "-noreset"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
    return xvfb, ":" + number.decode().strip()


def memory_kib(pid):
    figures = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 3 and parts[-1] == "kB":
                figures[parts[0].rstrip(":")] = int(parts[1])
    return figures


def cpu_ms(pid):
    """On-CPU time and run-queue wait of all of pid's threads so far, in ms
    (/proc/PID/task/*/schedstat). The wait is time the process was ready to run
    but other work held the cores: a direct reading of the machine's load."""
    on_cpu = waiting = 0
    task_dir = f"/proc/{pid}/task"
    for tid in os.listdir(task_dir):
        try:
            with open(f"{task_dir}/{tid}/schedstat") as f:
                fields = f.read().split()
        except FileNotFoundError:
            continue
        on_cpu += int(fields[0])
        waiting += int(fields[1])
    return on_cpu / 1e6, waiting / 1e6


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def one_run(program, env, display, settle):
    display.drain()
    with tempfile.TemporaryFile() as errors:
        t0 = time.perf_counter_ns()
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        try:
            mapped = display.wait_top_level_map(proc.pid, time.monotonic() + 30)
            if mapped is None:
                raise RuntimeError(f"{program}: no window within 30 s")
            startup_ms = (mapped[0] - t0) / 1e6
            cpu, wait = cpu_ms(proc.pid)
            time.sleep(settle)
            if proc.poll() is not None:
                errors.seek(0)
                raise RuntimeError(f"{program} ended early: {errors.read().decode()}")
            mem = memory_kib(proc.pid)
        finally:
            if proc.poll() is None:
                stop(proc)
    return {"startup_ms": startup_ms, "cpu_ms": cpu, "wait_ms": wait,
            "rss_mib": mem["Rss"] / 1024, "pss_mib": mem["Pss"] / 1024}


def summary(values):
    return min(values), statistics.median(values), max(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="/tmp/build-bench", help="the build folder")
    parser.add_argument("--floor", help="floor program (default: BUILD/bench/floor/zentory-floor)")
    parser.add_argument("--app", help="window program (default: BUILD/src/shell/zentory)")
    parser.add_argument("--runs", type=int, default=15, help="measured runs of each program")
    parser.add_argument("--warmup", type=int, default=2, help="unmeasured runs of each first")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds between the map and the memory reading")
    parser.add_argument("--raw", action="store_true", help="print every run")
    parser.add_argument("--floor-env", action="append", default=[], metavar="KEY=VALUE",
                        help="a setting of the floor program's environment (repeatable)")
    parser.add_argument("--app-env", action="append", default=[], metavar="KEY=VALUE",
                        help="a setting of the window program's environment (repeatable)")
    args = parser.parse_args()

    programs = {
        "floor": args.floor or os.path.join(args.build, "bench/floor/zentory-floor"),
        "zentory": args.app or os.path.join(args.build, "src/shell/zentory"),
    }
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"not built: {path}")

    xvfb, display_name = start_xvfb()
    runtime_dir = tempfile.mkdtemp(prefix="zentory-startup-")
    os.chmod(runtime_dir, 0o700)
    env = dict(os.environ)
    env.pop("WAYLAND_DISPLAY", None)
    env.update({"DISPLAY": display_name, "QT_QPA_PLATFORM": "xcb",
                "XDG_RUNTIME_DIR": runtime_dir})
    side_env = {}
    for name, settings in (("floor", args.floor_env), ("zentory", args.app_env)):
        side_env[name] = dict(env)
        for setting in settings:
            key, _, value = setting.partition("=")
            side_env[name][key] = value
    results = {name: [] for name in programs}
    try:
        display = Display(display_name)
        names = list(programs)
        for i in range(args.warmup + args.runs):
            # Alternate which program goes first, so that drift in the machine's
            # load falls on both alike.
            order = names if i % 2 == 0 else names[::-1]
            for name in order:
                r = one_run(programs[name], side_env[name], display, args.settle)
                if i >= args.warmup:
                    results[name].append(r)
                if args.raw:
                    tag = "warm-up" if i < args.warmup else f"run {i - args.warmup + 1}"
                    print(f"{tag:>8} {name:8} {r['startup_ms']:8.1f} ms  "
                          f"(CPU {r['cpu_ms']:6.1f}, waiting {r['wait_ms']:6.1f})  "
                          f"RSS {r['rss_mib']:6.1f} MiB  PSS {r['pss_mib']:6.1f} MiB", flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime_dir, ignore_errors=True)

    print(f"\n{args.runs} runs each, interleaved, on Xvfb {display_name}; "
          f"memory {args.settle:g} s after the map\n")
    header = f"{'':9}{'figure':14}{'min':>9}{'median':>9}{'max':>9}  spread"
    print(header)
    medians = {}
    for name in programs:
        for key, label in (("startup_ms", "start-up ms"), ("cpu_ms", "  CPU ms"),
                           ("wait_ms", "  waiting ms"), ("rss_mib", "RSS MiB"),
                           ("pss_mib", "PSS MiB")):
            lo, med, hi = summary([r[key] for r in results[name]])
            medians[(name, key)] = med
            spread = (hi - lo) / med * 100 if med else 0.0
            print(f"{name:9}{label:14}{lo:9.1f}{med:9.1f}{hi:9.1f}  {spread:5.1f} %")
    print()
    limits = {"startup_ms": 1.3, "cpu_ms": None, "rss_mib": 1.5, "pss_mib": 1.5}
    for key, label in (("startup_ms", "start-up"), ("cpu_ms", "CPU"), ("rss_mib", "RSS"),
                       ("pss_mib", "PSS")):
        ratio = medians[("zentory", key)] / medians[("floor", key)]
        limit = limits[key]
        verdict = "" if limit is None else \
            f"  (target <= {limit}: {'met' if ratio <= limit else 'MISSED'})"
        print(f"ratio of medians, {label:9} {ratio:5.2f}{verdict}")


if __name__ == "__main__":
    main()
