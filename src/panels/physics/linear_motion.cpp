// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture16, "Linear Physics": twelve quantities of uniformly accelerated
// straight-line motion. Every field is both input and result; one Enter runs the
// chain of steps below once, so values found late reach early steps on the next
// Enter.
#include "panels/diagrams.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::Run;
using eval::Value;

// Indices into kFields, in Tab order.
enum Fld : int { q1vi, q1vf, q1a, q1t, q1d, q1av, q1f, q1m, q1mt, q1w, q1p, q1k };

constexpr Field kFields[] = {
    {.name = "q1vi", .box = {1800, 360, 1575, 360}, .label = "z1(250)"},
    {.name = "q1vf", .box = {1800, 720, 1575, 360}, .label = "z1(251)"},
    {.name = "q1a", .box = {1800, 1080, 1575, 360}, .label = "z1(252)"},
    {.name = "q1t", .box = {1800, 1440, 1575, 360}, .label = "z1(254)"},
    {.name = "q1d", .box = {1800, 1800, 1575, 360}, .label = "z1(253)"},
    {.name = "q1av", .box = {1800, 2160, 1575, 360}, .label = "z1(255)"},
    {.name = "q1f", .box = {1800, 2520, 1575, 360}, .label = "z1(256)"},
    {.name = "q1m", .box = {1800, 2880, 1575, 360}, .label = "z1(258)"},
    {.name = "q1mt", .box = {1800, 3240, 1575, 360}, .label = "z1(259)"},
    {.name = "q1w", .box = {1800, 3600, 1575, 360}, .label = "z1(257)"},
    {.name = "q1p", .box = {1800, 3960, 1575, 360}, .label = "z1(77)"},
    {.name = "q1k", .box = {1800, 4320, 1575, 360}, .label = "z1(260)"},
};

