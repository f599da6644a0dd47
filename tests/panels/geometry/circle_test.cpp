// SPDX-License-Identifier: GPL-3.0-or-later
#include <initializer_list>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace {

using zentory::panels::circle_panel;
using zentory::panels::Panel;
using zentory::panels::Rect;

using zentory::testing::Case;
using zentory::testing::Texts;
using zentory::testing::WorkingCase;
using CircleTest = zentory::testing::PanelTest;

// The five texts in the order radius, diameter, circumference, area, volume.
Texts circle(std::initializer_list<const char*> texts) {
    // Every expectation in this file is built here, so the five texts must come in the order named
    // above, and a change to the Tab order of circle_panel changes what every case expects.
    return zentory::testing::in_tab_order(circle_panel, texts);
}

// Each case is a label, the values typed, the field where Enter is pressed, and the five expected
// texts. With radius 2 the texts are diameter 4, circumference 2 × π × 2 = 12.56637, area π × 2² =
// 12.56637 and volume 4 ÷ 3 × π × 2³ = 33.51032. Radius 1 comes back as 0.9999999 because the
// volume block takes the cube root of 3 ÷ 4 ÷ π × 4.188789, a volume already cut to 7 digits.
TEST_F(CircleTest, OneValueGivesTheOthers) {
    const Case cases[] = {
        // Every value passes through all later blocks and the 7-digit form.
        {"radius 1",
         {{"ap4r", "1"}},
         "ap4r",
         circle({"0.9999999", "2", "6.283185", "3.141592", "4.188789"})},
        {"radius 2",
         {{"ap4r", "2"}},
         "ap4r",
         circle({"2", "4", "12.56637", "12.56637", "33.51032"})},
        {"diameter 10",
         {{"ap4d", "10"}},
         "ap4d",
         circle({"5", "10", "31.41593", "78.53982", "523.5988"})},
        {"diameter 1",
         {{"ap4d", "1"}},
         "ap4d",
         circle({"0.5000001", "1", "3.141593", "0.7853985", "0.5235991"})},
        {"circumference 1",
         {{"ap4c", "1"}},
         "ap4c",
         circle({"0.1591549", "0.3183098", "0.9999997", "0.07957743", "0.01688685"})},
        {"area 1",
         {{"ap4a", "1"}},
         "ap4a",
         circle({"0.5641896", "1.128379", "3.544908", "1", "0.7522528"})},
        {"volume 1",
         {{"ap4v", "1"}},
         "ap4v",
         circle({"0.6203505", "1.240701", "3.897777", "1.208994", "1"})},
        // The area block makes every value positive.
        {"radius -1",
         {{"ap4r", "-1"}},
         "ap4r",
         circle({"0.9999999", "2", "6.283185", "3.141592", "4.188789"})},
        {"radius 0", {{"ap4r", "0"}}, "ap4r", circle({"0", "0", "0", "0", "0"})},
    };
    // Radius -1 ends with the same five texts as radius 1. Radius 0 writes 0 into every field
    // rather than leaving any of them empty.
    for (const auto& c : cases) check(c, circle_panel);
}

