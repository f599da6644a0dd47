// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "field_eval.h"

namespace zentory::eval {
namespace {

// Operands are always finite, so a result that is not finite means a division
// by zero, an overflow, the root of a negative number or a power without a real
// value: each of them fails the statement.
Value checked(double result) { return std::isfinite(result) ? Value(result) : Value::failed(); }

}  // namespace

Value operator+(Value a, Value b) {
    return a.ok_ && b.ok_ ? checked(a.v_ + b.v_) : Value::failed();
}
Value operator-(Value a, Value b) {
    return a.ok_ && b.ok_ ? checked(a.v_ - b.v_) : Value::failed();
}
Value operator*(Value a, Value b) {
    return a.ok_ && b.ok_ ? checked(a.v_ * b.v_) : Value::failed();
}
Value operator/(Value a, Value b) {
    if (!a.ok_ || !b.ok_ || b.v_ == 0.0) return Value::failed();
    return checked(a.v_ / b.v_);
}
Value operator-(Value a) { return a.ok_ ? Value(-a.v_) : a; }

Value sqrt(Value a) {
    if (!a.ok() || a.get() < 0.0) return Value::failed();
    return checked(std::sqrt(a.get()));
}

Value pow(Value a, Value b) {
    if (!a.ok() || !b.ok()) return Value::failed();
    const double base = a.get();
    const double exponent = b.get();
    if (base < 0.0 && std::trunc(exponent) != exponent) return Value::failed();
    if (base == 0.0 && exponent < 0.0) return Value::failed();
    return checked(std::pow(base, exponent));
}

Value sin(Value radians) { return radians.ok() ? checked(std::sin(radians.get())) : radians; }
Value cos(Value radians) { return radians.ok() ? checked(std::cos(radians.get())) : radians; }
Value tan(Value radians) { return radians.ok() ? checked(std::tan(radians.get())) : radians; }
Value atan(Value a) { return a.ok() ? checked(std::atan(a.get())) : a; }

Value radians(Value degrees) { return degrees * kPi / 180.0; }

}  // namespace zentory::eval
