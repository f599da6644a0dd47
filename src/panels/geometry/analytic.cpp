// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture7, analytic geometry: a point's cartesian coordinates x, y and its
// polar coordinates r, theta. Any two give the other two; Enter in any field runs
// the polar chain.
#include "panels/geometry/geometry.h"

namespace zentory::panels {
namespace {

using eval::Run;
using eval::Value;

// Field indices, in Tab order (the order of kFields).
enum Id : int {
    ap5x,
    ap5y,
    ap5te,
    ap5r,
};

// The first four labels name the fields in the fields' order, so a field's
// label has the field's own index.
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
     .caption = "Analytic Geometry",
     .box = {840, 0, 2055, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(65)",
     .caption = "Enter any two values and get all the other.",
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
    {.name = "ap5x", .box = {1200, 3360, 1575, 360}, .label = ap5x},
    {.name = "ap5y", .box = {1200, 3720, 1575, 360}, .label = ap5y},
    {.name = "ap5te", .box = {1200, 4080, 1575, 360}, .label = ap5te},
    {.name = "ap5r", .box = {1200, 4440, 1575, 360}, .label = ap5r},
};

// Sine, cosine and tangent of an angle in degrees.
Value sin_deg(Value degrees) { return eval::sin(eval::radians(degrees)); }
Value cos_deg(Value degrees) { return eval::cos(eval::radians(degrees)); }
Value tan_deg(Value degrees) { return eval::tan(eval::radians(degrees)); }

// One block per pair of fields. The blocks are not exclusive: each runs when its
// pair holds text at the moment it is reached, on what the blocks before it
// wrote. Every block converts back to degrees with its own factor.
void polar_chain(Run& r, int /*field*/) {
    if (r.filled(ap5x) && r.filled(ap5y)) {
        r.put7(ap5r, eval::pow(eval::pow(r.num(ap5x), 2.0) + eval::pow(r.num(ap5y), 2.0), 0.5));
        r.put7(ap5te, eval::atan(r.num(ap5y) / r.num(ap5x)) * 45.0 / 0.785398163397448);
    }

    if (r.filled(ap5r) && r.filled(ap5y)) {
        r.put7(ap5x, eval::pow(eval::pow(r.num(ap5r), 2.0) - eval::pow(r.num(ap5y), 2.0), 0.5));
        // The arcsine of y / r, through the arctangent.
        const Value s = r.num(ap5y) / r.num(ap5r);
        r.put7(ap5te, eval::atan(s / eval::sqrt(-s * s + 1.0)) * 60.0 / 1.0471975511966);
    }

    if (r.filled(ap5r) && r.filled(ap5x)) {
        r.put7(ap5y, eval::pow(eval::pow(r.num(ap5r), 2.0) - eval::pow(r.num(ap5x), 2.0), 0.5));
        // The arccosine of x / r, through the arctangent.
        const Value c = r.num(ap5x) / r.num(ap5r);
        r.put7(ap5te, (eval::atan(-c / eval::sqrt(-c * c + 1.0)) + 2.0 * eval::atan(1.0)) * 60.0 /
                          1.0471975511966);
    }

    if (r.filled(ap5r) && r.filled(ap5te)) {
        r.put7(ap5x, r.num(ap5r) * cos_deg(r.num(ap5te)));
        r.put7(ap5y, r.num(ap5r) * sin_deg(r.num(ap5te)));
    }

    if (r.filled(ap5x) && r.filled(ap5te)) {
        r.put7(ap5r, r.num(ap5x) / cos_deg(r.num(ap5te)));
        r.put7(ap5y, r.num(ap5x) * tan_deg(r.num(ap5te)));
    }

    if (r.filled(ap5y) && r.filled(ap5te)) {
        r.put7(ap5r, r.num(ap5y) / sin_deg(r.num(ap5te)));
        r.put7(ap5x, r.num(ap5y) / tan_deg(r.num(ap5te)));
    }
}

}  // namespace

const Panel analytic_panel = {
    .name = "Picture7",
    .menu_item = "ana",
    .menu_caption = "&Analytic Geometry",
    .width = 3255,
    .height = 4935,
    .font = kWindowFont,
    .window_width = 3615,
    .window_height = 5910,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .enter = polar_chain,
};

}  // namespace zentory::panels
