// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture9: solves a triangle from any three of its sides a, b, c and
// angles alpha, beta, gamma (each angle opposite the side of the same letter),
// or the third angle from two angles alone. The first case in kCases whose
// fields hold text runs, and the solve ends with it.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <variant>

#include "panels/geometry/geometry.h"

namespace zentory::panels {
namespace {

using eval::Run;
using eval::Value;
using eval::Working;

// Indices into kFields.
enum Fld : int { A, B, C, X, Y, Z, Area };

// Indices into kLabels of the captions that name the fields.
enum LabelIndex : int { kLabelA = 2, kLabelB, kLabelC, kLabelX, kLabelY, kLabelZ, kLabelArea };

constexpr Field kFields[] = {
    {.name = "ap3a", .box = {1080, 2520, 1575, 360}, .label = kLabelA},
    {.name = "ap3b", .box = {1080, 2880, 1575, 360}, .label = kLabelB},
    {.name = "ap3c", .box = {1080, 3240, 1575, 360}, .label = kLabelC},
    {.name = "ap3x", .box = {1080, 3600, 1575, 360}, .label = kLabelX},
    {.name = "ap3y", .box = {1080, 3960, 1575, 360}, .label = kLabelY},
    {.name = "ap3z", .box = {1080, 4320, 1575, 360}, .label = kLabelZ},
    {.name = "ap3ar", .box = {1080, 4680, 1575, 360}, .locked = true, .label = kLabelArea},
};

constexpr Label kLabels[] = {
    {.control = "z1(139)",
     .caption = "Trignometry",
     .box = {960, 0, 1455, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(84)",
     .caption = "Enter any three values (except Area) and get all the other.",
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
    {.control = "z1(60)", .caption = "Area", .box = {240, 4680, 855, 255}},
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

Value sin_deg(Value degrees) { return sin(eval::radians(degrees)); }
Value cos_deg(Value degrees) { return cos(eval::radians(degrees)); }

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
    const Value p = r.num(s.first);
    const Value q = r.num(s.second);
    const Value g = r.num(s.angle);
    r.put7(s.target, pow(pow(p, 2.0) + pow(q, 2.0) - 2.0 * p * q * cos_deg(g), 0.5));
}

// v <- side × sin(angle) / divisor_side: the sine of the angle opposite side.
struct SineRatio {
    Fld side, angle, divisor_side;
};

// The semi-perimeter and its differences with each side, computed in this order.
struct SemiPerimeter {
    Working s, s_b, s_c, s_a;
};
SemiPerimeter semi_perimeter(const Run& r) {
    SemiPerimeter p;
    p.s.set(0.5 * ((r.num(A) + r.num(B)) + r.num(C)));
    p.s_b.set(Value(p.s) - r.num(B));
    p.s_c.set(Value(p.s) - r.num(C));
    p.s_a.set(Value(p.s) - r.num(A));
    return p;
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
// is taken before any angle is written. A tangent that fails stays 0, so its
// angle is written as 0.
void half_angle_angles(Run& r, std::initializer_list<Fld> angles) {
    const SemiPerimeter p = semi_perimeter(r);
    Working k;
    k.set(360.0 / Value(eval::kPi));  // doubles the half angle and turns it into degrees
    std::array<Working, 3> t;
    std::size_t i = 0;
    for (Fld angle : angles) t[i++].set(half_angle_tangent(p, angle));
    i = 0;
    for (Fld angle : angles) r.put7(angle, Value(k) * atan(Value(t[i++])));
}

// Heron's formula. Sides that cannot be read leave the semi-perimeter at 0, so
// the area is written as 0; sides that form no triangle fail the root.
void area(Run& r) {
    const SemiPerimeter p = semi_perimeter(r);
    const Value s = p.s, s_a = p.s_a, s_b = p.s_b, s_c = p.s_c;
    r.put7(Area, pow(s_c * (s_b * (s_a * s)), 0.5));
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
    half_angle_angles(r, {X, Y, Z});
    area(r);
}

void solve_case(Run& r, const SidesAngleBetween& c) {
    run_step(r, c.third_side);
    half_angle_angles(r, {c.first_angle, c.second_angle});
    area(r);
}

void solve_case(Run& r, const SidesAngleOpposite& c) {
    // A ratio that cannot be formed stays 0 and gives the angle 0; a ratio of
    // magnitude 1 or more fails the root or the division, and the angle keeps
    // its text.
    Working v;
    v.set(r.num(c.ratio.side) * sin_deg(r.num(c.ratio.angle)) / r.num(c.ratio.divisor_side));
    const Value sine = v;
    r.put7(c.arcsine, atan(sine / sqrt(-sine * sine + 1.0)) * 60.0 / 1.0471975511966);
    run_step(r, c.third_angle);
    run_step(r, c.third_side);
    area(r);
}

void solve_case(Run& r, const SideTwoAngles& c) {
    for (const auto& step : c.steps) std::visit([&r](const auto& s) { run_step(r, s); }, step);
    area(r);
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

bool guard_holds(const Run& r, const Case& c) {
    for (int f = A; f <= Area; ++f)
        if ((c.needs & filled(f)) != 0 && r.empty(f)) return false;
    return !c.no_sides || (r.empty(A) && r.empty(B) && r.empty(C));
}

// Every field of the panel runs the same solve, the locked area field included.
void solve(Run& r, int /*field*/) {
    for (const Case& c : kCases) {
        if (!guard_holds(r, c)) continue;
        std::visit([&r](const auto& kind) { solve_case(r, kind); }, c.kind);
        return;
    }
}

}  // namespace

const Panel triangle_panel = {
    .name = "Picture9",
    .menu_item = "tr",
    .menu_caption = "&Trignometry",
    .width = 3135,
    .height = 5175,
    .font = kSansFont,
    .window_width = 3495,
    .window_height = 6100,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .enter = solve,
};

}  // namespace zentory::panels
