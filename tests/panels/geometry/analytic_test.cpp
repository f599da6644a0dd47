// SPDX-License-Identifier: GPL-3.0-or-later
#include <initializer_list>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace {

using zentory::panels::analytic_panel;

using zentory::testing::Case;
using zentory::testing::Texts;
using zentory::testing::WorkingCase;
using AnalyticTest = zentory::testing::PanelTest;

// The four texts in the order x, y, theta, r.
Texts point(std::initializer_list<const char*> texts) {
    // Maps the texts onto the panel's fields in Tab order, so expectations can be written
    // positionally.
    return zentory::testing::in_tab_order(analytic_panel, texts);
}

// Pairs that need no angle. The square roots drop the signs of x and y, which is why every sign
// combination below ends at 3, 4, 53.1301, 5. With a negative x the arccosine keeps that side:
// 126.8699 degrees, x −3.
TEST_F(AnalyticTest, PairsWithoutTheAngle) {
    const Case cases[] = {
        {"x, y", {{"ap5x", "3"}, {"ap5y", "4"}}, "ap5x", point({"3", "4", "53.1301", "5"})},
        {"r, y", {{"ap5r", "5"}, {"ap5y", "4"}}, "ap5r", point({"3", "4", "53.1301", "5"})},
        {"r, x", {{"ap5r", "5"}, {"ap5x", "3"}}, "ap5r", point({"3", "4", "53.1301", "5"})},
        // The roots give no sign: the point moves into the first quadrant.
        {"r, negative y",
         {{"ap5r", "5"}, {"ap5y", "-4"}},
         "ap5r",
         point({"3", "4", "53.1301", "5"})},
        {"negative x, y",
         {{"ap5x", "-3"}, {"ap5y", "4"}},
         "ap5x",
         point({"3", "4", "53.1301", "5"})},
        {"x, negative y",
         {{"ap5x", "3"}, {"ap5y", "-4"}},
         "ap5x",
         point({"3", "4", "53.1301", "5"})},
        {"both negative",
         {{"ap5x", "-3"}, {"ap5y", "-4"}},
         "ap5x",
         point({"3", "4", "53.1301", "5"})},
        // The arccosine keeps the side of x.
        {"r, negative x",
         {{"ap5r", "5"}, {"ap5x", "-3"}},
         "ap5r",
         point({"-3", "4", "126.8699", "5"})},
        // Rounding carries through all six blocks.
        {"x = y = 1",
         {{"ap5x", "1"}, {"ap5y", "1"}},
         "ap5x",
         point({"1.000001", "0.9999996", "44.99996", "1.414214"})},
        // No angle from y / 0; x comes back from r cos 90 degrees.
        {"x = 0", {{"ap5x", "0"}, {"ap5y", "1"}}, "ap5x", point({"1.615545E-15", "1", "90", "1"})},
    };
    // Each case starts from the fields it lists, presses Enter in its source field and compares
    // all four texts.
    for (const auto& c : cases) check(c, analytic_panel);
}

// Pairs that include theta. For x 1 and theta 135, r = 1 ÷ cos 135° = −1.414214 and y = 1 × tan
// 135° = −1, so r itself can come out negative.
TEST_F(AnalyticTest, PairsWithTheAngle) {
    const Case cases[] = {
        {"r, theta", {{"ap5r", "2"}, {"ap5te", "30"}}, "ap5r", point({"1.732051", "1", "30", "2"})},
        {"x, theta", {{"ap5x", "1"}, {"ap5te", "45"}}, "ap5x", point({"1", "1", "45", "1.414214"})},
        {"y, theta", {{"ap5y", "1"}, {"ap5te", "30"}}, "ap5y", point({"1.732051", "1", "30", "2"})},
        {"r, theta = 120",
         {{"ap5r", "2"}, {"ap5te", "120"}},
         "ap5r",
         point({"-1", "1.732051", "120", "2"})},
        {"x, theta = 135",
         {{"ap5x", "1"}, {"ap5te", "135"}},
         "ap5x",
         point({"1", "-1", "135", "-1.414214"})},
        // cos 90 degrees is tiny, not zero.
        {"x, theta = 90",
         {{"ap5x", "1"}, {"ap5te", "90"}},
         "ap5x",
         point({"0.9999999", "6.189863E+14", "90", "6.189863E+14"})},
    };
    for (const auto& c : cases) check(c, analytic_panel);
}

