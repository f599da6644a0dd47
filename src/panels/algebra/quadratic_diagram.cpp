// SPDX-License-Identifier: GPL-3.0-or-later
// The parabola y = a x² + b x + c with its real roots on the x axis, its
// vertex and its axis; with no real roots, the parabola clear of the axis.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

diagram::Diagram quadratic_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    const Value a = read("ap1a"), b = read("ap1b"), c = read("ap1c");
    const Value x1 = read("ap1x1"), x2 = read("ap1x2");
    using diagram::num;
    struct Named {
        const Value& v;
        const char* name;
    };
    for (const Named& n : {Named{a, "a"}, Named{b, "b"}, Named{c, "c"}}) {
        if (n.v.state == Value::Empty)
            return diagram::none(
                say(N_("Too few values for the parabola: enter a, b and c, and "
                       "press Enter.")));
        if (!n.v.ok())
            return diagram::none(say(N_("The field {name} holds no number."), {{"name", n.name}}));
    }
    if (a.v == 0)
        return diagram::none(
            say(N_("With a = 0 the equation is not quadratic: its graph is a "
                   "straight line, and the panel solves no linear equation.")));

    const double disc = b.v * b.v - 4 * a.v * c.v;
    const double vx = -b.v / (2 * a.v);
    const double vy = -disc / (4 * a.v);
    if (!std::isfinite(disc) || !std::isfinite(vx) || !std::isfinite(vy))
        return diagram::none(say(N_("The values are too large to draw.")));
    const bool real = disc >= 0;
    const std::string equation =
        diagram::linear_terms({a.shown, b.shown, c.shown}, {"x\u00B2", "x", ""});

    // The fields' roots must be roots of this equation: the two exact ones,
    // the larger-magnitude first, the other from their product.
    if (real) {
        const double q = -0.5 * (b.v + std::copysign(std::sqrt(disc), b.v));
        const double r1 = q / a.v, r2 = q != 0 ? c.v / q : r1;
        for (const auto& [root, name] : {std::pair{&x1, "x1"}, std::pair{&x2, "x2"}}) {
            if (!root->ok())
                return diagram::none(say(N_("{name} holds no root: press Enter to solve the "
                                            "equation. A root too large for the field stays out "
                                            "of it."),
                                         {{"name", name}}));
            // Each root to its own digits: roots of very different sizes
            // must not excuse each other.
            const bool fits = diagram::agrees(root->v, r1, 1e-5, 1e-37) ||
                              diagram::agrees(root->v, r2, 1e-5, 1e-37);
            if (!fits)
                return diagram::none(say(N_("{name} = {value} is not a root of this equation, so "
                                            "there is nothing true to draw: it is left from an "
                                            "earlier Enter, or the formula lost its digits to "
                                            "rounding."),
                                         {{"name", name}, {"value", num(*root)}}));
        }
    }

    // One root twice, as the fields show it, also where rounding left the
    // discriminant a hair above 0.
    const bool twice = real && x1.v == x2.v;
    // Half the distance between the roots (or, with none, where the
    // parabola is twice as far from the axis as its vertex); for a double
    // root, and never much less, the width over which it rises by 1.
    const double natural = 1 / std::sqrt(std::fabs(a.v));
    double half = twice ? natural : std::sqrt(std::fabs(disc)) / (2 * std::fabs(a.v));
    half = std::fmax(half, 1e-4 * std::fmax(std::fabs(vx), natural));
    if (!std::isfinite(half) || !(half > 0))
        return diagram::none(say(N_("The values are too large to draw.")));
    const double from = vx - 1.6 * half, to = vx + 1.6 * half;
    const auto f = [&](double t) { return (a.v * t + b.v) * t + c.v; };

    // Even steps, with the vertex and the roots put in their places.
    std::vector<double> xs;
    constexpr int kSamples = 80;
    xs.reserve(kSamples + 4);
    for (int i = 0; i <= kSamples; ++i) xs.push_back(from + (to - from) * i / kSamples);
    for (double special : {vx, real ? x1.v : vx, real ? x2.v : vx}) {
        const auto at = std::lower_bound(xs.begin(), xs.end(), special);
        if (at == xs.end() || *at != special) xs.insert(at, special);
    }

    diagram::Figure fig(in);
    const int view = fig.add_view({.x_name = "x", .y_name = "y"});
    std::vector<Point> curve;
    curve.reserve(xs.size());
    for (double t : xs) {
        const Point p{t, f(t)};
        if (!std::isfinite(p.y)) return diagram::none(say(N_("The values are too large to draw.")));
        curve.push_back(p);
    }
    fig.mark(view, {vx, 0});
    fig.add("parabola", diagram::Kind::Polyline, Role::Figure, std::move(curve));
    fig.line("axis", Role::Guide, view, {vx, vy}, {0, 1});
    const Point vertex{vx, vy};
    fig.dot("vertex", vertex);
    const std::string vertex_text =
        say(N_("({x}, {y})"), {{"x", i18n::ltr(read.form(vx))}, {"y", i18n::ltr(read.form(vy))}});
    const double away = a.v > 0 ? -1 : 1;
    fig.label("label-vertex", say(N_("vertex {point}"), {{"point", vertex_text}}), {vertex},
              {.toward = {0, away}, .gap = 5});
    if (real) {
        fig.dot("root1", {x1.v, 0});
        if (!twice) fig.dot("root2", {x2.v, 0});
        fig.label("label-root1",
                  twice ? say(N_("x1 = x2 = {value}"), {{"value", num(x1)}})
                        : say(N_("x1 = {value}"), {{"value", num(x1)}}),
                  {{x1.v, 0}}, {.toward = {x1.v >= vx ? 1.0 : -1.0, -away}, .gap = 4});
        if (!twice)
            fig.label("label-root2", say(N_("x2 = {value}"), {{"value", num(x2)}}), {{x2.v, 0}},
                      {.toward = {x2.v >= vx ? 1.0 : -1.0, -away}, .gap = 4});
    }
    const double end = vx + 1.3 * half;
    fig.label("label-parabola", "y = " + equation,
              {{end, f(end)}, {vx - 1.3 * half, f(vx - 1.3 * half)}},
              {.toward = {1, -away}, .gap = 4});

    const std::string eq = i18n::ltr(equation);
    const std::string axis = i18n::ltr(read.form(vx));
    std::string text =
        a.v > 0 ? say(N_("The parabola y = {equation} opens upwards, with its vertex at {vertex} "
                         "and its axis the line x = {axis}."),
                      {{"equation", eq}, {"vertex", vertex_text}, {"axis", axis}})
                : say(N_("The parabola y = {equation} opens downwards, with its vertex at {vertex} "
                         "and its axis the line x = {axis}."),
                      {{"equation", eq}, {"vertex", vertex_text}, {"axis", axis}});
    text += ' ';
    if (!real)
        text +=
            say(N_("It stays clear of the x axis: the equation has no real roots, so the panel "
                   "writes none."));
    else if (twice)
        text += say(N_("It touches the x axis at its vertex: the double root x1 = x2 = {x}."),
                    {{"x", num(x1)}});
    else
        text += say(N_("It crosses the x axis at its two roots, x1 = {x1} and x2 = {x2}."),
                    {{"x1", num(x1)}, {"x2", num(x2)}});
    if (!real)
        fig.note("no-roots", say(N_("No real roots: the parabola stays clear of the x axis.")));
    return fig.finish(say(N_("Parabola")), std::move(text));
}

}  // namespace zentory::panels
