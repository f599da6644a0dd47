// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture16, "Linear Physics": twelve quantities of uniformly accelerated
// straight-line motion. Every field is both input and result; one Enter runs the
// chain of steps below once, so values found late reach early steps on the next
// Enter.
#include <initializer_list>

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
     .caption = "Linear Physics",
     .box = {1800, 0, 1575, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(261)",
     .caption = "Enter the known values and keep on pressing the enter key until all your "
                "unknown values are known. If no result appears then it means that either the "
                "data entered is insufficient for calculation or an error has occured.  It is "
                "designed for all unit systems i.e M.K.S, C.G.S and F.P.S. ",
     .box = {3600, 360, 1335, 4455},
     .rgb = kInstructionYellow},
    // Field names, in the order of kFields.
    {.control = "z1(250)", .caption = "Initial Velocity", .box = {120, 360, 1335, 255}},
    {.control = "z1(251)", .caption = "Final Velocity", .box = {120, 720, 1335, 255}},
    {.control = "z1(252)", .caption = "Acceleration", .box = {120, 1080, 1335, 255}},
    {.control = "z1(254)", .caption = "Time", .box = {120, 1440, 1335, 255}},
    {.control = "z1(253)", .caption = "Displacement", .box = {120, 1800, 1335, 255}},
    {.control = "z1(255)", .caption = "Average Velocity", .box = {120, 2160, 1695, 255}},
    {.control = "z1(256)", .caption = "Force", .box = {120, 2520, 1335, 255}},
    {.control = "z1(258)", .caption = "Mass", .box = {120, 2880, 1335, 255}},
    {.control = "z1(259)", .caption = "Momentum", .box = {120, 3240, 1335, 255}},
    {.control = "z1(257)", .caption = "Work done", .box = {120, 3600, 1335, 255}},
    {.control = "z1(77)", .caption = "Power", .box = {120, 3960, 1455, 255}},
    {.control = "z1(260)", .caption = "Kinetic Energy", .box = {120, 4320, 1455, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// Reads a field for a formula: its number parse at that moment, so a step sees
// what the steps before it wrote, as rounded text. Only the fields a formula
// uses are parsed.
class Reader {
public:
    explicit Reader(const Run& r) : r_(r) {}
    Value operator()(Fld f) const { return r_.num(f); }

private:
    const Run& r_;
};

using Q = const Reader&;

// One statement: when every guard field holds text, writes the formula into the
// target in the 7-digit form. A failed formula leaves the target as it was.
void step(Run& r, std::initializer_list<Fld> guard, Fld target, Value (*formula)(Q)) {
    for (const Fld f : guard)
        if (r.empty(f)) return;
    r.put7(target, formula(Reader(r)));
}

// The chain in its fixed order. Steps 4 and 17 are two statements each under one
// guard; their first statement never writes a guard field, so repeating the
// guard for the second gives the same answer.
void compute(Run& r, int /*field*/) {
    // 1 to 10: velocities, acceleration, displacement and time.
    step(r, {q1a, q1vf, q1d}, q1vi,
         [](Q q) { return pow(pow(q(q1vf), 2) - 2 * q(q1a) * q(q1d), 0.5); });
    step(r, {q1vf, q1a, q1t}, q1vi, [](Q q) { return q(q1vf) - q(q1a) * q(q1t); });
    step(r, {q1a, q1vi, q1d}, q1vf,
         [](Q q) { return pow(2 * q(q1a) * q(q1d) + pow(q(q1vi), 2), 0.5); });
    // 4: two statements.
    step(r, {q1vi, q1a, q1t}, q1vf, [](Q q) { return q(q1vi) + q(q1a) * q(q1t); });
    step(r, {q1vi, q1a, q1t}, q1d,
         [](Q q) { return q(q1vi) * q(q1t) - q(q1a) * pow(q(q1t), 2) * (-0.5); });
    step(r, {q1d, q1t, q1vi}, q1a,
         [](Q q) { return (2 * q(q1d) - 2 * q(q1vi) * q(q1t)) / pow(q(q1t), 2); });
    step(r, {q1vf, q1vi, q1t}, q1a, [](Q q) { return (q(q1vf) - q(q1vi)) / q(q1t); });
    step(r, {q1vf, q1vi, q1a}, q1d,
         [](Q q) { return (pow(q(q1vf), 2) - pow(q(q1vi), 2)) / 2 / q(q1a); });
    step(r, {q1vf, q1vi, q1a}, q1t, [](Q q) { return (q(q1vf) - q(q1vi)) / q(q1a); });
    step(r, {q1d, q1t, q1a}, q1vi,
         [](Q q) { return (q(q1d) - q(q1a) * pow(q(q1t), 2) * 0.5) / q(q1t); });
    step(r, {q1vf, q1vi, q1d}, q1a,
         [](Q q) { return (pow(q(q1vf), 2) - pow(q(q1vi), 2)) / 2 / q(q1d); });
    // 11 to 16: average velocity.
    step(r, {q1vi, q1vf}, q1av, [](Q q) { return (q(q1vi) + q(q1vf)) / 2; });
    step(r, {q1av, q1vi}, q1vf, [](Q q) { return 2 * q(q1av) - q(q1vi); });
    step(r, {q1av, q1vf}, q1vi, [](Q q) { return 2 * q(q1av) - q(q1vf); });
    step(r, {q1d, q1t}, q1av, [](Q q) { return q(q1d) / q(q1t); });
    step(r, {q1av, q1d}, q1t, [](Q q) { return q(q1d) / q(q1av); });
    step(r, {q1av, q1t}, q1d, [](Q q) { return q(q1av) * q(q1t); });
    // 17 to 27: momentum, energy, force, work and mass; 17 is two statements.
    step(r, {q1m, q1av}, q1mt, [](Q q) { return q(q1m) * q(q1av); });
    step(r, {q1m, q1av}, q1k, [](Q q) { return 0.5 * q(q1m) * pow(q(q1av), 2); });
    step(r, {q1m, q1a}, q1f, [](Q q) { return q(q1m) * q(q1a); });
    step(r, {q1f, q1d}, q1w, [](Q q) { return q(q1f) * q(q1d); });
    step(r, {q1mt, q1av}, q1m, [](Q q) { return q(q1mt) / q(q1av); });
    step(r, {q1mt, q1m}, q1av, [](Q q) { return q(q1mt) / q(q1m); });
    step(r, {q1f, q1a}, q1m, [](Q q) { return q(q1f) / q(q1a); });
    step(r, {q1f, q1m}, q1a, [](Q q) { return q(q1f) / q(q1m); });
    step(r, {q1w, q1f}, q1d, [](Q q) { return q(q1w) / q(q1f); });
    step(r, {q1w, q1d}, q1f, [](Q q) { return q(q1w) / q(q1d); });
    step(r, {q1k, q1av}, q1m, [](Q q) { return 2 * q(q1k) / pow(q(q1av), 2); });
    step(r, {q1k, q1m}, q1av, [](Q q) { return pow(2 * q(q1k) / q(q1m), 0.5); });
    // 28 to 30: power.
    step(r, {q1w, q1t}, q1p, [](Q q) { return q(q1w) / q(q1t); });
    step(r, {q1p, q1t}, q1w, [](Q q) { return q(q1p) * q(q1t); });
    step(r, {q1p, q1w}, q1t, [](Q q) { return q(q1w) / q(q1p); });
}

}  // namespace

const Panel linear_motion_panel = {
    .name = "Picture16",
    .menu_item = "nm",
    .menu_caption = "&Linear Motion",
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
};

}  // namespace zentory::panels