// A step that fails leaves its field as it was, and later blocks may still fill the others. With r
// 1 and y 2, the root of 1 − 4 fails, so x and theta stay empty.
TEST_F(AnalyticTest, FailedStepsKeepTheirFields) {
    const Case cases[] = {
        {"r smaller than y", {{"ap5r", "1"}, {"ap5y", "2"}}, "ap5r", point({"", "2", "", "1"})},
        {"theta = 0 with y", {{"ap5y", "1"}, {"ap5te", "0"}}, "ap5y", point({"", "1", "0", ""})},
        // Both angle steps divide by r.
        {"r = 0", {{"ap5r", "0"}, {"ap5y", "0"}}, "ap5r", point({"0", "0", "", "0"})},
        {"x not a number", {{"ap5x", "abc"}, {"ap5y", "4"}}, "ap5x", point({"abc", "4", "", ""})},
        // r is beyond the single-precision range; the angle is not.
        {"r too large",
         {{"ap5x", "3E+38"}, {"ap5y", "3E+38"}},
         "ap5x",
         point({"3E+38", "3E+38", "45", ""})},
        // x = r: the arccosine divides by zero, so the y its block found stands.
        {"x equal to r", {{"ap5r", "5"}, {"ap5x", "5"}}, "ap5r", point({"5", "0", "", "5"})},
        // r² beyond the double range fails the other coordinate, and no later
        // block rewrites the angle found from the sine or the cosine.
        {"r, y beyond the double range",
         {{"ap5r", "2E+200"}, {"ap5y", "1E+200"}},
         "ap5r",
         point({"", "1E+200", "30", "2E+200"})},
        {"r, x beyond the double range",
         {{"ap5r", "2E+200"}, {"ap5x", "1E+200"}},
         "ap5r",
         point({"1E+200", "", "60", "2E+200"})},
        {"x alone", {{"ap5x", "3"}}, "ap5x", point({"3", "", "", ""})},
        {"theta alone", {{"ap5te", "30"}}, "ap5te", point({"", "", "30", ""})},
    };
    // The texts given in each case stay unchanged, including the "abc" that stops every
    // computation in its row.
    for (const auto& c : cases) check(c, analytic_panel);
}

// On the first Enter only r and theta are known. On the second, x and y are filled as well, so
// blocks skipped before now run and rewrite theta and x from rounded values: 60.00001 and
// 0.9999997.
TEST_F(AnalyticTest, SecondEnterRunsEveryBlock) {
    set({{"ap5r", "2"}, {"ap5te", "120"}});
    enter("ap5te");
    expect(point({"-1", "1.732051", "120", "2"}));
    enter("ap5te");
    expect(point({"0.9999997", "1.732051", "60.00001", "2"}));
}

// Key codes 97, 53, 32, 8, 10 and 27 must leave r and theta empty; only the Enter that follows
// fills them.
TEST_F(AnalyticTest, OnlyEnterComputes) {
    set({{"ap5x", "3"}, {"ap5y", "4"}});
    // 'a', a digit, space, backspace, line feed, escape.
    for (const int key : {97, 53, 32, 8, 10, 27}) press("ap5r", key);
    expect(point({"3", "4", "", ""}));
    enter("ap5r");
    expect(point({"3", "4", "53.1301", "5"}));
}