constexpr Label kLabels[] = {
    {.control = "z1(183)",
     // TRANSLATORS: the title of the panel on uniformly accelerated motion in a straight line.
     .caption = N_("Linear Physics"),
     .box = {1800, 0, 1575, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(261)",
     // TRANSLATORS: an instruction; M.K.S, C.G.S and F.P.S are the systems of units (metre-
     // kilogram-second and so on). The English has spelling mistakes of its own: spell yours
     // correctly.
     .caption = N_("Enter the known values and keep on pressing the enter key until all your "
                   "unknown values are known. If no result appears then it means that either the "
                   "data entered is insufficient for calculation or an error has occured.  It is "
                   "designed for all unit systems i.e M.K.S, C.G.S and F.P.S. "),
     .box = {3600, 360, 1335, 4455},
     .rgb = kInstructionYellow},
    // Field names, in the order of kFields.
    {.control = "z1(250)", .caption = N_("Initial Velocity"), .box = {120, 360, 1335, 255}},
    {.control = "z1(251)", .caption = N_("Final Velocity"), .box = {120, 720, 1335, 255}},
    {.control = "z1(252)", .caption = N_("Acceleration"), .box = {120, 1080, 1335, 255}},
    // TRANSLATORS: a length of time (in motion: t), not the time of day.
    {.control = "z1(254)", .caption = N_("Time"), .box = {120, 1440, 1335, 255}},
    // TRANSLATORS: the distance covered in the motion (s).
    {.control = "z1(253)", .caption = N_("Displacement"), .box = {120, 1800, 1335, 255}},
    {.control = "z1(255)", .caption = N_("Average Velocity"), .box = {120, 2160, 1695, 255}},
    {.control = "z1(256)", .caption = N_("Force"), .box = {120, 2520, 1335, 255}},
    {.control = "z1(258)", .caption = N_("Mass"), .box = {120, 2880, 1335, 255}},
    {.control = "z1(259)", .caption = N_("Momentum"), .box = {120, 3240, 1335, 255}},
    // TRANSLATORS: work, as in physics: force times distance.
    {.control = "z1(257)", .caption = N_("Work done"), .box = {120, 3600, 1335, 255}},
    // TRANSLATORS: power, as in physics: work per unit of time.
    {.control = "z1(77)", .caption = N_("Power"), .box = {120, 3960, 1455, 255}},
    {.control = "z1(260)", .caption = N_("Kinetic Energy"), .box = {120, 4320, 1455, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// The chain in its fixed order, steps 1 to 30, each numbered where it stands.
// A step runs when every field of its guard holds text and writes its target
// in the 7-digit form; its formula reads each field as it stands then, so a
// step sees what the steps before it wrote, as rounded text.
void compute(Run& r, int /*field*/) {
    const auto q = [&r](Fld f) { return r.num(f); };

    // Velocities, acceleration, displacement and time.
    r.step7(q1vi, {q1a, q1vf, q1d},  // 1
            [&] { return pow(pow(q(q1vf), 2) - 2 * q(q1a) * q(q1d), 0.5); });
    r.step7(q1vi, {q1vf, q1a, q1t}, [&] { return q(q1vf) - q(q1a) * q(q1t); });  // 2
    r.step7(q1vf, {q1a, q1vi, q1d},                                              // 3
            [&] { return pow(2 * q(q1a) * q(q1d) + pow(q(q1vi), 2), 0.5); });
    if (r.guard({q1vi, q1a, q1t}, {q1vf, q1d})) {  // 4: two statements under one guard
        r.put7(q1vf, q(q1vi) + q(q1a) * q(q1t));
        r.put7(q1d, q(q1vi) * q(q1t) - q(q1a) * pow(q(q1t), 2) * (-0.5));
    }
    r.step7(q1a, {q1d, q1t, q1vi},  // 5
            [&] { return (2 * q(q1d) - 2 * q(q1vi) * q(q1t)) / pow(q(q1t), 2); });
    r.step7(q1a, {q1vf, q1vi, q1t}, [&] { return (q(q1vf) - q(q1vi)) / q(q1t); });  // 6
    r.step7(q1d, {q1vf, q1vi, q1a},                                                 // 7
            [&] { return (pow(q(q1vf), 2) - pow(q(q1vi), 2)) / 2 / q(q1a); });
    r.step7(q1t, {q1vf, q1vi, q1a}, [&] { return (q(q1vf) - q(q1vi)) / q(q1a); });  // 8
    r.step7(q1vi, {q1d, q1t, q1a},                                                  // 9
            [&] { return (q(q1d) - q(q1a) * pow(q(q1t), 2) * 0.5) / q(q1t); });
    r.step7(q1a, {q1vf, q1vi, q1d},  // 10
            [&] { return (pow(q(q1vf), 2) - pow(q(q1vi), 2)) / 2 / q(q1d); });

    // Average velocity.
    r.step7(q1av, {q1vi, q1vf}, [&] { return (q(q1vi) + q(q1vf)) / 2; });  // 11
    r.step7(q1vf, {q1av, q1vi}, [&] { return 2 * q(q1av) - q(q1vi); });    // 12
    r.step7(q1vi, {q1av, q1vf}, [&] { return 2 * q(q1av) - q(q1vf); });    // 13
    r.step7(q1av, {q1d, q1t}, [&] { return q(q1d) / q(q1t); });            // 14
    r.step7(q1t, {q1av, q1d}, [&] { return q(q1d) / q(q1av); });           // 15
    r.step7(q1d, {q1av, q1t}, [&] { return q(q1av) * q(q1t); });           // 16

    // Momentum, energy, force, work and mass.
    if (r.guard({q1m, q1av}, {q1mt, q1k})) {  // 17: two statements under one guard
        r.put7(q1mt, q(q1m) * q(q1av));
        r.put7(q1k, 0.5 * q(q1m) * pow(q(q1av), 2));
    }
    r.step7(q1f, {q1m, q1a}, [&] { return q(q1m) * q(q1a); });                 // 18
    r.step7(q1w, {q1f, q1d}, [&] { return q(q1f) * q(q1d); });                 // 19
    r.step7(q1m, {q1mt, q1av}, [&] { return q(q1mt) / q(q1av); });             // 20
    r.step7(q1av, {q1mt, q1m}, [&] { return q(q1mt) / q(q1m); });              // 21
    r.step7(q1m, {q1f, q1a}, [&] { return q(q1f) / q(q1a); });                 // 22
    r.step7(q1a, {q1f, q1m}, [&] { return q(q1f) / q(q1m); });                 // 23
    r.step7(q1d, {q1w, q1f}, [&] { return q(q1w) / q(q1f); });                 // 24
    r.step7(q1f, {q1w, q1d}, [&] { return q(q1w) / q(q1d); });                 // 25
    r.step7(q1m, {q1k, q1av}, [&] { return 2 * q(q1k) / pow(q(q1av), 2); });   // 26
    r.step7(q1av, {q1k, q1m}, [&] { return pow(2 * q(q1k) / q(q1m), 0.5); });  // 27

    // Power.
    r.step7(q1p, {q1w, q1t}, [&] { return q(q1w) / q(q1t); });  // 28
    r.step7(q1w, {q1p, q1t}, [&] { return q(q1p) * q(q1t); });  // 29
    r.step7(q1t, {q1p, q1w}, [&] { return q(q1w) / q(q1p); });  // 30
}

}  // namespace

const Panel linear_motion_panel = {
    .name = "Picture16",
    .menu_item = "nm",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Linear Motion"),
    .menu = MenuId::Physics,
    .menu_order = 1,
    .width = 5175,
    .height = 4935,
    .font = kWindowFont,
    .window_width = 5475,
    .window_height = 5745,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
    .diagram = linear_motion_diagram,
};

}  // namespace zentory::panels
