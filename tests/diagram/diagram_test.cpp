// SPDX-License-Identifier: GPL-3.0-or-later
// The diagrams against what they claim: drawn to scale from the fields after
// an Enter (seeded random problems per panel, checked on the scene), never
// misleading or broken for degenerate, extreme and stale values, and laid out
// by the rules of scene_checks.h.
#include "diagram/diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "eval/field_eval.h"
#include "panels/panel_fixture.h"
#include "panels/registry.h"
#include "scene_checks.h"

namespace zentory::testing {
namespace {

using diagram::Kind;
using diagram::Point;
using diagram::Scene;
using diagram::Shape;

// Degrees per radian, 180/π. Degrees are divided by it before std::sin, and radians from std::acos
// or a sweep are multiplied by it.
constexpr double kDegree = 57.29577951308232;

// Adds to PanelTest the steps these tests repeat: drawing a panel, solving a typed problem and
// drawing seeded random numbers. Google Test makes a fresh fixture for each test, so every test
// starts the engine at the same seed and draws the same problems on every run of one build.
class DiagramTest : public PanelTest {
protected:
    // The diagram of the panel that holds `field`, as its fields stand.
    diagram::Diagram draw(std::string_view field, const diagram::Options& options = {}) {
        // The diagram comes from the texts the panel holds now, not from those seen at the last
        // Enter. Anything typed after that Enter is what build sees, which the stale cases below
        // depend on.
        const auto ref = panels::find_field(field);
        EXPECT_TRUE(ref.has_value()) << field;
        return diagram::build(*ref->panel, *ws.texts(*ref->panel), fmt, options);
    }
    // Types the texts into an empty workspace and presses Enter.
    diagram::Diagram solve(const Texts& typed, std::string_view enter_in, int presses = 1) {
        // Without the reset, fields filled by an earlier loop iteration would still be in the
        // panel and could change what Enter solves.
        ws.reset();
        set(typed);
        for (int i = 0; i < presses; ++i) enter(enter_in);
        return draw(enter_in);
    }
    // The field's text parsed in fmt. A text that is no number gives NaN, and any EXPECT_NEAR or
    // EXPECT_EQ against NaN fails instead of passing unnoticed.
    double value(std::string_view field) const {
        return eval::parse_number(text(field), fmt).value_or(NAN);
    }
    // A value format7 cannot write becomes "?", which is then typed as it is and reaches the panel
    // as a text that is no number.
    std::string form(double v) const { return eval::format7(v, fmt).value_or("?"); }

