// SPDX-License-Identifier: GPL-3.0-or-later
// The solved triangle to scale, from the three sides in the fields: the
// longest side as the base, the angles marked with arcs, every side, angle
// and vertex labelled, the area said beside it. A triangle too flat to see
// is drawn higher than to scale, and says by how much.
#include <cmath>
#include <string>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

// Each check below returns diagram::none with a message at the first value that fails, so the
// drawing code further down can rely on three positive sides that form a triangle with a nonzero
// area, and on angles that fit them.
diagram::Diagram triangle_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    // Side i lies opposite vertex i and its angle.
    const Value side[3] = {read("ap3a"), read("ap3b"), read("ap3c")};
    const Value angle[3] = {read("ap3x"), read("ap3y"), read("ap3z")};
    const Value area = read("ap3ar");
    static constexpr const char* kSide[3] = {"a", "b", "c"};
    static constexpr const char* kAngle[3] = {"\u03B1", "\u03B2", "\u03B3"};
    static constexpr const char* kVertex[3] = {"A", "B", "C"};
    static constexpr const char* kVertexId[3] = {"label-vertex-A", "label-vertex-B",
                                                 "label-vertex-C"};
    static constexpr const char* kSideId[3] = {"label-side-a", "label-side-b", "label-side-c"};
    static constexpr const char* kArcId[3] = {"angle-alpha", "angle-beta", "angle-gamma"};
    static constexpr const char* kAngleId[3] = {"label-alpha", "label-beta", "label-gamma"};

    // given counts the filled fields among all six; any_side says whether one of them is a side.
    // Together they pick which message an empty side gets.
    int given = 0;
    bool any_side = false;
    for (const Value& v : side) any_side |= v.state != Value::Empty;
    for (const Value* v : {&side[0], &side[1], &side[2], &angle[0], &angle[1], &angle[2]})
        given += v->state != Value::Empty;
    // For example, a = 3, α = 30 and β = 40 make given = 3 with b still empty, so this returns the
    // third message. Angles alone return the first message, and two values return the second.
    for (const Value& v : side)
        if (v.state == Value::Empty)
            return diagram::none(
                !any_side   ? say(N_("Angles alone give the triangle's shape but not its size: "
                                       "enter a side too."))
                : given < 3 ? say(N_("Too few values for a drawing: enter three of the sides and "
                                     "angles, one of them a side, and press Enter."))
                            : say(N_("No triangle has these values: Enter found no third side.")));
    for (int i = 0; i < 3; ++i) {
        // A side that is filled but fails ok() is named in the message. Only after that check is
        // its value v read and tested for being positive.
        if (!side[i].ok())
            return diagram::none(say(N_("The side {side} holds no number."), {{"side", kSide[i]}}));
        if (side[i].v <= 0)
            return diagram::none(
                say(N_("A triangle's sides are longer than 0, but {side} = {value}."),
                    {{"side", kSide[i]}, {"value", diagram::num(side[i])}}));
    }
    const double s[3] = {side[0].v, side[1].v, side[2].v};
    // Ties go to the lower index, so s = {5, 5, 3} picks side 0. p and q are the other two indices
    // in ascending order, so longest = 1 gives p = 0 and q = 2.
    const int longest = s[0] >= s[1] && s[0] >= s[2] ? 0 : s[1] >= s[2] ? 1 : 2;
    const int p = longest == 0 ? 1 : 0, q = longest == 2 ? 1 : 2;  // the base's ends
    const std::string a = diagram::num(side[0]), b = diagram::num(side[1]),
                      c = diagram::num(side[2]);
    // The negated form also fails when the comparison involves NaN, not only when the longest side
    // is too long.
    if (!(s[longest] < s[p] + s[q]))
        return diagram::none(say(N_("The sides a = {a}, b = {b} and c = {c} form no triangle: the "
                                    "longest is not shorter than the other two together."),
                                 {{"a", a}, {"b", b}, {"c", c}}));

    // The area by Kahan's arrangement of Heron's formula, which stays exact
    // for flat triangles, and the apex above the base.
    double x = s[longest], y = std::fmax(s[p], s[q]), z = std::fmin(s[p], s[q]);
    // Kahan's form needs x ≥ y ≥ z and the brackets exactly as written. For 3, 4, 5:
    // (5+7)(3−1)(3+1)(5+1) = 576, √576 = 24, and 0.25·24 = 6.
    const double exact_area =
        0.25 * std::sqrt((x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z)));
    const double base = s[longest];
    // For 3-4-5 the height over base 5 is 2·6/5 = 2.4.
    const double height = 2 * exact_area / base;
    // This catches an area that rounds to zero or overflows even though the inequality above
    // passed.
    if (!(height > 0) || !std::isfinite(height))
        return diagram::none(say(N_("The sides a = {a}, b = {b} and c = {c} form no triangle: the "
                                    "longest is not shorter than the other two together."),
                                 {{"a", a}, {"b", b}, {"c", c}}));

    // The angles must be the ones these sides have, as far as the sides'
    // seven digits decide them.
    const double tolerance = 0.05 + 1e-6 * base * base / exact_area * diagram::kDegree;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        // 4·area is 2·s_j·s_k·sin and the second argument is 2·s_j·s_k·cos, so atan2 gives the
        // angle opposite side i. It stays right for obtuse angles, where the cosine is negative.
        // For 3-4-5 and i = 2: atan2(24, 9 + 16 − 25) gives 90°.
        const double from_sides =
            std::atan2(4 * exact_area, s[j] * s[j] + s[k] * s[k] - s[i] * s[i]) * diagram::kDegree;
        // Every angle field must hold a number here, even though the sides alone fix the shape.
        if (!angle[i].ok())
            return diagram::none(say(N_("The angle {angle} holds no number: press Enter to solve "
                                        "the triangle."),
                                     {{"angle", kAngle[i]}}));
        if (!diagram::agrees(angle[i].v, from_sides, 0, tolerance))
            return diagram::none(say(N_("The fields are not one triangle: {angle} = {value}° does "
                                        "not fit the sides. Press Enter to solve it again."),
                                     {{"angle", kAngle[i]}, {"value", diagram::num(angle[i])}}));
    }

    // Too flat to see: drawn higher by a round factor, at most ten million.
    double stretch = 1;
    // The factors are tried in the order 2, 5, 10, 20, 50, …, up to 10⁷, and the first one that
    // brings height/base to 0.08 or more is kept. For a ratio of 0.01, the trials go 2, 5, 10; at
    // 10 the ratio reaches 0.1, so the stretch is 10.
    if (height / base < 0.04) {
        for (double decade = 1; decade <= 1e6 && height * stretch / base < 0.08; decade *= 10)
            for (double m : {2.0, 5.0, 10.0})
                if (height * stretch / base < 0.08) stretch = m * decade;
        // Even the largest factor, 10⁷, left the drawn ratio below 0.08.
        if (height * stretch / base < 0.08)
            return diagram::none(
                say(N_("The triangle is too flat to draw: its height is not even "
                       "a ten-millionth of its longest side.")));
    }

    Point corner[3];
    // Corner p sits at the origin, and side q runs from p to the apex, so foot is the apex's
    // projection on the base. For a=3, b=4, c=5: longest = 2, p = 0, q = 1, and foot = (25 + 16 −
    // 9)/10 = 3.2. The apex is then (3.2, 2.4), 4 from A and 3 from B. Only y is stretched.
    const double foot = (base * base + s[q] * s[q] - s[p] * s[p]) / (2 * base);
    corner[p] = {0, 0};
    corner[q] = {base, 0};
    corner[longest] = {foot, height * stretch};

    diagram::Figure fig(in);
    const int view = fig.add_view({.equal_scales = true,
                                   .x_ticks = false,
                                   .y_ticks = false,
                                   .zero_lines = false,
                                   .margin = 0.14});
    fig.add("triangle", diagram::Kind::Polygon, Role::Figure, {corner[0], corner[1], corner[2]},
            view);
    // The centroid gives each vertex, side and angle label the outward direction it is pushed in.
    const Point centre{(corner[0].x + corner[1].x + corner[2].x) / 3,
                       (corner[0].y + corner[1].y + corner[2].y) / 3};

    for (int i = 0; i < 3; ++i)
        fig.label(kVertexId[i], kVertex[i], {corner[i]},
                  {.toward = {corner[i].x - centre.x, corner[i].y - centre.y}, .gap = 4});
    for (int i = 0; i < 3; ++i) {
        const Point& u = corner[(i + 1) % 3];
        const Point& w = corner[(i + 2) % 3];
        // Side i runs between the two other corners. Its label gets the midpoint and the points
        // 35% and 65% of the way along the side.
        const auto along = [&](double t) {
            return Point{u.x + t * (w.x - u.x), u.y + t * (w.y - u.y)};
        };
        const Point middle = along(0.5);
        fig.label(
            kSideId[i],
            say(N_("{side} = {value}"), {{"side", kSide[i]}, {"value", diagram::num(side[i])}}),
            {middle, along(0.35), along(0.65)},
            {.toward = {middle.x - centre.x, middle.y - centre.y}});
    }
    // Arcs a little smaller than the shorter side at each corner; a right
    // angle gets its square.
    for (int i = 0; i < 3; ++i) {
        const Point& v = corner[i];
        const Point& u = corner[(i + 1) % 3];
        const Point& w = corner[(i + 2) % 3];
        double start = std::atan2(u.y - v.y, u.x - v.x);
        double end = std::atan2(w.y - v.y, w.x - v.x);
        // The sweep is brought into (−π, π] so that the arc spans the interior angle. For example,
        // a start of 170° and an end of −170° give a raw −340°, which becomes +20°.
        double sweep = end - start;
        while (sweep <= -diagram::kPi) sweep += 2 * diagram::kPi;
        while (sweep > diagram::kPi) sweep -= 2 * diagram::kPi;
        const double near =
            std::fmin(std::hypot(u.x - v.x, u.y - v.y), std::hypot(w.x - v.x, w.y - v.y));
        const double inradius = 2 * exact_area / (s[0] + s[1] + s[2]);
        // The radius is the smallest of 9% of the base, 40% of the nearer side and twice the
        // inradius, so an arc stays inside the triangle at a sharp corner.
        const double radius = std::fmin(std::fmin(0.09 * base, 0.4 * near), 2 * inradius);
        // A right angle as the field shows it: 89.99997 is not one.
        const bool right = angle[i].v == 90;
        // When the figure is stretched, the drawn angles differ from the true ones, so only the
        // labels are shown, without arcs.
        if (stretch == 1)
            fig.arc(kArcId[i], right ? diagram::Kind::RightAngle : diagram::Kind::Arc, Role::Angle,
                    v, right ? 0.6 * radius : radius, start, sweep, view);
        const Point inward{centre.x - v.x, centre.y - v.y};
        fig.label(kAngleId[i],
                  say(N_("{angle} = {value}°"),
                      {{"angle", kAngle[i]}, {"value", diagram::num(angle[i])}}),
                  {v}, {.toward = inward, .gap = 6});
    }
    std::string description = say(
        N_("A triangle with the sides a = {a}, b = {b} and c = {c}, and the angles α = {alpha}°, "
           "β = {beta}° and γ = {gamma}°."),
        {{"a", a},
         {"b", b},
         {"c", c},
         {"alpha", diagram::num(angle[0])},
         {"beta", diagram::num(angle[1])},
         {"gamma", diagram::num(angle[2])}});
    // The area is noted only when the field holds a number that agrees with the computed area. It
    // is shown as the field has it, not as exact_area.
    if (area.ok() && diagram::agrees(area.v, exact_area, 1e-3, 1e-30)) {
        const std::string shown = diagram::num(area);
        fig.note("area", say(N_("Area = {area}"), {{"area", shown}}));
        description += ' ';
        description += say(N_("Its area is {area}."), {{"area", shown}});
    }
    for (int i = 0; i < 3; ++i) {
        // This uses the same exact test against 90 as the right-angle square, so 89.99997 counts
        // as neither right nor obtuse.
        if (angle[i].v == 90) {
            description += ' ';
            description += say(N_("The angle {angle} is a right angle."), {{"angle", kAngle[i]}});
        } else if (angle[i].v > 90) {
            description += ' ';
            description +=
                say(N_("The angle {angle} is obtuse: more than 90°."), {{"angle", kAngle[i]}});
        }
    }
    if (stretch > 1) {
        // The factor is written in the reader's number form and kept left to right inside the
        // sentence. The figure records the stretch as well as the note.
        const std::string factor = read.form(stretch);
        fig.set_stretch(stretch);
        fig.note("stretch", say(N_("Not to scale: drawn {factor} times as high."),
                                {{"factor", i18n::ltr(factor)}}));
        description += ' ';
        description += say(N_("The triangle is very flat: it is drawn {factor} times as high as to "
                              "scale, so that it can be seen, and its angles look larger than they "
                              "are."),
                           {{"factor", i18n::ltr(factor)}});
    }
    // The description gathers the sides and angles, then the area, right and obtuse angles, and
    // stretch sentences in that order.
    return fig.finish(say(N_("Triangle")), std::move(description));
}

}  // namespace zentory::panels
