#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that translated help documents have the English one's structure.

    tools/help_structure.py [ENGLISH] [TRANSLATED ...]

With no arguments: assets/Readme.html against every assets/help/*/Readme.html.
The structure is the sequence of elements with their ids, classes and in-page
links; texts, the lang and dir attributes, and the <bdi> elements and
dir-only <span>s that keep numbers and formulas left to right in a
right-to-left language are left out. Prints the first difference of each file
that differs and exits with status 1 if any does.
"""
import glob
import os
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}


class Structure(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.items = []
        self.skipped = []  # per open element: whether it is a bidi wrapper

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        wrapper = tag == "bdi" or (tag == "span" and set(a) <= {"dir"} and "dir" in a)
        if tag not in VOID:
            self.skipped.append(wrapper)
        if wrapper:
            return
        href = a.get("href") or ""
        key = (tag, a.get("id"), a.get("class"), href if href.startswith("#") else None)
        self.items.append(("<", key, self.getpos()[0]))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.handle_endtag(tag)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        wrapper = self.skipped.pop() if self.skipped else False
        if not wrapper:
            self.items.append((">", tag, self.getpos()[0]))


def structure(path):
    parser = Structure()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    parser.close()
    return parser.items


def compare(english, translated):
    a, b = structure(english), structure(translated)
    for i, (x, y) in enumerate(zip(a, b)):
        if x[:2] != y[:2]:
            return (f"{translated}:{y[2]}: {y[0]}{y[1]} where {english}:{x[2]} has "
                    f"{x[0]}{x[1]} (element {i})")
    if len(a) != len(b):
        return f"{translated}: {len(b)} structure items, {english} has {len(a)}"
    return None


def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    english = argv[1] if len(argv) > 1 else os.path.join(root, "assets", "Readme.html")
    others = argv[2:] or sorted(glob.glob(os.path.join(root, "assets", "help", "*", "Readme.html")))
    failed = False
    for path in others:
        problem = compare(english, path)
        if problem:
            print(problem)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
