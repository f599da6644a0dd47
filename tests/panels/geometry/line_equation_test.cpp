// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace {

using zentory::panels::line_equation_panel;

using zentory::testing::Case;
using zentory::testing::WorkingCase;
using LineEquationTest = zentory::testing::PanelTest;

// The line is a x + b y + c = 0 with b always -1. Through (0,1) and (2,5): m = (5 − 1) ÷ (2 − 0) =
// 2, a = m = 2, c = y1 − m × x1 = 1, distance = √(2² + 4²) = 4.472136, theta = atan(2) in degrees
// = 63.43495, x-intercept = c ÷ a × -1 = -0.5, y-intercept = c ÷ b × -1 = 1. In the horizontal
// case a is 0, so only the x-intercept is missing.
TEST_F(LineEquationTest, TwoPointsGiveTheWholeLine) {
    const Case cases[] = {
        {"through (0,1) and (2,5)",
         {{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}},
         "ap10x1",
         {{"ap10x1", "0"},
          {"ap10y1", "1"},
          {"ap10x2", "2"},
          {"ap10y2", "5"},
          {"ap10a", "2"},
          {"ap10b", "-1"},
          {"ap10c", "1"},
          {"ap10d", "4.472136"},
          {"ap10m", "2"},
          {"ap10te", "63.43495"},
          {"ap10xi", "-0.5"},
          {"ap10yi", "1"}}},
        {"through (1,1) and (2,3)",
         {{"ap10x1", "1"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "3"}},
         "ap10x1",
         {{"ap10x1", "1"},
          {"ap10y1", "1"},
          {"ap10x2", "2"},
          {"ap10y2", "3"},
          {"ap10a", "2"},
          {"ap10b", "-1"},
          {"ap10c", "-1"},
          {"ap10d", "2.236068"},
          {"ap10m", "2"},
          {"ap10te", "63.43495"},
          {"ap10xi", "0.5"},
          {"ap10yi", "-1"}}},
        // The slope divides by zero; with no slope nothing but b and the distance follows.
        {"vertical",
         {{"ap10x1", "1"}, {"ap10y1", "2"}, {"ap10x2", "1"}, {"ap10y2", "5"}},
         "ap10x1",
         {{"ap10x1", "1"},
          {"ap10y1", "2"},
          {"ap10x2", "1"},
          {"ap10y2", "5"},
          {"ap10b", "-1"},
          {"ap10d", "3"}}},
        // Only the x-intercept divides by zero.
        {"horizontal",
         {{"ap10x1", "1"}, {"ap10y1", "2"}, {"ap10x2", "4"}, {"ap10y2", "2"}},
         "ap10x1",
         {{"ap10x1", "1"},
          {"ap10y1", "2"},
          {"ap10x2", "4"},
          {"ap10y2", "2"},
          {"ap10a", "0"},
          {"ap10b", "-1"},
          {"ap10c", "2"},
          {"ap10d", "3"},
          {"ap10m", "0"},
          {"ap10te", "0"},
          {"ap10yi", "2"}}},
        {"a point that is not a number",
         {{"ap10x1", "abc"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}},
         "ap10x1",
         {{"ap10x1", "abc"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}, {"ap10b", "-1"}}},
    };
    // A case's expected list names every field that must hold text after Enter. In the vertical
    // case a, c, m, theta and both intercepts are therefore left empty.
    for (const auto& c : cases) check(c, line_equation_panel);
}

