// SPDX-License-Identifier: GPL-3.0-or-later
// Trigonometry in degrees, as the geometry panels compute it: the angle turns
// into radians by eval::radians, and the inverse functions are built from the
// arctangent with their own conversion factors, kept exactly as they are.
#pragma once

#include <string>
#include <string_view>

#include "eval/working.h"

namespace zentory::panels {

inline eval::Value sin_deg(eval::Value degrees) { return eval::sin(eval::radians(degrees)); }
inline eval::Value cos_deg(eval::Value degrees) { return eval::cos(eval::radians(degrees)); }
inline eval::Value tan_deg(eval::Value degrees) { return eval::tan(eval::radians(degrees)); }

// The angle in degrees whose sine is `sine`, through the arctangent:
// atan(v / √(1 − v²)), turned into degrees by × 60 ÷ 1.0471975511966 (60° over
// π/3 to 14 digits). Fails for |sine| ≥ 1: by the root beyond 1, by the
// division at exactly 1.
inline eval::Value asin_deg(eval::Value sine) {
    return eval::atan(sine / eval::sqrt(-sine * sine + 1.0)) * 60.0 / 1.0471975511966;
}

// The angle in degrees whose cosine is `cosine`, through the arctangent:
// atan(−v / √(1 − v²)) + 2 × atan(1), with the factor of asin_deg. The run
// names the 1 so that the working shows 2 × atan(1) rather than its value.
inline eval::Value acos_deg(const eval::Run& r, eval::Value cosine) {
    const eval::Value one = r.constant("1", 1.0);
    return (eval::atan(-cosine / eval::sqrt(-cosine * cosine + 1.0)) + 2.0 * eval::atan(one)) *
           60.0 / 1.0471975511966;
}

// The name of a working value about an angle field, such as "sin(beta)" or
// "tan(alpha/2)"; only the working shows it, so it is empty when none is
// recorded.
inline std::string angle_name(const eval::Run& r, std::string_view function, int angle,
                              std::string_view part = {}) {
    if (r.recorder() == nullptr) return {};
    std::string name(function);
    name += '(';
    name += r.recorder()->name(angle);
    name += part;
    name += ')';
    return name;
}

}  // namespace zentory::panels
