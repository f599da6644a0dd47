// SPDX-License-Identifier: GPL-3.0-or-later
// The velocity–time graph of the motion: a straight line from the initial
// to the final velocity over the time, its slope the acceleration, the area
// under it shaded as the displacement (below the time axis it counts as
// negative), and the average velocity as a dashed level.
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

// Returns diagram::none with a spoken reason when the fields cannot make one graph: vi, vf or t
// empty or not a number, t zero or negative, or a, d or av off the line through (0, vi) and (t,
// vf). Otherwise it draws the figure and builds the description.
diagram::Diagram linear_motion_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    // The names read here are the field names of kFields in linear_motion.cpp; a field read under
    // any other name would not match those fields.
    const Value vi = read("q1vi"), vf = read("q1vf"), a = read("q1a"), t = read("q1t");
    const Value d = read("q1d"), av = read("q1av");
    using diagram::num;
    struct Named {
        const Value& v;
        const char* caption;
    };
    // Checked in the order vi, vf, t, and per field empty before non-number, so the first failing
    // field chooses the message.
    for (const Named& n : {Named{vi, N_("Initial Velocity")}, Named{vf, N_("Final Velocity")},
                           Named{t, N_("Time")}}) {
        if (n.v.state == Value::Empty)
            return diagram::none(
                say(N_("Too few values for the graph: it needs the initial and "
                       "final velocity and the time. Press Enter again, or enter "
                       "more values.")));
        if (!n.v.ok())
            return diagram::none(
                say(N_("The field {name} holds no number."), {{"name", i18n::tr(n.caption)}}));
    }
    // A time of 0 would divide the slope below by zero.
    if (t.v == 0) return diagram::none(say(N_("The time is 0: there is no motion to draw.")));
    if (t.v < 0)
        return diagram::none(
            say(N_("The time is negative ({t}): a graph of the motion runs forward "
                   "in time."),
                {{"t", num(t)}}));

    // Trapezoid area and slope of the line: vi = 2, vf = 6, t = 4 give area 16 and slope 1.
    const double area = (vi.v + vf.v) / 2 * t.v;
    const double slope = (vf.v - vi.v) / t.v;
    // Scales the absolute tolerances below with the speeds; the added 1e-37 keeps each one above
    // zero when vi and vf are both 0.
    const double speed = std::fabs(vi.v) + std::fabs(vf.v);
    const auto disagree = [&](const char* caption, const Value& v) {
        return diagram::none(say(N_("The fields are not one motion yet: {name} = {value} does not "
                                    "fit the graph. Press Enter again."),
                                 {{"name", i18n::tr(caption)}, {"value", num(v)}}));
    };
    // An empty or non-number a, d or av is not checked and not drawn; each check compares the
    // field with the value the line implies for it.
    if (a.ok() && !diagram::agrees(a.v, slope, 1e-3, 1e-3 * speed / t.v + 1e-37))
        return disagree(N_("Acceleration"), a);
    if (d.ok() && !diagram::agrees(d.v, area, 1e-3, 1e-3 * speed * t.v + 1e-37))
        return disagree(N_("Displacement"), d);
    if (av.ok() && !diagram::agrees(av.v, area / t.v, 1e-3, 1e-3 * speed + 1e-37))
        return disagree(N_("Average Velocity"), av);

    diagram::Figure fig(in);
    fig.add_view({.x_name = "t", .y_name = "v"});
    const Point start{0, vi.v}, end{t.v, vf.v};
    // The area under the graph, counter-clockwise where the graph is above
    // the axis: its signed area is the displacement. Where the graph
    // crosses the axis the region turns there.
    const bool crosses = (vi.v < 0 && vf.v > 0) || (vi.v > 0 && vf.v < 0);
    // The time where the line meets the axis: vi = 4, vf = -2, t = 3 give 4 / 6 × 3 = 2.
    const double zero = crosses ? vi.v / (vi.v - vf.v) * t.v : 0;
    // The corners go (0, 0), (t, 0), end, then the crossing point when there is one, then start.
    std::vector<Point> region = {{0, 0}, {t.v, 0}, end};
    if (crosses) region.push_back({zero, 0});
    region.push_back(start);
    fig.add("area", diagram::Kind::Area, Role::Area, std::move(region));
    fig.add("graph", diagram::Kind::Polyline, Role::Figure, {start, end});
    fig.add("time-end", diagram::Kind::Polyline, Role::Guide, {{t.v, 0}, end});
    if (av.ok())
        fig.add("average", diagram::Kind::Polyline, Role::Second, {{0, av.v}, {t.v, av.v}});
    fig.dot("start", start);
    fig.dot("end", end);

    // Each end label leans up at the higher end of the line and down at the lower one, so it stays
    // off the line.
    fig.label("label-initial", say(N_("vi = {value}"), {{"value", num(vi)}}), {start},
              {.toward = {1, vi.v >= vf.v ? 1.0 : -1.0}, .gap = 4});
    fig.label("label-final", say(N_("vf = {value}"), {{"value", num(vf)}}), {end},
              {.toward = {-1, vf.v >= vi.v ? 1.0 : -1.0}, .gap = 4});
    fig.label("label-time", say(N_("t = {value}"), {{"value", num(t)}}), {{t.v, 0}},
              {.toward = {-1, vf.v >= 0 ? -1.0 : 1.0}, .gap = 4});
    if (d.ok()) {
        // Inside the larger part of the area.
        const bool first_part = crosses && std::fabs(vi.v) * zero > std::fabs(vf.v) * (t.v - zero);
        // With vi = 4, vf = -2, t = 3 and the crossing at 2, the first part weighs 4 × 2 = 8
        // against 2 × 1 = 2, so the label sits over 0 to 2 at height 4 / 3.
        const double from = crosses && !first_part ? zero : 0;
        const double to = crosses && first_part ? zero : t.v;
        const double level = (crosses ? (first_part ? vi.v : vf.v) : (vi.v + vf.v) / 2) / 3;
        fig.label("label-displacement", say(N_("d = {value}"), {{"value", num(d)}}),
                  {{(from + to) / 2, level}, {(from + to) / 2, level / 2}},
                  {.gap = 2, .centred = true});
    }
    if (a.ok())
        fig.label_along("label-acceleration", say(N_("a = {value}"), {{"value", num(a)}}), "graph");
    if (av.ok())
        fig.label_along("label-average", say(N_("av = {value}"), {{"value", num(av)}}), "average",
                        3);

    // Sentences follow the order a, d, the crossing note, av; each one is added only when its
    // value is shown.
    std::string text = say(N_("The velocity changes steadily from vi = {vi} to vf = {vf} in the "
                              "time t = {t}."),
                           {{"vi", num(vi)}, {"vf", num(vf)}, {"t", num(t)}});
    const auto add = [&text](const std::string& sentence) {
        text += ' ';
        text += sentence;
    };
    if (a.ok())
        add(say(N_("The slope of the graph is the acceleration, a = {a}."), {{"a", num(a)}}));
    if (d.ok())
        add(say(N_("The shaded area under the graph is the displacement, d = {d}."),
                {{"d", num(d)}}));
    if (crosses)
        add(
            say(N_("Where the graph runs below the time axis the body moves backwards, and that "
                   "area counts as negative.")));
    if (av.ok())
        add(say(
            N_("The dashed level is the average velocity, av = {av}: the rectangle under it has "
               "the same area."),
            {{"av", num(av)}}));
    // The figure gets its title and the assembled description.
    return fig.finish(say(N_("Velocity against time")), std::move(text));
}

}  // namespace zentory::panels
