# SPDX-License-Identifier: GPL-3.0-or-later
"""The sample and the score it estimates.

The sample is an order sample (sequential Poisson sampling): every mutant of
the population draws a uniform number u from the seed and gets the key
u / p, where p is its design weight; mutants are tried in the order of their
keys. Any first m of that order is a sample in which a mutant's chance to be
included is about min(1, λ·p), with λ chosen so that the chances add up to m.
So a run may stop at any time (a time budget) and still estimate the score
without bias.

The design weight is the same for every mutant (a uniform sample) unless
floors ask for at least so many mutants of every folder or operator: then the
folders and operators that a uniform sample would leave thin get a larger
weight, and the estimate weighs each tried mutant by 1 / its chance, so that
every part of the population counts as much as it is large.

The score is a ratio, killed / (killed + survived that can change behaviour),
estimated as the ratio of the two weighted sums; its uncertainty comes from
the weights (Kish's effective sample size) in a Wilson score interval, which
stays sensible at 100 %."""

from __future__ import annotations

import dataclasses
import math
import random
from collections import defaultdict

Z95 = 1.959964


@dataclasses.dataclass
class Item:
    key: str  # unique in the population: file and description
    language: str  # "C++" or "JS"
    folder: str
    operator: str
    weight: float = 1.0  # design weight p
    order: float = 0.0  # u / p


def design(items: list[Item], count: int, folder_floor: int, operator_floor: int,
           floored_operators: set[str]) -> None:
    """Sets each item's design weight: its share of a sample of `count`, raised
    so that every folder, and every operator in `floored_operators`, expects at
    least its floor (or all of its mutants, when it has fewer)."""
    cells: dict[tuple[str, str], list[Item]] = defaultdict(list)
    for it in items:
        cells[(it.folder, it.operator)].append(it)
    total = len(items)
    alloc = {c: count * len(v) / total for c, v in cells.items()}

    def raise_to(group_of, floor, wanted=lambda g: True):
        groups = defaultdict(list)
        for c in cells:
            groups[group_of(c)].append(c)
        for g, members in groups.items():
            if not wanted(g):
                continue
            size = sum(len(cells[c]) for c in members)
            have = sum(alloc[c] for c in members)
            target = min(floor, size)
            if have < target:
                for c in members:
                    alloc[c] = min(len(cells[c]), alloc[c] * target / have)

    # Floors first, then the whole scaled back to `count`, until both hold
    # (a floor that cannot fit in `count` wins).
    for _ in range(30):
        raise_to(lambda c: c[0], folder_floor)
        raise_to(lambda c: c[1], operator_floor, lambda g: g in floored_operators)
        scale = count / sum(alloc.values())
        if scale > 0.999:
            break
        for c in alloc:
            alloc[c] *= scale
    raise_to(lambda c: c[0], folder_floor)
    raise_to(lambda c: c[1], operator_floor, lambda g: g in floored_operators)
    for c, members in cells.items():
        p = alloc[c] / len(members)
        for it in members:
            it.weight = max(p, 1e-9)


def order(items: list[Item], seed: int, salt: str) -> list[Item]:
    """The order in which to try the items: by u / p, u drawn from the seed in
    the order of the keys, so that the same seed on the same population gives
    the same order."""
    rng = random.Random(f"{seed}:{salt}")
    for it in sorted(items, key=lambda i: i.key):
        it.order = (1.0 - rng.random()) / it.weight
    return sorted(items, key=lambda i: i.order)


def chances(items: list[Item], tried: int) -> dict[str, float]:
    """The inclusion chance of each item when the first `tried` of the order
    were tried: min(1, λ·p) adding up to `tried`."""
    if tried <= 0:
        return {}
    weights = sorted((it.weight for it in items), reverse=True)
    # λ such that sum(min(1, λ p)) = tried; the largest weights are capped first.
    capped = 0
    rest = sum(weights)
    lam = tried / rest
    for w in weights:
        if lam * w <= 1.0 or capped >= tried:
            break
        capped += 1
        rest -= w
        lam = (tried - capped) / rest if rest > 0 else float("inf")
    return {it.key: min(1.0, lam * it.weight) for it in items}


@dataclasses.dataclass
class Estimate:
    population: int = 0
    tried: int = 0
    killed: int = 0
    sanitizer: int = 0
    survived: int = 0
    equivalent: int = 0
    stillborn: int = 0
    score: float | None = None
    low: float | None = None
    high: float | None = None
    effective: float = 0.0

    @property
    def share(self) -> float:
        return self.tried / self.population if self.population else 0.0


def wilson(p: float, n: float) -> tuple[float, float]:
    if n <= 0:
        return 0.0, 1.0
    z2 = Z95 * Z95
    centre = (p + z2 / (2 * n)) / (1 + z2 / n)
    half = Z95 * math.sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n)
    return max(0.0, centre - half), min(1.0, centre + half)


# What an outcome counts as: killed (y = 1, x = 1), can change behaviour but
# survived (y = 0, x = 1), or outside the score (x = 0).
KILLED = {"killed", "killed by a sanitizer", "timeout"}
SURVIVED = {"survived", "unseen"}


def estimate(population: list[Item], results: dict[str, str], pi: dict[str, float]) -> Estimate:
    """The score of `population` from the tried items' outcomes (`results`,
    by key) and their inclusion chances `pi`."""
    e = Estimate(population=len(population))
    y_sum = x_sum = 0.0
    valid_weights = []
    for it in population:
        outcome = results.get(it.key)
        if outcome is None:
            continue
        e.tried += 1
        w = 1.0 / pi[it.key]
        if outcome in KILLED:
            e.killed += 1
            e.sanitizer += outcome == "killed by a sanitizer"
            y_sum += w
            x_sum += w
            valid_weights.append(w)
        elif outcome in SURVIVED:
            e.survived += 1
            x_sum += w
            valid_weights.append(w)
        elif outcome == "equivalent":
            e.equivalent += 1
        else:
            e.stillborn += 1
    if x_sum > 0:
        e.score = y_sum / x_sum
        e.effective = sum(valid_weights) ** 2 / sum(w * w for w in valid_weights)
        e.low, e.high = wilson(e.score, e.effective)
    return e
