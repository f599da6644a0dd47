// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture12: three linear equations in three unknowns, solved by Cramer's
// rule with every determinant expanded along its first row.
//   a1 x + b1 y + c1 z = a
//   a2 x + b2 y + c2 z = b
//   a3 x + b3 y + c3 z = c
#include <array>
#include <cstddef>
#include <string_view>

#include "panels/registry.h"

namespace zentory::panels {
namespace {

// Indices into kFields, in Tab order.
enum Fld : int { kA1, kB1, kC1, kA, kA2, kB2, kC2, kB, kA3, kB3, kC3, kC, kX, kY, kZ };

constexpr Field kFields[] = {
    {.name = "ap8a1", .box = {120, 3120, 735, 360}, .quantity = "a1"},
    {.name = "ap8b1", .box = {1440, 3120, 753, 360}, .quantity = "b1"},
    {.name = "ap8c1", .box = {2760, 3120, 753, 360}, .quantity = "c1"},
    {.name = "ap8a", .box = {4080, 3120, 753, 360}, .quantity = "a"},
    {.name = "ap8a2", .box = {120, 3480, 753, 360}, .quantity = "a2"},
    {.name = "ap8b2", .box = {1440, 3480, 753, 360}, .quantity = "b2"},
    {.name = "ap8c2", .box = {2760, 3480, 753, 360}, .quantity = "c2"},
    {.name = "ap8b", .box = {4080, 3480, 753, 360}, .quantity = "b"},
    {.name = "ap8a3", .box = {120, 3840, 753, 360}, .quantity = "a3"},
    {.name = "ap8b3", .box = {1440, 3840, 753, 360}, .quantity = "b3"},
    {.name = "ap8c3", .box = {2760, 3840, 753, 360}, .quantity = "c3"},
    {.name = "ap8c", .box = {4080, 3840, 753, 360}, .quantity = "c"},
    {.name = "ap8x",
     .box = {1800, 4440, 1575, 360},
     .locked = true,
     .label = "z1(108)",
     // TRANSLATORS: the names of the fields with the solutions x, y and z in the working and
     // for screen readers; keep the letter.
     .quantity = N_("result x")},
    {.name = "ap8y",
     .box = {1800, 4800, 1575, 360},
     .locked = true,
     .label = "z1(109)",
     .quantity = N_("result y")},
    {.name = "ap8z",
     .box = {1800, 5160, 1575, 360},
     .locked = true,
     .label = "z1(110)",
     .quantity = N_("result z")},
};

constexpr Label kLabels[] = {
    {.control = "z1(141)",
     .caption = N_("Three Variable Equations"),
     .box = {1200, 0, 2775, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(94)",
     .caption = N_("If you require to find the values of three variables through three different "
                   "equations then enter the values of the coefficients in the text boxes given "
                   "below. Let the three equations be :-"),
     .box = {120, 360, 4935, 975},
     .rgb = kInstructionYellow},
    {.control = "z1(95)",
     .caption = "a1   x    +    b1  y     +    c1  z    =     a",
     .box = {840, 1440, 3255, 255}},
    {.control = "z1(96)",
     .caption = "a2   x    +    b2  y     +    c2  z    =     b",
     .box = {840, 1680, 3255, 255}},
    {.control = "z1(97)",
     .caption = "a3   x    +    b3  y     +    c3  z    =     c",
     .box = {840, 1920, 3255, 255}},
    {.control = "z1(98)",
     .caption =
         N_("Then enter the values of  a1, a2, a3, a, b1, b2, b3, b, c1, c2, c3 and c  to get "
            "the values of the variables x, y and z."),
     .box = {120, 2280, 4575, 735},
     .rgb = kInstructionYellow},
    // The three equations' rows.
    {.control = "z1(99)", .caption = "x  +", .box = {960, 3120, 495, 255}},
    {.control = "z1(100)", .caption = "y  +", .box = {2280, 3120, 495, 255}},
    {.control = "z1(101)", .caption = "z  =", .box = {3600, 3120, 495, 255}},
    {.control = "z1(102)", .caption = "x  +", .box = {960, 3480, 495, 255}},
    {.control = "z1(103)", .caption = "y  +", .box = {2280, 3480, 495, 255}},
    {.control = "z1(104)", .caption = "z  =", .box = {3600, 3480, 495, 255}},
    {.control = "z1(105)", .caption = "x  +", .box = {960, 3840, 495, 255}},
    {.control = "z1(106)", .caption = "y  +", .box = {2280, 3840, 495, 255}},
    {.control = "z1(107)", .caption = "z  =", .box = {3600, 3840, 495, 255}},
    // The results.
    // TRANSLATORS: Three Variable Equations: heads the solutions: "Then ; x = [ ]", "while, y =
    // [ ]", "and z = [ ]".
    {.control = "z1(111)", .caption = N_("Then ;"), .box = {120, 4440, 615, 255}},
    {.control = "z1(108)", .caption = "x   =", .box = {1320, 4440, 375, 255}},
    // TRANSLATORS: Three Variable Equations: before "y = [ ]", the second solution.
    {.control = "z1(166)", .caption = N_("while,"), .box = {120, 4800, 615, 255}},
    {.control = "z1(109)", .caption = "y  =", .box = {1320, 4800, 375, 255}},
    {.control = "z1(161)",
     // TRANSLATORS: Three Variable Equations: before "z = [ ]", the third solution.
     .caption = NC_("three variable equations, before z =", "and"),
     .box = {120, 5160, 615, 255}},
    {.control = "z1(110)", .caption = "z  =", .box = {1320, 5160, 375, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// The determinant of the fields of `m`, row by row, expanded along its first
// row: each 2 x 2 minor, each first-row entry times its minor, then the first
// term minus the second, plus the third. Each field is read as it is used.
eval::Value expanded(const eval::Run& r, const std::array<Fld, 9>& m) {
    const auto q = [&r, &m](std::size_t i) { return r.num(m[i]); };
    return q(0) * (q(4) * q(8) - q(5) * q(7)) - q(1) * (q(3) * q(8) - q(5) * q(6)) +
           q(2) * (q(3) * q(7) - q(4) * q(6));
}

// Enter in any field, the locked results included, solves the system from the
// twelve inputs by Cramer's rule: Dx, Dy and Dz are D with the constants in
// place of the x, y and z coefficients. Each determinant is one statement.
void compute(eval::Run& r, int /*field*/) {
    if (!r.guard({kA1, kA2, kA3, kB1, kB2, kB3, kC1, kC2, kC3, kA, kB, kC}, {kX, kY, kZ})) return;
    // A determinant that fails keeps its starting zero: a failed D makes every
    // division below fail, and a failed Dx, Dy or Dz makes its result read 0
    // whenever D is usable.
    const auto determinant = [&r](std::string_view name, const std::array<Fld, 9>& m) {
        const eval::Value noted = r.note(name, expanded(r, m));
        return noted.ok() ? noted : r.constant(name, 0.0);
    };
    const eval::Value d = determinant("D", {kA1, kB1, kC1, kA2, kB2, kC2, kA3, kB3, kC3});
    const eval::Value dx = determinant("Dx", {kA, kB1, kC1, kB, kB2, kC2, kC, kB3, kC3});
    const eval::Value dy = determinant("Dy", {kA1, kA, kC1, kA2, kB, kC2, kA3, kC, kC3});
    const eval::Value dz = determinant("Dz", {kA1, kB1, kA, kA2, kB2, kB, kA3, kB3, kC});
    r.put7(kX, dx / d);
    r.put7(kY, dy / d);
    r.put7(kZ, dz / d);
}

}  // namespace

const Panel three_variable_panel = {
    .name = "Picture12",
    .menu_item = "three",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("T&hree Variable Equations"),
    .menu = MenuId::Algebra,
    .menu_order = 2,
    .width = 5055,
    .height = 5655,
    .font = kSansFont,
    .window_width = 5330,
    .window_height = 6540,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
    .keeps_left_to_right = true,
};

}  // namespace zentory::panels
