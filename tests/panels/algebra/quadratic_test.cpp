// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

// Sets the roots to "old" so a test can tell whether Enter wrote a root or left it untouched.
class QuadraticTest : public PanelTest {
protected:
    // a x² + b x + c = 0; both roots start as "old".
    void equation(const char* a, const char* b, const char* c) {
        set({{"ap1a", a}, {"ap1b", b}, {"ap1c", c}, {"ap1x1", "old"}, {"ap1x2", "old"}});
    }
};

// One solve case: the three coefficient texts and the texts x1 and x2 must hold after Enter in
// ap1a. "old" means the root was not written.
struct Row {
    const char* what;
    const char* a;
    const char* b;
    const char* c;
    const char* x1;
    const char* x2;
};

// Worked cases. For 1, -3, 2, the discriminant is 9-8=1, so x1=(1+3)/2=2 and x2=(3-1)/2=1. For -1,
// 0, 4, the discriminant is 16, so x1=(4-0)/2/(-1)=-2 and x2=2: a negative a swaps the order. With
// a=0, each root divides by zero and stays "old". Squaring 1E+160 overflows, so neither root is
// written.
TEST_F(QuadraticTest, WritesBothRootsAndLeavesFailedOnes) {
    const Row cases[] = {
        {"two roots", "1", "-3", "2", "2", "1"},
        {"negative a puts the smaller root first", "-1", "0", "4", "-2", "2"},
        {"double root", "1", "2", "1", "-1", "-1"},
        {"divided by 2, then by a", "2", "3", "1", "-0.5", "-1"},
        {"irrational roots", "1", "0", "-2", "1.414214", "-1.414214"},
        {"complex roots", "1", "-3", "5", "old", "old"},
        {"linear", "0", "2", "3", "old", "old"},
        {"all zero", "0", "0", "0", "old", "old"},
        {"not a number", "1", "-3", "2x", "old", "old"},
        {"b squared overflows", "1", "1E+160", "1", "old", "old"},
        // The literal formula cancels the first root to zero; the second, -1E+40,
        // is beyond the single range.
        {"cancellation", "1E-40", "1", "1", "0", "old"},
    };
    for (const auto& c : cases) {
        check({c.what,
               {{"ap1a", c.a}, {"ap1b", c.b}, {"ap1c", c.c}, {"ap1x1", "old"}, {"ap1x2", "old"}},
               "ap1a",
               {{"ap1x1", c.x1}, {"ap1x2", c.x2}}});
    }
}

// The first solve writes 2 and 1. With c=5 the discriminant becomes 9-20=-11, and the failed roots
// keep 2 and 1 rather than being cleared.
TEST_F(QuadraticTest, ComplexRootsLeaveThePreviousRoots) {
    equation("1", "-3", "2");
    enter("ap1c");
    set("ap1c", "5");
    enter("ap1c");
    EXPECT_EQ(text("ap1x1"), "2");
    EXPECT_EQ(text("ap1x2"), "1");
}

// The roots are locked, yet Enter in them still solves. The equation is reset to "old" on each
// pass, so each field proves this on its own.
TEST_F(QuadraticTest, EnterInAnyFieldSolvesLockedRootsIncluded) {
    for (const char* field : {"ap1a", "ap1b", "ap1c", "ap1x1", "ap1x2"}) {
        SCOPED_TRACE(field);
        equation("1", "-3", "2");
        enter(field);
        EXPECT_EQ(text("ap1x1"), "2");
        EXPECT_EQ(text("ap1x2"), "1");
    }
}

// Emptying any one coefficient must stop both roots, whichever field gets Enter, including the
// locked roots.
TEST_F(QuadraticTest, AnyEmptyCoefficientStopsTheComputation) {
    for (const char* empty : {"ap1a", "ap1b", "ap1c"}) {
        SCOPED_TRACE(empty);
        equation("1", "-3", "2");
        set(empty, "");
        for (const char* field : {"ap1a", "ap1c", "ap1x1", "ap1x2"}) enter(field);
        EXPECT_EQ(text("ap1x1"), "old");
        EXPECT_EQ(text("ap1x2"), "old");
    }
}

// None of these key codes, pressed in an input or in a locked root, may start a solve.
TEST_F(QuadraticTest, KeysOtherThanEnterComputeNothing) {
    equation("1", "-3", "2");
    const int keys[] = {10, 32, 'q', '5', 8, 27};
    for (const int key : keys) {
        press("ap1a", key);
        press("ap1x2", key);
    }
    EXPECT_EQ(text("ap1x1"), "old");
    EXPECT_EQ(text("ap1x2"), "old");
}

