// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture15, the line equation: the coefficients of a x + b y + c = 0, two
// points on the line, the slope, the angle of inclination, the intercepts and
// the distance between the points. Enter in any field runs the line chain.
#include <initializer_list>

#include "panels/diagrams.h"
#include "panels/geometry/degrees.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::kPi;
using eval::Run;
using eval::Value;

// Field indices, in Tab order (the order of kFields).
enum Fld : int {
    ap10a,
    ap10b,
    ap10c,
    ap10d,
    ap10x1,
    ap10y1,
    ap10x2,
    ap10y2,
    ap10m,
    ap10te,
    ap10xi,
    ap10yi,
};

constexpr Label kLabels[] = {
    {.control = "z1(221)", .caption = "a  =", .box = {3960, 2640, 375, 255}},
    {.control = "z1(222)", .caption = "b  =", .box = {3960, 3000, 375, 255}},
    {.control = "z1(223)", .caption = "c  =", .box = {3960, 3360, 375, 255}},
    {.control = "z1(214)", .caption = "AB", .box = {720, 3360, 255, 255}},
    {.control = "z1(215)", .caption = "x1  =", .box = {720, 3720, 495, 255}},
    {.control = "z1(230)", .caption = "y1  =", .box = {3840, 3720, 495, 255}},
    {.control = "z1(216)", .caption = "x2  =", .box = {720, 4080, 495, 255}},
    {.control = "z1(231)", .caption = "y2  =", .box = {3840, 4080, 495, 255}},
    // TRANSLATORS: Line Equation: the slope m of the line, beside its field; keep "m".
    {.control = "z1(59)", .caption = N_("m(Slope)"), .box = {360, 4440, 855, 255}},
    {.control = "z1(58)",
     .caption = "q  =",
     .box = {3840, 4440, 375, 255},
     .has_font = true,
     .font = kSymbolFont},
    // TRANSLATORS: Line Equation: where the line crosses the x axis.
    {.control = "z1(57)", .caption = N_("x-intercept"), .box = {240, 4800, 975, 255}},
    {.control = "z1(56)", .caption = N_("y-intercept"), .box = {3360, 4800, 975, 255}},

    {.control = "z1(182)",
     .caption = N_("Line Equation"),
     .box = {2520, 0, 1695, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(218)",
     .caption = N_("Consider a line whose equation is given as follows :-"),
     .box = {3720, 360, 2655, 495},
     .rgb = kInstructionYellow},
    {.control = "z1(219)",
     .caption = "a  x    +    b  y    +    c    =    0",
     .box = {3840, 960, 2535, 255}},
    {.control = "z1(220)",
     .caption = N_("Then enter the known values and press the enter key, if no result appears then "
                   "it means that the data entered is insufficient for calculation."),
     .box = {3720, 1320, 2655, 1215},
     .rgb = kInstructionYellow},

    // The diagram: axes, the line through A and B, the angle theta.
    {.control = "z1(210)", .caption = "X", .box = {240, 2040, 255, 255}},
    {.control = "z1(211)", .caption = "Y", .box = {480, 2280, 255, 255}},
    {.control = "z1(208)", .caption = "A", .box = {720, 1800, 255, 255}},
    {.control = "z1(209)", .caption = "(x1,y1)", .box = {960, 1800, 735, 255}},
    {.control = "z1(205)", .caption = "B", .box = {2400, 360, 255, 255}},
    {.control = "z1(206)", .caption = "(x2,y2)", .box = {2640, 360, 735, 255}},
    {.control = "z1(207)",
     .caption = "q",
     .box = {1560, 1320, 255, 255},
     .has_font = true,
     .font = kSymbolFont},
    // The legend for |AB|.
    {.control = "z1(212)", .caption = "AB", .box = {1080, 2400, 375, 255}},
    {.control = "z1(213)",
     .caption = N_("Represents the distance between point A and B."),
     .box = {1560, 2400, 1815, 735}},
};

constexpr Line kLines[] = {
    // |AB| beside the distance field: a bar over the letters between two strokes.
    {.control = "l9(228)", .x1 = 720, .y1 = 3360, .x2 = 960, .y2 = 3360},
    {.control = "l9(227)", .x1 = 600, .y1 = 3360, .x2 = 600, .y2 = 3600},
    {.control = "l9(229)", .x1 = 1080, .y1 = 3360, .x2 = 1080, .y2 = 3600},
    // Axes.
    {.control = "l9(204)", .x1 = 480, .y1 = 2160, .x2 = 3480, .y2 = 2160},
    {.control = "l9(200)", .x1 = 600, .y1 = 360, .x2 = 600, .y2 = 2280},
    // The line from A up to B.
    {.control = "l9(201)", .x1 = 840, .y1 = 1800, .x2 = 2280, .y2 = 600},
    // The horizontal the angle is measured from, and the angle mark.
    {.control = "l9(203)", .x1 = 720, .y1 = 1680, .x2 = 3240, .y2 = 1680, .dotted = true},
    {.control = "l9(202)", .x1 = 1320, .y1 = 1440, .x2 = 1440, .y2 = 1680},
    // |AB| in the legend.
    {.control = "l9(225)", .x1 = 1080, .y1 = 2400, .x2 = 1320, .y2 = 2400},
    {.control = "l9(224)", .x1 = 960, .y1 = 2640, .x2 = 960, .y2 = 2400},
    {.control = "l9(226)", .x1 = 1440, .y1 = 2640, .x2 = 1440, .y2 = 2400},
};

constexpr Field kFields[] = {
    {.name = "ap10a", .box = {4440, 2640, 1575, 360}, .label = "z1(221)"},
    {.name = "ap10b", .box = {4440, 3000, 1575, 360}, .label = "z1(222)"},
    {.name = "ap10c", .box = {4440, 3360, 1575, 360}, .label = "z1(223)"},
    // A result only; the caption "AB" alone does not say it is a length.
    {.name = "ap10d",
     .box = {1320, 3360, 1575, 360},
     .locked = true,
     .label = "z1(214)",
     // TRANSLATORS: the name of the field with the distance between the points A and B, in the
     // working and for screen readers; keep "AB".
     .quantity = N_("distance AB")},
    {.name = "ap10x1", .box = {1320, 3720, 1575, 360}, .label = "z1(215)"},
    {.name = "ap10y1", .box = {4440, 3720, 1575, 360}, .label = "z1(230)"},
    {.name = "ap10x2", .box = {1320, 4080, 1575, 360}, .label = "z1(216)"},
    {.name = "ap10y2", .box = {4440, 4080, 1575, 360}, .label = "z1(231)"},
    {.name = "ap10m", .box = {1320, 4440, 1575, 360}, .label = "z1(59)"},
    {.name = "ap10te", .box = {4440, 4440, 1575, 360}, .label = "z1(58)"},
    {.name = "ap10xi", .box = {1320, 4800, 1575, 360}, .label = "z1(57)"},
    {.name = "ap10yi", .box = {4440, 4800, 1575, 360}, .label = "z1(56)"},
};
static_assert(captions_resolve(kFields, kLabels));

// Every block runs when its fields hold text, in this order, each on what the
// blocks before it wrote; only the intercepts give way to the coefficients.
void compute(Run& r, int /*field*/) {
    const auto q = [&r](Fld f) { return r.num(f); };

    // theta in degrees from the slope.
    const auto angle_formula = [&] { return atan(q(ap10m)) * 180.0 / kPi; };
    const auto angle_step = [&] { r.put7(ap10te, angle_formula()); };
    // Where the line meets the axes; each is its own statement, so a
    // horizontal line still gets its y-intercept.
    const auto intercept_steps = [&] {
        r.put7(ap10xi, q(ap10c) / q(ap10a) * -1.0);
        r.put7(ap10yi, q(ap10c) / q(ap10b) * -1.0);
    };
    // Derived coefficients describe the line as m x - y + c = 0: a is the slope
    // as typed or written, read in single precision, and b is -1.
    const auto a_from_slope = [&] { r.put7(ap10a, r.single(ap10m)); };
    const auto b_is_minus_one = [&] { r.put7(ap10b, -1.0); };
    const auto slope_from_coefficients = [&] { r.put7(ap10m, q(ap10a) / q(ap10b) * -1.0); };
    // The line through the slope and the point (x, y), then what follows.
    const auto slope_and_point = [&](Fld x, Fld y) {
        a_from_slope();
        b_is_minus_one();
        r.put7(ap10c, q(y) - q(ap10m) * q(x));
        intercept_steps();
        angle_step();
    };
    // What the slope and a point give.
    const std::initializer_list<int> from_slope_and_point = {ap10a,  ap10b,  ap10c,
                                                             ap10xi, ap10yi, ap10te};

    r.step7(ap10te, {ap10m}, angle_formula);

    r.step7(ap10m, {ap10te}, [&] { return tan_deg(q(ap10te)); });

    if (r.guard({ap10x1, ap10x2, ap10y1, ap10y2},
                {ap10m, ap10a, ap10b, ap10c, ap10d, ap10xi, ap10yi, ap10te})) {
        r.put7(ap10m, (q(ap10y2) - q(ap10y1)) / (q(ap10x2) - q(ap10x1)));
        a_from_slope();
        b_is_minus_one();
        r.put7(ap10c, q(ap10y1) - q(ap10m) * q(ap10x1));
        r.put7(ap10d, pow(pow(q(ap10x1) - q(ap10x2), 2.0) + pow(q(ap10y1) - q(ap10y2), 2.0), 0.5));
        intercept_steps();
        angle_step();
    }

    if (r.guard({ap10a, ap10b, ap10c}, {ap10m, ap10xi, ap10yi, ap10te})) {
        slope_from_coefficients();
        intercept_steps();
        angle_step();
    } else if (r.guard({ap10xi, ap10yi}, {ap10a, ap10b, ap10c, ap10m, ap10te})) {
        r.put7(ap10a, q(ap10yi) / q(ap10xi) * -1.0);
        b_is_minus_one();
        r.put7(ap10c, r.single(ap10yi));
        slope_from_coefficients();
        angle_step();
    }

    if (r.guard({ap10m, ap10x1, ap10y1}, from_slope_and_point)) slope_and_point(ap10x1, ap10y1);

    if (r.guard({ap10m, ap10x2, ap10y2}, from_slope_and_point)) slope_and_point(ap10x2, ap10y2);
}

}  // namespace

const Panel line_equation_panel = {
    .name = "Picture15",
    .menu_item = "le",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Line Equation"),
    .menu = MenuId::Geometry,
    .menu_order = 2,
    .width = 6495,
    .height = 5295,
    .font = kWindowFont,
    .window_width = 6735,
    .window_height = 6225,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .enter = compute,
    .diagram = line_equation_diagram,
    .keeps_left_to_right = true,
};

}  // namespace zentory::panels
