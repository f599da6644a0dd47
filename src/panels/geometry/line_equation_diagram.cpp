// SPDX-License-Identifier: GPL-3.0-or-later
// The line a x + b y + c = 0 on equal axes, with the points A and B and the
// stretch between them, the intercepts, and the angle of inclination θ as
// an arc from the horizontal.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

namespace {

// An angle in degrees brought into (−90, 90]: a line's direction up to a
// half turn.
double half_turn(double degrees) {
    // std::fmod keeps the sign of degrees, so d starts in (−180, 180) and at most one of the two
    // shifts applies. For example, 250 gives 70, 100 gives −80, and −135 gives 45.
    double d = std::fmod(degrees, 180.0);
    if (d > 90) d -= 180;
    if (d <= -90) d += 180;
    return d;
}

}  // namespace

// Draws the figure only when every filled field fits one line. The first field that does not fit
// returns diagram::none with a sentence naming that field and its value.
diagram::Diagram line_equation_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    const Value a = read("ap10a"), b = read("ap10b"), c = read("ap10c"), d = read("ap10d");
    const Value x1 = read("ap10x1"), y1 = read("ap10y1"), x2 = read("ap10x2"), y2 = read("ap10y2");
    const Value m = read("ap10m"), te = read("ap10te"), xi = read("ap10xi"), yi = read("ap10yi");
    const bool has_a = x1.ok() && y1.ok(), has_b = x2.ok() && y2.ok();
    const Point pa{x1.v, y1.v}, pb{x2.v, y2.v};
    using diagram::num;

    // The line as n · p = k with n = (na, nb), from the coefficients, or
    // through A and B when the panel could write no equation (a vertical
    // line has no slope).
    double na = 0, nb = 0, k = 0;
    std::string equation;
    // The equation is usable only if a or b is non-zero, since 0 x + 0 y + c = 0 has no normal.
    // For example, a = 2, b = −1, c = 3 gives n = (2, −1) and k = −3.
    const bool coefficients = a.ok() && b.ok() && c.ok() && (a.v != 0 || b.v != 0);
    if (coefficients) {
        na = a.v;
        nb = b.v;
        k = -c.v;
        equation = diagram::linear_terms({a.shown, b.shown, c.shown}, {"x", "y", ""}) + " = 0";
    } else if (has_a && has_b && x1.v == x2.v && y1.v != y2.v) {
        na = 1;
        k = x1.v;
        equation = "x = " + x1.shown;
    } else {
        using Named = std::pair<const Value*, const char*>;
        // Non-number text in a, b or c is reported first, and only for the first such coefficient
        // in that order.
        for (const auto& [v, name] : std::initializer_list<Named>{{&a, "a"}, {&b, "b"}, {&c, "c"}})
            if (v->state == Value::NotNumber)
                return diagram::none(
                    say(N_("The coefficient {name} holds no number."), {{"name", name}}));
        // This is reached only with a = b = 0, because otherwise the coefficients branch would
        // have run.
        if (a.ok() && b.ok() && c.ok())
            return diagram::none(say(N_("With a = 0 and b = 0 the equation is no line.")));
        return diagram::none(
            say(N_("Too few values for a line: enter a, b and c, or two points, "
                   "or a point and the slope, or both intercepts, and press "
                   "Enter.")));
    }
    // Both flags cannot hold together, since each branch above leaves n non-zero.
    const bool vertical = nb == 0, horizontal = na == 0;
    const std::string line_text = i18n::ltr(equation);

    // Every value the fields show must lie on that line.
    const auto on_line = [&](Point p) {
        // The residual is judged against the sizes of the terms, so large coordinates get a
        // proportional allowance. The 1e-30 lets a point pass when every term is zero, as for (0,
        // 5) on x = 0.
        const double residual = na * p.x + nb * p.y - k;
        const double size = std::fabs(na * p.x) + std::fabs(nb * p.y) + std::fabs(k);
        return std::isfinite(residual) && std::fabs(residual) <= 1e-4 * size + 1e-30;
    };
    const auto disagree = [&](const std::string& what, const std::string& value) {
        return diagram::none(say(N_("The fields are not one line: {what} = {value} does not fit "
                                    "the line {line}. Press Enter to compute it again."),
                                 {{"what", what}, {"value", value}, {"line", line_text}}));
    };
    const std::string at_a = say(N_("({x}, {y})"), {{"x", num(x1)}, {"y", num(y1)}});
    const std::string at_b = say(N_("({x}, {y})"), {{"x", num(x2)}, {"y", num(y2)}});
    if (has_a && !on_line(pa)) return disagree("A", at_a);
    if (has_b && !on_line(pb)) return disagree("B", at_b);
    const bool show_d = has_a && has_b && d.ok();
    if (show_d && !diagram::agrees(d.v, std::hypot(x1.v - x2.v, y1.v - y2.v), 1e-5, 1e-37))
        return disagree("AB", num(d));
    const bool show_m = !vertical && m.ok();
    // For n · p = k the slope is −na/nb. With a = 2 and b = −1 this is m = 2.
    if (show_m && !diagram::agrees(m.v, -na / nb, 1e-4, 1e-30)) return disagree("m", num(m));
    const double direction = vertical ? 90 : std::atan(-na / nb) * diagram::kDegree;
    const bool show_te = te.ok();
    // θ is compared only up to a half turn, because a line has no sense of direction. θ = 225
    // against a direction of 45 gives half_turn(180) = 0, which passes.
    if (show_te && !(std::fabs(half_turn(te.v - direction)) <= 1e-3 + 1e-6 * std::fabs(te.v)))
        return disagree("\u03B8", num(te) + "°");
    const bool show_xi = !horizontal && xi.ok();
    // The x-intercept is k/na and the y-intercept is k/nb. For 2x − y + 3 = 0 these are −1.5 and
    // 3.
    if (show_xi && !diagram::agrees(xi.v, k / na, 1e-4, 1e-30))
        return disagree(say(N_("the x-intercept")), num(xi));
    const bool show_yi = !vertical && yi.ok();
    if (show_yi && !diagram::agrees(yi.v, k / nb, 1e-4, 1e-30))
        return disagree(say(N_("the y-intercept")), num(yi));

    diagram::Figure fig(in);
    const int view = fig.add_view({.equal_scales = true, .x_name = "x", .y_name = "y"});
    // The point of the line nearest the origin, so that the line shows
    // even with no point marked.
    const double nn = na * na + nb * nb;
    // The foot is k n / |n|². For n = (2, −1) and k = −3 that is (−1.2, 0.6).
    const Point foot{k * na / nn, k * nb / nn};
    fig.mark(view, {0, 0});
    fig.mark(view, foot);
    for (const auto& [shown, p] : {std::pair{has_a, pa}, std::pair{has_b, pb},
                                   std::pair{show_xi, Point{show_xi ? xi.v : 0, 0}},
                                   std::pair{show_yi, Point{0, show_yi ? yi.v : 0}}})
        if (shown) fig.mark(view, p);
    // An intercept that is not shown sits at the origin here, so it still takes part in the spread
    // below without widening it.
    const Point ix{show_xi ? xi.v : 0, 0}, iy{0, show_yi ? yi.v : 0};
    // (−nb, na) is perpendicular to the normal, so the line is drawn along its own direction.
    fig.line("line", Role::Figure, view, foot, {-nb, na});
    if (has_a && has_b) fig.add("segment-AB", diagram::Kind::Polyline, Role::Highlight, {pa, pb});
    if (has_a) fig.dot("point-A", pa);
    if (has_b) fig.dot("point-B", pb);
    if (show_xi) fig.dot("x-intercept", ix);
    if (show_yi) fig.dot("y-intercept", iy);

    // θ from the horizontal through a point of the line: the x-intercept,
    // whose horizontal is the x axis, else A, B or the y-intercept.
    if (show_te) {
        // The anchor prefers the x-intercept, where the x axis itself is the reference, then A, B,
        // the y-intercept and finally the foot.
        Point at = show_xi ? ix : has_a ? pa : has_b ? pb : show_yi ? iy : foot;
        double spread = 0;
        for (const Point& p : {pa, pb, ix, iy, foot})
            spread = std::fmax(spread, std::hypot(p.x - at.x, p.y - at.y));
        // The arc radius is 15% of the farthest of the five points from the anchor, so a farthest
        // distance of 10 gives 1.5. If every point coincides with the anchor, the radius is 1.
        const double radius = spread > 0 ? 0.15 * spread : 1;
        if (!show_xi) fig.line("theta-reference", Role::Guide, view, at, {1, 0}, true);
        // θ is clamped to one full turn either way before conversion, so a large typed angle
        // sweeps at most 360°.
        const double sweep = std::fmax(-360.0, std::fmin(360.0, te.v)) / diagram::kDegree;
        fig.arc("angle-theta", diagram::Kind::Arc, Role::Angle, at, radius, 0, sweep);
        // The label sits on the bisector of the swept angle, just outside the arc.
        const Point toward{std::cos(sweep / 2), std::sin(sweep / 2)};
        fig.label("label-theta", say(N_("θ = {value}°"), {{"value", num(te)}}),
                  {{at.x + radius * toward.x, at.y + radius * toward.y}}, {.toward = toward});
    }
    if (has_a) fig.label("label-A", "A " + at_a, {pa}, {.gap = 5});
    if (has_b) fig.label("label-B", "B " + at_b, {pb}, {.gap = 5});
    if (show_xi)
        fig.label("label-x-intercept", say(N_("({x}, 0)"), {{"x", num(xi)}}), {ix},
                  {.toward = {0, -1}, .gap = 5});
    if (show_yi)
        fig.label("label-y-intercept", say(N_("(0, {y})"), {{"y", num(yi)}}), {iy},
                  {.toward = {-1, 0}, .gap = 5});
    fig.label_along("label-line", equation, "line");
    if (show_d)
        fig.label("label-AB", say(N_("|AB| = {value}"), {{"value", num(d)}}),
                  {{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2}},
                  {.toward = {-(pb.y - pa.y), pb.x - pa.x}, .gap = 5});
    if (show_m) fig.label_along("label-slope", say(N_("m = {value}"), {{"value", num(m)}}), "line");

    // The wording about a vertical line through A and B is used only when the line came from the
    // two points, not from typed coefficients.
    std::string text =
        vertical && !coefficients
            ? say(N_("The vertical line {line} through A and B."), {{"line", line_text}})
            : say(N_("The line {line}."), {{"line", line_text}});
    // Each added sentence is joined to the text with a single space.
    const auto add = [&text](const std::string& sentence) {
        text += ' ';
        text += sentence;
    };
    // Each chain adds only the fullest sentence its shown values allow.
    if (has_a && has_b && show_d)
        add(say(N_("It passes through A {a} and B {b}, which are {d} apart."),
                {{"a", at_a}, {"b", at_b}, {"d", num(d)}}));
    else if (has_a && has_b)
        add(say(N_("It passes through A {a} and B {b}."), {{"a", at_a}, {"b", at_b}}));
    else if (has_a || has_b)
        add(say(N_("It passes through {name} {point}."),
                {{"name", has_a ? "A" : "B"}, {"point", has_a ? at_a : at_b}}));
    if (show_m && show_te)
        add(say(N_("Its slope is m = {m}, and it rises at the angle θ = {theta}° from the x axis."),
                {{"m", num(m)}, {"theta", num(te)}}));
    else if (show_m)
        add(say(N_("Its slope is m = {m}."), {{"m", num(m)}}));
    else if (show_te)
        add(say(N_("It rises at the angle θ = {theta}° from the x axis."), {{"theta", num(te)}}));
    if (show_xi && show_yi)
        add(say(N_("It crosses the x axis at ({x}, 0) and the y axis at (0, {y})."),
                {{"x", num(xi)}, {"y", num(yi)}}));
    else if (show_xi)
        add(say(N_("It crosses the x axis at ({x}, 0)."), {{"x", num(xi)}}));
    else if (show_yi)
        add(say(N_("It crosses the y axis at (0, {y})."), {{"y", num(yi)}}));
    // These closing notes explain why the panel leaves the slope or an intercept empty for such
    // lines.
    if (vertical)
        add(
            say(N_("The line is vertical: it has no slope and meets the y axis nowhere, or "
                   "everywhere, so the panel writes no slope and no y-intercept.")));
    if (horizontal)
        add(
            say(N_("The line is horizontal: it meets the x axis nowhere, or everywhere, so the "
                   "panel writes no x-intercept.")));
    // "Line" is passed as the figure's title, and text as its full spoken description.
    return fig.finish(say(N_("Line")), std::move(text));
}

}  // namespace zentory::panels
