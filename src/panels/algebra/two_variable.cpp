// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture11: two linear equations in two unknowns, solved by Cramer's rule.
//   a1 x + b1 y = a
//   a2 x + b2 y = b
#include "panels/diagrams.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

// Indices into kFields, in Tab order.
enum Fld : int { kA1, kB1, kA, kA2, kB2, kB, kX, kY };

constexpr Field kFields[] = {
    {.name = "ap2a1", .box = {720, 3000, 753, 360}, .quantity = "a1"},
    {.name = "ap2b1", .box = {2040, 3000, 753, 360}, .quantity = "b1"},
    {.name = "ap2a", .box = {3360, 3000, 753, 360}, .quantity = "a"},
    {.name = "ap2a2", .box = {720, 3360, 753, 360}, .quantity = "a2"},
    {.name = "ap2b2", .box = {2040, 3360, 753, 360}, .quantity = "b2"},
    {.name = "ap2b", .box = {3360, 3360, 753, 360}, .quantity = "b"},
    {.name = "ap2x",
     .box = {1680, 3960, 1575, 360},
     .locked = true,
     .label = "z1(123)",
     .quantity = N_("result x")},
    {.name = "ap2y",
     .box = {1680, 4320, 1575, 360},
     .locked = true,
     .label = "z1(124)",
     .quantity = N_("result y")},
};

constexpr Label kLabels[] = {
    {.control = "z1(175)",
     .caption = N_("Two Variable Equations"),
     .box = {1320, 0, 2535, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(112)",
     .caption = N_("If you require to find the values of two variables through two different "
                   "equations then enter the values of the coefficients in the text boxes given "
                   "below. Let the two equations be :-"),
     .box = {240, 360, 4455, 975},
     .rgb = kInstructionYellow},
    {.control = "z1(113)",
     .caption = "a1   x    +    b1  y     =     a ",
     .box = {1320, 1440, 2295, 255}},
    {.control = "z1(114)",
     .caption = "a2   x    +    b2  y     =     b ",
     .box = {1320, 1800, 2295, 255}},
    {.control = "z1(115)",
     .caption = N_("Then enter the values of  a1, a2, a, b1, b2 and b to get the values of the "
                   "variables x and y."),
     .box = {240, 2280, 4335, 495},
     .rgb = kInstructionYellow},
    // The first equation's row.
    {.control = "z1(116)", .caption = "x   + ", .box = {1560, 3000, 495, 255}},
    {.control = "z1(117)", .caption = "y", .box = {2880, 3000, 255, 255}},
    {.control = "z1(118)", .caption = "=", .box = {3120, 3000, 255, 255}},
    // The second equation's row.
    {.control = "z1(119)", .caption = "x   +", .box = {1560, 3360, 495, 255}},
    {.control = "z1(120)", .caption = "y", .box = {2880, 3360, 255, 255}},
    {.control = "z1(121)", .caption = "=", .box = {3120, 3360, 255, 255}},
    // The results.
    {.control = "z1(122)", .caption = N_("Then ;"), .box = {120, 3960, 615, 255}},
    {.control = "z1(123)", .caption = "x  =", .box = {1200, 3960, 375, 255}},
    {.control = "z1(150)",
     // TRANSLATORS: Two Variable Equations: before "y = [ ]", the second and last solution,
     // after "Then ; x = [ ]".
     .caption = NC_("two variable equations, before y =", "and"),
     .box = {120, 4320, 495, 255}},
    {.control = "z1(124)", .caption = "y =", .box = {1200, 4320, 375, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// Enter in any field, the locked results included, solves the system from the six
// inputs by Cramer's rule. Each result is its own statement, so a result that
// fails (zero determinant, out of range) leaves the other intact.
void compute(eval::Run& r, int /*field*/) {
    if (!r.guard({kA1, kA2, kB1, kB2, kA, kB}, {kX, kY})) return;
    const auto q = [&r](Fld f) { return r.num(f); };
    // No statement here writes an input, so both results share one determinant D.
    const eval::Value d = r.note("D", q(kA1) * q(kB2) - q(kB1) * q(kA2));
    r.put7(kX, r.note("Dx", q(kA) * q(kB2) - q(kB1) * q(kB)) / d);
    r.put7(kY, r.note("Dy", q(kA1) * q(kB) - q(kA) * q(kA2)) / d);
}

}  // namespace

const Panel two_variable_panel = {
    .name = "Picture11",
    .menu_item = "tve",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("T&wo Variable Equations"),
    .menu = MenuId::Algebra,
    .menu_order = 1,
    .width = 4695,
    .height = 4935,
    .font = kSansFont,
    .window_width = 5145,
    .window_height = 5745,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
    .diagram = two_variable_diagram,
    .keeps_left_to_right = true,
};

}  // namespace zentory::panels
