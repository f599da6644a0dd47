// SPDX-License-Identifier: GPL-3.0-or-later
// The two cases of one pair of quantities as graphs: workers and works in
// direct proportion (a straight line through 0), workers and time in inverse
// proportion (the curve workers × time = constant), each through the two
// situations of the case. The third case, with three quantities, has no
// picture of this kind and is not drawn.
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

// Only cases 1 (g, h, i, j) and 2 (k, l, m, n) are read. Each case whose four values check out
// gets its own view, and the views split the width when both do.
diagram::Diagram proportion_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    const Value g = read("ap9g"), h = read("ap9h"), i = read("ap9i"), j = read("ap9j");
    const Value k = read("ap9k"), l = read("ap9l"), m = read("ap9m"), n = read("ap9n");
    using diagram::num;

    // Case 1 fits when j agrees with i·h/g. For g=2, h=6, i=5 that is 5·6/2 = 15, so j=15 fits. g
    // must be nonzero for the division.
    const bool direct = g.ok() && h.ok() && i.ok() && j.ok() && g.v != 0 &&
                        diagram::agrees(j.v, i.v * h.v / g.v, 1e-5, 1e-37);
    // All four values must be positive, so the curve stays in the first quadrant and its sampling
    // never divides by zero. For k=4, l=6, m=3, n must agree with 4·6/3 = 8.
    const bool inverse = k.ok() && l.ok() && m.ok() && n.ok() && k.v > 0 && l.v > 0 && m.v > 0 &&
                         n.v > 0 && diagram::agrees(n.v, k.v * l.v / m.v, 1e-5, 1e-37);
    if (!direct && !inverse)
        return diagram::none(
            say(N_("Solve the first or the second case to see it as a graph: "
                   "fill in its values and press Enter. The third case has no "
                   "graph.")));

    diagram::Figure fig(in);
    std::string text;
    const std::string workers(i18n::tr("workers")), works(i18n::tr("works")),
        time(i18n::tr("time"));
    const auto pair_text = [](const Value& x, const Value& y) {
        return say(N_("({x}, {y})"), {{"x", diagram::num(x)}, {"y", diagram::num(y)}});
    };
    if (direct) {
        // With both cases drawn, case 1 takes the left half and case 2 the right half.
        const int view =
            fig.add_view({.width = inverse ? 0.5 : 1.0, .x_name = workers, .y_name = works});
        // The line is drawn through 0 and the first point only. The second lies on it because
        // `direct` has already checked i·h/g = j.
        const Point first{g.v, h.v}, second{i.v, j.v};
        fig.mark(view, {0, 0});
        // Workers count from 0: a ray, unless the case has negative ones.
        const bool ray = g.v > 0 && i.v > 0;
        fig.line("proportion-line", Role::Figure, view, {0, 0}, first, ray);
        fig.dot("case1-first", first, view);
        fig.dot("case1-second", second, view);
        fig.label("label-case1-first", pair_text(g, h), {first}, {.gap = 5, .view = view});
        fig.label("label-case1-second", pair_text(i, j), {second}, {.gap = 5, .view = view});
        text = say(N_("Works grow in proportion to workers: {g} workers do {h} works and {i} "
                      "workers do {j}, and both points lie on one straight line through 0."),
                   {{"g", num(g)}, {"h", num(h)}, {"i", num(i)}, {"j", num(j)}});
    }
    if (inverse) {
        const int view = fig.add_view({.left = direct ? 0.5 : 0.0,
                                       .width = direct ? 0.5 : 1.0,
                                       .x_name = workers,
                                       .y_name = time});
        const Point first{k.v, l.v}, second{m.v, n.v};
        // The product k·l is the constant of the curve. The 65 samples run from half the smaller
        // worker count to 1.5 times the larger. For k=4, m=3 that is 1.5 to 6 in steps of 4.5/64,
        // which keeps both points inside the drawn stretch.
        const double product = k.v * l.v;
        const double from = std::min(k.v, m.v) / 2, to = std::max(k.v, m.v) * 1.5;
        std::vector<Point> curve;
        for (int s = 0; s <= 64; ++s) {
            const double w = from + (to - from) * s / 64;
            curve.push_back({w, product / w});
        }
        // The mark at the origin brings (0, 0) into this view, as in case 1, even though the curve
        // never reaches it.
        fig.mark(view, {0, 0});
        fig.add("inverse-curve", diagram::Kind::Polyline, Role::Figure, std::move(curve), view);
        fig.dot("case2-first", first, view);
        fig.dot("case2-second", second, view);
        fig.label("label-case2-first", pair_text(k, l), {first}, {.gap = 5, .view = view});
        fig.label("label-case2-second", pair_text(m, n), {second}, {.gap = 5, .view = view});
        // The space separates this sentence from case 1's only when that sentence was written.
        if (!text.empty()) text += ' ';
        text += say(N_("Time falls as workers grow: {k} workers take {l} and {m} workers take {n}, "
                       "and both points lie on the curve workers × time = {product}."),
                    {{"k", num(k)},
                     {"l", num(l)},
                     {"m", num(m)},
                     {"n", num(n)},
                     {"product", i18n::ltr(read.form(product))}});
    }
    return fig.finish(say(N_("Proportions")), std::move(text));
}

}  // namespace zentory::panels
