// SPDX-License-Identifier: GPL-3.0-or-later
// The two equations as two lines on equal axes, and their crossing at the
// solution (x, y); lines that are parallel or the same, and why that gives
// no single solution.
#include <cmath>
#include <string>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

diagram::Diagram two_variable_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    const Value a1 = read("ap2a1"), b1 = read("ap2b1"), a = read("ap2a");
    const Value a2 = read("ap2a2"), b2 = read("ap2b2"), b = read("ap2b");
    const Value x = read("ap2x"), y = read("ap2y");
    using diagram::num;
    struct Named {
        const Value& v;
        const char* name;
    };
    const Named inputs[] = {{a1, "a1"}, {b1, "b1"}, {a, "a"}, {a2, "a2"}, {b2, "b2"}, {b, "b"}};
    // All six are checked for emptiness before any is checked for a number, so one empty field
    // gives the first message even when another holds text.
    for (const Named& n : inputs)
        if (n.v.state == Value::Empty)
            return diagram::none(
                say(N_("Too few values for the two lines: enter all six numbers "
                       "of the equations, and press Enter.")));
    for (const Named& n : inputs)
        if (!n.v.ok())
            return diagram::none(say(N_("The field {name} holds no number."), {{"name", n.name}}));
    // Zero coefficients for both x and y would also make foot below divide by zero.
    if (a1.v == 0 && b1.v == 0)
        return diagram::none(say(N_("The first equation has no x and no y in it: it is no line.")));
    if (a2.v == 0 && b2.v == 0)
        return diagram::none(
            say(N_("The second equation has no x and no y in it: it is no line.")));

    // Each equation is built from the fields' shown forms and kept left to right as one piece.
    const std::string first =
        i18n::ltr(diagram::linear_terms({a1.shown, b1.shown}, {"x", "y"}) + " = " + a.shown);
    const std::string second =
        i18n::ltr(diagram::linear_terms({a2.shown, b2.shown}, {"x", "y"}) + " = " + b.shown);
    // A zero det means the lines are parallel or the same: x + 2y = 3 and 2x + 4y = 6 give det = 4
    // − 4 = 0, and both cross products of constants and coefficients, 6 − 6 and 12 − 12, are 0, so
    // same holds; with 7 in place of 6 the first is 7 − 6 = 1 and the lines are parallel.
    const double det = a1.v * b2.v - b1.v * a2.v;
    const auto size = [](double p, double q, double r) {
        return std::fabs(p) + std::fabs(q) + std::fabs(r);
    };
    // With no single solution: the same line when one equation is a
    // multiple of the other, constant included.
    const bool same = det == 0 &&
                      std::fabs(a1.v * b.v - a.v * a2.v) <=
                          1e-12 * (std::fabs(a1.v * b.v) + std::fabs(a.v * a2.v)) &&
                      std::fabs(b1.v * b.v - a.v * b2.v) <=
                          1e-12 * (std::fabs(b1.v * b.v) + std::fabs(a.v * b2.v));
    if (det != 0) {
        const auto solves = [&](double p, double q, double r) {
            const double residual = p * x.v + q * y.v - r;
            // The residual is measured against the size of the equation's own terms, so large
            // values get a matching allowance; the 1e-30 lets an equation whose terms are all 0
            // pass.
            return std::fabs(residual) <= 1e-4 * size(p * x.v, q * y.v, r) + 1e-30;
        };
        // With det = 0 the fields x and y are neither checked nor drawn.
        if (!x.ok() || !y.ok() || !solves(a1.v, b1.v, a.v) || !solves(a2.v, b2.v, b.v))
            return diagram::none(
                say(N_("The fields x and y do not hold the solution of these "
                       "equations. Press Enter to solve them.")));
    }

    diagram::Figure fig(in);
    const int view = fig.add_view({.equal_scales = true, .x_name = "x", .y_name = "y"});
    fig.mark(view, {0, 0});
    // Each line as its point nearest the origin and its direction.
    const auto foot = [](double p, double q, double r) {
        // n > 0 by the checks above; for x + y = 2, n = 2 and the foot is (1, 1).
        const double n = p * p + q * q;
        return Point{r * p / n, r * q / n};
    };
    const Point f1 = foot(a1.v, b1.v, a.v), f2 = foot(a2.v, b2.v, b.v);
    const Point crossing{x.v, y.v};
    // Marked points are the origin and either the crossing or both lines' feet.
    if (det != 0) {
        fig.mark(view, crossing);
    } else {
        fig.mark(view, f1);
        fig.mark(view, f2);
    }
    // (-b, a) is at right angles to the normal (a, b): for x + y = 2 the line runs along (-1, 1).
    fig.line("line1", Role::Figure, view, f1, {-b1.v, a1.v});
    fig.line("line2", Role::Second, view, f2, {-b2.v, a2.v});
    fig.label_along("label-line1", first, "line1");
    fig.label_along("label-line2", second, "line2");

    std::string text;
    if (det != 0) {
        fig.dot("crossing", crossing, view, 4);
        const std::string at = say(N_("({x}, {y})"), {{"x", num(x)}, {"y", num(y)}});
        fig.label("label-crossing", at, {crossing}, {.gap = 6});
        text = say(
            N_("The line {first} and the line {second} cross at {point}: x = {x} and "
               "y = {y} solve both equations."),
            {{"first", first}, {"second", second}, {"point", at}, {"x", num(x)}, {"y", num(y)}});
    } else if (same) {
        text = say(N_("The equations {first} and {second} are the same line: every point of it "
                      "solves both, so there is no single solution, and the panel writes none."),
                   {{"first", first}, {"second", second}});
        fig.note("same", say(N_("The same line: no single solution.")));
    } else {
        text = say(N_("The lines {first} and {second} are parallel: they never meet, so no x and y "
                      "solve both equations, and the panel writes none."),
                   {{"first", first}, {"second", second}});
        fig.note("parallel", say(N_("Parallel lines: no solution.")));
    }
    return fig.finish(say(N_("Two lines")), std::move(text));
}

}  // namespace zentory::panels
