// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "eval/working.h"

namespace zentory::eval {
namespace {

// Operands are finite or failed (NaN), so a result that is not finite means a
// failed operand, a division by zero, an overflow, the root of a negative
// number or a power without a real value: each of them fails the statement.
Value checked(double result) { return std::isfinite(result) ? Value(result) : Value::failed(); }

// The result of an operation, described when an operand carries a term.
Value traced(detail::Op op, Value a, Value b, Value result) {
    return a.term() != nullptr || b.term() != nullptr ? detail::trace(op, a, b, result) : result;
}
Value traced(detail::Fn fn, Value a, Value result) {
    return a.term() != nullptr ? detail::trace(fn, a, result) : result;
}

Value plain_pow(Value a, Value b) {
    if (!a.ok() || !b.ok()) return Value::failed();
    const double base = a.get();
    const double exponent = b.get();
    if (base < 0.0 && std::trunc(exponent) != exponent) return Value::failed();
    if (base == 0.0 && exponent < 0.0) return Value::failed();
    return checked(std::pow(base, exponent));
}

}  // namespace

using detail::Fn;
using detail::Op;

// A failed operand is NaN, and so is every sum, difference, product and
// quotient computed from it: checked() fails them without a test of its own.
Value operator+(Value a, Value b) { return traced(Op::Add, a, b, checked(a.v_ + b.v_)); }
Value operator-(Value a, Value b) { return traced(Op::Sub, a, b, checked(a.v_ - b.v_)); }
Value operator*(Value a, Value b) { return traced(Op::Mul, a, b, checked(a.v_ * b.v_)); }
Value operator/(Value a, Value b) {
    return traced(Op::Div, a, b, b.v_ != 0.0 ? checked(a.v_ / b.v_) : Value::failed());
}
Value operator-(Value a) { return traced(Fn::Neg, a, Value(-a.v_)); }

Value sqrt(Value a) {
    const bool ok = a.ok() && a.get() >= 0.0;
    return traced(Fn::Sqrt, a, ok ? checked(std::sqrt(a.get())) : Value::failed());
}

Value pow(Value a, Value b) { return traced(Op::Pow, a, b, plain_pow(a, b)); }

Value sin(Value radians) {
    return traced(Fn::Sin, radians,
                  radians.ok() ? checked(std::sin(radians.get())) : Value::failed());
}
Value cos(Value radians) {
    return traced(Fn::Cos, radians,
                  radians.ok() ? checked(std::cos(radians.get())) : Value::failed());
}
Value tan(Value radians) {
    return traced(Fn::Tan, radians,
                  radians.ok() ? checked(std::tan(radians.get())) : Value::failed());
}
Value atan(Value a) {
    return traced(Fn::Atan, a, a.ok() ? checked(std::atan(a.get())) : Value::failed());
}

Value radians(Value degrees) { return degrees * kPi / 180.0; }

}  // namespace zentory::eval