    // The <random> distributions are left to each standard library, so the exact problems drawn
    // can differ between libraries. The checks therefore hold for any values drawn, not for fixed
    // ones.
    std::mt19937_64 random{20260521};
    // uniform draws from the half-open range [lo, hi), and integer from the closed range [lo, hi].
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
};

// Linear search by id that returns the first match. nullptr for an absent id lets tests check that
// a shape is not drawn.
const Shape* find(const Scene& s, std::string_view id) {
    for (const Shape& shape : s.shapes)
        if (shape.id == id) return &shape;
    return nullptr;
}

// The point where the lines through (p1, p2) and (q1, q2) meet.
Point meet(Point p1, Point p2, Point q1, Point q2) {
    // Solves p1 + t·d1 = q1 + s·d2 for t with cross products. Example: p1=(0,0), p2=(1,1),
    // q1=(0,2), q2=(2,0) give d1=(1,1), d2=(2,−2), t = (0·(−2) − 2·2)/(1·(−2) − 1·2) = 1, so the
    // meeting point is (1,1). Parallel lines make the denominator zero.
    const double d1x = p2.x - p1.x, d1y = p2.y - p1.y, d2x = q2.x - q1.x, d2y = q2.y - q1.y;
    const double t = ((q1.x - p1.x) * d2y - (q1.y - p1.y) * d2x) / (d1x * d2y - d1y * d2x);
    return {p1.x + t * d1x, p1.y + t * d1y};
}

// scene_problem gives an empty string for a scene that keeps the rules of scene_checks.h.
// Otherwise EXPECT_EQ prints the problem it names.
#define EXPECT_SOUND(scene) EXPECT_EQ(scene_problem(scene), "")

TEST_F(DiagramTest, TriangleSidesAreInRatioAndItsAnglesAreTheFields) {
    int drawn = 0;
    const int count = 300;
    for (int n = 0; n < count; ++n) {
        // Two angles, a size, and three of the six values typed.
        const double alpha = uniform(2, 150), beta = uniform(2, 176 - alpha);
        const double gamma = 180 - alpha - beta;
        // A power of ten from 10^−4 to 10^5 times [1, 10), so the problems run over about ten
        // orders of magnitude.
        const double size = std::pow(10.0, integer(-4, 5)) * uniform(1, 10);
        // By the law of sines each side is proportional to the sine of the angle it faces.
        // Example: alpha = 90 and size = 10 give a side of 10.
        const auto side = [&](double angle) { return size * std::sin(angle / kDegree); };
        Texts typed;
        // Three kinds of problem in turn: all three sides; two sides and gamma; alpha, beta and
        // the side facing gamma. In each, Enter must fill the other three fields.
        switch (n % 3) {
        case 0:
            typed = {{"ap3a", form(side(alpha))},
                     {"ap3b", form(side(beta))},
                     {"ap3c", form(side(gamma))}};
            break;
        case 1:
            typed = {
                {"ap3a", form(side(alpha))}, {"ap3b", form(side(beta))}, {"ap3z", form(gamma)}};
            break;
        default: typed = {{"ap3x", form(alpha)}, {"ap3y", form(beta)}, {"ap3c", form(side(gamma))}};
        }
        SCOPED_TRACE(::testing::PrintToString(typed));
        const auto d = solve(typed, "ap3a");
        // A refusal is allowed, but only with a reason, and the count at the end limits how many
        // problems may be refused.
        if (!d.scene) {
            EXPECT_FALSE(d.reason.empty());
            continue;
        }
        ++drawn;
        EXPECT_SOUND(*d.scene);
        const Shape* t = find(*d.scene, "triangle");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->points.size(), 3u);
        // Undo the stretch of a flat triangle, then compare lengths and angles.
        std::vector<Point> p;
        // The triangle is compared as it would be without the stretch. This assumes the stretch
        // scales y alone.
        for (const Point& q : t->points) p.push_back({q.x, q.y / d.scene->stretch});
        const double fields[3] = {value("ap3a"), value("ap3b"), value("ap3c")};
        const double angles[3] = {value("ap3x"), value("ap3y"), value("ap3z")};
        // The drawn perimeter over the fields' perimeter turns picture units into field units.
        // Example: fields 3, 4, 5 drawn with perimeter 120 give scale 10. The check then depends
        // only on shape.
        const double scale = (std::hypot(p[1].x - p[2].x, p[1].y - p[2].y) +
                              std::hypot(p[2].x - p[0].x, p[2].y - p[0].y) +
                              std::hypot(p[0].x - p[1].x, p[0].y - p[1].y)) /
                             (fields[0] + fields[1] + fields[2]);
        // At each vertex, u and w are the other two corners, so the side u–w is the one this
        // vertex faces.
        for (int v = 0; v < 3; ++v) {
            const Point& at = p[v];
            const Point& u = p[(v + 1) % 3];
            const Point& w = p[(v + 2) % 3];
            const double opposite = std::hypot(u.x - w.x, u.y - w.y) / scale;
            // The field side this vertex faces, and the angle it has.
            int side_index = 0;
            // The drawn vertex order is not taken to follow the field order, so the field side
            // closest to the drawn one is matched. The angle is then compared with the angle field
            // at the same index.
            for (int i = 1; i < 3; ++i)
                if (std::fabs(fields[i] - opposite) < std::fabs(fields[side_index] - opposite))
                    side_index = i;
            // Compared with the texts the fields show after Enter. So the drawing must be built
            // from those texts to within 1e-9 relative, not merely resemble the problem that was
            // drawn.
            EXPECT_NEAR(opposite, fields[side_index], 1e-9 * fields[side_index]);
            const double drawn_angle =
                std::acos(
                    ((u.x - at.x) * (w.x - at.x) + (u.y - at.y) * (w.y - at.y)) /
                    (std::hypot(u.x - at.x, u.y - at.y) * std::hypot(w.x - at.x, w.y - at.y))) *
                kDegree;
            EXPECT_NEAR(drawn_angle, angles[side_index], 0.01);
        }
    }
    // Integer arithmetic: 300·9/10 = 270, so at least 271 of the 300 problems must be drawn.
    EXPECT_GT(drawn, count * 9 / 10);
}

TEST_F(DiagramTest, ParabolaCrossesTheAxisAtTheRoots) {
    for (int n = 0; n < 300; ++n) {
        const double scale = std::pow(10.0, integer(-3, 3));
        // Roots are multiples of scale/4 in [−10·scale, 10·scale], and a is ±2^k with the sign
        // alternating by n. The coefficients are those of a(x − r1)(x − r2).
        const double r1 = integer(-40, 40) * scale / 4, r2 = integer(-40, 40) * scale / 4;
        const double a = (n % 2 == 0 ? 1 : -1) * std::pow(2.0, integer(-4, 4));
        // Every fifth problem lifted clear of the axis.
        const double lift = n % 5 == 0 ? a * (scale * 4 + (r1 - r2) * (r1 - r2)) : 0;
        const Texts typed = {
            {"ap1a", form(a)}, {"ap1b", form(-a * (r1 + r2))}, {"ap1c", form(a * r1 * r2 + lift)}};
        SCOPED_TRACE(::testing::PrintToString(typed));
        const auto d = solve(typed, "ap1a");
        ASSERT_TRUE(d.scene) << d.reason;
        EXPECT_SOUND(*d.scene);
        const Shape* curve = find(*d.scene, "parabola");
        ASSERT_NE(curve, nullptr);
        // A curve point exactly on the axis counts once. A sign change between neighbours is
        // placed by linear interpolation. Example: p = (0, 1), q = (1, −1) give x = 0 + 1·1/2 =
        // 0.5.
        std::vector<double> crossings;
        for (std::size_t i = 1; i < curve->points.size(); ++i) {
            const Point& p = curve->points[i - 1];
            const Point& q = curve->points[i];
            if (p.y == 0 && (crossings.empty() || crossings.back() != p.x))
                crossings.push_back(p.x);
            if ((p.y < 0 && q.y > 0) || (p.y > 0 && q.y < 0))
                crossings.push_back(p.x + (q.x - p.x) * p.y / (p.y - q.y));
        }
        // The curve's x range, taking its points as running left to right. All the tolerances
        // below are relative to it.
        const double span = curve->points.back().x - curve->points.front().x;
        // Rounding can turn one crossing into a few right beside each other.
        std::vector<double> apart;
        // Merging keeps a crossing only if it lies more than 1e-7·span beyond the last one kept,
        // which also relies on left-to-right order.
        for (double x : crossings)
            if (apart.empty() || x - apart.back() > 1e-7 * span) apart.push_back(x);
        crossings = apart;
        // With the lift, the curve must stay clear of the axis, no root1 mark may be drawn, and
        // the description must say so.
        if (lift != 0) {
            EXPECT_TRUE(crossings.empty());
            EXPECT_EQ(find(*d.scene, "root1"), nullptr);
            EXPECT_NE(d.scene->description.find("no real roots"), std::string::npos);
            continue;
        }
        const double x1 = value("ap1x1"), x2 = value("ap1x2");
        // Equal root fields mean a double root; r1 == r2 is drawn for about one problem in 81.
        if (x1 == x2) {
            // A double root: the curve touches the axis there and nowhere else.
            double highest = 0, at_root = NAN;
            for (const Point& p : curve->points) {
                highest = std::fmax(highest, std::fabs(p.y));
                if (p.x == x1) at_root = p.y;
            }
            EXPECT_LE(std::fabs(at_root), 1e-9 * highest);
            for (double x : crossings) EXPECT_NEAR(x, x1, 1e-6 * span);
            continue;
        }
        // Otherwise exactly two separate crossings, compared with the roots in sorted order, since
        // neither order is assumed.
        ASSERT_EQ(crossings.size(), 2u);
        EXPECT_NEAR(std::fmin(crossings[0], crossings[1]), std::fmin(x1, x2), 1e-6 * span);
        EXPECT_NEAR(std::fmax(crossings[0], crossings[1]), std::fmax(x1, x2), 1e-6 * span);
    }
}

TEST_F(DiagramTest, TheTwoLinesMeetAtTheSolution) {
    for (int n = 0; n < 300; ++n) {
        // Small integer coefficients. A zero determinant is skipped, so every problem kept has
        // exactly one solution and the drawn lines are not parallel.
        const int a1 = integer(-9, 9), b1 = integer(-9, 9), a2 = integer(-9, 9),
                  b2 = integer(-9, 9);
        if (a1 * b2 - b1 * a2 == 0) continue;
        // Right-hand sides are multiples of a power of ten from 10^−3 to 10^4, so the solution's
        // size varies widely.
        const double scale = std::pow(10.0, integer(-3, 4));
        const Texts typed = {{"ap2a1", std::to_string(a1)},
                             {"ap2b1", std::to_string(b1)},
                             {"ap2a", form(integer(-50, 50) * scale)},
                             {"ap2a2", std::to_string(a2)},
                             {"ap2b2", std::to_string(b2)},
                             {"ap2b", form(integer(-50, 50) * scale)}};
        SCOPED_TRACE(::testing::PrintToString(typed));
        const auto d = solve(typed, "ap2a1");
        ASSERT_TRUE(d.scene) << d.reason;
        EXPECT_SOUND(*d.scene);
        const Shape* l1 = find(*d.scene, "line1");
        const Shape* l2 = find(*d.scene, "line2");
        ASSERT_TRUE(l1 && l2);
        // Meeting point of the lines through the first two points of each shape, compared with the
        // solution fields filled by Enter.
        const Point at = meet(l1->points[0], l1->points[1], l2->points[0], l2->points[1]);
        // Adding scale keeps the tolerance above zero when the solution is at the origin.
        const double size = std::fabs(value("ap2x")) + std::fabs(value("ap2y")) + scale;
        EXPECT_NEAR(at.x, value("ap2x"), 1e-5 * size);
        EXPECT_NEAR(at.y, value("ap2y"), 1e-5 * size);
        // The first view's sx and sy must be equal.
        const auto& view = d.scene->views[0];
        EXPECT_DOUBLE_EQ(view.sx, view.sy);
    }
}

TEST_F(DiagramTest, TheShadedAreaIsTheDisplacement) {
    for (int n = 0; n < 300; ++n) {
        const double scale = std::pow(10.0, integer(-2, 3));
        // vi and a are multiples of scale/2 and scale/4, either sign. t runs over quarters from
        // 0.25 to 10, so it is never zero.
        const Texts typed = {{"q1vi", form(integer(-20, 20) * scale / 2)},
                             {"q1a", form(integer(-20, 20) * scale / 4)},
                             {"q1t", form(integer(1, 40) / 4.0)}};
        SCOPED_TRACE(::testing::PrintToString(typed));
        const auto d = solve(typed, "q1vi");
        ASSERT_TRUE(d.scene) << d.reason;
        EXPECT_SOUND(*d.scene);
        const Shape* area = find(*d.scene, "area");
        ASSERT_NE(area, nullptr);
        // Shoelace formula: the sum of cross products of neighbouring corners, the last joined to
        // the first, is twice the signed area. Example: the unit square (0,0), (1,0), (1,1), (0,1)
        // gives 0 + 1 + 1 + 0 = 2. Because the area is signed, the polygon's orientation must
        // carry the sign of q1d.
        double twice = 0;
        const auto& p = area->points;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Point& q = p[(i + 1) % p.size()];
            twice += p[i].x * q.y - q.x * p[i].y;
        }
        const double vi = value("q1vi"), vf = value("q1vf"), t = value("q1t");
        // The tolerance scales with (|vi| + |vf|)·t. The added 1e-12 keeps it above zero when both
        // speeds are 0.
        EXPECT_NEAR(twice / 2, value("q1d"), 1e-5 * (std::fabs(vi) + std::fabs(vf)) * t + 1e-12);
        const Shape* graph = find(*d.scene, "graph");
        ASSERT_NE(graph, nullptr);
        // The slope of the graph's first segment must be the acceleration field.
        EXPECT_NEAR(
            (graph->points[1].y - graph->points[0].y) / (graph->points[1].x - graph->points[0].x),
            value("q1a"), 1e-5 * (std::fabs(vi) + std::fabs(vf)) / t + 1e-12);
    }
}