// With a = 1, b = 2, c = -4: m = a ÷ b × -1 = -0.5, theta = -26.56505, x-intercept = -4 ÷ 1 × -1 =
// 4, y-intercept = -4 ÷ 2 × -1 = 2. From intercepts 4 and 2: a = 2 ÷ 4 × -1 = -0.5, b = -1, c = 2.
// These typed a and b are overwritten when c is missing.
TEST_F(LineEquationTest, CoefficientsAndIntercepts) {
    const Case cases[] = {
        {"a, b, c",
         {{"ap10a", "1"}, {"ap10b", "2"}, {"ap10c", "-4"}},
         "ap10a",
         {{"ap10a", "1"},
          {"ap10b", "2"},
          {"ap10c", "-4"},
          {"ap10m", "-0.5"},
          {"ap10te", "-26.56505"},
          {"ap10xi", "4"},
          {"ap10yi", "2"}}},
        // A vertical line: slope and y-intercept divide by zero.
        {"b = 0",
         {{"ap10a", "1"}, {"ap10b", "0"}, {"ap10c", "-2"}},
         "ap10a",
         {{"ap10a", "1"}, {"ap10b", "0"}, {"ap10c", "-2"}, {"ap10xi", "2"}}},
        {"intercepts",
         {{"ap10xi", "4"}, {"ap10yi", "2"}},
         "ap10xi",
         {{"ap10a", "-0.5"},
          {"ap10b", "-1"},
          {"ap10c", "2"},
          {"ap10m", "-0.5"},
          {"ap10te", "-26.56505"},
          {"ap10xi", "4"},
          {"ap10yi", "2"}}},
        {"x-intercept 0",
         {{"ap10xi", "0"}, {"ap10yi", "2"}},
         "ap10xi",
         {{"ap10b", "-1"}, {"ap10c", "2"}, {"ap10xi", "0"}, {"ap10yi", "2"}}},
        // With a, b and c filled the intercepts are results, never inputs.
        {"a, b, c and intercepts",
         {{"ap10a", "1"}, {"ap10b", "2"}, {"ap10c", "-4"}, {"ap10xi", "10"}, {"ap10yi", "10"}},
         "ap10a",
         {{"ap10a", "1"},
          {"ap10b", "2"},
          {"ap10c", "-4"},
          {"ap10m", "-0.5"},
          {"ap10te", "-26.56505"},
          {"ap10xi", "4"},
          {"ap10yi", "2"}}},
        // Without c the intercepts decide.
        {"a, b and intercepts",
         {{"ap10a", "1"}, {"ap10b", "2"}, {"ap10xi", "4"}, {"ap10yi", "2"}},
         "ap10a",
         {{"ap10a", "-0.5"},
          {"ap10b", "-1"},
          {"ap10c", "2"},
          {"ap10m", "-0.5"},
          {"ap10te", "-26.56505"},
          {"ap10xi", "4"},
          {"ap10yi", "2"}}},
    };
    // An x-intercept of 0 divides the formula for a, so a, the slope and theta stay empty while b
    // = -1 and c = 2 are still written.
    for (const auto& c : cases) check(c, line_equation_panel);
}

// Slope 2 through A = (1,3) gives c = 3 − 2 × 1 = 1, with the same coefficients and intercepts
// whether the point is typed as A or as B. Theta 45 gives m = 1, then c = 1 − 1 × 0 = 1 and
// x-intercept -1.
TEST_F(LineEquationTest, SlopeAngleAndPoint) {
    const Case cases[] = {
        {"m = 2, A = (1,3)",
         {{"ap10m", "2"}, {"ap10x1", "1"}, {"ap10y1", "3"}},
         "ap10m",
         {{"ap10m", "2"},
          {"ap10x1", "1"},
          {"ap10y1", "3"},
          {"ap10a", "2"},
          {"ap10b", "-1"},
          {"ap10c", "1"},
          {"ap10te", "63.43495"},
          {"ap10xi", "-0.5"},
          {"ap10yi", "1"}}},
        {"m = 2, B = (1,3)",
         {{"ap10m", "2"}, {"ap10x2", "1"}, {"ap10y2", "3"}},
         "ap10m",
         {{"ap10m", "2"},
          {"ap10x2", "1"},
          {"ap10y2", "3"},
          {"ap10a", "2"},
          {"ap10b", "-1"},
          {"ap10c", "1"},
          {"ap10te", "63.43495"},
          {"ap10xi", "-0.5"},
          {"ap10yi", "1"}}},
        {"theta = 45, A = (0,1)",
         {{"ap10te", "45"}, {"ap10x1", "0"}, {"ap10y1", "1"}},
         "ap10te",
         {{"ap10m", "1"},
          {"ap10x1", "0"},
          {"ap10y1", "1"},
          {"ap10a", "1"},
          {"ap10b", "-1"},
          {"ap10c", "1"},
          {"ap10te", "45"},
          {"ap10xi", "-1"},
          {"ap10yi", "1"}}},
        // Blanks pass the guard but not the parse: c and the intercepts fail.
        {"y1 blank",
         {{"ap10m", "2"}, {"ap10x1", "1"}, {"ap10y1", "   "}},
         "ap10m",
         {{"ap10m", "2"},
          {"ap10x1", "1"},
          {"ap10y1", "   "},
          {"ap10a", "2"},
          {"ap10b", "-1"},
          {"ap10te", "63.43495"}}},
        // The slope goes through the angle and back.
        {"m = 2", {{"ap10m", "2"}}, "ap10m", {{"ap10m", "2"}, {"ap10te", "63.43495"}}},
        {"m = 7", {{"ap10m", "7"}}, "ap10m", {{"ap10m", "7.000002"}, {"ap10te", "81.8699"}}},
        {"m = 100", {{"ap10m", "100"}}, "ap10m", {{"ap10m", "99.99977"}, {"ap10te", "89.42706"}}},
        {"theta = 45", {{"ap10te", "45"}}, "ap10te", {{"ap10m", "1"}, {"ap10te", "45"}}},
        {"theta = 30", {{"ap10te", "30"}}, "ap10te", {{"ap10m", "0.5773503"}, {"ap10te", "30"}}},
        {"theta = 90", {{"ap10te", "90"}}, "ap10te", {{"ap10m", "6.189863E+14"}, {"ap10te", "90"}}},
        {"A alone",
         {{"ap10x1", "1"}, {"ap10y1", "2"}},
         "ap10x1",
         {{"ap10x1", "1"}, {"ap10y1", "2"}}},
        {"slope not a number", {{"ap10m", "x"}}, "ap10m", {{"ap10m", "x"}}},
    };
    // A lone slope goes to the angle and back through a value cut to 7 digits. Slope 7 gives theta
    // 81.8699, whose tangent is 7.000002, so the typed slope is rewritten. Theta 90 gives a large
    // finite slope rather than an empty field.
    for (const auto& c : cases) check(c, line_equation_panel);
}

