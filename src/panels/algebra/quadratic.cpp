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
     // TRANSLATORS: the names of the quadratic equation's two solutions (x1 and x2) in the
     // working and for screen readers.
     .quantity = N_("first root")},
    {.name = "ap1x2",
     .box = {1440, 4440, 1575, 360},
     .locked = true,
     .label = "z1(133)",
     .quantity = N_("second root")},
};

constexpr Label kLabels[] = {
    {.control = "z1(176)",
     .caption = N_("Quadratic Equation"),
     .box = {1080, 0, 2175, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(125)",
     .caption = N_("Consider that you have a quadratic equation represented by :-"),
     .box = {120, 360, 4095, 495},
     .rgb = kInstructionYellow},
    // The superscript two, U+00B2, in UTF-8.
    {.control = "z1(126)",
     .caption = "a  x \xC2\xB2    +    b  x     +   c     =     0",
     .box = {840, 960, 2775, 255}},
    {.control = "z1(127)",
     .caption =
         // TRANSLATORS: an instruction; keep a, b, c and x. The English has spelling mistakes of
     // its own: spell yours correctly.
     N_("Then enter the values of coefficients a,b and c to find the two possible values "
        "of the variable x . This applicaton does not solves for imaginary numbers. "),
     .box = {120, 1320, 3975, 975},
     .rgb = kInstructionYellow},
    // TRANSLATORS: Quadratic Equation: heads the two solutions: "Then x is equal to", "either ;
    // [x1]", "or [x2]".
    {.control = "z1(131)", .caption = N_("Then x is equal to"), .box = {600, 3720, 1575, 255}},
    {.control = "z1(128)", .caption = "a   =", .box = {960, 2520, 375, 255}},
    {.control = "z1(129)", .caption = "b  =", .box = {960, 2880, 375, 255}},
    {.control = "z1(130)", .caption = "c  =", .box = {960, 3240, 375, 255}},
    // TRANSLATORS: Quadratic Equation: before the first solution's field: "either ; [x1]" then
    // "or [x2]".
    {.control = "z1(195)", .caption = N_("either ;"), .box = {600, 4080, 615, 255}},
    // TRANSLATORS: Quadratic Equation: before the second solution's field.
    {.control = "z1(133)", .caption = N_("or"), .box = {960, 4440, 375, 255}},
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
    const eval::Value discriminant =
        // TRANSLATORS: the working's name for b² − 4ac of the quadratic equation.
        r.note(N_("discriminant"), pow(q(kB), 2.0) - 4.0 * q(kA) * q(kC));
    r.put7(kX1, (pow(discriminant, 0.5) - q(kB)) / 2.0 / q(kA));
    r.put7(kX2, (-q(kB) - pow(discriminant, 0.5)) / 2.0 / q(kA));
}

}  // namespace

const Panel quadratic_panel = {
    .name = "Picture10",
    .menu_item = "qe",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Quadratic Equation"),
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