TEST_F(DiagramTest, TheLineRunsThroughItsPointsAtItsAngle) {
    for (int n = 0; n < 200; ++n) {
        const Texts typed = {{"ap10x1", std::to_string(integer(-20, 20))},
                             {"ap10y1", std::to_string(integer(-20, 20))},
                             {"ap10x2", std::to_string(integer(-20, 20))},
                             {"ap10y2", std::to_string(integer(-20, 20))}};
        SCOPED_TRACE(::testing::PrintToString(typed));
        const auto d = solve(typed, "ap10x1");
        // A missing scene is accepted only when both x texts are the same.
        if (!d.scene) {
            // Only a vertical line or one point twice has no equation.
            EXPECT_EQ(text("ap10x1"), text("ap10x2")) << d.reason;
            continue;
        }
        EXPECT_SOUND(*d.scene);
        const Shape* line = find(*d.scene, "line");
        ASSERT_NE(line, nullptr);
        const Point a = line->points[0], b = line->points[1];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        for (const Point& p :
             {Point{value("ap10x1"), value("ap10y1")}, Point{value("ap10x2"), value("ap10y2")}})
            EXPECT_NEAR(((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length, 0,
                        1e-6 * length);
        // Only when an angle arc is drawn: its sweep in degrees must be ap10te.
        if (const Shape* arc = find(*d.scene, "angle-theta")) {
            EXPECT_NEAR(arc->sweep * kDegree, value("ap10te"), 1e-9);
            // The arc ends on the line's direction.
            const double direction = std::atan2(b.y - a.y, b.x - a.x);
            // sin(sweep − direction) is zero for a difference of 0 or 180 degrees, so the arc may
            // end on either direction of the line.
            EXPECT_NEAR(std::sin(arc->sweep - direction), 0, 1e-5);
        }
    }
}

TEST_F(DiagramTest, ThePointStandsAtItsCoordinatesAndAngle) {
    for (int n = 0; n < 200; ++n) {
        // r in [0.01, 1000) and theta in [−360, 360), so negative angles and angles past a full
        // turn are drawn too.
        const Texts typed = {{"ap5r", form(uniform(0.01, 1000))},
                             {"ap5te", form(uniform(-360, 360))}};
        SCOPED_TRACE(::testing::PrintToString(typed));
        const auto d = solve(typed, "ap5r");
        ASSERT_TRUE(d.scene) << d.reason;
        EXPECT_SOUND(*d.scene);
        const Shape* dot = find(*d.scene, "point");
        ASSERT_NE(dot, nullptr);
        // Exact equality: the dot must stand at the parsed texts of the coordinate fields, not at
        // values recomputed from r and theta.
        EXPECT_EQ(dot->points[0].x, value("ap5x"));
        EXPECT_EQ(dot->points[0].y, value("ap5y"));
        const Shape* arc = find(*d.scene, "angle-theta");
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->sweep * kDegree, value("ap5te"), 1e-9);
        const auto& view = d.scene->views[0];
        EXPECT_DOUBLE_EQ(view.sx, view.sy);
    }
}

TEST_F(DiagramTest, TheCircleIsRoundAndOfTheFieldsRadius) {
    for (const char* r : {"1", "2.5", "0.001", "12345", "3E+12"}) {
        const auto d = solve({{"ap4r", r}}, "ap4r");
        ASSERT_TRUE(d.scene) << d.reason;
        EXPECT_SOUND(*d.scene);
        const Shape* circle = find(*d.scene, "circle");
        ASSERT_NE(circle, nullptr);
        // Exact equality, from 0.001 up to 3E+12, so the radius drawn is the field's value
        // unrounded.
        EXPECT_EQ(circle->radius, value("ap4r"));
        EXPECT_DOUBLE_EQ(d.scene->views[0].sx, d.scene->views[0].sy);
    }
}

TEST_F(DiagramTest, TheBodysSpeedIsMarkedOnTheCurve) {
    for (const char* v : {"1", "30", "100000000", "299792457"}) {
        const auto d = solve({{"q2v", v}, {"q2tr", "1"}}, "q2v");
        ASSERT_TRUE(d.scene) << d.reason;
        EXPECT_SOUND(*d.scene);
        const Shape* speed = find(*d.scene, "speed");
        ASSERT_NE(speed, nullptr);
        // v over the speed of light in m/s. The mark must sit at (beta, 1/√(1 − beta²)). Example:
        // v = 299792457 leaves 1 − beta² ≈ 2/299792458, a y near 12243, hence the relative
        // tolerance on y.
        const double beta = value("q2v") / 299792458;
        EXPECT_NEAR(speed->points[0].x, beta, 1e-15);
        EXPECT_NEAR(speed->points[0].y, 1 / std::sqrt(1 - beta * beta), 1e-6 * speed->points[0].y);
        // The time bars are in the ratio of the fields.
        const Shape* moving = find(*d.scene, "time-with-motion");
        ASSERT_NE(moving, nullptr);
        // With q2tr typed as 1, the bar's end must be q2tm.
        EXPECT_NEAR(moving->points[1].x, value("q2tm") / value("q2tr"), 1e-6 * value("q2tm"));
    }
}

TEST_F(DiagramTest, EachAnsweredQuestionIsABarOfItsPercent) {
    const auto d = solve({{"ap7a", "15"}, {"ap7b", "80"}, {"ap7g", "30"}, {"ap7h", "20"}}, "ap7a");
    ASSERT_TRUE(d.scene) << d.reason;
    EXPECT_SOUND(*d.scene);
    // Bar ends are compared exactly. With ap7d and ap7e left empty, no part2 bar is drawn.
    EXPECT_EQ(find(*d.scene, "part1")->points[1].x, 15);
    EXPECT_EQ(find(*d.scene, "part3")->points[1].x, 150);
    EXPECT_EQ(find(*d.scene, "whole3")->points[1].x, 100);
    EXPECT_EQ(find(*d.scene, "part2"), nullptr);
}

// Whatever the fields hold, a scene keeps its rules and a refusal says why in
// one line: random texts of every kind on every panel with a diagram, at
// several picture sizes.
TEST_F(DiagramTest, AnyFieldsGiveASoundSceneOrOneLineWhy) {
    // Texts at the edges of parsing: empty and blank, letters, signed zero, values near the limits
    // of float and double, NaN and inf spellings, a comma and a control byte.
    const std::vector<std::string> odd = {"",      " ",        "abc",   "0",      "-0",
                                          "1E+38", "-3.4E+38", "1E-45", "1E+300", "1E-300",
                                          "NaN",   "inf",      "1,5",   "\x01"};
    // Default options and three explicit ones, taken in turn by n % 4.
    const std::vector<diagram::Options> sizes = {
        {}, {240, 180, 12}, {1200, 900, 20}, {300, 200, 40}};
    int drawn = 0, refused = 0;
    for (const panels::Panel* panel : panels::calculator_panels()) {
        if (!diagram::has_diagram(*panel)) continue;
        for (int n = 0; n < 150; ++n) {
            ws.reset();
            for (const auto& field : panel->fields) {
                // For each field: 2 in 10 an odd text, 5 in 10 a small integer, 3 in 10 a
                // formatted value from 1e-12 to 1e12 in size, either sign. The field is typed only
                // 3 times in 4.
                const int kind = integer(0, 9);
                std::string t;
                if (kind < 2)
                    t = odd[static_cast<std::size_t>(integer(0, static_cast<int>(odd.size()) - 1))];
                else if (kind < 7)
                    t = std::to_string(integer(-30, 30));
                else
                    t = form(uniform(-1, 1) * std::pow(10.0, integer(-12, 12)));
                if (integer(0, 3) > 0) set(field.name, t);
            }
            const std::string_view field = panel
                                               ->fields[static_cast<std::size_t>(integer(
                                                   0, static_cast<int>(panel->fields.size()) - 1))]
                                               .name;
            // Enter one to three times in a random field of the panel, so stale and partly filled
            // results are drawn as well.
            for (int press = integer(1, 3); press > 0; --press) enter(field);
            const auto& options = sizes[static_cast<std::size_t>(n) % sizes.size()];
            const auto d = draw(field, options);
            if (d.scene) {
                ++drawn;
                // A failure prints the panel and all its texts, since the random inputs are
                // otherwise not shown.
                EXPECT_EQ(scene_problem(*d.scene), "")
                    << panel->name << " " << ::testing::PrintToString(snapshot(*panel));
            } else {
                ++refused;
                EXPECT_FALSE(d.reason.empty());
                // A refusal must fit on one line.
                EXPECT_EQ(d.reason.find('\n'), std::string::npos) << d.reason;
            }
        }
    }
    // More than 50 of each outcome, so the random inputs reach both the drawing and the refusal
    // paths.
    EXPECT_GT(drawn, 50);
    EXPECT_GT(refused, 50);
}

// --- Degenerate, extreme and stale values.

struct Extreme {
    // Used as the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    // Typed into an empty workspace before the first Enter, which is pressed in enter_in.
    Texts typed;
    std::string enter_in;
    // Typed after the first Enter, then Enter again (a later problem on the
    // same panel); empty for one Enter.
    Texts then = {};
    // Drawn, and said in the description; or not drawn, and said in the reason.
    bool drawn = true;
    // A substring searched in the reason when no scene is drawn, otherwise in the description.
    std::string says = {};
    // Shape ids that must be drawn; lacks holds ids that must not be.
    std::vector<std::string> has = {};
    std::vector<std::string> lacks = {};
    // A substring the description must not hold, checked only when it is not empty.
    std::string never_says = {};
};
// Google Test prints a parameter through this, so a failure names the case instead of dumping
// bytes.
void PrintTo(const Extreme& e, std::ostream* os) { *os << e.name; }

class DiagramExtremes : public DiagramTest, public ::testing::WithParamInterface<Extreme> {};

TEST_P(DiagramExtremes, NeverMislead) {
    // Replays the case: typed, Enter, then optionally then and a second Enter in the same field.
    // The second problem inherits whatever the first Enter filled in.
    const Extreme& e = GetParam();
    ws.reset();
    set(e.typed);
    enter(e.enter_in);
    if (!e.then.empty()) {
        set(e.then);
        enter(e.enter_in);
    }
    const auto d = draw(e.enter_in);
    // ASSERT, so a case drawn or refused against expectation stops before the scene or reason is
    // searched.
    ASSERT_EQ(d.scene.has_value(), e.drawn) << d.reason;
    if (!d.scene) {
        EXPECT_NE(d.reason.find(e.says), std::string::npos) << d.reason;
        return;
    }
    EXPECT_SOUND(*d.scene);
    EXPECT_NE(d.scene->description.find(e.says), std::string::npos) << d.scene->description;
    for (const std::string& id : e.has) EXPECT_NE(find(*d.scene, id), nullptr) << id;
    for (const std::string& id : e.lacks) EXPECT_EQ(find(*d.scene, id), nullptr) << id;
    if (!e.never_says.empty()) {
        EXPECT_EQ(d.scene->description.find(e.never_says), std::string::npos)
            << d.scene->description;
    }
}

// Cases are aggregates in member order: name, typed, enter_in, then, drawn, says, has, lacks. The
// stale cases: in TriangleBrokenAfterASolvedOne, 3, 4, 5 is solved and then a = 10 is typed, and 4
// + 5 < 10 forms no triangle. ParabolaWithNoRealRootsAfterOneWithRoots solves x² − 3x + 2 (roots 1
// and 2), then c = 5 gives a discriminant of 9 − 20 = −11. The lambda names each instance after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Table, DiagramExtremes,
    ::testing::Values(
        Extreme{"TriangleOfThreeInLine",
                {{"ap3a", "1"}, {"ap3b", "2"}, {"ap3c", "3"}},
                "ap3a",
                {},
                false,
                "form no triangle"},
        Extreme{"TriangleWithNegativeSides",
                {{"ap3a", "-3"}, {"ap3b", "-4"}, {"ap3c", "-5"}},
                "ap3a",
                {},
                false,
                "a = -3"},
        Extreme{"TriangleOfSidesOneAndAMillion",
                {{"ap3a", "1"}, {"ap3b", "1000000"}, {"ap3c", "1000000"}},
                "ap3a",
                {},
                true,
                "100000 times as high",
                {"triangle"},
                {"angle-alpha"}},
        Extreme{"TriangleTooFlatEvenStretched",
                {{"ap3a", "1"}, {"ap3b", "1E+09"}, {"ap3c", "1E+09"}},
                "ap3a",
                {},
                false,
                "too flat"},
        Extreme{"TriangleWithARightAngle",
                {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}},
                "ap3a",
                {},
                true,
                "γ is a right angle",
                {"angle-gamma"}},
        Extreme{"TriangleBrokenAfterASolvedOne",
                {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}},
                "ap3a",
                {{"ap3a", "10"}},
                false,
                "form no triangle"},
        Extreme{"TriangleFromAnglesAlone",
                {{"ap3x", "50"}, {"ap3y", "60"}},
                "ap3x",
                {},
                false,
                "enter a side"},
        Extreme{"TriangleWithTheSineAboveOne",
                {{"ap3a", "1"}, {"ap3b", "5"}, {"ap3x", "60"}},
                "ap3a",
                {},
                false,
                "No triangle"},
        Extreme{"ParabolaWithNoRealRootsAfterOneWithRoots",
                {{"ap1a", "1"}, {"ap1b", "-3"}, {"ap1c", "2"}},
                "ap1a",
                {{"ap1c", "5"}},
                true,
                "no real roots",
                {"parabola", "vertex"},
                {"root1", "root2"}},
        Extreme{"ParabolaWithADoubleRoot",
                {{"ap1a", "1"}, {"ap1b", "2"}, {"ap1c", "1"}},
                "ap1a",
                {},
                true,
                "double root",
                {"root1"},
                {"root2"}},
        Extreme{"EquationWithoutASquare",
                {{"ap1a", "0"}, {"ap1b", "1"}, {"ap1c", "1"}},
                "ap1a",
                {},
                false,
                "not quadratic"},
        Extreme{"RootLostToCancellation",
                {{"ap1a", "1E-20"}, {"ap1b", "1"}, {"ap1c", "1"}},
                "ap1a",
                {},
                false,
                "not a root"},
        Extreme{"ParallelLines",
                {{"ap2a1", "1"},
                 {"ap2b1", "1"},
                 {"ap2a", "1"},
                 {"ap2a2", "2"},
                 {"ap2b2", "2"},
                 {"ap2b", "3"}},
                "ap2a1",
                {},
                true,
                "parallel",
                {"line1", "line2"},
                {"crossing"}},
        Extreme{"TheSameLineTwice",
                {{"ap2a1", "1"},
                 {"ap2b1", "1"},
                 {"ap2a", "1"},
                 {"ap2a2", "2"},
                 {"ap2b2", "2"},
                 {"ap2b", "2"}},
                "ap2a1",
                {},
                true,
                "the same line",
                {"line1", "line2"},
                {"crossing"}},
        Extreme{"EquationsThatAreNoLines",
                {{"ap2a1", "0"},
                 {"ap2b1", "0"},
                 {"ap2a", "1"},
                 {"ap2a2", "2"},
                 {"ap2b2", "2"},
                 {"ap2b", "2"}},
                "ap2a1",
                {},
                false,
                "no line"},
        Extreme{"VerticalLineThroughTwoPoints",
                {{"ap10x1", "1"}, {"ap10y1", "2"}, {"ap10x2", "1"}, {"ap10y2", "5"}},
                "ap10x1",
                {},
                true,
                "vertical",
                {"line", "segment-AB"},
                {"y-intercept"}},
        Extreme{"HorizontalLineAfterASlopedOne",
                {{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}},
                "ap10x1",
                {{"ap10y1", "2"}, {"ap10y2", "2"}},
                true,
                "horizontal",
                {"line"},
                {"x-intercept"}},
        Extreme{"SlopeAloneIsNoLine", {{"ap10m", "2"}}, "ap10m", {}, false, "Too few values"},
        Extreme{"PointAtTheEndOfATangent",
                {{"ap5x", "1"}, {"ap5te", "90"}},
                "ap5x",
                {},
                true,
                "6.189863E+14",
                {"point"}},
        Extreme{"PointAtANegativeDistance",
                {{"ap5x", "1"}, {"ap5te", "135"}},
                "ap5x",
                {},
                true,
                "negative",
                {"direction"}},
        Extreme{"CircleOfRadiusZero", {{"ap4r", "0"}}, "ap4r", {}, false, "single point"},
        Extreme{"CircleFromANegativeArea", {{"ap4a", "-1"}}, "ap4a", {}, false, "No circle"},
        Extreme{"CircleTooLargeForItsSphere",
                {{"ap4r", "1E+13"}},
                "ap4r",
                {},
                true,
                "circumference",
                {"circle"}},
        Extreme{"MotionBackInTime",
                {{"q1vi", "5"}, {"q1vf", "1"}, {"q1a", "2"}},
                "q1vi",
                {},
                false,
                "negative"},
        Extreme{"MotionThatTurnsBack",
                {{"q1vi", "5"}, {"q1a", "-2"}, {"q1t", "4"}},
                "q1vi",
                {},
                true,
                "backwards",
                {"area", "graph"}},
        Extreme{"MotionWithATimeOfZero",
                {{"q1vi", "5"}, {"q1vf", "5"}, {"q1t", "0"}},
                "q1vi",
                {},
                false,
                "time is 0"},
        Extreme{"FasterThanLight",
                {{"q2mm", "1"}, {"q2v", "300000000"}},
                "q2mm",
                {},
                false,
                "faster than light"},
        Extreme{"AtTheSpeedOfLight",
                {{"q2mm", "2"}, {"q2v", "299792458"}},
                "q2mm",
                {},
                false,
                "infinite"},
        Extreme{"RelativityOfHugeMasses",
                {{"q2mr", "1E+300"}, {"q2v", "100000000"}},
                "q2mr",
                {},
                true,
                "1E+300",
                {"mass-with-motion"}},
        Extreme{"PercentOfZero", {{"ap7d", "5"}, {"ap7e", "0"}}, "ap7d", {}, false, "No question"},
        Extreme{"ThirdProportionCaseHasNoGraph",
                {{"ap9a", "10"}, {"ap9b", "20"}, {"ap9c", "5"}, {"ap9e", "16"}, {"ap9f", "5"}},
                "ap9a",
                {},
                false,
                "third case"},
        Extreme{"InverseProportion",
                {{"ap9k", "4"}, {"ap9l", "6"}, {"ap9n", "8"}},
                "ap9k",
                {},
                true,
                "workers × time = 24",
                {"inverse-curve", "case2-first"}}),
    [](const ::testing::TestParamInfo<Extreme>& p) { return p.param.name; });

