// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture9: solves a triangle from any three of its sides a, b, c and
// angles alpha, beta, gamma (each angle opposite the side of the same letter),
// or the third angle from two angles alone. The first case in kCases whose
// fields hold text runs, and the solve ends with it.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "panels/diagrams.h"
#include "panels/geometry/degrees.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::Run;
using eval::Value;

// Indices into kFields.
enum Fld : int { A, B, C, X, Y, Z, Area };

constexpr Field kFields[] = {
    {.name = "ap3a", .box = {1080, 2520, 1575, 360}, .label = "z1(85)"},
    {.name = "ap3b", .box = {1080, 2880, 1575, 360}, .label = "z1(86)"},
    {.name = "ap3c", .box = {1080, 3240, 1575, 360}, .label = "z1(87)"},
    {.name = "ap3x", .box = {1080, 3600, 1575, 360}, .label = "z1(88)"},
    {.name = "ap3y", .box = {1080, 3960, 1575, 360}, .label = "z1(89)"},
    {.name = "ap3z", .box = {1080, 4320, 1575, 360}, .label = "z1(90)"},
    {.name = "ap3ar", .box = {1080, 4680, 1575, 360}, .locked = true, .label = "z1(60)"},
};

constexpr Label kLabels[] = {
    {.control = "z1(139)",
     // TRANSLATORS: the triangle solver's title: trigonometry (the English caption's spelling
     // is the program's own; spell yours correctly).
     .caption = N_("Trignometry"),
     .box = {960, 0, 1455, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(84)",
     // TRANSLATORS: the instruction of the triangle solver; "Area" is its field of that name.
     .caption = N_("Enter any three values (except Area) and get all the other."),
     .box = {120, 1920, 3015, 615},
     .rgb = kInstructionYellow},
    // Field captions, in the order of kFields.
    {.control = "z1(85)", .caption = "a     =", .box = {360, 2520, 735, 255}},
    {.control = "z1(86)", .caption = "b     =", .box = {360, 2880, 735, 255}},
    {.control = "z1(87)", .caption = "c     =", .box = {360, 3240, 735, 255}},
    {.control = "z1(88)",
     .caption = "a   =",
     .box = {360, 3600, 735, 255},
     .has_font = true,
     .font = kSymbolFont},
    {.control = "z1(89)",
     .caption = "b   =",
     .box = {360, 3960, 735, 255},
     .has_font = true,
     .font = kSymbolFont},
    {.control = "z1(90)",
     .caption = "g   =",
     .box = {360, 4320, 735, 255},
     .has_font = true,
     .font = kSymbolFont},
    {.control = "z1(60)", .caption = N_("Area"), .box = {240, 4680, 855, 255}},
    {.control = "z1(132)",
     .caption = "=",
     .box = {720, 4680, 375, 255},
     .has_font = true,
     .font = kSymbolFont},
    // The diagram's side letters.
    {.control = "z1(79)", .caption = "a", .box = {2040, 720, 135, 255}},
    {.control = "z1(83)", .caption = "b", .box = {1440, 1680, 135, 255}},
    {.control = "z1(80)", .caption = "c", .box = {960, 720, 135, 255}},
    // The diagram's angle letters, each in the corner opposite its side.
    {.control = "z1(81)",
     .caption = "a",
     .box = {960, 1320, 135, 255},
     .has_font = true,
     .font = kSymbolFont},
    {.control = "z1(82)",
     .caption = "g",
     .box = {2040, 1320, 135, 255},
     .has_font = true,
     .font = kSymbolFont},
    {.control = "z1(78)",
     .caption = "b",
     .box = {1560, 600, 135, 255},
     .has_font = true,
     .font = kSymbolFont},
};
static_assert(captions_resolve(kFields, kLabels));

constexpr Line kLines[] = {
    {.control = "l9(91)", .x1 = 600, .y1 = 1680, .x2 = 2520, .y2 = 1680},
    {.control = "l9(92)", .x1 = 600, .y1 = 1680, .x2 = 1560, .y2 = 360},
    {.control = "l9(93)", .x1 = 2520, .y1 = 1680, .x2 = 1560, .y2 = 360},
    {.control = "l9(1)", .x1 = 960, .y1 = 1680, .x2 = 720, .y2 = 1440},
    {.control = "l9(2)", .x1 = 2160, .y1 = 1680, .x2 = 2400, .y2 = 1440},
    {.control = "l9(3)", .x1 = 1440, .y1 = 600, .x2 = 1680, .y2 = 480},
};

// --- Statements. Each reads its fields afresh, so it sees what earlier
// statements of the same run wrote, already rounded to the 7-digit form.

// An intermediate of the solve that cannot be computed counts as 0; the working
// shows why, and then the 0 under the intermediate's name.
Value or_zero(Run& r, std::string_view name, Value v) {
    if (v.ok()) return v;
    r.note(name, v);
    return r.note(name, 0.0);
}
// A named intermediate: the working shows it once, and later formulas by name.
Value noted_or_zero(Run& r, std::string_view name, Value v) {
    const Value noted = r.note(name, v);
    return noted.ok() ? noted : r.note(name, 0.0);
}

// target <- side × sin(angle) / sin(divisor_angle): law of sines.
struct SinesSide {
    Fld target, side, angle, divisor_angle;
};
void run_step(Run& r, const SinesSide& s) {
    r.put7(s.target, r.num(s.side) * sin_deg(r.num(s.angle)) / sin_deg(r.num(s.divisor_angle)));
}

// target <- 180 - (first + second).
struct AngleSum {
    Fld target, first, second;
};
void run_step(Run& r, const AngleSum& s) {
    r.put7(s.target, 180.0 - (r.num(s.first) + r.num(s.second)));
}

// target <- (first² + second² - 2 × first × second × cos(angle))^0.5: law of
// cosines, the angle lying between the two sides.
struct CosinesSide {
    Fld target, first, second, angle;
};
void run_step(Run& r, const CosinesSide& s) {
    const auto q = [&r](Fld f) { return r.num(f); };
    r.put7(s.target, pow(pow(q(s.first), 2.0) + pow(q(s.second), 2.0) -
                             2.0 * q(s.first) * q(s.second) * cos_deg(q(s.angle)),
                         0.5));
}

// v <- side × sin(angle) / divisor_side: the sine of the angle opposite side.
struct SineRatio {
    Fld side, angle, divisor_side;
};

// The semi-perimeter and its differences with each side, computed in this order.
struct SemiPerimeter {
    Value s, s_b, s_c, s_a;
};
SemiPerimeter semi_perimeter(Run& r) {
    const Value s = noted_or_zero(r, "s", 0.5 * ((r.num(A) + r.num(B)) + r.num(C)));
    const Value s_b = or_zero(r, "(s − b)", s - r.num(B));
    const Value s_c = or_zero(r, "(s − c)", s - r.num(C));
    const Value s_a = or_zero(r, "(s − a)", s - r.num(A));
    return {s, s_b, s_c, s_a};
}

// tan(angle / 2) from the semi-perimeter, for the angle opposite its side.
Value half_angle_tangent(const SemiPerimeter& p, Fld angle) {
    const Value s = p.s, s_a = p.s_a, s_b = p.s_b, s_c = p.s_c;
    switch (angle) {
    case X: return pow(((s_c * s_b) / s) / s_a, 0.5);
    case Y: return pow(((s_c * s_a) / s) / s_b, 0.5);
    default: return pow(((s_b * s_a) / s) / s_c, 0.5);
    }
}

// The angles from the three sides by their half-angle tangents: every tangent
// is taken before any angle is written. A tangent that fails counts as 0, so
// its angle is written as 0.
void half_angle_angles(Run& r, const SemiPerimeter& p, std::initializer_list<Fld> angles) {
    // Doubles the half angle and turns it into degrees.
    const Value k = 360.0 / r.constant("π", eval::kPi);
    std::array<Value, 3> t{0.0, 0.0, 0.0};
    std::size_t i = 0;
    for (Fld angle : angles)
        t[i++] = noted_or_zero(r, angle_name(r, "tan", angle, "/2"), half_angle_tangent(p, angle));
    i = 0;
    for (Fld angle : angles) r.put7(angle, k * atan(t[i++]));
}

// Heron's formula. Sides that cannot be read leave the semi-perimeter at 0, so
// the area is written as 0; sides that form no triangle fail the root.
void area(Run& r, const SemiPerimeter& p) {
    r.put7(Area, pow(p.s_c * (p.s_b * (p.s_a * p.s)), 0.5));
}

// --- The kinds of case.

struct ThreeSides {};

// Two sides and the angle between them: the third side, then the two other
// angles from the sides.
struct SidesAngleBetween {
    CosinesSide third_side;
    Fld first_angle, second_angle;
};

// Two sides and the angle opposite one of them: the angle opposite the other
// side by its sine (the acute one only), the third angle, the third side.
struct SidesAngleOpposite {
    SineRatio ratio;
    Fld arcsine;
    AngleSum third_angle;
    SinesSide third_side;
};

// One side and two angles: the third angle and the two other sides, in the
// order the case gives.
struct SideTwoAngles {
    std::array<std::variant<SinesSide, AngleSum>, 3> steps;
};

// Two angles and no side: the third angle only.
struct TwoAngles {
    AngleSum third_angle;
};

void solve_case(Run& r, const ThreeSides&) {
    const SemiPerimeter p = semi_perimeter(r);
    half_angle_angles(r, p, {X, Y, Z});
    area(r, p);
}

// The sides do not change after the third one is written, so the angles and the
// area share one semi-perimeter.
void solve_case(Run& r, const SidesAngleBetween& c) {
    run_step(r, c.third_side);
    const SemiPerimeter p = semi_perimeter(r);
    half_angle_angles(r, p, {c.first_angle, c.second_angle});
    area(r, p);
}

void solve_case(Run& r, const SidesAngleOpposite& c) {
    // A ratio that cannot be formed counts as 0 and gives the angle 0; a ratio
    // of magnitude 1 or more fails the root or the division, and the angle
    // keeps its text.
    const Value sine = noted_or_zero(
        r, angle_name(r, "sin", c.arcsine),
        r.num(c.ratio.side) * sin_deg(r.num(c.ratio.angle)) / r.num(c.ratio.divisor_side));
    r.put7(c.arcsine, asin_deg(sine));
    run_step(r, c.third_angle);
    run_step(r, c.third_side);
    area(r, semi_perimeter(r));
}

void solve_case(Run& r, const SideTwoAngles& c) {
    for (const auto& step : c.steps) std::visit([&r](const auto& s) { run_step(r, s); }, step);
    area(r, semi_perimeter(r));
}

void solve_case(Run& r, const TwoAngles& c) { run_step(r, c.third_angle); }

// The fields a guard needs to hold text, as a set of bits.
template <class... Fields>
constexpr unsigned filled(Fields... fields) {
    return ((1u << fields) | ...);
}

constexpr SinesSide sines(Fld target, Fld side, Fld angle, Fld divisor_angle) {
    return {target, side, angle, divisor_angle};
}
constexpr AngleSum sum(Fld target, Fld first, Fld second) { return {target, first, second}; }

struct Case {
    unsigned needs;  // these fields hold text
    bool no_sides;   // and all three side fields are empty
    std::variant<ThreeSides, SidesAngleBetween, SidesAngleOpposite, SideTwoAngles, TwoAngles> kind;
};

// Tried in this order; the first whose guard holds is the only one to run.
const Case kCases[] = {
    {filled(A, B, C), false, ThreeSides{}},
    {filled(A, B, X), false, SidesAngleOpposite{{B, X, A}, Y, sum(Z, X, Y), sines(C, A, Z, X)}},
    {filled(A, B, Y), false, SidesAngleOpposite{{A, Y, B}, X, sum(Z, X, Y), sines(C, A, Z, X)}},
    {filled(A, B, Z), false, SidesAngleBetween{{C, B, A, Z}, X, Y}},
    {filled(A, C, X), false, SidesAngleOpposite{{C, X, A}, Z, sum(Y, X, Z), sines(B, A, Y, X)}},
    {filled(A, C, Y), false, SidesAngleBetween{{B, A, C, Y}, X, Z}},
    {filled(A, C, Z), false, SidesAngleOpposite{{A, Z, C}, X, sum(Y, X, Z), sines(B, A, Y, X)}},
    {filled(B, C, X), false, SidesAngleBetween{{A, B, C, X}, Y, Z}},
    {filled(B, C, Y), false, SidesAngleOpposite{{C, Y, B}, Z, sum(X, Z, Y), sines(A, B, X, Y)}},
    {filled(B, C, Z), false, SidesAngleOpposite{{B, Z, C}, Y, sum(X, Z, Y), sines(A, B, X, Y)}},
    {filled(X, Y, A), false, SideTwoAngles{{sines(B, A, Y, X), sum(Z, X, Y), sines(C, B, Z, Y)}}},
    {filled(X, Y, B), false, SideTwoAngles{{sines(A, B, X, Y), sum(Z, X, Y), sines(C, B, Z, Y)}}},
    {filled(X, Y, C), false, SideTwoAngles{{sum(Z, X, Y), sines(A, C, X, Z), sines(B, A, Y, X)}}},
    {filled(X, Z, A), false, SideTwoAngles{{sines(C, A, Z, X), sum(Y, X, Z), sines(B, A, Y, X)}}},
    {filled(X, Z, B), false, SideTwoAngles{{sum(Y, X, Z), sines(A, B, X, Y), sines(C, A, Z, X)}}},
    {filled(X, Z, C), false, SideTwoAngles{{sines(A, C, X, Z), sum(Y, X, Z), sines(B, A, Y, X)}}},
    {filled(Y, Z, A), false, SideTwoAngles{{sum(X, Z, Y), sines(B, A, Y, X), sines(C, A, Z, X)}}},
    {filled(Y, Z, B), false, SideTwoAngles{{sum(X, Z, Y), sines(C, B, Z, Y), sines(A, C, X, Z)}}},
    {filled(Y, Z, C), false, SideTwoAngles{{sum(X, Z, Y), sines(B, C, Y, Z), sines(A, C, X, Z)}}},
    {filled(X, Y), true, TwoAngles{sum(Z, X, Y)}},
    {filled(X, Z), true, TwoAngles{sum(Y, X, Z)}},
    {filled(Y, Z), true, TwoAngles{sum(X, Z, Y)}},
};

// The fields of a set of bits, in field order.
std::array<int, 4> fields_in(unsigned set) {
    std::array<int, 4> out{};
    std::size_t n = 0;
    for (int f = A; f <= Area && n < out.size(); ++f)
        if ((set & filled(f)) != 0) out[n++] = f;
    return out;
}

// The guard of a case: its fields hold text (and, for two angles alone, the
// sides are empty). A case solves for every field it is not given: the other
// sides and angles and the area, or with two angles alone the third angle.
bool guard(Run& r, const Case& c) {
    if (c.no_sides) {
        if (r.filled(A) || r.filled(B) || r.filled(C)) return false;
        const auto n = fields_in(c.needs);
        const auto t = fields_in(filled(X, Y, Z) & ~c.needs);
        return r.guard({n[0], n[1]}, {t[0]});
    }
    const auto n = fields_in(c.needs);
    const auto t = fields_in(filled(A, B, C, X, Y, Z, Area) & ~c.needs);
    return r.guard({n[0], n[1], n[2]}, {t[0], t[1], t[2], t[3]});
}

// Every field of the panel runs the same solve, the locked area field included.
void compute(Run& r, int /*field*/) {
    for (const Case& c : kCases) {
        if (!guard(r, c)) continue;
        std::visit([&r](const auto& kind) { solve_case(r, kind); }, c.kind);
        return;
    }
}

}  // namespace

const Panel triangle_panel = {
    .name = "Picture9",
    .menu_item = "tr",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Trignometry"),
    .menu = MenuId::Geometry,
    .menu_order = 1,
    .width = 3135,
    .height = 5175,
    .font = kSansFont,
    .window_width = 3495,
    .window_height = 6100,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .enter = compute,
    .diagram = triangle_diagram,
};

}  // namespace zentory::panels
