// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

// The six input controls, row by row: a1 b1 a, then a2 b2 b. The result fields are left out, since
// emptying them does not stop a solve.
constexpr const char* kInputs[] = {"ap2a1", "ap2b1", "ap2a", "ap2a2", "ap2b2", "ap2b"};

// Fills the six inputs and resets both results to "old", so unwritten results stay visible.
class TwoVariableTest : public PanelTest {
protected:
    // a1 x + b1 y = a, a2 x + b2 y = b; both results start as "old".
    void system(const char* a1, const char* b1, const char* a, const char* a2, const char* b2,
                const char* b) {
        set({{"ap2a1", a1}, {"ap2b1", b1}, {"ap2a", a}, {"ap2a2", a2}, {"ap2b2", b2}, {"ap2b", b}});
        set({{"ap2x", "old"}, {"ap2y", "old"}});
    }
};

// One solve case: the six input texts and the texts x and y must hold after Enter in ap2a1.
struct Row {
    const char* what;
    const char* a1;
    const char* b1;
    const char* a;
    const char* a2;
    const char* b2;
    const char* b;
    const char* x;
    const char* y;
};

// D = a1·b2 − b1·a2. For the first case D=2·(-1)−3·1=-5, Dx=8·(-1)−3·(-1)=-5 and
// Dy=2·(-1)−8·1=-10, so x=1 and y=2. Parallel and identical lines give D=0, leaving both results
// "old". With a1=1E-30, Dx=1E+10 gives x=1E+40, which is too large for a field, while Dy=1E-30
// gives y=1. "1,5" is read as 15: D=-2 and Dx=Dy=-15, so both results are 7.5.
TEST_F(TwoVariableTest, SolvesByCramersRuleAndLeavesFailedResults) {
    const Row cases[] = {
        {"2x + 3y = 8, x - y = -1", "2", "3", "8", "1", "-1", "-1", "1", "2"},
        {"x + y = 1, x - y = 0", "1", "1", "1", "1", "-1", "0", "0.5", "0.5"},
        {"thirds", "1", "1", "1", "2", "-1", "0", "0.3333333", "0.6666667"},
        {"parallel lines", "1", "1", "1", "2", "2", "3", "old", "old"},
        {"the same line", "1", "1", "1", "2", "2", "2", "old", "old"},
        {"all zero", "0", "0", "0", "0", "0", "0", "old", "old"},
        {"x beyond single range", "1E-30", "0", "1E+10", "0", "1", "1", "old", "1"},
        {"not a number", "2", "3", "8", "1", "-1", "1y", "old", "old"},
        {"blanks pass the guard only", "2", "3", "8", "1", "   ", "-1", "old", "old"},
        {"group separator skipped", "1", "1", "1,5", "1", "-1", "0", "7.5", "7.5"},
    };
    for (const auto& c : cases) {
        check({c.what,
               {{"ap2a1", c.a1},
                {"ap2b1", c.b1},
                {"ap2a", c.a},
                {"ap2a2", c.a2},
                {"ap2b2", c.b2},
                {"ap2b", c.b},
                {"ap2x", "old"},
                {"ap2y", "old"}},
               "ap2a1",
               {{"ap2x", c.x}, {"ap2y", c.y}}});
    }
}

// Enter in any of the eight fields, the locked results included, must solve the same system to 1
// and 2.
TEST_F(TwoVariableTest, EnterInAnyFieldSolvesLockedResultsIncluded) {
    for (const char* field : {"ap2a1", "ap2b1", "ap2a", "ap2a2", "ap2b2", "ap2b", "ap2x", "ap2y"}) {
        SCOPED_TRACE(field);
        system("2", "3", "8", "1", "-1", "-1");
        enter(field);
        EXPECT_EQ(text("ap2x"), "1");
        EXPECT_EQ(text("ap2y"), "2");
    }
}

// Emptying any single input must leave both results "old" after Enter in an input, in the last
// input and in a result.
TEST_F(TwoVariableTest, AnyEmptyInputStopsTheComputation) {
    for (const char* empty : kInputs) {
        SCOPED_TRACE(empty);
        system("2", "3", "8", "1", "-1", "-1");
        set(empty, "");
        for (const char* field : {"ap2a1", "ap2b", "ap2x"}) enter(field);
        EXPECT_EQ(text("ap2x"), "old");
        EXPECT_EQ(text("ap2y"), "old");
    }
}

