// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>
#include <vector>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

// These are the seven field names in Tab order: the sides a, b, c, the angles alpha, beta, gamma,
// then the locked area. Indices 0–5 are the six values a case may type, and index 6 is the area.
// The `exact` array below follows the same order.
constexpr const char* kAll[] = {"ap3a", "ap3b", "ap3c", "ap3x", "ap3y", "ap3z", "ap3ar"};

// This adds only a dump of every field's text, printed with a failure so it shows the whole panel
// rather than the one field that differed.
class TriangleTest : public PanelTest {
protected:
    // Every field of the panel, in Tab order, as "name=text" for readable failures.
    std::string all() const {
        std::string out;
        // Each field gives "name=text " with a trailing space, so an empty text shows as "name= ".
        for (const char* f : kAll) out += std::string(f) + "=" + text(f) + " ";
        return out;
    }
};

// Enter in ap3a on a panel holding only `typed`; fields not listed must keep
// what was typed (or stay empty).
const Case kExamples[] = {
    {"three sides, right angle",
     {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}},
     "ap3a",
     {{"ap3x", "36.8699"}, {"ap3y", "53.1301"}, {"ap3z", "90"}, {"ap3ar", "6"}}},
    {"three equal sides",
     {{"ap3a", "1"}, {"ap3b", "1"}, {"ap3c", "1"}},
     "ap3a",
     {{"ap3x", "60"}, {"ap3y", "60"}, {"ap3z", "60"}, {"ap3ar", "0.4330127"}}},
    {"three sides win over typed angles",
     {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}, {"ap3x", "10"}, {"ap3y", "20"}},
     "ap3a",
     {{"ap3x", "36.8699"}, {"ap3y", "53.1301"}, {"ap3z", "90"}, {"ap3ar", "6"}}},
    {"a, b, alpha",
     {{"ap3a", "5"}, {"ap3b", "4"}, {"ap3x", "90"}},
     "ap3a",
     {{"ap3y", "53.1301"}, {"ap3z", "36.8699"}, {"ap3c", "3"}, {"ap3ar", "6"}}},
    {"a, b, beta",
     {{"ap3a", "2"}, {"ap3b", "1"}, {"ap3y", "30"}},
     "ap3a",
     {{"ap3x", "90"}, {"ap3z", "60"}, {"ap3c", "1.732051"}, {"ap3ar", "0.8660255"}}},
    {"ambiguous a, b, alpha gives the acute beta",
     {{"ap3a", "1"}, {"ap3b", "1.5"}, {"ap3x", "30"}},
     "ap3a",
     {{"ap3y", "48.59038"}, {"ap3z", "101.4096"}, {"ap3c", "1.960476"}, {"ap3ar", "0.7351785"}}},
    {"a, b and both alpha and beta: the lower case overwrites beta",
     {{"ap3a", "5"}, {"ap3b", "4"}, {"ap3x", "90"}, {"ap3y", "10"}},
     "ap3a",
     {{"ap3y", "53.1301"}, {"ap3z", "36.8699"}, {"ap3c", "3"}, {"ap3ar", "6"}}},
    {"a, b, gamma",
     {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3z", "90"}},
     "ap3a",
     {{"ap3c", "5"}, {"ap3x", "36.8699"}, {"ap3y", "53.1301"}, {"ap3ar", "6"}}},
    {"alpha, beta, a: the area comes from the rounded sides",
     {{"ap3x", "30"}, {"ap3y", "60"}, {"ap3a", "1"}},
     "ap3a",
     {{"ap3b", "1.732051"}, {"ap3z", "90"}, {"ap3c", "2"}, {"ap3ar", "0.8660255"}}},
    {"alpha, beta", {{"ap3x", "50"}, {"ap3y", "60"}}, "ap3a", {{"ap3z", "70"}}},
    {"alpha, gamma", {{"ap3x", "50"}, {"ap3z", "70"}}, "ap3a", {{"ap3y", "60"}}},
    {"beta, gamma", {{"ap3y", "60"}, {"ap3z", "70"}}, "ap3a", {{"ap3x", "50"}}},
    {"three angles and no side: gamma recomputed",
     {{"ap3x", "50"}, {"ap3y", "60"}, {"ap3z", "10"}},
     "ap3a",
     {{"ap3z", "70"}}},
    {"two angles and a side of blanks: the side case runs, not the angle case",
     {{"ap3x", "50"}, {"ap3y", "60"}, {"ap3c", "  "}},
     "ap3a",
     {{"ap3z", "70"}, {"ap3ar", "0"}}},

    // Failures.
    {"sine ratio above 1: the angles and c stay empty, area 0",
     {{"ap3a", "1"}, {"ap3b", "5"}, {"ap3x", "60"}},
     "ap3a",
     {{"ap3ar", "0"}}},
    {"sine ratio exactly 1",
     {{"ap3a", "1"}, {"ap3b", "1"}, {"ap3x", "90"}},
     "ap3a",
     {{"ap3ar", "0"}}},
    {"failed sine ratio: the case still ends the solve, beta keeps its text",
     {{"ap3a", "1"}, {"ap3b", "5"}, {"ap3x", "60"}, {"ap3y", "30"}, {"ap3ar", "9"}},
     "ap3a",
     {{"ap3z", "90"}, {"ap3c", "1.154701"}}},
    {"sine ratio divided by a zero side stays 0, so beta is written 0",
     {{"ap3a", "0"}, {"ap3b", "1"}, {"ap3x", "30"}, {"ap3ar", "9"}},
     "ap3a",
     {{"ap3y", "0"}, {"ap3z", "150"}, {"ap3c", "0"}}},
    {"degenerate sides",
     {{"ap3a", "1"}, {"ap3b", "2"}, {"ap3c", "3"}},
     "ap3a",
     {{"ap3x", "0"}, {"ap3y", "0"}, {"ap3z", "0"}, {"ap3ar", "0"}}},
    {"a side that is not a number",
     {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "abc"}},
     "ap3a",
     {{"ap3x", "0"}, {"ap3y", "0"}, {"ap3z", "0"}, {"ap3ar", "0"}}},
    {"sides that form no triangle keep the area's text",
     {{"ap3a", "1"}, {"ap3b", "1"}, {"ap3c", "3"}, {"ap3ar", "7"}},
     "ap3a",
     {{"ap3x", "0"}, {"ap3y", "0"}, {"ap3z", "0"}}},
    {"two sides alone: no case", {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3ar", "7"}}, "ap3a", {}},
    {"a side and an angle: no case", {{"ap3a", "3"}, {"ap3x", "30"}}, "ap3a", {}},
};

// The sides 3, 4, 5 give the semi-perimeter s = 6 and the area √(6 × 3 × 2 × 1) = 6. The
// acute-beta case takes asin(1.5 × sin 30° ÷ 1) = 48.59038, then gamma = 180 − 30 − 48.59038 =
// 101.4096.
TEST_F(TriangleTest, ExamplesGiveTheirTexts) {
    for (const Case& ex : kExamples) check(ex, panels::triangle_panel);
}

// The first Enter solves from a, b and beta and leaves c as the 7-digit 1.732051. The second Enter
// finds three sides, and three sides win over the typed angles.
TEST_F(TriangleTest, SecondEnterSolvesAgainFromTheRoundedSides) {
    set({{"ap3a", "2"}, {"ap3b", "1"}, {"ap3y", "30"}});
    enter("ap3b");
    ASSERT_EQ(text("ap3c"), "1.732051");
    // This time the angles are computed from the rounded c, not from beta.
    enter("ap3b");
    // Alpha moves off 90 by the rounding of c, and gamma moves by the matching amount to 60.00001.
    EXPECT_EQ(text("ap3x"), "89.99999");
    EXPECT_EQ(text("ap3y"), "30");
    EXPECT_EQ(text("ap3z"), "60.00001");
    // The area 1 × 1.732051 ÷ 2 agrees at 7 digits, so it keeps its text.
    EXPECT_EQ(text("ap3ar"), "0.8660255");
    EXPECT_EQ(text("ap3c"), "1.732051");
}

TEST_F(TriangleTest, EnterInAnyFieldSolvesTheLockedAreaIncluded) {
    for (const char* field : kAll) {
        SCOPED_TRACE(field);
        // Each field starts from the three typed sides alone, not from the texts the previous
        // iteration wrote.
        ws.reset();
        set({{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}});
        // This includes Enter in ap3ar, the locked area, which must solve like any other field.
        enter(field);
        EXPECT_EQ(text("ap3z"), "90");
        EXPECT_EQ(text("ap3ar"), "6");
    }
}

TEST_F(TriangleTest, OtherKeysChangeNothing) {
    set({{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}, {"ap3ar", "1"}});
    // The snapshot covers the whole panel, so both computed and edited texts are compared.
    const auto before = snapshot(panels::triangle_panel);
    // The keys '5', 'a', backspace, line feed and escape are pressed in the locked area.
    for (int key : {int{'5'}, int{'a'}, 8, 10, 27}) press("ap3ar", key);
    // A digit in an editable field must not change any text either.
    press("ap3a", '1');
    EXPECT_EQ(snapshot(panels::triangle_panel), before);
}

// The triangle 5, 6, 7, solved from every choice of three given values: a
// case that reads the wrong fields gives a different triangle. Its angles are
// acute, so the arcsine cases find them too.
struct Given {
    // This number appears in SCOPED_TRACE, so a failure names the case that read the wrong fields.
    int no;
    // These are the three fields typed from `exact`, never the area.
    std::vector<const char*> fields;
};

// The nineteen cases are every choice of three from the six sides and angles that includes a side.
// The three angles alone are left out, since they fix no size.
TEST_F(TriangleTest, EveryCaseSolvesTheSameTriangle) {
    // acos(-1) gives π without relying on a library constant.
    const double pi = std::acos(-1.0);
    const double a = 5, b = 6, c = 7;
    // The law of cosines gives cos alpha = (36 + 49 − 25) ÷ 84, so alpha is about 44.42°. The same
    // law gives beta about 57.12°, leaving gamma about 78.46°.
    const double alpha = std::acos((b * b + c * c - a * a) / (2 * b * c)) * 180 / pi;
    const double beta = std::acos((a * a + c * c - b * b) / (2 * a * c)) * 180 / pi;
    // Heron's formula with s = 9 gives the area √(9 × 4 × 3 × 2) = √216.
    const double exact[] = {a, b, c, alpha, beta, 180 - alpha - beta, std::sqrt(216.0)};
    const std::vector<Given> cases = {
        {1, {"ap3a", "ap3b", "ap3c"}},  {2, {"ap3a", "ap3b", "ap3x"}},
        {3, {"ap3a", "ap3b", "ap3y"}},  {4, {"ap3a", "ap3b", "ap3z"}},
        {5, {"ap3a", "ap3c", "ap3x"}},  {6, {"ap3a", "ap3c", "ap3y"}},
        {7, {"ap3a", "ap3c", "ap3z"}},  {8, {"ap3b", "ap3c", "ap3x"}},
        {9, {"ap3b", "ap3c", "ap3y"}},  {10, {"ap3b", "ap3c", "ap3z"}},
        {11, {"ap3x", "ap3y", "ap3a"}}, {12, {"ap3x", "ap3y", "ap3b"}},
        {13, {"ap3x", "ap3y", "ap3c"}}, {14, {"ap3x", "ap3z", "ap3a"}},
        {15, {"ap3x", "ap3z", "ap3b"}}, {16, {"ap3x", "ap3z", "ap3c"}},
        {17, {"ap3y", "ap3z", "ap3a"}}, {18, {"ap3y", "ap3z", "ap3b"}},
        {19, {"ap3y", "ap3z", "ap3c"}},
    };
    for (const Given& g : cases) {
        SCOPED_TRACE("case " + std::to_string(g.no));
        ws.reset();
        for (const char* f : g.fields) {
            // Only the first six names can match, so the area is never typed. std::to_string
            // writes six decimals, which is more than the panel keeps.
            for (int i = 0; i < 6; ++i)
                if (std::string(kAll[i]) == f) set(f, std::to_string(exact[i]));
        }
        // Enter is pressed in the locked area field, so the solve is started from a field nobody
        // types into.
        enter("ap3ar");
        for (int i = 0; i < 7; ++i) {
            const std::string got = text(kAll[i]);
            // This is checked before std::stod, which throws on an empty string. ASSERT ends the
            // case with the panel dump instead.
            ASSERT_FALSE(got.empty()) << kAll[i] << " in " << all();
            // The tolerance is relative: 2e-5 of each value allows 1e-4 on a = 5 and covers the
            // 7-digit rounding carried through each case.
            EXPECT_NEAR(std::stod(got), exact[i], exact[i] * 2e-5) << kAll[i] << " in " << all();
        }
    }
}

// With sides 3, 4, 5 the semi-perimeter is 6, and tan(alpha/2) = √(1 × 2 ÷ 6 ÷ 3) = 1/3, so alpha
// = 360 ÷ π × atan(1/3) = 36.8699. With a = 0 the sine ratio counts as 0, so beta = 0, gamma = 150
// and c = 0. The area's product is then -0.0625, and its root is not written.
TEST_F(TriangleTest, WorkingShowsEachStep) {
    const WorkingCase cases[] = {
        {"three sides: semi-perimeter and half-angle tangents",
         {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}},
         "ap3a",
         {
             "s = 0.5 × (a + b + c)",
             "    = 0.5 × (3 + 4 + 5)",
             "    = 6",
             "tan(alpha/2) = ((s − c) × (s − b) ÷ s ÷ (s − a)) ^ 0.5",
             "    = ((6 − 5) × (6 − 4) ÷ 6 ÷ (6 − 3)) ^ 0.5",
             "    = 0.333333333333333",
             "tan(beta/2) = ((s − c) × (s − a) ÷ s ÷ (s − b)) ^ 0.5",
             "    = ((6 − 5) × (6 − 3) ÷ 6 ÷ (6 − 4)) ^ 0.5",
             "    = 0.5",
             "tan(gamma/2) = ((s − b) × (s − a) ÷ s ÷ (s − c)) ^ 0.5",
             "    = ((6 − 4) × (6 − 3) ÷ 6 ÷ (6 − 5)) ^ 0.5",
             "    = 1",
             "alpha = 360 ÷ π × atan(tan(alpha/2))",
             "    = 360 ÷ 3.14159265358979 × atan(0.333333333333333)",
             "    = 36.8699",
             "beta = 360 ÷ π × atan(tan(beta/2))",
             "    = 360 ÷ 3.14159265358979 × atan(0.5)",
             "    = 53.1301",
             "gamma = 360 ÷ π × atan(tan(gamma/2))",
             "    = 360 ÷ 3.14159265358979 × atan(1)",
             "    = 90",
             "Area = ((s − c) × ((s − b) × ((s − a) × s))) ^ 0.5",
             "    = ((6 − 5) × ((6 − 4) × ((6 − 3) × 6))) ^ 0.5",
             "    = 6",
             "Numbers in the working are shown to 15 significant digits.",
         }},
        // The sine ratio cannot be formed and counts as 0; the area's root
        // then fails.
        {"a zero side divides the sine ratio",
         {{"ap3a", "0"}, {"ap3b", "1"}, {"ap3x", "30"}},
         "ap3a",
         {
             "sin(beta) = b × sin(alpha × π ÷ 180) ÷ a",
             "    = 1 × sin(30 × 3.14159265358979 ÷ 180) ÷ 0",
             "    not computed: division by zero: a is 0",
             "sin(beta) = 0",
             "beta = atan(sin(beta) ÷ √(−sin(beta) × sin(beta) + 1)) × 60 ÷ 1.0471975511966",
             "    = atan(0 ÷ √(−0 × 0 + 1)) × 60 ÷ 1.0471975511966",
             "    = 0",
             "gamma = 180 − (alpha + beta)",
             "    = 180 − (30 + 0)",
             "    = 150",
             "c = a × sin(gamma × π ÷ 180) ÷ sin(alpha × π ÷ 180)",
             "    = 0 × sin(150 × 3.14159265358979 ÷ 180) ÷ sin(30 × 3.14159265358979 ÷ 180)",
             "    = 0",
             "s = 0.5 × (a + b + c)",
             "    = 0.5 × (0 + 1 + 0)",
             "    = 0.5",
             "Area = ((s − c) × ((s − b) × ((s − a) × s))) ^ 0.5",
             "    = ((0.5 − 0) × ((0.5 − 1) × ((0.5 − 0) × 0.5))) ^ 0.5",
             "    not written: square root of a negative number: ((s − c) × ((s − b) × ((s − a) "
             "× s))) is -0.0625",
             "Still empty:",
             "    Area: press Enter again: the values it needs are there now",
         }},
        {"two sides alone: no case holds",
         {{"ap3a", "3"}, {"ap3b", "4"}},
         "ap3a",
         {
             "Nothing was written: no formula had all the values it needs.",
             "Still empty:",
             "    c: enter alpha, or beta, or gamma",
             "    alpha: enter c, or beta, or gamma",
             "    beta: enter c, or alpha, or gamma",
             "    gamma: enter c, or alpha, or beta",
             "    Area: enter c, or alpha, or beta, or gamma",
         }},
        {"two angles alone: the third angle, and any one side for the rest",
         {{"ap3x", "50"}, {"ap3y", "60"}},
         "ap3x",
         {
             "gamma = 180 − (alpha + beta)",
             "    = 180 − (50 + 60)",
             "    = 70",
             "Still empty:",
             "    a: enter b, or c",
             "    b: enter a, or c",
             "    c: enter a, or b",
             "    Area: enter a, or b, or c",
         }},
    };
    // Each case lists the whole working. The part below lists only the opening steps of its solve.
    for (const auto& c : cases) check_working(c);

    // A side that is not a number leaves the semi-perimeter, and its
    // difference with that side, at 0.
    check_working_part({"a side that is not a number",
                        {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "abc"}},
                        "ap3a",
                        {
                            "s = 0.5 × (a + b + c)",
                            "    = 0.5 × (3 + 4 + \"abc\")",
                            "    not computed: c holds \"abc\", which is not a number",
                            "s = 0",
                            "(s − c) = s − c",
                            "    = 0 − \"abc\"",
                            "    not computed: c holds \"abc\", which is not a number",
                            "(s − c) = 0",
                            "tan(alpha/2) = ((s − c) × (s − b) ÷ s ÷ (s − a)) ^ 0.5",
                            "    = (0 × (0 − 4) ÷ 0 ÷ (0 − 3)) ^ 0.5",
                            "    not computed: division by zero: s is 0",
                            "tan(alpha/2) = 0",
                        }});
}

TEST(TrianglePanel, FieldsAreNamedByTheirCaptions) {
    const panels::Panel& p = panels::triangle_panel;
    const char* names[] = {"a", "b", "c", "alpha", "beta", "gamma", "Area"};
    // ASSERT on seven fields guards the indexing into both `names` and kAll in the loop.
    ASSERT_EQ(p.fields.size(), 7u);
    for (std::size_t i = 0; i < p.fields.size(); ++i) {
        EXPECT_EQ(p.fields[i].name, kAll[i]);
        EXPECT_EQ(panels::accessible_name(p, p.fields[i]), names[i]);
        // Only the area field at index 6 is locked, and every side and angle can be typed.
        EXPECT_EQ(p.fields[i].locked, i == 6) << kAll[i];
    }
}

}  // namespace
}  // namespace zentory::testing
