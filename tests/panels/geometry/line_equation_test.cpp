// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/geometry/geometry.h"
#include "panels/panel_fixture.h"

namespace {

using zentory::panels::line_equation_panel;

using zentory::testing::Case;
using LineEquationTest = zentory::testing::PanelTest;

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
    for (const auto& c : cases) check(c, line_equation_panel);
}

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
    for (const auto& c : cases) check(c, line_equation_panel);
}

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
    for (const auto& c : cases) check(c, line_equation_panel);
}

TEST_F(LineEquationTest, PointsOverrideTypedResultsOnTheNextEnter) {
    set({{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
    enter("ap10x1");
    set({{"ap10m", "5"}, {"ap10c", "7"}, {"ap10te", "10"}});
    enter("ap10m");
    EXPECT_EQ(text("ap10m"), "2");
    EXPECT_EQ(text("ap10c"), "1");
    EXPECT_EQ(text("ap10te"), "63.43495");
}

TEST_F(LineEquationTest, EnterInTheLockedDistanceRunsTheChain) {
    const int d = line_equation_panel.field_index("ap10d");
    ASSERT_GE(d, 0);
    EXPECT_TRUE(line_equation_panel.fields[static_cast<std::size_t>(d)].locked);

    set({{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
    enter("ap10d");
    EXPECT_EQ(text("ap10d"), "4.472136");
    EXPECT_EQ(text("ap10c"), "1");
}

TEST_F(LineEquationTest, OtherKeysComputeNothing) {
    set({{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
    // 'a', a digit, space, backspace, line feed, escape.
    for (const int key : {97, 49, 32, 8, 10, 27}) press("ap10y2", key);
    expect_panel(line_equation_panel,
                 {{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}});
}

TEST_F(LineEquationTest, FieldsAreNamedForScreenReaders) {
    const char* const names[] = {"a",  "b",        "c",     "distance AB", "x1",         "y1", "x2",
                                 "y2", "m(Slope)", "theta", "x-intercept", "y-intercept"};
    ASSERT_EQ(line_equation_panel.fields.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(accessible_name(line_equation_panel, line_equation_panel.fields[i]), names[i]);
}

}  // namespace
