// SPDX-License-Identifier: GPL-3.0-or-later
// The point (x, y) on equal axes: its distance r from the origin, its angle θ
// as an arc from the positive x axis, and its projections on the axes.
#include <cmath>
#include <string>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

diagram::Diagram analytic_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    const Value x = read("ap5x"), y = read("ap5y"), te = read("ap5te"), r = read("ap5r");
    using diagram::num;
    // A non-numeric x or y is reported by name before the filled fields are counted.
    for (const Value* v : {&x, &y})
        if (v->state == Value::NotNumber)
            return diagram::none(
                say(N_("The field {name} holds no number."), {{"name", v == &x ? "x" : "y"}}));
    // The count of non-empty fields picks the message. With fewer than two, too little was typed.
    // With two or more but x or y still not a number, Enter did not produce a point. For example,
    // only r filled gives the first message, and r and θ without x and y give the second.
    if (!x.ok() || !y.ok())
        return diagram::none(
            (x.state != Value::Empty) + (y.state != Value::Empty) + (te.state != Value::Empty) +
                        (r.state != Value::Empty) <
                    2
                ? say(N_(
                      "Too few values for a point: enter two of x, y, θ and r, and press Enter."))
                : say(N_("No point has these values: Enter found no x and y.")));

    const std::string point = say(N_("({x}, {y})"), {{"x", num(x)}, {"y", num(y)}});
    const auto disagree = [&](const std::string& what, const std::string& value) {
        return diagram::none(say(N_("The fields are not one point: {what} = {value} does not fit "
                                    "the point {point}. Press Enter to compute it again."),
                                 {{"what", what}, {"value", value}, {"point", point}}));
    };
    // r is compared by its absolute value, since a negative r still lies at that distance, only
    // opposite θ.
    const double distance = std::hypot(x.v, y.v);
    if (r.ok() && !diagram::agrees(std::fabs(r.v), distance, 1e-4, 1e-30))
        return disagree("r", num(r));
    if (te.ok()) {
        // t is θ in the units std::cos and std::sin take.
        const double t = te.v / diagram::kDegree;
        // With r the point lies at r in the direction θ; without it, on the
        // line through the origin in that direction.
        const double size = r.ok() ? std::fabs(r.v) : distance;
        // With r, the expected point is r·(cos t, sin t), so the sign of r matters. Without r,
        // `along` is the projection of (x, y) on the direction, so a point on the opposite ray
        // also fits. For example, θ = 45 with (−1, −1) gives along = −√2 and no offset.
        const double along = r.ok() ? r.v : x.v * std::cos(t) + y.v * std::sin(t);
        const double off_x = x.v - along * std::cos(t), off_y = y.v - along * std::sin(t);
        // The negated <= also rejects a NaN offset. The tolerance grows with the point's size, so
        // large and small points are judged alike.
        if (!(std::hypot(off_x, off_y) <= 1e-4 * size + 1e-30))
            return disagree("\u03B8", num(te) + "°");
    }

    diagram::Figure fig(in);
    const int view = fig.add_view({.equal_scales = true, .x_name = "x", .y_name = "y"});
    const Point p{x.v, y.v}, origin{0, 0}, foot_x{x.v, 0}, foot_y{0, y.v};
    fig.mark(view, origin);
    fig.add("projection-x", diagram::Kind::Polyline, Role::Guide, {p, foot_x});
    fig.add("projection-y", diagram::Kind::Polyline, Role::Guide, {p, foot_y});
    fig.add("radius", diagram::Kind::Polyline, Role::Figure, {origin, p});
    // The guide to (−x, −y) shows the direction θ that a negative r points away from. It is
    // skipped at the origin, where it would have no length.
    const bool negative = r.ok() && r.v < 0;
    if (negative && distance > 0)
        fig.add("direction", diagram::Kind::Polyline, Role::Guide, {origin, {-x.v, -y.v}});
    fig.dot("point", p);

    fig.label("label-point", point, {p}, {.toward = p, .gap = 5});
    if (te.ok() && distance > 0) {
        // Clamping the sweep to ±360 degrees keeps the arc to at most one turn. Its radius, 0.3 of
        // the distance, keeps it inside the radius line.
        const double sweep = std::fmax(-360.0, std::fmin(360.0, te.v)) / diagram::kDegree;
        const double radius = 0.3 * distance;
        fig.arc("angle-theta", diagram::Kind::Arc, Role::Angle, origin, radius, 0, sweep);
        // The θ label sits at the middle of the arc's sweep.
        const Point mid{radius * std::cos(sweep / 2), radius * std::sin(sweep / 2)};
        fig.label("label-theta", say(N_("θ = {value}°"), {{"value", num(te)}}), {mid},
                  {.toward = mid});
    }
    // The r label sits at the midpoint of the radius and is pushed along (−p.y, p.x),
    // perpendicular to it.
    if (r.ok())
        fig.label("label-r", say(N_("r = {value}"), {{"value", num(r)}}), {{p.x / 2, p.y / 2}},
                  {.toward = {-p.y, p.x}, .gap = 4});
    // The x label goes on the side of the axis away from the point: below when y > 0, above
    // otherwise. The y label goes left when x > 0.
    fig.label("label-x", say(N_("x = {value}"), {{"value", num(x)}}), {foot_x},
              {.toward = {0, y.v > 0 ? -1.0 : 1.0}, .gap = 4});
    fig.label("label-y", say(N_("y = {value}"), {{"value", num(y)}}), {foot_y},
              {.toward = {x.v > 0 ? -1.0 : 1.0, 0}, .gap = 4});

    // The opening sentence depends on which of r and θ hold numbers. The projections sentence
    // follows in every case.
    std::string text;
    if (r.ok() && te.ok())
        text = say(N_("The point {point} lies at the distance r = {r} from the origin, in the "
                      "direction θ = {theta}° from the positive x axis."),
                   {{"point", point}, {"r", num(r)}, {"theta", num(te)}});
    else if (r.ok())
        text = say(N_("The point {point} lies at the distance r = {r} from the origin."),
                   {{"point", point}, {"r", num(r)}});
    else if (te.ok())
        text = say(N_("The point {point} lies in the direction θ = {theta}° from the positive x "
                      "axis."),
                   {{"point", point}, {"theta", num(te)}});
    else
        text = say(N_("The point {point}."), {{"point", point}});
    text += ' ';
    text += say(N_("Its projections on the axes are x = {x} and y = {y}."),
                {{"x", num(x)}, {"y", num(y)}});
    if (negative) {
        text += ' ';
        text += say(N_("The distance r is negative: the point lies opposite the direction θ."));
    }
    return fig.finish(say(N_("Point")), std::move(text));
}

}  // namespace zentory::panels