TEST_F(DiagramTest, LabelsAndDescriptionsShowTheFieldsInTheUsersFormat) {
    // The format is switched before solve, so the texts are parsed, solved and drawn with "," as
    // decimal and "." as group.
    fmt = {",", "."};
    const auto d = solve({{"ap3a", "2,5"}, {"ap3b", "3,5"}, {"ap3c", "4"}}, "ap3a");
    ASSERT_TRUE(d.scene) << d.reason;
    EXPECT_NE(d.scene->description.find("a = 2,5"), std::string::npos);
    // The description must use the angle field's text as Enter wrote it, followed by a degree
    // sign.
    EXPECT_NE(d.scene->description.find("α = " + text("ap3x") + "°"), std::string::npos);
    bool labelled = false;
    // A label must match exactly; a label that only contains the text does not count.
    for (const auto& l : d.scene->labels) labelled |= l.text == "b = 3,5";
    EXPECT_TRUE(labelled);
}

TEST_F(DiagramTest, PanelsWithoutADiagramSaySo) {
    // Exactly these panel names may have a diagram. A panel added to or removed from the list
    // without a change to has_diagram fails.
    const std::vector<std::string_view> with = {"Picture9",  "Picture15", "Picture7",  "Picture8",
                                                "Picture11", "Picture10", "Picture14", "Picture6",
                                                "Picture16", "Picture17"};
    for (const panels::Panel* panel : panels::calculator_panels()) {
        const bool listed = std::find(with.begin(), with.end(), panel->name) != with.end();
        EXPECT_EQ(diagram::has_diagram(*panel), listed) << panel->name;
        if (listed) continue;
        // Without a diagram, build must refuse with exactly this reason whatever the texts, here
        // those of a workspace that was never filled.
        const auto d = diagram::build(*panel, *ws.texts(*panel), fmt);
        EXPECT_FALSE(d.scene);
        EXPECT_EQ(d.reason, "This panel has no diagram.");
    }
}