// Empty result fields are outputs, not missing values: Enter in one of them still writes 1 and 2.
TEST_F(TwoVariableTest, EmptyResultsDoNotStopTheComputation) {
    system("2", "3", "8", "1", "-1", "-1");
    set({{"ap2x", ""}, {"ap2y", ""}});
    enter("ap2y");
    EXPECT_EQ(text("ap2x"), "1");
    EXPECT_EQ(text("ap2y"), "2");
}

// Besides writing no result, the input that received the keys must keep its text "2".
TEST_F(TwoVariableTest, KeysOtherThanEnterComputeNothing) {
    system("2", "3", "8", "1", "-1", "-1");
    const int keys[] = {10, 32, 'a', '0', 8, 27};
    for (const int key : keys) {
        press("ap2a1", key);
        press("ap2x", key);
    }
    EXPECT_EQ(text("ap2x"), "old");
    EXPECT_EQ(text("ap2y"), "old");
    EXPECT_EQ(text("ap2a1"), "2");
}

// The determinants are worked out once, by name, and each result divides them.
TEST_F(TwoVariableTest, WorkingShowsTheDeterminants) {
    // Builds only the six input texts; the result fields are left unset.
    const auto inputs = [](const char* a1, const char* b1, const char* a, const char* a2,
                           const char* b2, const char* b) {
        return Texts{{"ap2a1", a1}, {"ap2b1", b1}, {"ap2a", a},
                     {"ap2a2", a2}, {"ap2b2", b2}, {"ap2b", b}};
    };
    // Full workings. D, Dx and Dy each appear once by name, and each result divides by D. With
    // D=0, both divisions fail and are listed under "Still empty". With b absent, no formula has
    // all its values, so the output names b as the input to enter.
    const WorkingCase whole[] = {
        {"Solved",
         inputs("2", "3", "8", "1", "-1", "-1"),
         "ap2x",
         {"D = a1 × b2 − b1 × a2", "    = 2 × (-1) − 3 × 1", "    = -5", "Dx = a × b2 − b1 × b",
          "    = 8 × (-1) − 3 × (-1)", "    = -5", "result x = Dx ÷ D", "    = -5 ÷ (-5)",
          "    = 1", "Dy = a1 × b − a × a2", "    = 2 × (-1) − 8 × 1", "    = -10",
          "result y = Dy ÷ D", "    = -10 ÷ (-5)", "    = 2"}},
        {"ParallelLines",
         inputs("1", "1", "1", "2", "2", "3"),
         "ap2a",
         {"Nothing was written: every formula that had its values failed (see below).",
          "D = a1 × b2 − b1 × a2", "    = 1 × 2 − 1 × 2", "    = 0", "Dx = a × b2 − b1 × b",
          "    = 1 × 2 − 1 × 3", "    = -1", "result x = Dx ÷ D", "    = -1 ÷ 0",
          "    not written: division by zero: D is 0", "Dy = a1 × b − a × a2",
          "    = 1 × 3 − 1 × 2", "    = 1", "result y = Dy ÷ D", "    = 1 ÷ 0",
          "    not written: division by zero: D is 0",
          "Still empty:", "    result x, result y: its formula failed (see above)"}},
        {"InputMissing",
         {{"ap2a1", "1"}, {"ap2b1", "1"}, {"ap2a", "1"}, {"ap2a2", "1"}, {"ap2b2", "-1"}},
         "ap2a",
         {"Nothing was written: no formula had all the values it needs.",
          "Still empty:", "    result x, result y: enter b"}},
    };
    for (const auto& c : whole) check_working(c);
    // x is about 1E+40; y is still written.
    check_working_part({"BeyondSinglePrecision",
                        inputs("1E-30", "0", "1E+10", "0", "1", "1"),
                        "ap2a",
                        {"result x = Dx ÷ D", "    = 10000000000 ÷ 1E-30",
                         "    not written: the result 1E+40 is too large to show in a field (the "
                         "limit is about ±3.4E+38)"}});
}

// Each field's spoken name must differ from its control name and be unique, and only the two
// results may be locked.
TEST(TwoVariablePanel, EveryFieldHasItsOwnNameAndOnlyResultsAreLocked) {
    const panels::Panel& panel = panels::two_variable_panel;
    std::set<std::string> names;
    for (const auto& field : panel.fields) {
        const std::string name(panels::accessible_name(panel, field));
        EXPECT_NE(name, field.name);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(field.locked, field.name == "ap2x" || field.name == "ap2y") << field.name;
    }
    // Pins the exact set of the eight spoken names.
    EXPECT_EQ(names,
              (std::set<std::string>{"a1", "b1", "a", "a2", "b2", "b", "result x", "result y"}));
}

}  // namespace
}  // namespace zentory::testing
