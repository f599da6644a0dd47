// SPDX-License-Identifier: GPL-3.0-or-later
// The circle of the radius in the field, on equal axes so that it is round,
// with its radius and diameter drawn; the circumference, the area and the
// sphere's volume said beside it.
#include <cmath>
#include <string>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

// A drawing needs a positive radius, and every other filled field must agree with it before
// anything is drawn.
diagram::Diagram circle_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    const Value r = read("ap4r"), d = read("ap4d"), c = read("ap4c"), a = read("ap4a"),
                v = read("ap4v");
    using diagram::num;
    // Other fields filled while the radius is empty means Enter has not yet written the radius
    // from them, so the message differs from the one for all fields empty.
    if (r.state == Value::Empty)
        return diagram::none(
            d.state == Value::Empty && c.state == Value::Empty && a.state == Value::Empty &&
                    v.state == Value::Empty
                ? say(N_("Too few values for a circle: enter its radius, diameter, circumference, "
                         "area or volume, and press Enter."))
                : say(N_("No circle has these values: Enter found no radius.")));
    if (!r.ok()) return diagram::none(say(N_("The radius holds no number.")));
    if (r.v == 0)
        return diagram::none(
            say(N_("A circle of radius 0 is a single point: there is nothing to "
                   "draw.")));
    if (r.v < 0)
        return diagram::none(say(N_("A circle's radius is longer than 0, but the radius is "
                                    "{value}."),
                                 {{"value", num(r)}}));

    const double pi = 3.14159265358979;
    struct Fact {
        const Value& value;
        double exact;
        const char* name;
    };
    const Fact facts[] = {
        {d, 2 * r.v, N_("Diameter")},
        {c, 2 * pi * r.v, N_("Circumference")},
        {a, pi * r.v * r.v, N_("Area")},
        {v, 4.0 / 3 * pi * r.v * r.v * r.v, N_("Volume(Sphere)")},
    };
    // Only fields that hold numbers are checked, in the order diameter, circumference, area,
    // volume, and the first that misfits is reported. For r = 2, the expected values are about 4,
    // 12.566, 12.566 and 33.51. N_ only marks a name for translation, so i18n::tr translates it
    // here.
    for (const Fact& f : facts)
        if (f.value.ok() && !diagram::agrees(f.value.v, f.exact, 1e-5, 1e-37))
            return diagram::none(
                say(N_("The fields are not one circle: {name} = {value} does not "
                       "fit the radius {radius}. Press Enter to compute it again."),
                    {{"name", i18n::tr(f.name)}, {"value", num(f.value)}, {"radius", num(r)}}));

    diagram::Figure fig(in);
    const int view = fig.add_view({.equal_scales = true, .zero_lines = false});
    const double R = r.v;
    const Point centre{0, 0};
    // The radius drawn up to the right, clear of the diameter.
    const Point rim{R * 0.6427876096865394, R * 0.766044443118978};
    fig.arc("circle", diagram::Kind::Circle, Role::Figure, centre, R, 0, 0, view);
    fig.add("diameter", diagram::Kind::Polyline, Role::Second, {{-R, 0}, {R, 0}});
    fig.add("radius", diagram::Kind::Polyline, Role::Figure, {centre, rim});
    fig.dot("centre", centre, view, 3);
    // The label sits at the radius's midpoint and is pushed along (rim.y, −rim.x), perpendicular
    // to it.
    fig.label("label-radius", say(N_("r = {value}"), {{"value", num(r)}}), {{rim.x / 2, rim.y / 2}},
              {.toward = {rim.y, -rim.x}, .gap = 4});
    // The diameter is labelled only when its field holds a number. The label is anchored on both
    // half-diameters and the centre.
    if (d.ok())
        fig.label("label-diameter", say(N_("d = {value}"), {{"value", num(d)}}),
                  {{-R / 2, 0}, {R / 2, 0}, centre}, {.toward = {0, -1}, .gap = 4});

    // Each sentence added later is joined to the text by one space.
    std::string text = say(N_("A circle of radius {r}."), {{"r", num(r)}});
    const auto add = [&text](const std::string& sentence) {
        text += ' ';
        text += sentence;
    };
    if (d.ok()) add(say(N_("Its diameter is {d}."), {{"d", num(d)}}));
    // The circumference, area and volume are not drawn. Each one that holds a number becomes a
    // note beside the figure and a sentence in the text.
    if (c.ok()) {
        fig.note("circumference", say(N_("Circumference = {value}"), {{"value", num(c)}}));
        add(say(N_("Its circumference is {c}."), {{"c", num(c)}}));
    }
    if (a.ok()) {
        fig.note("area", say(N_("Area = {value}"), {{"value", num(a)}}));
        add(say(N_("Its area is {a}."), {{"a", num(a)}}));
    }
    if (v.ok()) {
        fig.note("volume", say(N_("Volume of the sphere = {value}"), {{"value", num(v)}}));
        add(say(N_("A sphere of the same radius has the volume {v}."), {{"v", num(v)}}));
    }
    return fig.finish(say(N_("Circle")), std::move(text));
}

}  // namespace zentory::panels
