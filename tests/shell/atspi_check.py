#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the window the way a screen reader does: over the AT-SPI bus.

    atspi_check.py ZENTORY

Starts ZENTORY (with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as under a screen
reader), then checks through AT-SPI that the About text is readable, chooses
Subjects > Geometry > Trignometry through the menu's own action, and checks
that the panel's title and instruction are readable and that a field is
labelled by its caption. Then starts ZENTORY again with a link to a problem
as its argument and reads the answer in the fields it opened. Needs Xvfb, dbus-run-session, the accessibility bus
(at-spi2-core) and the Atspi typelib (gir1.2-atspi-2.0, python3-gi):

    tests/shell/atspi_check.py build/src/shell/zentory

It starts an X display of its own, then runs itself again inside a session
bus of its own, with a runtime folder of its own: the accessibility bus keeps
its socket there, where it would otherwise share ~/.cache/at-spi with every
other session of the user, so that runs at the same time would take each
other's socket.

Exits 0 when every check passes, 1 with one line per failed check otherwise.
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

from private_display import private_display, stop

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

ABOUT_TEXT = ("Zentory is an extremely useful software for students of Mathematics and Physics. "
              "It is a handy tool for preparing exams and dealing with difficult formulae problems.")
INSTRUCTION = "Enter any three values (except Area) and get all the other."
# A link to a problem and texts of fields it leaves, by accessible name (the
# first case of tests/links.json).
LINK = "#Picture9&ap3a=7&ap3b=5&ap3x=70&enter=ap3a"
LINK_ANSWER = {"a": "7", "c": "6.898977", "alpha": "70", "Area": "16.20729"}
TIMEOUT = 20.0


def wait_for(what, find):
    """Polls find() until it returns something, for at most TIMEOUT seconds,
    letting the accessibility library take in the bus's news in between."""
    end = time.monotonic() + TIMEOUT
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        while context.pending():
            context.iteration(False)
        time.sleep(0.1)
    sys.exit(f"atspi_check: gave up waiting for {what}")


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def find(node, role, name, depth=8):
    """The first node below node with that role name and accessible name."""
    for child in children(node):
        if child.get_role_name() == role and child.get_name() == name:
            return child
        if depth > 0:
            found = find(child, role, name, depth - 1)
            if found is not None:
                return found
    return None


def application():
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()  # ask the registry afresh for the programs on the bus
    for app in children(desktop):
        if app.get_name() == "Zentory":
            return app
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def in_private_session() -> int:
    with private_display() as display, \
            tempfile.TemporaryDirectory(prefix="zentory-atspi-") as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime,
                   ZENTORY_ATSPI_SESSION="1")
        env.pop("WAYLAND_DISPLAY", None)
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
        return subprocess.run(command + sys.argv[1:], env=env, check=False).returncode


def main() -> int:
    if "ZENTORY_ATSPI_SESSION" not in os.environ:
        return in_private_session()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen([sys.argv[1]], env=env)
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    try:
        app = wait_for("the program on the accessibility bus", application)
        about = wait_for("the About panel", lambda: find(app, "panel", "About"))
        check(showing(about), "the About panel is not showing at start")
        check(find(about, "label", ABOUT_TEXT) is not None, "the About text is not readable")

        choose = wait_for("the Trignometry menu item", lambda: find(app, "menu item", "Trignometry"))
        check(choose.do_action(0), "the Trignometry menu item did not act")
        panel = wait_for("the Trignometry panel to show", lambda: (
            p if (p := find(app, "panel", "Trignometry")) is not None and showing(p) else None))
        check(panel.get_description() == INSTRUCTION,
              f"panel description is {panel.get_description()!r}, not the instruction")
        check(find(panel, "label", "Trignometry") is not None, "the panel title is not readable")
        check(find(panel, "label", INSTRUCTION) is not None, "the instruction is not readable")

        field = find(panel, "text", "alpha")
        check(field is not None, "the field alpha is not found")
        if field is not None:
            labels = [r.get_target(i).get_name()
                      for r in field.get_relation_set()
                      if r.get_relation_type() == Atspi.RelationType.LABELLED_BY
                      for i in range(r.get_n_targets())]
            check(labels == ["alpha ="], f"the field alpha is labelled by {labels}, not its caption")
    finally:
        stop(program)

    # The same program given a link: the panel it names, with the answer.
    program = subprocess.Popen([sys.argv[1], LINK], env=dict(env, LC_ALL="C.UTF-8"))
    try:
        def opened():
            app = application()
            panel = app and find(app, "panel", "Trignometry")
            return panel if panel is not None and showing(panel) else None
        panel = wait_for("the Trignometry panel opened by the link", opened)
        for name, expected in LINK_ANSWER.items():
            field = find(panel, "text", name)
            text = Atspi.Text.get_text(field, 0, -1) if field is not None else None
            check(text == expected, f"after the link the field {name} holds {text!r}, not {expected!r}")
    finally:
        stop(program)

    for failure in failures:
        print(f"atspi_check: {failure}", file=sys.stderr)
    if not failures:
        print("atspi_check: About text, instruction, panel title, field label and the fields "
              "a link opens read over AT-SPI")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
