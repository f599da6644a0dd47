// SPDX-License-Identifier: GPL-3.0-or-later
// Invariants shared by the fuzz targets: the separator pairs they try, the
// shape of a text form, and how closely a written text reads back. A broken
// invariant prints what broke and aborts, which libFuzzer reports as a crash
// and saves the input.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "eval/field_eval.h"

namespace zentory::fuzz {

// English, German and French separators (French groups with a narrow
// no-break space, a three-byte character), then Russian (no-break space),
// Swiss (right single quotation mark), and Arabic and Persian, whose
// separators are two-byte characters and whose digits are their own.
inline const std::array<eval::NumberFormat, 7>& formats() {
    static const std::array<eval::NumberFormat, 7> all = {{
        {".", ","},
        {",", "."},
        {",", "\u202F"},
        {",", "\u00A0"},
        {".", "\u2019"},
        {"\u066B", "\u066C", eval::kArabicIndicZero},
        {"\u066B", "\u066C", eval::kExtendedArabicIndicZero},
    }};
    return all;
}

// UTF-8 of a code point below U+10000.
inline std::string utf8(char32_t cp) {
    std::string out;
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
    return out;
}

// The text with the digits of the script starting at `zero` as ASCII digits.
inline std::string ascii_digits(std::string_view text, char32_t zero) {
    if (zero == U'0') return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool digit = false;
        for (char32_t d = 0; d < 10 && !digit; ++d) {
            const std::string native = utf8(zero + d);
            if (text.substr(i, native.size()) == native) {
                out.push_back(static_cast<char>('0' + d));
                i += native.size();
                digit = true;
            }
        }
        if (!digit) out.push_back(text[i++]);
    }
    return out;
}

// Whether a written text holds no ASCII digit although fmt writes others.
inline bool digits_of_one_script(std::string_view text, const eval::NumberFormat& fmt) {
    if (fmt.zero == U'0') return true;
    for (char c : text)
        if (c >= '0' && c <= '9') return false;
    return true;
}

// The text with bytes outside printable ASCII as \xNN, cut after 300 bytes.
inline std::string escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < 300; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    if (text.size() > 300) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

[[noreturn]] inline void broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\n==zentory== invariant broken: %s\n==zentory== %s\n", what,
                 detail.c_str());
    std::abort();
}

}  // namespace zentory::fuzz

