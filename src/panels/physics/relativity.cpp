// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture17, "Einstein's Relativity": mass, time and length at rest and
// with motion, the velocity that relates them and the rest energy, in metre,
// kilogram and second units. Every field is both input and result; one Enter
// runs the chain of steps below once.
#include "panels/diagrams.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::Run;
using eval::Value;

// Indices into kFields, in Tab order.
enum Fld : int { q2mr, q2mm, q2tr, q2tm, q2lr, q2lm, q2v, q2e };

constexpr Field kFields[] = {
    {.name = "q2mr", .box = {1920, 2040, 2295, 360}, .label = "z1(263)"},
    {.name = "q2mm", .box = {1920, 2400, 2295, 360}, .label = "z1(264)"},
    {.name = "q2tr", .box = {1920, 2760, 2295, 360}, .label = "z1(265)"},
    {.name = "q2tm", .box = {1920, 3120, 2295, 360}, .label = "z1(266)"},
    {.name = "q2lr", .box = {1920, 3480, 2295, 360}, .label = "z1(267)"},
    {.name = "q2lm", .box = {1920, 3840, 2295, 360}, .label = "z1(268)"},
    {.name = "q2v", .box = {1920, 4200, 2295, 360}, .label = "z1(269)"},
    {.name = "q2e", .box = {1920, 4560, 2295, 360}, .label = "z1(270)"},
};

