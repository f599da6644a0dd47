// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture7, analytic geometry: a point's cartesian coordinates x, y and its
// polar coordinates r, theta. Any two give the other two; Enter in any field runs
// the polar chain.
#include "panels/diagrams.h"
#include "panels/geometry/degrees.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::Run;
using eval::Value;

// Field indices, in Tab order (the order of kFields).
enum Fld : int {
    ap5x,
    ap5y,
    ap5te,
    ap5r,
};

constexpr Label kLabels[] = {
    {.control = "z1(61)", .caption = "x    =", .box = {480, 3360, 615, 255}},
    {.control = "z1(62)", .caption = "y    =", .box = {480, 3720, 615, 255}},
    {.control = "z1(63)",
     .caption = "q   =",
     .box = {480, 4080, 615, 255},
     .has_font = true,
     .font = kSymbolFont},
    {.control = "z1(64)", .caption = "r     =", .box = {480, 4440, 615, 255}},

    {.control = "z1(48)",
     .caption = N_("Analytic Geometry"),
     .box = {840, 0, 2055, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(65)",
     .caption = N_("Enter any two values and get all the other."),
     .box = {240, 2760, 2895, 495},
     .rgb = kInstructionYellow},

    // The diagram: a point at distance r from the origin, at angle theta.
    {.control = "z1(50)", .caption = "Y", .box = {600, 360, 255, 255}},
    {.control = "z1(55)",
     .caption = "x",
     .box = {3000, 2040, 255, 255},
     .has_font = true,
     .font = {Face::TimesNewRoman, 12, false}},
    {.control = "z1(52)", .caption = "r", .box = {1320, 1440, 255, 255}},
    {.control = "z1(51)", .caption = "y", .box = {600, 1560, 255, 255}},
    {.control = "z1(54)", .caption = "x", .box = {1440, 2280, 255, 255}},
    {.control = "z1(53)",
     .caption = "q",
     .box = {1200, 1920, 255, 255},
     .has_font = true,
     .font = kSymbolFont},
};

constexpr Line kLines[] = {
    // Axes, crossing at the origin 840,2160.
    {.control = "l9(60)", .x1 = 120, .y1 = 2160, .x2 = 2880, .y2 = 2160},
    {.control = "l9(56)", .x1 = 840, .y1 = 480, .x2 = 840, .y2 = 2760},
    // r, from the origin to the point.
    {.control = "l9(58)", .x1 = 840, .y1 = 2160, .x2 = 2040, .y2 = 1320},
    // From the point to each axis: its y and its x.
    {.control = "l9(57)", .x1 = 2040, .y1 = 1320, .x2 = 840, .y2 = 1320, .dotted = true},
    {.control = "l9(59)", .x1 = 2040, .y1 = 1320, .x2 = 2040, .y2 = 2160, .dotted = true},
    // The angle mark.
    {.control = "l9(4)", .x1 = 1080, .y1 = 2160, .x2 = 960, .y2 = 2040},
};

constexpr Field kFields[] = {
    {.name = "ap5x", .box = {1200, 3360, 1575, 360}, .label = "z1(61)"},
    {.name = "ap5y", .box = {1200, 3720, 1575, 360}, .label = "z1(62)"},
    {.name = "ap5te", .box = {1200, 4080, 1575, 360}, .label = "z1(63)"},
    {.name = "ap5r", .box = {1200, 4440, 1575, 360}, .label = "z1(64)"},
};
static_assert(captions_resolve(kFields, kLabels));

// One block per pair of fields. The blocks are not exclusive: each runs when its
// pair holds text at the moment it is reached, on what the blocks before it
// wrote.
void compute(Run& r, int /*field*/) {
    const auto q = [&r](Fld f) { return r.num(f); };

    if (r.guard({ap5x, ap5y}, {ap5r, ap5te})) {
        r.put7(ap5r, pow(pow(q(ap5x), 2.0) + pow(q(ap5y), 2.0), 0.5));
        // This block turns radians into degrees by a factor of its own.
        r.put7(ap5te, atan(q(ap5y) / q(ap5x)) * 45.0 / 0.785398163397448);
    }

    if (r.guard({ap5r, ap5y}, {ap5x, ap5te})) {
        r.put7(ap5x, pow(pow(q(ap5r), 2.0) - pow(q(ap5y), 2.0), 0.5));
        r.put7(ap5te, asin_deg(r.note(angle_name(r, "sin", ap5te), q(ap5y) / q(ap5r))));
    }

    if (r.guard({ap5r, ap5x}, {ap5y, ap5te})) {
        r.put7(ap5y, pow(pow(q(ap5r), 2.0) - pow(q(ap5x), 2.0), 0.5));
        r.put7(ap5te, acos_deg(r, r.note(angle_name(r, "cos", ap5te), q(ap5x) / q(ap5r))));
    }

    if (r.guard({ap5r, ap5te}, {ap5x, ap5y})) {
        r.put7(ap5x, q(ap5r) * cos_deg(q(ap5te)));
        r.put7(ap5y, q(ap5r) * sin_deg(q(ap5te)));
    }

    if (r.guard({ap5x, ap5te}, {ap5r, ap5y})) {
        r.put7(ap5r, q(ap5x) / cos_deg(q(ap5te)));
        r.put7(ap5y, q(ap5x) * tan_deg(q(ap5te)));
    }

    if (r.guard({ap5y, ap5te}, {ap5r, ap5x})) {
        r.put7(ap5r, q(ap5y) / sin_deg(q(ap5te)));
        r.put7(ap5x, q(ap5y) / tan_deg(q(ap5te)));
    }
}

}  // namespace

const Panel analytic_panel = {
    .name = "Picture7",
    .menu_item = "ana",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Analytic Geometry"),
    .menu = MenuId::Geometry,
    .menu_order = 3,
    .width = 3255,
    .height = 4935,
    .font = kWindowFont,
    .window_width = 3615,
    .window_height = 5910,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .enter = compute,
    .diagram = analytic_diagram,
    .keeps_left_to_right = true,
};

}  // namespace zentory::panels