// A failed block writes nothing, so a typed value that cannot be used stays exactly as typed
// ("-1", "1.2.3") and every other field stays empty. With circumference 1E+38 the radius and
// diameter are written. The area, π × (1.59E+37)², is beyond single precision, so it stays empty
// along with the volume.
TEST_F(CircleTest, FailedStepsKeepTheirFields) {
    const Case cases[] = {
        // No cube root of a negative volume, no square root of a negative area.
        {"volume -1", {{"ap4v", "-1"}}, "ap4v", circle({"", "", "", "", "-1"})},
        {"area -1", {{"ap4a", "-1"}}, "ap4a", circle({"", "", "", "-1", ""})},
        // The failed area block leaves the volume block to decide.
        {"area -1, volume 1",
         {{"ap4a", "-1"}, {"ap4v", "1"}},
         "ap4a",
         circle({"0.6203505", "1.240701", "3.897777", "1.208994", "1"})},
        // A radius that is not a number fails its own block only.
        {"radius not a number, area 1",
         {{"ap4r", "abc"}, {"ap4a", "1"}},
         "ap4r",
         circle({"0.5641896", "1.128379", "3.544908", "1", "0.7522528"})},
        {"diameter not a number", {{"ap4d", "1.2.3"}}, "ap4d", circle({"", "1.2.3", "", "", ""})},
        {"all empty", {{"ap4c", ""}}, "ap4c", circle({"", "", "", "", ""})},
        // Beyond single precision the volume fails, so the volume block rewrites
        // nothing and the values of the block that ran stand.
        {"diameter 2E+38", {{"ap4d", "2E+38"}}, "ap4d", circle({"1E+38", "2E+38", "", "", ""})},
        {"circumference 1E+38",
         {{"ap4c", "1E+38"}},
         "ap4c",
         circle({"1.591549E+37", "3.183099E+37", "1E+38", "", ""})},
        {"area 1E+38",
         {{"ap4a", "1E+38"}},
         "ap4a",
         circle({"5.641896E+18", "1.128379E+19", "3.544908E+19", "1E+38", ""})},
    };
    // Each case starts from only its own typed values, so a failure in one case cannot leave texts
    // behind for the next.
    for (const auto& c : cases) check(c, circle_panel);
}

// Both fields hold a number at the second Enter, and the radius block runs before the diameter is
// considered.
TEST_F(CircleTest, TheRadiusBlockWinsOverALaterField) {
    set("ap4r", "2");
    enter("ap4r");
    set("ap4d", "10");
    // The typed diameter 10 is replaced by 4 from radius 2, instead of giving radius 5 as the
    // "diameter 10" case does on its own.
    enter("ap4d");
    // The texts are identical to the "radius 2" case, so the typed diameter had no effect.
    expect(circle({"2", "4", "12.56637", "12.56637", "33.51032"}));
}

// None of the listed keys solves the panel, including line feed, so only an Enter press fills the
// other four fields.
TEST_F(CircleTest, OnlyEnterComputes) {
    set("ap4r", "2");
    // 'a', a digit, space, backspace, line feed, escape.
    for (const int key : {97, 53, 32, 8, 10, 27}) press("ap4r", key);
    // The typed radius is unchanged and the other four fields are still empty after all six keys.
    expect(circle({"2", "", "", "", ""}));
    // Enter is pressed in the empty volume field, yet the texts are those of radius 2, because the
    // solve reads whatever fields are filled, not the field that had focus.
    enter("ap4v");
    expect(circle({"2", "4", "12.56637", "12.56637", "33.51032"}));
}

