// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "field_eval.h"

namespace zentory::eval {
namespace {

// Writes a finite value with `digits` significant digits, in positional form
// when the power of ten of the first digit lies in [-4, exponent_from), in
// exponent form otherwise. std::to_chars rounds the exact binary value
// correctly, breaking ties to the even digit.
std::string write_number(double value, int digits, int exponent_from, const NumberFormat& fmt) {
    if (value == 0.0) return "0";
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    // sci reads "-d.ddddde+XX".
    const bool negative = sci.front() == '-';
    const std::size_t e_at = sci.find('e');
    std::string mantissa;
    for (char c : sci.substr(negative ? 1 : 0, e_at - (negative ? 1 : 0)))
        if (c != '.') mantissa.push_back(c);
    const int power = std::atoi(std::string(sci.substr(e_at + 1)).c_str());
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    if (power < -4 || power >= exponent_from) {
        out.push_back(mantissa[0]);
        if (mantissa.size() > 1) {
            out += fmt.decimal;
            out.append(mantissa, 1);
        }
        out.push_back('E');
        out.push_back(power < 0 ? '-' : '+');
        const int magnitude = std::abs(power);
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (power >= 0) {
        const auto int_len = static_cast<std::size_t>(power) + 1;
        if (mantissa.size() <= int_len) {
            out += mantissa;
            out.append(int_len - mantissa.size(), '0');
        } else {
            out.append(mantissa, 0, int_len);
            out += fmt.decimal;
            out.append(mantissa, int_len);
        }
    } else {
        out.push_back('0');
        out += fmt.decimal;
        out.append(static_cast<std::size_t>(-power - 1), '0');
        out += mantissa;
    }
    return out;
}

}  // namespace

std::optional<std::string> format7(double value, const NumberFormat& fmt) {
    if (!std::isfinite(value)) return std::nullopt;
    const float single = static_cast<float>(value);
    if (std::isinf(single)) return std::nullopt;
    return write_number(static_cast<double>(single), 7, 7, fmt);
}

std::optional<std::string> format15(double value, const NumberFormat& fmt) {
    if (!std::isfinite(value)) return std::nullopt;
    return write_number(value, 15, 15, fmt);
}

}  // namespace zentory::eval
