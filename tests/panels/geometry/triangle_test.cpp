// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>
#include <vector>

#include "panels/geometry/geometry.h"
#include "panels/panel_fixture.h"

namespace zentory::testing {
namespace {

constexpr const char* kAll[] = {"ap3a", "ap3b", "ap3c", "ap3x", "ap3y", "ap3z", "ap3ar"};

class TriangleTest : public PanelTest {
protected:
    // Every field of the panel, in Tab order, as "name=text" for readable failures.
    std::string all() const {
        std::string out;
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

TEST_F(TriangleTest, ExamplesGiveTheirTexts) {
    for (const Case& ex : kExamples) check(ex, panels::triangle_panel);
}

TEST_F(TriangleTest, SecondEnterSolvesAgainFromTheRoundedSides) {
    set({{"ap3a", "2"}, {"ap3b", "1"}, {"ap3y", "30"}});
    enter("ap3b");
    ASSERT_EQ(text("ap3c"), "1.732051");
    enter("ap3b");
    EXPECT_EQ(text("ap3x"), "89.99999");
    EXPECT_EQ(text("ap3y"), "30");
    EXPECT_EQ(text("ap3z"), "60.00001");
    EXPECT_EQ(text("ap3ar"), "0.8660255");
    EXPECT_EQ(text("ap3c"), "1.732051");
}

TEST_F(TriangleTest, EnterInAnyFieldSolvesTheLockedAreaIncluded) {
    for (const char* field : kAll) {
        SCOPED_TRACE(field);
        ws.reset();
        set({{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}});
        enter(field);
        EXPECT_EQ(text("ap3z"), "90");
        EXPECT_EQ(text("ap3ar"), "6");
    }
}

TEST_F(TriangleTest, OtherKeysChangeNothing) {
    set({{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}, {"ap3ar", "1"}});
    const auto before = snapshot(panels::triangle_panel);
    for (int key : {int{'5'}, int{'a'}, 8, 10, 27}) press("ap3ar", key);
    press("ap3a", '1');
    EXPECT_EQ(snapshot(panels::triangle_panel), before);
}

// The triangle 5, 6, 7, solved from every choice of three given values: a
// case that reads the wrong fields gives a different triangle. Its angles are
// acute, so the arcsine cases find them too.
struct Given {
    int no;
    std::vector<const char*> fields;
};

TEST_F(TriangleTest, EveryCaseSolvesTheSameTriangle) {
    const double pi = std::acos(-1.0);
    const double a = 5, b = 6, c = 7;
    const double alpha = std::acos((b * b + c * c - a * a) / (2 * b * c)) * 180 / pi;
    const double beta = std::acos((a * a + c * c - b * b) / (2 * a * c)) * 180 / pi;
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
            for (int i = 0; i < 6; ++i)
                if (std::string(kAll[i]) == f) set(f, std::to_string(exact[i]));
        }
        enter("ap3ar");
        for (int i = 0; i < 7; ++i) {
            const std::string got = text(kAll[i]);
            ASSERT_FALSE(got.empty()) << kAll[i] << " in " << all();
            EXPECT_NEAR(std::stod(got), exact[i], exact[i] * 2e-5) << kAll[i] << " in " << all();
        }
    }
}

TEST(TrianglePanel, FieldsAreNamedByTheirCaptions) {
    const panels::Panel& p = panels::triangle_panel;
    const char* names[] = {"a", "b", "c", "alpha", "beta", "gamma", "Area"};
    ASSERT_EQ(p.fields.size(), 7u);
    for (std::size_t i = 0; i < p.fields.size(); ++i) {
        EXPECT_EQ(p.fields[i].name, kAll[i]);
        EXPECT_EQ(panels::accessible_name(p, p.fields[i]), names[i]);
        EXPECT_EQ(p.fields[i].locked, i == 6) << kAll[i];
    }
}

}  // namespace
}  // namespace zentory::testing
