// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "eval/plain_number.h"
#include "field_eval.h"

namespace zentory::eval {
namespace {

// Writes a finite value with `digits` significant digits, in positional form
// when the power of ten of the first digit lies in [-4, exponent_from), in
// exponent form otherwise. std::to_chars rounds the exact binary value
// correctly, breaking ties to the even digit. The web module asks the C
// library's printf instead, which rounds in the same exact way: there the
// tables behind to_chars' precision would be most of the page's code.
std::string write_ascii(double value, int digits, int exponent_from, const NumberFormat& fmt) {
    if (value == 0.0) return "0";
    char buf[64];
#if defined(__wasi__)
    const int written = std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    const std::string_view sci(buf, static_cast<std::size_t>(written));
#else
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
#endif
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

// UTF-8 of a code point below U+10000.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A number text in the digits of fmt's script; ASCII digits for a script the
// number parse would not read back. The separators are fmt's already, and
// the sign and "E" stay ASCII.
std::string in_script(std::string ascii, const NumberFormat& fmt) {
    if (fmt.zero == U'0' || !reads_digits(fmt.zero)) return ascii;
    std::string out;
    out.reserve(ascii.size() * 3);
    for (char c : ascii) {
        if (c >= '0' && c <= '9')
            append_utf8(out, fmt.zero + static_cast<char32_t>(c - '0'));
        else
            out.push_back(c);
    }
    return out;
}

std::string write_number(double value, int digits, int exponent_from, const NumberFormat& fmt) {
    return in_script(write_ascii(value, digits, exponent_from, fmt), fmt);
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

std::string regional_number(std::string_view plain, const NumberFormat& fmt) {
    std::string ascii;
    ascii.reserve(plain.size() + fmt.decimal.size());
    for (const char c : plain) {
        if (c == '.')
            ascii += fmt.decimal;
        else
            ascii.push_back(c);
    }
    return in_script(std::move(ascii), fmt);
}

}  // namespace zentory::eval