// The working lists each step of the block that ran, in its order: radius, circumference, area,
// diameter for the volume block. In "1,5" the comma is dropped, so the volume is 15 and the radius
// is (3 ÷ 4 ÷ π × 15)^(1/3) = 1.529916. The working shows π to 15 significant digits, while
// results are cut to 7.
TEST_F(CircleTest, WorkingShowsEachStep) {
    const WorkingCase cases[] = {
        {"volume 1,5 read as 15: the volume block",
         {{"ap4v", "1,5"}},
         "ap4v",
         {
             "Volume(Sphere): \"1,5\" is read as 15",
             "Radius = (3 ÷ 4 ÷ π × Volume(Sphere)) ^ (1 ÷ 3)",
             "    = (3 ÷ 4 ÷ 3.14159265358979 × 15) ^ (1 ÷ 3)",
             "    = 1.529916",
             "Circumference = 2 × π × Radius",
             "    = 2 × 3.14159265358979 × 1.529916",
             "    = 9.612745",
             "Area = π × Radius ^ 2",
             "    = 3.14159265358979 × 1.529916 ^ 2",
             "    = 7.353347",
             "Diameter = 2 × Radius",
             "    = 2 × 1.529916",
             "    = 3.059832",
         }},
        {"negative volume: no cube root, so nothing is written",
         {{"ap4v", "-1"}},
         "ap4v",
         {
             "Nothing was written: every formula that had its values failed (see below).",
             "Radius = (3 ÷ 4 ÷ π × Volume(Sphere)) ^ (1 ÷ 3)",
             "    = (3 ÷ 4 ÷ 3.14159265358979 × (-1)) ^ (1 ÷ 3)",
             "    not written: power 0.333333333333333 of a negative number: (3 ÷ 4 ÷ π × "
             "Volume(Sphere)) is -0.238732414637843",
             "Circumference = 2 × π × Radius",
             "    = 2 × 3.14159265358979 × \"\"",
             "    not written: Radius is empty",
             "Area = π × Radius ^ 2",
             "    = 3.14159265358979 × \"\" ^ 2",
             "    not written: Radius is empty",
             "Diameter = 2 × Radius",
             "    = 2 × \"\"",
             "    not written: Radius is empty",
             "Still empty:",
             "    Radius: enter Diameter, or Circumference, or Area",
             "    Diameter: enter Radius, or Circumference, or Area",
             "    Circumference: enter Radius, or Diameter, or Area",
             "    Area: enter Radius, or Diameter, or Circumference",
             "Numbers in the working are shown to 15 significant digits.",
         }},
    };
    // When nothing is written, the working still shows every failed formula. It then lists, for
    // each field still empty, which fields would supply it.
    for (const auto& c : cases) check_working(c);

    // The radius block, the first of the five that run: 2 × π and 4 ÷ 3 are
    // shown as the factors they are.
    check_working_part({"radius 2: the radius block",
                        {{"ap4r", "2"}},
                        "ap4r",
                        {
                            "Circumference = 2 × π × Radius",
                            "    = 2 × 3.14159265358979 × 2",
                            "    = 12.56637",
                            "Area = π × Radius ^ 2",
                            "    = 3.14159265358979 × 2 ^ 2",
                            "    = 12.56637",
                            "Diameter = 2 × Radius",
                            "    = 2 × 2",
                            "    = 4",
                            "Volume(Sphere) = 4 ÷ 3 × π × Radius ^ 3",
                            "    = 4 ÷ 3 × 3.14159265358979 × 2 ^ 3",
                            "    = 33.51032",
                        }});
}

TEST_F(CircleTest, FieldsAreNamedForScreenReaders) {
    const char* const names[] = {"Radius", "Diameter", "Circumference", "Area", "Volume(Sphere)"};
    // ASSERT stops the test if the counts differ, so the loop below never indexes past either
    // array.
    ASSERT_EQ(circle_panel.fields.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(accessible_name(circle_panel, circle_panel.fields[i]), names[i]);
}

// Every field, caption, line and shape of the three panels stays on its panel.
TEST(GeometryLayout, EverythingLiesInsideItsPanel) {
    using zentory::panels::analytic_panel;
    using zentory::panels::line_equation_panel;
    // One loop covers all three geometry panels. SCOPED_TRACE names the panel in any failure.
    for (const Panel* panel : {&line_equation_panel, &analytic_panel, &circle_panel}) {
        SCOPED_TRACE(panel->name);
        const auto inside = [panel](int x, int y) {
            // The edges count as inside, so a box ending exactly at the panel's width or height
            // passes.
            return x >= 0 && y >= 0 && x <= panel->width && y <= panel->height;
        };
        const auto box_inside = [&inside](const Rect& b) {
            // A box with zero or negative width or height fails, even if its corner lies on the
            // panel.
            return b.w > 0 && b.h > 0 && inside(b.x, b.y) && inside(b.x + b.w, b.y + b.h);
        };
        for (const auto& f : panel->fields) EXPECT_TRUE(box_inside(f.box)) << f.name;
        for (const auto& l : panel->labels) EXPECT_TRUE(box_inside(l.box)) << l.control;
        for (const auto& s : panel->shapes) EXPECT_TRUE(box_inside(s.box)) << s.control;
        // Checking both endpoints is enough for a straight segment: the panel is a rectangle, so a
        // segment between two points inside it stays inside.
        for (const auto& l : panel->lines)
            EXPECT_TRUE(inside(l.x1, l.y1) && inside(l.x2, l.y2)) << l.control;
    }
}

}  // namespace