// --- The SVG.

TEST(DiagramSvg, EscapesTextsAndWritesNumbersByItsOwnRule) {
    Scene s;
    s.title = "a < b & \"c\"";
    s.description = std::string("bad \x01 byte \xC3 end \xEF\xBF\xBE");
    s.width = 100;
    s.height = 50;
    // One view mapping 0..100 by 0..50 onto a plot of the same size, so the numbers written show
    // only the y flip and the rounding.
    s.views.push_back({.plot = {0, 0, 100, 50}, .x0 = 0, .x1 = 100, .y0 = 0, .y1 = 50});
    // Points close to the edges and to zero test the rounding. 0.004 becomes y = 50, 49.999
    // becomes 0, −0.006 is written −0.01 and 1e-9 is written 0.
    s.shapes.push_back({.id = "p",
                        .kind = Kind::Polyline,
                        .points = {{12.345, 0.004}, {-0.006, 49.999}, {1e-9, 25}}});
    // The label's ">" must be escaped in the text element.
    s.labels.push_back({.id = "l", .text = "x > 1", .box = {1, 1, 20, 10}, .baseline = 9});
    // The prefix goes before every id, so the title's id becomes "d1-title".
    const std::string svg = diagram::svg(s, "d1-");
    EXPECT_NE(svg.find("<title id=\"d1-title\">a &lt; b &amp; &quot;c&quot;</title>"),
              std::string::npos);
    EXPECT_NE(svg.find("points=\"12.35,50 -0.01,0 0,25\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(">x &gt; 1</text>"), std::string::npos);
    EXPECT_NE(svg.find("role=\"img\""), std::string::npos);
    // Every byte of the SVG is a newline or at least 0x20, so the control byte in the description
    // must be dropped.
    for (char c : svg) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
    // Neither the byte \xC3 before a space nor the sequence \xEF\xBF\xBE from the description may
    // appear in the SVG.
    EXPECT_EQ(svg.find("\xC3 "), std::string::npos);
    EXPECT_EQ(svg.find("\xEF\xBF\xBE"), std::string::npos);
}

}  // namespace
}  // namespace zentory::testing
