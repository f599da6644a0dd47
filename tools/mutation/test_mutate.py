# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the mutation tool itself: what each operator makes of a small
piece of code, and that the sample's estimate weighs every part of the
population as much as it is large. Run by hand:

    python3 -m unittest discover -s tools/mutation -p 'test_*.py'
"""

import random
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import cpp_mutants  # noqa: E402
import estimate as est  # noqa: E402

PANEL = """\
enum Fld : int { q1vi, q1vf, q1a, q1t };

constexpr Field kFields[] = {
    {.name = "q1vi", .box = {1800, 360, 1575, 360}, .label = "z1(250)"},
};

double half(double a, double b) {
    double c = a + b;
    if (c > 0) c = sin(c);
    return c / 2;
}

void compute(Run& r, int /*field*/) {
    const auto q = [&r](Fld f) { return r.num(f); };
    r.put7(q1vf, q(q1vi) + q(q1a) * q(q1t));
    r.step7(q1t, {q1vf, q1vi, q1a},
            [&] { return (q(q1vf) - q(q1vi)) / q(q1a); });
}
"""


class Operators(unittest.TestCase):
    def setUp(self):
        enums = cpp_mutants.enum_registry({"p.cpp": PANEL})
        self.found = cpp_mutants.mutants_of("src/panels/p.cpp", PANEL, enums)

    def of(self, op):
        return [m.description for m in self.found if m.operator == op]

    def test_delete_takes_out_whole_statements_but_no_declaration(self):
        self.assertIn("delete: r.put7(q1vf, q(q1vi) + q(q1a) * q(q1t));", self.of("delete"))
        self.assertIn("delete: r.step7(q1t, {q1vf, q1vi, q1a}, "
                      "[&] { return (q(q1vf) - q(q1vi)) / q(q1a); });", self.of("delete"))
        self.assertFalse(any("double c" in d or "const auto q" in d for d in self.of("delete")))
        multi = next(m for m in self.found if m.description.startswith("delete: r.step7"))
        self.assertEqual((multi.count, multi.lines), (2, ("    ;\n",)))

    def test_operand_reads_another_field_or_a_variable_of_the_same_type(self):
        operand = self.of("operand")
        self.assertTrue(any(d.startswith("operand: r.put7(q1vf, q(q1vi)") and "q(q1vi) +" not in
                            d.split("=>")[1] for d in operand))
        self.assertIn("operand: double c = a + b; => double c = a + a;", operand)
        # Nothing inside the enum itself, nothing declared after the use.
        self.assertFalse(any(d.startswith("operand: enum") for d in operand))
        self.assertNotIn("operand: double c = a + b; => double c = c + b;", operand)

    def test_function_calls_the_easily_confused_one(self):
        self.assertEqual(self.of("function"),
                         ["function: if (c > 0) c = sin(c); => if (c > 0) c = cos(c);"])

    def test_negate_turns_a_condition_round_and_adds_a_minus(self):
        negate = self.of("negate")
        self.assertIn("negate: if (c > 0) c = sin(c); => if (!(c > 0)) c = sin(c);", negate)
        self.assertIn("negate: return c / 2; => return -c / 2;", negate)
        self.assertIn("negate: r.put7(q1vf, q(q1vi) + q(q1a) * q(q1t)); => "
                      "r.put7(q1vf, -q(q1vi) + q(q1a) * q(q1t));", negate)
        # A written variable is not negated.
        self.assertFalse(any("-c = " in d.split("=>")[1] for d in negate))

    def test_field_moves_in_four_ways(self):
        field = self.of("field")
        self.assertEqual(len(field), 4)
        self.assertIn("field: q1vi y -270", field)
        self.assertIn("field: q1vi y +270", field)
        self.assertEqual(sum(" x " in d for d in field), 1)
        self.assertEqual(sum(" w " in d for d in field), 1)


class Estimate(unittest.TestCase):
    def population(self):
        # Two folders: a large one where 90 % are killed, a small one where 50 %.
        items = [est.Item(f"big{i}", "C++", "src/big", "arith") for i in range(900)]
        items += [est.Item(f"small{i}", "C++", "src/small", "arith") for i in range(100)]
        truth = {it.key: "killed" if (it.folder == "src/big" and i % 10) or
                 (it.folder == "src/small" and i % 2) else "survived"
                 for i, it in enumerate(items)}
        return items, truth

    def test_chances_add_up_to_the_number_tried(self):
        items, _ = self.population()
        est.design(items, 100, 60, 0, set())
        pi = est.chances(items, 100)
        self.assertAlmostEqual(sum(pi.values()), 100, places=6)
        self.assertGreater(pi["small0"], pi["big0"])

    def test_a_floored_sample_is_weighted_back_to_the_population(self):
        items, truth = self.population()
        true_score = sum(v == "killed" for v in truth.values()) / len(truth)
        est.design(items, 100, 60, 0, set())
        scores = []
        for seed in range(40):
            ordered = est.order(items, seed, "C++")[:100]
            pi = est.chances(items, 100)
            results = {it.key: truth[it.key] for it in ordered}
            self.assertGreaterEqual(sum(it.folder == "src/small" for it in ordered), 40)
            scores.append(est.estimate(items, results, pi).score)
        mean = sum(scores) / len(scores)
        self.assertAlmostEqual(mean, true_score, delta=0.02)

    def test_every_mutant_tried_gives_the_plain_score_and_a_wilson_interval(self):
        items, truth = self.population()
        est.design(items, len(items), 0, 0, set())
        pi = est.chances(items, len(items))
        e = est.estimate(items, truth, pi)
        self.assertAlmostEqual(e.score, 860 / 1000)
        self.assertLess(e.low, e.score)
        self.assertGreater(e.high, e.score)

    def test_the_same_seed_gives_the_same_order(self):
        items, _ = self.population()
        est.design(items, 50, 0, 0, set())
        first = [it.key for it in est.order(items, 7, "C++")]
        random.shuffle(items)
        self.assertEqual(first, [it.key for it in est.order(items, 7, "C++")])


if __name__ == "__main__":
    unittest.main()


class KeptOutcomes(unittest.TestCase):
    """What a later run takes from an earlier one's results."""

    def test_a_killed_mutant_is_kept_until_its_own_file_changes(self):
        import tempfile

        import mutate
        with tempfile.TemporaryDirectory() as d:
            tree = Path(d) / "tree"
            (tree / "src").mkdir(parents=True)
            (tree / "src" / "a.cpp").write_text("int a = 1;\n")
            (tree / "src" / "b.cpp").write_text("int b = 2;\n")
            results = Path(d) / "results.json"

            def entry(file, outcome):
                e = mutate.Entry(est.Item(f"{file}|x", "C++", "src", "const"), file, 1, "x", None)
                e.raw, e.by = outcome, "t"
                return e

            first = mutate.Outcomes(results, tree, "sources 1", sanitizers=False)
            killed, survived = entry("src/a.cpp", "killed"), entry("src/b.cpp", "survived")
            first.keep(killed)
            first.keep(survived)
            # Same sources: both kept.
            again = mutate.Outcomes(results, tree, "sources 1", sanitizers=False)
            self.assertEqual(again.get(killed), ("killed", "t"))
            self.assertEqual(again.get(survived), ("survived", "t"))
            # Another file changed (a test added): the survivor is tried again,
            # the killed mutant is not.
            changed = mutate.Outcomes(results, tree, "sources 2", sanitizers=False)
            self.assertEqual(changed.get(killed), ("killed", "t"))
            self.assertIsNone(changed.get(survived))
            # Its own file changed: tried again.
            (tree / "src" / "a.cpp").write_text("int a = 3;\n")
            edited = mutate.Outcomes(results, tree, "sources 3", sanitizers=False)
            self.assertIsNone(edited.get(killed))
            # A survivor of a run without the sanitizers is tried again with them.
            sanitized = mutate.Outcomes(results, tree, "sources 1", sanitizers=True)
            self.assertIsNone(sanitized.get(survived))