// The working lists the statements in block order, and each block reads what an earlier one wrote.
// For example, r = x ÷ cos uses the 1.732051 just written for x.
TEST_F(AnalyticTest, WorkingShowsEachStep) {
    const WorkingCase cases[] = {
        {"r, theta: the three blocks with the angle",
         {{"ap5r", "2"}, {"ap5te", "30"}},
         "ap5r",
         {
             "x = r × cos(theta × π ÷ 180)",
             "    = 2 × cos(30 × 3.14159265358979 ÷ 180)",
             "    = 1.732051",
             "y = r × sin(theta × π ÷ 180)",
             "    = 2 × sin(30 × 3.14159265358979 ÷ 180)",
             "    = 1",
             "r = x ÷ cos(theta × π ÷ 180)",
             "    = 1.732051 ÷ cos(30 × 3.14159265358979 ÷ 180)",
             "    = 2",
             "y = x × tan(theta × π ÷ 180)",
             "    = 1.732051 × tan(30 × 3.14159265358979 ÷ 180)",
             "    = 1",
             "r = y ÷ sin(theta × π ÷ 180)",
             "    = 1 ÷ sin(30 × 3.14159265358979 ÷ 180)",
             "    = 2",
             "x = y ÷ tan(theta × π ÷ 180)",
             "    = 1 ÷ tan(30 × 3.14159265358979 ÷ 180)",
             "    = 1.732051",
         }},
        // The arccosine names x / r once; y, just written, lets block 1 run
        // on the next Enter.
        {"r equal to x: the arccosine divides by its zero root",
         {{"ap5r", "1"}, {"ap5x", "1"}},
         "ap5r",
         {
             "y = (r ^ 2 − x ^ 2) ^ 0.5",
             "    = (1 ^ 2 − 1 ^ 2) ^ 0.5",
             "    = 0",
             "cos(theta) = x ÷ r",
             "    = 1 ÷ 1",
             "    = 1",
             "theta = (atan(−cos(theta) ÷ √(−cos(theta) × cos(theta) + 1)) + 2 × atan(1)) × 60 ÷ "
             "1.0471975511966",
             "    = (atan(−1 ÷ √(−1 × 1 + 1)) + 2 × atan(1)) × 60 ÷ 1.0471975511966",
             "    not written: division by zero: √(−cos(theta) × cos(theta) + 1) is 0",
             "Still empty:",
             "    theta: press Enter again: the values it needs are there now",
         }},
        {"y, theta = 0: nothing written, both divisions by zero",
         {{"ap5y", "1"}, {"ap5te", "0"}},
         "ap5y",
         {
             "Nothing was written: every formula that had its values failed (see below).",
             "r = y ÷ sin(theta × π ÷ 180)",
             "    = 1 ÷ sin(0 × 3.14159265358979 ÷ 180)",
             "    not written: division by zero: sin(theta × π ÷ 180) is 0",
             "x = y ÷ tan(theta × π ÷ 180)",
             "    = 1 ÷ tan(0 × 3.14159265358979 ÷ 180)",
             "    not written: division by zero: tan(theta × π ÷ 180) is 0",
             "Still empty:",
             "    x: enter r",
             "    r: enter x",
         }},
        {"r beyond the single-precision range is never written",
         {{"ap5x", "3E+38"}, {"ap5y", "3E+38"}},
         "ap5x",
         {
             "r = (x ^ 2 + y ^ 2) ^ 0.5",
             "    = (3E+38 ^ 2 + 3E+38 ^ 2) ^ 0.5",
             "    not written: the result 4.24264068711929E+38 is too large to show in a field "
             "(the limit is about ±3.4E+38)",
             "theta = atan(y ÷ x) × 45 ÷ 0.785398163397448",
             "    = atan(3E+38 ÷ 3E+38) × 45 ÷ 0.785398163397448",
             "    = 45",
             "r = x ÷ cos(theta × π ÷ 180)",
             "    = 3E+38 ÷ cos(45 × 3.14159265358979 ÷ 180)",
             "    not written: the result 4.24264068711928E+38 is too large to show in a field "
             "(the limit is about ±3.4E+38)",
             "y = x × tan(theta × π ÷ 180)",
             "    = 3E+38 × tan(45 × 3.14159265358979 ÷ 180)",
             "    = 3E+38",
             "r = y ÷ sin(theta × π ÷ 180)",
             "    = 3E+38 ÷ sin(45 × 3.14159265358979 ÷ 180)",
             "    not written: the result 4.24264068711929E+38 is too large to show in a field "
             "(the limit is about ±3.4E+38)",
             "x = y ÷ tan(theta × π ÷ 180)",
             "    = 3E+38 ÷ tan(45 × 3.14159265358979 ÷ 180)",
             "    = 3E+38",
             "Still empty:",
             "    r: its formula failed (see above)",
             "Numbers in the working are shown to 15 significant digits.",
         }},
        {"one value: nothing to compute",
         {{"ap5x", "1"}},
         "ap5x",
         {
             "Nothing was written: no formula had all the values it needs.",
             "Still empty:",
             "    y: enter r, or theta",
             "    theta: enter y, or r",
             "    r: enter y, or theta",
         }},
    };
    // check_working compares every line, including the "Still empty" and "Nothing was written"
    // summaries.
    for (const auto& c : cases) check_working(c);
}

// Each field's accessible name must be its caption, in Tab order: x, y, theta, r.
TEST_F(AnalyticTest, FieldsAreNamedForScreenReaders) {
    const char* const names[] = {"x", "y", "theta", "r"};
    // An ASSERT, because the loop indexes fields by the positions of names.
    ASSERT_EQ(analytic_panel.fields.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(accessible_name(analytic_panel, analytic_panel.fields[i]), names[i]);
}

}  // namespace