// Aborts with the condition's text and a detail string when cond is false.
#define ZENTORY_CHECK(cond, detail)                            \
    do {                                                       \
        if (!(cond)) ::zentory::fuzz::broken(#cond, (detail)); \
    } while (false)

namespace zentory::fuzz {

inline bool mentions_inf_or_nan(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

inline bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Whether text is a text form with at most `digits` significant digits: an
// optional "-", then "0", or the positional form, or d[<decimal>ddd]E±XX; no
// trailing zero after the decimal separator, no group separator; the exponent
// form exactly when the power of ten of the first digit is below -4 or at
// least `digits`.
inline bool well_formed(std::string_view text, int digits, const eval::NumberFormat& fmt) {
    if (text == "0") return true;
    std::string_view t = text;
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    const std::size_t e_at = t.find('E');
    const std::string_view mantissa = t.substr(0, e_at);
    const std::size_t point = mantissa.find(fmt.decimal);
    const std::string_view int_part = mantissa.substr(0, point);
    std::string_view frac;
    if (point != std::string_view::npos) {
        frac = mantissa.substr(point + fmt.decimal.size());
        if (!all_digits(frac) || frac.back() == '0') return false;
    }
    if (!all_digits(int_part)) return false;

    if (e_at != std::string_view::npos) {
        const std::string_view exp = t.substr(e_at + 1);
        if (exp.size() < 3 || (exp[0] != '+' && exp[0] != '-')) return false;
        const std::string_view exp_digits = exp.substr(1);
        if (!all_digits(exp_digits) || (exp_digits.size() > 2 && exp_digits[0] == '0'))
            return false;
        if (exp_digits.size() > 3) return false;
        int power = std::stoi(std::string(exp_digits));
        if (exp[0] == '-') power = -power;
        if (int_part.size() != 1 || int_part[0] == '0') return false;
        return (power < -4 || power >= digits) && 1 + static_cast<int>(frac.size()) <= digits;
    }
    if (int_part == "0") {
        // 0.000ddd: the first digit's power is -(leading zeros + 1).
        if (frac.empty()) return false;  // "-0"
        const std::size_t zeros = frac.find_first_not_of('0');
        return zeros <= 3 && static_cast<int>(frac.size() - zeros) <= digits;
    }
    if (int_part[0] == '0' || static_cast<int>(int_part.size()) > digits) return false;
    int significant = static_cast<int>(int_part.size() + frac.size());
    if (frac.empty()) {
        significant = static_cast<int>(int_part.find_last_not_of('0') + 1);
    }
    return significant <= digits;
}

// One unit of the last of `digits` significant digits of v (v not 0), but no
// less than the spacing of doubles at v: below the normal range the double
// nearest to a written text is v itself.
inline double digit_unit(double v, int digits) {
    const double a = std::fabs(v);
    int power = static_cast<int>(std::floor(std::log10(a)));
    if (std::pow(10.0, power) > a)
        --power;
    else if (std::pow(10.0, power + 1) <= a)
        ++power;
    const double unit = std::pow(10.0, power - digits + 1);
    const double spacing = std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
    return unit > spacing ? unit : spacing;
}

inline std::string show(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g (%a)", v, v);
    return buf;
}

// The 15-digit form of the doubles from 1.797693134862315E+308 up: a text just
// above the largest double, which the number parse therefore rejects. The rule
// for the 15-digit form writes it all the same (only the double range limits
// the form, and these doubles are in range).
inline std::string top_of_range15(const eval::NumberFormat& fmt) {
    return "1" + fmt.decimal + "79769313486232E+308";
}

// The 7-digit form that a written power of ten 1E±XX turns into when it is read
// back and written again, should the float nearest to it lie below it: that
// float's 7 digits in the decade below, 9.999999E±(XX-1). Seven digits are
// more than single precision holds at the top of some decades, so a float just
// above 10^k is written 1E+k, but 10^k reads back as the float below it.
// Empty for every other text.
inline std::string power_of_ten_read_below(std::string_view text, const eval::NumberFormat& fmt) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view t = text.substr(negative ? 1 : 0);
    if (t.size() != 5 || t.substr(0, 2) != "1E" || !all_digits(t.substr(3))) return {};
    int power = (t[3] - '0') * 10 + (t[4] - '0');
    if (t[2] == '-')
        power = -power;
    else if (t[2] != '+')
        return {};
    const int below = power - 1;
    const int magnitude = below < 0 ? -below : below;
    std::string out = negative ? "-" : "";
    out += "9" + fmt.decimal + "999999E" + (below < 0 ? "-" : "+");
    out += static_cast<char>('0' + magnitude / 10);
    out += static_cast<char>('0' + magnitude % 10);
    return out;
}

// Checks the 7-digit form `text` written for a value whose single-precision
// rounding is `single`: its shape, that it reads back within one unit of its
// 7th digit, and that it is stable (writing what it reads back gives it
// again), but for the powers of ten of power_of_ten_read_below.
inline void check_form7(const std::string& text, float single, const eval::NumberFormat& fmt) {
    const auto where = [&] {
        return "7-digit form '" + escaped(text) + "' of " + show(static_cast<double>(single)) +
               " with decimal '" + escaped(fmt.decimal) + "'";
    };
    ZENTORY_CHECK(!text.empty() && !mentions_inf_or_nan(text), where());
    ZENTORY_CHECK(digits_of_one_script(text, fmt), where());
    const std::string ascii = ascii_digits(text, fmt.zero);
    ZENTORY_CHECK(well_formed(ascii, 7, fmt), where());
    ZENTORY_CHECK((ascii == "0") == (single == 0.0f), where());
    const auto back = eval::parse_number(text, fmt);
    ZENTORY_CHECK(back.has_value(), where());
    if (single != 0.0f) {
        const double diff = std::fabs(*back - static_cast<double>(single));
        ZENTORY_CHECK(diff <= digit_unit(static_cast<double>(single), 7),
                      where() + ", reads back as " + show(*back));
    }
    const auto again = eval::format7(*back, fmt);
    ZENTORY_CHECK(again == text || (again && ascii_digits(*again, fmt.zero) ==
                                                 power_of_ten_read_below(ascii, fmt)),
                  where() + ", written again as '" + escaped(again.value_or("(none)")) + "'");
    ZENTORY_CHECK(eval::parse_single(text, fmt).has_value(), where());
}

// Checks the 15-digit form `text` written for `value`: its shape, that it reads
// back within one unit of its 15th digit, and that it is stable.
inline void check_form15(const std::string& text, double value, const eval::NumberFormat& fmt) {
    const auto where = [&] {
        return "15-digit form '" + escaped(text) + "' of " + show(value) + " with decimal '" +
               escaped(fmt.decimal) + "'";
    };
    ZENTORY_CHECK(!text.empty() && !mentions_inf_or_nan(text), where());
    ZENTORY_CHECK(digits_of_one_script(text, fmt), where());
    const std::string ascii = ascii_digits(text, fmt.zero);
    ZENTORY_CHECK(well_formed(ascii, 15, fmt), where());
    ZENTORY_CHECK((ascii == "0") == (value == 0.0), where());
    const auto back = eval::parse_number(text, fmt);
    if (!back) {
        const std::string_view unsigned_text =
            std::string_view(ascii).substr(ascii.front() == '-' ? 1 : 0);
        ZENTORY_CHECK(unsigned_text == top_of_range15(fmt), where() + " does not read back");
        return;
    }
    if (value != 0.0) {
        ZENTORY_CHECK(std::fabs(*back - value) <= digit_unit(value, 15),
                      where() + ", reads back as " + show(*back));
    }
    const auto again = eval::format15(*back, fmt);
    ZENTORY_CHECK(again == text,
                  where() + ", written again as '" + escaped(again.value_or("(none)")) + "'");
}

}  // namespace zentory::fuzz
