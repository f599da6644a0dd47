// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture10: the real roots of a x² + b x + c = 0 by the quadratic formula.
#include "panels/diagrams.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

// Indices into kFields, in Tab order.
enum Fld : int { kA, kB, kC, kX1, kX2 };

constexpr Field kFields[] = {
    {.name = "ap1a", .box = {1440, 2520, 1575, 360}, .label = "z1(128)"},
    {.name = "ap1b", .box = {1440, 2880, 1575, 360}, .label = "z1(129)"},
    {.name = "ap1c", .box = {1440, 3240, 1575, 360}, .label = "z1(130)"},
    {.name = "ap1x1",
     .box = {1440, 4080, 1575, 360},
     .locked = true,
     .label = "z1(195)",
     .quantity = "first root"},
    {.name = "ap1x2",
     .box = {1440, 4440, 1575, 360},
     .locked = true,
     .label = "z1(133)",
     .quantity = "second root"},
};

constexpr Label kLabels[] = {
    {.control = "z1(176)",
     .caption = "Quadratic Equation",
     .box = {1080, 0, 2175, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(125)",
     .caption = "Consider that you have a quadratic equation represented by :-",
     .box = {120, 360, 4095, 495},
     .rgb = kInstructionYellow},
    // The superscript two, U+00B2, in UTF-8.
    {.control = "z1(126)",
     .caption = "a  x \xC2\xB2    +    b  x     +   c     =     0",
     .box = {840, 960, 2775, 255}},
    {.control = "z1(127)",
     .caption = "Then enter the values of coefficients a,b and c to find the two possible values "
                "of the variable x . This applicaton does not solves for imaginary numbers. ",
     .box = {120, 1320, 3975, 975},
     .rgb = kInstructionYellow},
    {.control = "z1(131)", .caption = "Then x is equal to", .box = {600, 3720, 1575, 255}},
    {.control = "z1(128)", .caption = "a   =", .box = {960, 2520, 375, 255}},
    {.control = "z1(129)", .caption = "b  =", .box = {960, 2880, 375, 255}},
    {.control = "z1(130)", .caption = "c  =", .box = {960, 3240, 375, 255}},
    {.control = "z1(195)", .caption = "either ;", .box = {600, 4080, 615, 255}},
    {.control = "z1(133)", .caption = "or", .box = {960, 4440, 375, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// Enter in any field, the locked roots included, solves the equation. Each root
// is its own statement, so a root beyond the single-precision range leaves the
// other root written. A negative discriminant fails the power 0.5 and a = 0 the
// last division: the roots then stay as they were. The formula is used as it
// stands, without the rearrangement that avoids cancellation: a root lost to
// cancellation shows as such.
void compute(eval::Run& r, int /*field*/) {
    if (!r.guard({kA, kB, kC}, {kX1, kX2})) return;
    const auto q = [&r](Fld f) { return r.num(f); };
    // No statement here writes a, b or c, so both roots share one discriminant.
    const eval::Value discriminant = r.note("discriminant", pow(q(kB), 2.0) - 4.0 * q(kA) * q(kC));
    r.put7(kX1, (pow(discriminant, 0.5) - q(kB)) / 2.0 / q(kA));
    r.put7(kX2, (-q(kB) - pow(discriminant, 0.5)) / 2.0 / q(kA));
}

}  // namespace

const Panel quadratic_panel = {
    .name = "Picture10",
    .menu_item = "qe",
    .menu_caption = "&Quadratic Equation",
    .menu = MenuId::Algebra,
    .menu_order = 3,
    .width = 4215,
    .height = 5055,
    .font = kSansFont,
    .window_width = 4410,
    .window_height = 5865,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
    .diagram = quadratic_diagram,
};

}  // namespace zentory::panels