constexpr Label kLabels[] = {
    {.control = "z1(184)",
     // TRANSLATORS: the title of the panel on special relativity.
     .caption = N_("Einstein's Relativity"),
     .box = {1440, 0, 2175, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(262)",
     .caption = N_("Enter the known values and keep on pressing the enter key until all your "
                   "unknown values are known. If no results appear then it means that either the "
                   "data entered is insufficient for calculations or an error has occured.  It is "
                   "only designed for M.K.S system. Here the speed of light through vacuum is "
                   "299792458  m/sec."),
     .box = {120, 360, 4695, 1575},
     .rgb = kInstructionYellow},
    // Field names, in the order of kFields.
    // TRANSLATORS: special relativity: the mass of a body at rest (rest mass).
    {.control = "z1(263)", .caption = N_("Mass at rest"), .box = {120, 2040, 1695, 255}},
    // TRANSLATORS: special relativity: the mass of the body in motion (relativistic mass).
    {.control = "z1(264)", .caption = N_("Mass with motion"), .box = {120, 2400, 1695, 255}},
    // TRANSLATORS: special relativity: a time measured at rest (proper time).
    {.control = "z1(265)", .caption = N_("Time at rest"), .box = {120, 2760, 1695, 255}},
    // TRANSLATORS: special relativity: the same time measured in motion (dilated time).
    {.control = "z1(266)", .caption = N_("Time with motion"), .box = {120, 3120, 1695, 255}},
    // TRANSLATORS: special relativity: a length at rest (proper length).
    {.control = "z1(267)", .caption = N_("Length at rest"), .box = {120, 3480, 1695, 255}},
    // TRANSLATORS: special relativity: the same length in motion (contracted length).
    {.control = "z1(268)", .caption = N_("Length with motion"), .box = {120, 3840, 1815, 255}},
    // TRANSLATORS: special relativity: the body's speed.
    {.control = "z1(269)", .caption = N_("Velocity of body"), .box = {120, 4200, 1695, 255}},
    // TRANSLATORS: special relativity: the energy of the mass at rest, E = mc².
    {.control = "z1(270)", .caption = N_("Energy at rest"), .box = {120, 4560, 1695, 255}},
    // Units, right of the fields.
    // TRANSLATORS: the symbol of the kilogram, beside a field: as your schools write it.
    {.control = "z1(271)", .caption = N_("Kg"), .box = {4320, 2040, 615, 255}},
    {.control = "z1(272)", .caption = N_("Kg"), .box = {4320, 2400, 615, 255}},
    // TRANSLATORS: the symbol of the second, beside a field: as your schools write it.
    {.control = "z1(273)", .caption = N_("sec"), .box = {4320, 2760, 495, 255}},
    {.control = "z1(274)", .caption = N_("sec"), .box = {4320, 3120, 495, 255}},
    // TRANSLATORS: the symbol of the metre, beside a field: as your schools write it.
    {.control = "z1(275)", .caption = N_("m"), .box = {4320, 3480, 615, 255}},
    {.control = "z1(276)", .caption = N_("m"), .box = {4320, 3840, 615, 255}},
    // TRANSLATORS: the symbol of metres per second, beside a field: as your schools write it.
    {.control = "z1(277)", .caption = N_("m / s"), .box = {4320, 4200, 615, 255}},
    // TRANSLATORS: the symbol of the joule, beside a field: as your schools write it.
    {.control = "z1(278)", .caption = N_("J"), .box = {4320, 4560, 615, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// The speed of light through vacuum, m/s.
constexpr double kC = 299792458;

// x^2, as a power in double precision.
Value sq(Value x) { return pow(x, 2); }

// The factor (1 - v^2 / c^2)^0.5; it fails for a speed beyond c.
Value root_factor(Value v, Value c) { return pow(1 - sq(v) / sq(c), 0.5); }

// The speed whose factor is smaller / larger, from the two members of a pair:
// ((larger^2 × c^2 - smaller^2 × c^2) / larger^2)^0.5.
Value speed(Value larger, Value smaller, Value c) {
    return pow((sq(larger) * sq(c) - sq(smaller) * sq(c)) / sq(larger), 0.5);
}

// The chain in its fixed order, steps 1 to 11, each numbered where it stands:
// mass (1 to 3), rest energy (4, 5), time (6 to 8), length (9 to 11). A step
// runs when every field of its guard holds text and writes its target in the
// 15-digit form; its formula reads each field as it stands then, so a velocity
// found from one pair feeds the later pairs.
void compute(Run& r, int /*field*/) {
    const auto q = [&r](Fld f) { return r.num(f); };
    const Value c = r.constant("c", kC);

    r.step15(q2mr, {q2mm, q2v}, [&] { return q(q2mm) * root_factor(q(q2v), c); });  // 1
    r.step15(q2mm, {q2mr, q2v}, [&] { return q(q2mr) / root_factor(q(q2v), c); });  // 2
    r.step15(q2v, {q2mm, q2mr}, [&] { return speed(q(q2mm), q(q2mr), c); });        // 3
    r.step15(q2e, {q2mr}, [&] { return q(q2mr) * sq(c); });                         // 4
    r.step15(q2mr, {q2e}, [&] { return q(q2e) / sq(c); });                          // 5
    r.step15(q2tr, {q2tm, q2v}, [&] { return q(q2tm) * root_factor(q(q2v), c); });  // 6
    r.step15(q2tm, {q2tr, q2v}, [&] { return q(q2tr) / root_factor(q(q2v), c); });  // 7
    r.step15(q2v, {q2tm, q2tr}, [&] { return speed(q(q2tm), q(q2tr), c); });        // 8
    r.step15(q2lr, {q2lm, q2v}, [&] { return q(q2lm) / root_factor(q(q2v), c); });  // 9
    r.step15(q2lm, {q2lr, q2v}, [&] { return q(q2lr) * root_factor(q(q2v), c); });  // 10
    r.step15(q2v, {q2lm, q2lr}, [&] { return speed(q(q2lr), q(q2lm), c); });        // 11
}

}  // namespace

const Panel relativity_panel = {
    .name = "Picture17",
    .menu_item = "er",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Einstein's Relativity"),
    .menu = MenuId::Physics,
    .menu_order = 2,
    .width = 4935,
    .height = 5055,
    .font = kWindowFont,
    .window_width = 5155,
    .window_height = 5985,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
    .diagram = relativity_diagram,
};

}  // namespace zentory::panels