// The discriminant is worked out once, by name, and both roots use it.
TEST_F(QuadraticTest, WorkingShowsTheDiscriminant) {
    // Builds only the three coefficient texts; the roots are left unset.
    const auto inputs = [](const char* a, const char* b, const char* c) {
        return Texts{{"ap1a", a}, {"ap1b", b}, {"ap1c", c}};
    };
    // Full workings. The discriminant appears once, by name, and both root formulas refer to it.
    // Under English separators, b="1,5" is read as 15: the discriminant is 225-0=225,
    // x1=(15-15)/2=0 and x2=(-15-15)/2=-15.
    const WorkingCase whole[] = {
        {"TwoRoots",
         inputs("1", "-3", "2"),
         "ap1x1",
         {"discriminant = b ^ 2 − 4 × a × c", "    = (-3) ^ 2 − 4 × 1 × 2", "    = 1",
          "first root = (discriminant ^ 0.5 − b) ÷ 2 ÷ a", "    = (1 ^ 0.5 − (-3)) ÷ 2 ÷ 1",
          "    = 2", "second root = (−b − discriminant ^ 0.5) ÷ 2 ÷ a",
          "    = (−(-3) − 1 ^ 0.5) ÷ 2 ÷ 1", "    = 1"}},
        {"ComplexRoots",
         inputs("1", "-3", "5"),
         "ap1x1",
         {"Nothing was written: every formula that had its values failed (see below).",
          "discriminant = b ^ 2 − 4 × a × c", "    = (-3) ^ 2 − 4 × 1 × 5", "    = -11",
          "first root = (discriminant ^ 0.5 − b) ÷ 2 ÷ a", "    = ((-11) ^ 0.5 − (-3)) ÷ 2 ÷ 1",
          "    not written: square root of a negative number: discriminant is -11",
          "second root = (−b − discriminant ^ 0.5) ÷ 2 ÷ a", "    = (−(-3) − (-11) ^ 0.5) ÷ 2 ÷ 1",
          "    not written: square root of a negative number: discriminant is -11",
          "Still empty:", "    first root, second root: its formula failed (see above)"}},
        // Under English separators the comma groups digits: 1,5 is fifteen.
        {"GroupSeparatorRead",
         inputs("1", "1,5", "0"),
         "ap1a",
         {"b: \"1,5\" is read as 15", "discriminant = b ^ 2 − 4 × a × c",
          "    = 15 ^ 2 − 4 × 1 × 0", "    = 225", "first root = (discriminant ^ 0.5 − b) ÷ 2 ÷ a",
          "    = (225 ^ 0.5 − 15) ÷ 2 ÷ 1", "    = 0",
          "second root = (−b − discriminant ^ 0.5) ÷ 2 ÷ a", "    = (−15 − 225 ^ 0.5) ÷ 2 ÷ 1",
          "    = -15"}},
        {"CoefficientMissing",
         {{"ap1a", "1"}, {"ap1b", "-3"}},
         "ap1a",
         {"Nothing was written: no formula had all the values it needs.",
          "Still empty:", "    first root, second root: enter c"}},
    };
    for (const auto& c : whole) check_working(c);
    // Selected lines only. With a=0 the discriminant is 4, and the second root fails on ÷ 0. When
    // b² overflows, the root formula shows "discriminant" by name because it has no value to
    // substitute.
    const WorkingCase parts[] = {
        {"Linear",
         inputs("0", "2", "3"),
         "ap1a",
         {"second root = (−b − discriminant ^ 0.5) ÷ 2 ÷ a", "    = (−2 − 4 ^ 0.5) ÷ 2 ÷ 0",
          "    not written: division by zero: a is 0"}},
        {"BSquaredOverflows",
         inputs("1", "1E+160", "1"),
         "ap1a",
         {"discriminant = b ^ 2 − 4 × a × c", "    = 1E+160 ^ 2 − 4 × 1 × 1",
          "    not computed: a result too large to compute (beyond about 1.79E+308)",
          "first root = (discriminant ^ 0.5 − b) ÷ 2 ÷ a",
          "    = (discriminant ^ 0.5 − 1E+160) ÷ 2 ÷ 1",
          "    not written: a result too large to compute (beyond about 1.79E+308)"}},
    };
    for (const auto& c : parts) check_working_part(c);
}

// Each field's spoken name must differ from its control name and be unique, and only the two roots
// may be locked. The final set pins all five names exactly.
TEST(QuadraticPanel, EveryFieldHasItsOwnNameAndOnlyRootsAreLocked) {
    const panels::Panel& panel = panels::quadratic_panel;
    std::set<std::string> names;
    for (const auto& field : panel.fields) {
        const std::string name(panels::accessible_name(panel, field));
        EXPECT_NE(name, field.name);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(field.locked, field.name == "ap1x1" || field.name == "ap1x2") << field.name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"a", "b", "c", "first root", "second root"}));
}

// The superscript two is one character in UTF-8, not a byte of a legacy code page.
TEST(QuadraticPanel, EquationWritesTheSquareInUtf8) {
    // Without this flag the test would pass if no label matched at all.
    bool found = false;
    for (const auto& label : panels::quadratic_panel.labels)
        if (label.control == "z1(126)") {
            found = true;
            // Bytes 5 and 6 of the caption must be the two-byte UTF-8 form of the superscript two.
            EXPECT_EQ(label.caption.substr(5, 2), "\xC2\xB2");
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace zentory::testing
