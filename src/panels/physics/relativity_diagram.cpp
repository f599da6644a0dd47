// SPDX-License-Identifier: GPL-3.0-or-later
// The factor γ = 1 / √(1 − v²/c²) against v/c, with the body's speed marked
// on the curve; under it, each pair the fields hold (mass, time, length) as
// two bars to one scale: at rest and with motion.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

diagram::Diagram relativity_diagram(const diagram::Input& in) {
    const diagram::Reader read(in, 15);
    const Value mr = read("q2mr"), mm = read("q2mm"), tr = read("q2tr"), tm = read("q2tm");
    const Value lr = read("q2lr"), lm = read("q2lm"), v = read("q2v"), e = read("q2e");
    using diagram::num;
    const double c = 299792458;
    // An empty velocity gets its own hint, apart from one that holds text but no number, which the
    // next check catches.
    if (v.state == Value::Empty)
        return diagram::none(
            say(N_("Too few values: the picture needs the velocity of the body. "
                   "Enter it, or a pair at rest and with motion, and press Enter.")));
    if (!v.ok()) return diagram::none(say(N_("The velocity of the body holds no number.")));
    // Speeds are compared by magnitude, so a negative velocity, a body moving the other way, is
    // checked against c in the same way.
    if (std::fabs(v.v) > c)
        return diagram::none(say(N_("No body moves faster than light: v = {v} m/s is more than "
                                    "c = 299792458 m/s."),
                                 {{"v", num(v)}}));
    // Exactly c would make 1 − v²/c² zero and γ a division by zero; every later step relies on |v|
    // < c.
    if (std::fabs(v.v) == c)
        return diagram::none(
            say(N_("At the speed of light the factor γ is infinite: there is "
                   "nothing to mark.")));

    const double beta = v.v / c;
    // For v = 0.6 c: 1 − 0.36 = 0.64, whose square root is 0.8, so γ = 1.25; for v = 0 it is 1.
    const double gamma = 1 / std::pow(1 - std::pow(v.v, 2) / std::pow(c, 2), 0.5);
    // The 15-digit velocity decides γ the less exactly the nearer it is to c.
    const double rel = 1e-8 + 1e-13 * gamma * gamma;
    // One row of bars: references to two of the fields read above, valid only within this call,
    // and the factor that turns the rest value into the moving one.
    struct Pair {
        const char* id;
        const Value& rest;
        const Value& moving;
        double ratio;  // moving / rest
        const char* rest_caption;
        const char* moving_caption;
        const char* unit;
    };
    // Mass and time grow by γ and length shrinks by it; with γ = 1.25, a rest length of 10 m must
    // meet 8 m with motion. The order here is the order of the rows.
    const Pair pairs[] = {
        {"mass", mr, mm, gamma, N_("Mass at rest"), N_("Mass with motion"), N_("Kg")},
        {"time", tr, tm, gamma, N_("Time at rest"), N_("Time with motion"), N_("sec")},
        {"length", lr, lm, 1 / gamma, N_("Length at rest"), N_("Length with motion"), N_("m")},
    };
    // Pointers into pairs, one for each pair whose two fields both hold numbers, in the order
    // above.
    std::vector<const Pair*> shown;
    for (const Pair& p : pairs) {
        // A pair with an empty or non-numeric side is left out of the bars, not reported.
        if (!p.rest.ok() || !p.moving.ok()) continue;
        // The moving value must match rest × ratio within the relative tolerance rel, which widens
        // as γ grows; a mismatch stops the whole picture and names the moving field.
        if (!diagram::agrees(p.moving.v, p.rest.v * p.ratio, rel, 1e-300))
            return diagram::none(
                say(N_("The fields are not one body yet: {name} = {value} does not "
                       "fit the velocity. Press Enter again."),
                    {{"name", i18n::tr(p.moving_caption)}, {"value", num(p.moving)}}));
        shown.push_back(&p);
    }
    // Energy is noted only when the rest energy matches m c² to 1e-9 relative; otherwise it is
    // left out without a message.
    const bool energy = mr.ok() && e.ok() && diagram::agrees(e.v, mr.v * c * c, 1e-9, 1e-300);

    diagram::Figure fig(in);
    // The curve takes the whole height unless there are bars, which then take the band below it.
    const int curve_view = fig.add_view({.height = shown.empty() ? 1.0 : 0.6,
                                         .zero_lines = false,
                                         .x_name = "v/c",
                                         .y_name = "\u03B3",
                                         .margin = 0.04});
    // The γ axis reaches at least 4, and always 1.3 times γ, so the dot stays under the top: γ =
    // 1.25 gives 4, and γ = 10 gives 13.
    const double top = std::fmax(4, 1.3 * gamma);
    // This is the v/c at which γ equals top, where the drawn curve ends: top = 4 gives √(15/16) ≈
    // 0.968.
    const double last = std::sqrt(1 - 1 / (top * top));
    // Even steps of v/c, and of γ where the curve climbs, merged in order,
    // with the body's speed in its place.
    std::vector<double> even, climbing, betas;
    // Sixty-one points evenly spaced in v/c from 0 to last; they are sparse where the curve turns
    // steep.
    for (int i = 0; i <= 60; ++i) even.push_back(last * i / 60);
    // Forty points evenly spaced in γ from just above 1 up to top, mapped back to v/c; they crowd
    // near c, where the even points are too far apart. Both lists ascend, which merge needs.
    for (int i = 1; i <= 40; ++i) {
        const double g = 1 + (top - 1) * i / 40;
        climbing.push_back(std::sqrt(1 - 1 / (g * g)));
    }
    betas.reserve(even.size() + climbing.size() + 1);
    std::merge(even.begin(), even.end(), climbing.begin(), climbing.end(),
               std::back_inserter(betas));
    // The body's own |v/c| goes in at its sorted place, so the polyline passes exactly through the
    // dot.
    betas.insert(std::lower_bound(betas.begin(), betas.end(), std::fabs(beta)), std::fabs(beta));
    // Exact repeats, such as v = 0 against the first even point, are dropped.
    betas.erase(std::unique(betas.begin(), betas.end()), betas.end());
    std::vector<Point> curve;
    // Every b here has |b| < 1, since last < 1 and |v| < c, so the square root is always of a
    // positive number.
    const auto at = [](double b) { return Point{b, 1 / std::sqrt(1 - b * b)}; };
    // For a negative velocity the mirrored half comes first, from −last up to just below 0; it
    // skips 0 so the join at the origin is not doubled, and the positive half follows.
    if (beta < 0)
        for (auto it = betas.rbegin(); it != betas.rend(); ++it)
            if (*it > 0) curve.push_back(at(-*it));
    for (double b : betas) curve.push_back(at(b));
    fig.mark(curve_view, {0, 0});
    // This point sits on the body's side: −1 for a negative velocity, where the second light-speed
    // guide stands.
    fig.mark(curve_view, {beta < 0 ? -1.0 : 1.0, 1});
    fig.add("gamma-curve", diagram::Kind::Polyline, Role::Figure, std::move(curve));
    // The guide at v/c = 1 is always drawn, up to the top of the γ axis; a second one at −1 is
    // drawn only for a negative velocity.
    fig.add("light-speed", diagram::Kind::Polyline, Role::Guide, {{1, 0}, {1, top}});
    if (beta < 0)
        fig.add("light-speed-back", diagram::Kind::Polyline, Role::Guide, {{-1, 0}, {-1, top}});
    const Point body{beta, gamma};
    // A bent guide runs from the body's v/c on the axis up to the dot and across to its γ on the
    // vertical axis.
    fig.add("speed-level", diagram::Kind::Polyline, Role::Guide, {{beta, 0}, body, {0, gamma}});
    fig.dot("speed", body, curve_view, 4);
    // γ is formatted once, so the label and the summary text show it with the same digits.
    const std::string gamma_text = i18n::ltr(read.form(gamma));
    fig.label("label-gamma", say(N_("γ = {gamma}"), {{"gamma", gamma_text}}), {body},
              {.toward = {-1, 1}, .gap = 5});
    // The speed label leans to the side of the velocity's sign.
    fig.label("label-speed", say(N_("v = {v} m/s"), {{"v", num(v)}}), {{beta, 0}},
              {.toward = {beta < 0 ? -1.0 : 1.0, 1}, .gap = 4});

    // β appears as a magnitude; the sign stays only in v itself.
    std::string text = say(
        N_("At the velocity v = {v} m/s, {beta} times the speed of light, the "
           "factor γ is {gamma}: the curve shows how γ grows without bound as "
           "the speed nears light's."),
        {{"v", num(v)}, {"beta", i18n::ltr(read.form(std::fabs(beta)))}, {"gamma", gamma_text}});
    if (!shown.empty()) {
        const int bars_view = fig.add_view({.top = 0.62,
                                            .height = 0.38,
                                            .x_ticks = false,
                                            .y_ticks = false,
                                            .zero_lines = false,
                                            .margin = 0.04});
        // Since γ ≥ 1 this is γ, the length of the mass and time bars; the length bar, 1/γ, never
        // passes the rest bar of 1.
        const double longest = std::fmax(1, gamma);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Pair& p = *shown[i];
            // Row i is centred at y = −i, so later pairs stack below earlier ones.
            const double row = -static_cast<double>(i);
            // In each row the rest bar sits above the centre and the moving bar below it; each is
            // 0.32 tall, with 0.12 between them.
            const double rest_top = row + 0.38, rest_bottom = row + 0.06;
            const double moving_top = row - 0.06, moving_bottom = row - 0.38;
            // The rows are marked half a row above and below, and out to 2.2 times the longest
            // bar, past the bar ends where the labels start.
            fig.mark(bars_view, {0, row + 0.5});
            fig.mark(bars_view, {0, row - 0.5});
            fig.mark(bars_view, {longest * 2.2, row});
            const std::string id(p.id);
            fig.add(id + "-at-rest", diagram::Kind::Polygon, Role::Figure,
                    {{0, rest_bottom}, {1, rest_bottom}, {1, rest_top}, {0, rest_top}}, bars_view);
            // The moving bar runs out to ratio, against the rest bar's 1: with γ = 1.25, that is
            // 1.25 for mass and time and 0.8 for length.
            fig.add(id + "-with-motion", diagram::Kind::Area, Role::Part,
                    {{0, moving_bottom},
                     {p.ratio, moving_bottom},
                     {p.ratio, moving_top},
                     {0, moving_top}},
                    bars_view);
            const std::string unit(i18n::tr(p.unit));
            // The lambda captures unit by reference; it is used only within this iteration.
            const auto pair_label = [&](const char* caption, const Value& value) {
                return say(N_("{name} = {value} {unit}"),
                           {{"name", i18n::tr(caption)}, {"value", num(value)}, {"unit", unit}});
            };
            // Each label starts at the right end of its bar, level with the bar's middle.
            fig.label("label-" + id + "-at-rest", pair_label(p.rest_caption, p.rest),
                      {{1, (rest_top + rest_bottom) / 2}},
                      {.toward = {1, 0}, .gap = 4, .view = bars_view});
            fig.label("label-" + id + "-with-motion", pair_label(p.moving_caption, p.moving),
                      {{p.ratio, (moving_top + moving_bottom) / 2}},
                      {.toward = {1, 0}, .gap = 4, .view = bars_view});
            text += ' ';
            text += say(N_("{rest} is {rest_value} {unit} and {moving} is {moving_value} {unit}."),
                        {{"rest", i18n::tr(p.rest_caption)},
                         {"rest_value", num(p.rest)},
                         {"moving", i18n::tr(p.moving_caption)},
                         {"moving_value", num(p.moving)},
                         {"unit", unit}});
        }
        // This sentence is added once, after all rows, not once per pair.
        text += ' ';
        text +=
            say(N_("The bars show each pair to one scale: mass and time grow by γ with motion, "
                   "length shrinks by it."));
    }
    if (energy) {
        fig.note("energy", say(N_("Energy at rest = {value} J"), {{"value", num(e)}}));
        text += ' ';
        text += say(N_("The energy at rest is E = m c² = {e} J."), {{"e", num(e)}});
    }
    // text now holds the velocity sentence, one sentence per shown pair, the bars' sentence and,
    // when it matched, the energy sentence.
    return fig.finish(say(N_("Relativity")), std::move(text));
}

}  // namespace zentory::panels