// Results typed over the first solve do not stick. The four points are still filled and take over
// again at the next Enter.
TEST_F(LineEquationTest, PointsOverrideTypedResultsOnTheNextEnter) {
    set({{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
    enter("ap10x1");
    set({{"ap10m", "5"}, {"ap10c", "7"}, {"ap10te", "10"}});
    enter("ap10m");
    // The typed slope 5 is back to 2, the slope of the two points.
    EXPECT_EQ(text("ap10m"), "2");
    // The typed c of 7 is back to 1 from the points.
    EXPECT_EQ(text("ap10c"), "1");
    // The typed theta of 10 is back to 63.43495 from the points.
    EXPECT_EQ(text("ap10te"), "63.43495");
}

TEST_F(LineEquationTest, EnterInTheLockedDistanceRunsTheChain) {
    // field_index gives a negative value when no field has that name. The ASSERT stops the test
    // before that value is cast to an index.
    const int d = line_equation_panel.field_index("ap10d");
    ASSERT_GE(d, 0);
    // The distance field is locked, yet it still takes Enter.
    EXPECT_TRUE(line_equation_panel.fields[static_cast<std::size_t>(d)].locked);

    set({{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
    // Enter in the locked field runs the whole chain: both the distance and a coefficient are
    // written.
    enter("ap10d");
    EXPECT_EQ(text("ap10d"), "4.472136");
    EXPECT_EQ(text("ap10c"), "1");
}

// The key codes run through the same list as the circle test, with '1' as the digit.
TEST_F(LineEquationTest, OtherKeysComputeNothing) {
    set({{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
    // 'a', a digit, space, backspace, line feed, escape.
    for (const int key : {97, 49, 32, 8, 10, 27}) press("ap10y2", key);
    // Only the four typed points may hold text, so any key that ran a block, or changed a text,
    // fails here.
    expect_panel(line_equation_panel,
                 {{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
}

// Each step shows the formula, the values put in, and either the result or a "not written" reason.
// A failed step leaves its field empty, and every later step that reads that field fails with "is
// empty". With intercepts only, b is the constant -1, and the distance is listed as still empty
// because it needs all four coordinates.
TEST_F(LineEquationTest, WorkingShowsEachStep) {
    const WorkingCase cases[] = {
        {"intercepts: the coefficients as m x - y + c = 0",
         {{"ap10xi", "4"}, {"ap10yi", "2"}},
         "ap10xi",
         {
             "a = y-intercept ÷ x-intercept × -1",
             "    = 2 ÷ 4 × (-1)",
             "    = -0.5",
             "b = -1",
             "c = y-intercept",
             "    = 2",
             "m(Slope) = a ÷ b × -1",
             "    = -0.5 ÷ (-1) × (-1)",
             "    = -0.5",
             "theta = atan(m(Slope)) × 180 ÷ π",
             "    = atan(-0.5) × 180 ÷ 3.14159265358979",
             "    = -26.56505",
             "Still empty:",
             "    distance AB: enter x1, x2, y1 and y2",
         }},
        // The slope fails, and every later step that reads it finds it empty.
        {"vertical line through two points",
         {{"ap10x1", "1"}, {"ap10y1", "2"}, {"ap10x2", "1"}, {"ap10y2", "5"}},
         "ap10x1",
         {
             "m(Slope) = (y2 − y1) ÷ (x2 − x1)",
             "    = (5 − 2) ÷ (1 − 1)",
             "    not written: division by zero: (x2 − x1) is 0",
             "a = m(Slope)",
             "    = \"\"",
             "    not written: m(Slope) is empty",
             "b = -1",
             "c = y1 − m(Slope) × x1",
             "    = 2 − \"\" × 1",
             "    not written: m(Slope) is empty",
             "distance AB = ((x1 − x2) ^ 2 + (y1 − y2) ^ 2) ^ 0.5",
             "    = ((1 − 1) ^ 2 + (2 − 5) ^ 2) ^ 0.5",
             "    = 3",
             "x-intercept = c ÷ a × -1",
             "    = \"\" ÷ \"\" × (-1)",
             "    not written: c is empty",
             "y-intercept = c ÷ b × -1",
             "    = \"\" ÷ (-1) × (-1)",
             "    not written: c is empty",
             "theta = atan(m(Slope)) × 180 ÷ π",
             "    = atan(\"\") × 180 ÷ 3.14159265358979",
             "    not written: m(Slope) is empty",
             "Still empty:",
             "    a, c: enter x-intercept and y-intercept, or m(Slope)",
             "    m(Slope): enter theta, or a and c, or x-intercept and y-intercept",
             "    theta: enter m(Slope), or a and c, or x-intercept and y-intercept",
             "    x-intercept, y-intercept: enter a and c, or m(Slope)",
         }},
        {"a slope that is not a number",
         {{"ap10m", "abc"}},
         "ap10m",
         {
             "Nothing was written: every formula that had its values failed (see below).",
             "theta = atan(m(Slope)) × 180 ÷ π",
             "    = atan(\"abc\") × 180 ÷ 3.14159265358979",
             "    not written: m(Slope) holds \"abc\", which is not a number",
             "Still empty:",
             "    a, b, c: enter x-intercept and y-intercept, or x1 and y1, or x2 and y2",
             "    distance AB: enter x1, x2, y1 and y2",
             "    theta: enter a, b and c, or x-intercept and y-intercept, or x1 and y1, or x2 "
             "and y2",
             "    x-intercept, y-intercept: enter a, b and c, or x1 and y1, or x2 and y2",
         }},
        {"one coordinate: every block still needs values",
         {{"ap10x1", "1"}},
         "ap10x1",
         {
             "Nothing was written: no formula had all the values it needs.",
             "Still empty:",
             "    a, b, c: enter x2, y1 and y2, or x-intercept and y-intercept, or m(Slope) and "
             "y1, or m(Slope), x2 and y2",
             "    distance AB: enter x2, y1 and y2",
             "    m(Slope): enter theta, or x2, y1 and y2, or a, b and c, or x-intercept and "
             "y-intercept",
             "    theta: enter m(Slope), or x2, y1 and y2, or a, b and c, or x-intercept and "
             "y-intercept",
             "    x-intercept, y-intercept: enter x2, y1 and y2, or a, b and c, or m(Slope) and "
             "y1, or m(Slope), x2 and y2",
         }},
    };
    // Each case lists the full working in order, including the summary line and the "Still empty"
    // hints.
    for (const auto& c : cases) check_working(c);
}

TEST_F(LineEquationTest, FieldsAreNamedForScreenReaders) {
    const char* const names[] = {"a",  "b",        "c",     "distance AB", "x1",         "y1", "x2",
                                 "y2", "m(Slope)", "theta", "x-intercept", "y-intercept"};
    // The twelve names follow the panel's field order, so a reordered field fails here before the
    // loop runs.
    ASSERT_EQ(line_equation_panel.fields.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(accessible_name(line_equation_panel, line_equation_panel.fields[i]), names[i]);
}

}  // namespace
