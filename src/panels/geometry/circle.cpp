// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture8, circular geometry: radius, diameter, circumference, area and
// the volume of the sphere of that radius. Any one gives the others; Enter in any
// field runs the circle chain.
#include "panels/diagrams.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::kPi;
using eval::Run;
using eval::Value;

// Field indices, in Tab order (the order of kFields).
enum Fld : int {
    ap4r,
    ap4d,
    ap4c,
    ap4a,
    ap4v,
};

constexpr Label kLabels[] = {
    {.control = "z1(71)", .caption = N_("Radius"), .box = {120, 3000, 735, 255}},
    {.control = "z1(72)", .caption = N_("Diameter"), .box = {120, 3360, 975, 255}},
    {.control = "z1(73)", .caption = N_("Circumference"), .box = {120, 3720, 1575, 255}},
    {.control = "z1(74)", .caption = N_("Area"), .box = {120, 4080, 615, 255}},
    // TRANSLATORS: Circular Geometry: the volume of the sphere whose radius is the circle's.
    {.control = "z1(76)", .caption = N_("Volume(Sphere)"), .box = {120, 4440, 1575, 255}},

    {.control = "z1(49)",
     .caption = N_("Circular Geometry"),
     .box = {960, 0, 2055, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(70)",
     .caption = N_("Enter any one value and get all the other."),
     .box = {120, 2640, 3615, 255},
     .rgb = kInstructionYellow},

    // The diagram.
    {.control = "z1(66)", .caption = N_("Circumference"), .box = {1200, 720, 1335, 255}},
    {.control = "z1(67)", .caption = N_("Diameter"), .box = {1320, 1200, 975, 255}},
    {.control = "z1(68)", .caption = N_("Radius"), .box = {1560, 1800, 735, 255}},
};

constexpr Shape kShapes[] = {
    {.control = "c4(75)", .kind = ShapeKind::Circle, .box = {720, 360, 2055, 2175}},
};

constexpr Line kLines[] = {
    // The horizontal diameter, and a radius from the centre down to the left.
    {.control = "l9(77)", .x1 = 2760, .y1 = 1440, .x2 = 720, .y2 = 1440},
    {.control = "l9(76)", .x1 = 1800, .y1 = 1440, .x2 = 1200, .y2 = 2280},
};

constexpr Field kFields[] = {
    {.name = "ap4r", .box = {1800, 3000, 1575, 360}, .label = "z1(71)"},
    {.name = "ap4d", .box = {1800, 3360, 1575, 360}, .label = "z1(72)"},
    {.name = "ap4c", .box = {1800, 3720, 1575, 360}, .label = "z1(73)"},
    {.name = "ap4a", .box = {1800, 4080, 1575, 360}, .label = "z1(74)"},
    {.name = "ap4v", .box = {1800, 4440, 1575, 360}, .label = "z1(76)"},
};
static_assert(captions_resolve(kFields, kLabels));

// One block per field. The blocks are not exclusive: each runs when its field
// holds text at the moment it is reached, so a value passes through every later
// block, and the volume block, once the volume is written, decides the rest.
void compute(Run& r, int /*field*/) {
    const auto q = [&r](Fld f) { return r.num(f); };
    // Named so that the working shows 2 × π and 4 ÷ 3 where the factors are
    // products and quotients of constants; the arithmetic is the same.
    const Value pi = r.constant("π", kPi);
    // The circle of the radius the radius field holds now.
    const auto from_radius = [&] {
        r.put7(ap4c, 2.0 * pi * q(ap4r));
        r.put7(ap4a, pi * pow(q(ap4r), 2.0));
        r.put7(ap4d, 2.0 * q(ap4r));
    };
    const auto sphere_volume = [&] {
        r.put7(ap4v, r.constant("4", 4.0) / 3.0 * pi * pow(q(ap4r), 3.0));
    };

    if (r.guard({ap4r}, {ap4c, ap4a, ap4d, ap4v})) {
        from_radius();
        sphere_volume();
    }

    if (r.guard({ap4d}, {ap4c, ap4a, ap4r, ap4v})) {
        r.put7(ap4c, pi * q(ap4d));
        r.put7(ap4a, pi * pow(q(ap4d) / 2.0, 2.0));
        r.put7(ap4r, q(ap4d) / 2.0);
        sphere_volume();
    }

    if (r.guard({ap4c}, {ap4d, ap4a, ap4r, ap4v})) {
        r.put7(ap4d, q(ap4c) / pi);
        r.put7(ap4a, pow(q(ap4c), 2.0) / 4.0 / pi);
        r.put7(ap4r, q(ap4c) / pi / 2.0);
        sphere_volume();
    }

    if (r.guard({ap4a}, {ap4d, ap4c, ap4r, ap4v})) {
        r.put7(ap4d, 2.0 * pow(q(ap4a) / pi, 0.5));
        r.put7(ap4c, 2.0 * pow(pi * q(ap4a), 0.5));
        r.put7(ap4r, pow(q(ap4a) / pi, 0.5));
        sphere_volume();
    }

    if (r.guard({ap4v}, {ap4r, ap4c, ap4a, ap4d})) {
        // A cube root by the power 1/3, so a negative volume fails here.
        r.put7(ap4r, pow(r.constant("3", 3.0) / 4.0 / pi * q(ap4v), r.constant("1", 1.0) / 3.0));
        from_radius();
    }
}

}  // namespace

const Panel circle_panel = {
    .name = "Picture8",
    .menu_item = "cir",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Circular Geometry"),
    .menu = MenuId::Geometry,
    .menu_order = 4,
    .width = 3735,
    .height = 4935,
    .font = kSansFont,
    .window_width = 3975,
    .window_height = 5900,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .shapes = kShapes,
    .enter = compute,
    .diagram = circle_diagram,
};

}  // namespace zentory::panels
