// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <set>
#include <string>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

// Row by row: a1 b1 c1 a, a2 b2 c2 b, a3 b3 c3 c.
constexpr const char* kInputs[] = {"ap8a1", "ap8b1", "ap8c1", "ap8a",  "ap8a2", "ap8b2",
                                   "ap8c2", "ap8b",  "ap8a3", "ap8b3", "ap8c3", "ap8c"};
using System = std::array<const char*, 12>;

// x + y + z = 6, 2x - y + z = 3, x + 2y - z = 2: x = 1, y = 2, z = 3.
constexpr System kFirst = {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"};

class ThreeVariableTest : public PanelTest {
protected:
    // Fills the twelve inputs; the three results start as "old".
    void system(const System& values) {
        for (std::size_t i = 0; i < values.size(); ++i) set(kInputs[i], values[i]);
        set({{"ap8x", "old"}, {"ap8y", "old"}, {"ap8z", "old"}});
    }
    void expect_results(const char* x, const char* y, const char* z) {
        EXPECT_EQ(text("ap8x"), x);
        EXPECT_EQ(text("ap8y"), y);
        EXPECT_EQ(text("ap8z"), z);
    }
};

struct Row {
    const char* what;
    System inputs;
    std::array<const char*, 3> xyz;
};

TEST_F(ThreeVariableTest, SolvesByCramersRuleAndLeavesFailedResults) {
    const Row cases[] = {
        {"D = 7", kFirst, {"1", "2", "3"}},
        {"D = -1",
         {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"},
         {"2", "3", "-1"}},
        {"D = 0",
         {"1", "1", "1", "1", "1", "1", "1", "2", "1", "2", "3", "4"},
         {"old", "old", "old"}},
        {"coefficient not a number",
         {"1", "1", "1", "6", "2", "abc", "1", "3", "1", "2", "-1", "2"},
         {"old", "old", "old"}},
        // A constant that is not a number fails Dx, Dy and Dz, which keep their
        // starting zero: the three results read 0.
        {"constant not a number",
         {"1", "1", "1", "abc", "2", "-1", "1", "3", "1", "2", "-1", "2"},
         {"0", "0", "0"}},
        // Dx = 1E+300 x 1E+10 overflows while D, Dy and Dz stay in range: x reads 0.
        {"Dx overflows",
         {"1", "0", "0", "1E+300", "0", "1E+10", "0", "2", "0", "0", "1", "3"},
         {"0", "2E-10", "3"}},
        {"x beyond single range",
         {"1", "0", "0", "1E+39", "0", "1", "0", "2", "0", "0", "1", "3"},
         {"old", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        system(c.inputs);
        enter("ap8a1");
        expect_results(c.xyz[0], c.xyz[1], c.xyz[2]);
    }
}

TEST_F(ThreeVariableTest, DeterminantsStartFromZeroAtEveryRun) {
    system(kFirst);
    enter("ap8c");
    expect_results("1", "2", "3");
    // Without b2, D fails; Dy does not read b2 and would give y were D kept from
    // the run before.
    set("ap8b2", "abc");
    set({{"ap8x", "old"}, {"ap8y", "old"}, {"ap8z", "old"}});
    enter("ap8c");
    expect_results("old", "old", "old");
}

TEST_F(ThreeVariableTest, EnterInAnyFieldSolvesLockedResultsIncluded) {
    for (const auto& field : panels::three_variable_panel.fields) {
        const std::string name(field.name);
        SCOPED_TRACE(name);
        system(kFirst);
        enter(name.c_str());
        expect_results("1", "2", "3");
    }
}

TEST_F(ThreeVariableTest, AnyEmptyInputStopsTheComputation) {
    for (const char* empty : kInputs) {
        SCOPED_TRACE(empty);
        system(kFirst);
        set(empty, "");
        for (const char* field : {"ap8a1", "ap8c", "ap8z"}) enter(field);
        expect_results("old", "old", "old");
    }
}

TEST_F(ThreeVariableTest, KeysOtherThanEnterComputeNothing) {
    system(kFirst);
    const int keys[] = {10, 32, 'x', '7', 8, 27};
    for (const int key : keys) {
        press("ap8a1", key);
        press("ap8y", key);
    }
    expect_results("old", "old", "old");
}

// D, Dx, Dy and Dz are worked out once, by name; one that fails counts as 0.
TEST_F(ThreeVariableTest, WorkingShowsTheDeterminants) {
    const auto inputs = [](System values) {
        Texts out;
        for (std::size_t i = 0; i < values.size(); ++i) out.emplace_back(kInputs[i], values[i]);
        return out;
    };
    const System second = {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"};
    System bad_constant = kFirst;
    bad_constant[3] = "abc";
    System bad_coefficient = kFirst;
    bad_coefficient[5] = "abc";
    System incomplete = kFirst;
    incomplete[11] = "";
    const WorkingCase parts[] = {
        // Negative numbers stand in parentheses wherever a sign precedes them.
        {"D",
         inputs(second),
         "ap8a",
         {"D = a1 × (b2 × c3 − c2 × b3) − b1 × (a2 × c3 − c2 × a3) + c1 × (a2 × b3 − b2 × a3)",
          "    = 2 × (-1 × 2 − 2 × 1) − 1 × (-3 × 2 − 2 × (-2)) + (-1) × (-3 × 1 − (-1) × (-2))",
          "    = -1"}},
        {"Results",
         inputs(second),
         "ap8a",
         {"result x = Dx ÷ D", "    = -2 ÷ (-1)", "    = 2", "result y = Dy ÷ D", "    = -3 ÷ (-1)",
          "    = 3", "result z = Dz ÷ D", "    = 1 ÷ (-1)", "    = -1"}},
        {"ConstantNotANumber",
         inputs(bad_constant),
         "ap8a",
         {"Dx = a × (b2 × c3 − c2 × b3) − b1 × (b × c3 − c2 × c) + c1 × (b × b3 − b2 × c)",
          "    = \"abc\" × (-1 × (-1) − 1 × 2) − 1 × (3 × (-1) − 1 × 2) + 1 × (3 × 2 − (-1) × "
          "2)",
          "    not computed: a holds \"abc\", which is not a number"}},
        {"FailedDxCountsAsZero",
         inputs(bad_constant),
         "ap8a",
         {"result x = Dx ÷ D", "    = 0 ÷ 7", "    = 0"}},
        {"FailedDLeavesResults",
         inputs(bad_coefficient),
         "ap8a",
         {"result y = Dy ÷ D", "    = 14 ÷ 0", "    not written: division by zero: D is 0"}},
    };
    for (const auto& c : parts) check_working_part(c);
    check_working({"InputMissing",
                   inputs(incomplete),
                   "ap8x",
                   {"Nothing was written: no formula had all the values it needs.",
                    "Still empty:", "    result x, result y, result z: enter c"}});
}

TEST(ThreeVariablePanel, EveryFieldHasItsOwnNameAndOnlyResultsAreLocked) {
    const panels::Panel& panel = panels::three_variable_panel;
    std::set<std::string> names;
    for (const auto& field : panel.fields) {
        const std::string name(panels::accessible_name(panel, field));
        EXPECT_NE(name, field.name);
        EXPECT_TRUE(names.insert(name).second) << name;
        const bool result = field.name == "ap8x" || field.name == "ap8y" || field.name == "ap8z";
        EXPECT_EQ(field.locked, result) << field.name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"a1", "b1", "c1", "a", "a2", "b2", "c2", "b", "a3",
                                            "b3", "c3", "c", "result x", "result y", "result z"}));
}

}  // namespace
}  // namespace zentory::testing
