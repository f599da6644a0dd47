// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "eval/plain_number.h"
#include "field_eval.h"

namespace zentory::eval {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool starts_with(std::string_view text, std::size_t at, std::string_view what) {
    return !what.empty() && text.substr(at, what.size()) == what;
}

// The code point that starts at text[at] and its length in bytes, for the
// one- to three-byte forms of UTF-8; anything else (a stray or overlong byte
// sequence) reads as a one-byte U+FFFD, which no rule accepts.
char32_t code_point(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t k) -> char32_t {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
    };
    const auto continuation = [&](std::size_t k) { return (byte(k) & 0xC0) == 0x80; };
    const char32_t lead = byte(0);
    length = 1;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0 && continuation(1)) {
        const char32_t cp = ((lead & 0x1F) << 6) | (byte(1) & 0x3F);
        if (cp >= 0x80) {
            length = 2;
            return cp;
        }
    } else if ((lead & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
        const char32_t cp = ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        if (cp >= 0x800) {
            length = 3;
            return cp;
        }
    }
    return U'\uFFFD';
}

// The value of a decimal digit of any script the parse reads, or -1.
int digit_value(char32_t cp) {
    for (const char32_t zero : {U'0', kArabicIndicZero, kExtendedArabicIndicZero, kFullWidthZero})
        if (cp >= zero && cp <= zero + 9) return static_cast<int>(cp - zero);
    return -1;
}

// The value of a digit of another script than ASCII at text[at], decoded from
// UTF-8, or -1; sets its length.
[[gnu::noinline]] int script_digit_at(std::string_view text, std::size_t at, std::size_t& length) {
    return digit_value(code_point(text, at, length));
}

// The value of the digit that starts at text[at] and its length in bytes, or
// -1. ASCII digits, by far the most common, are read without decoding.
inline int digit_at(std::string_view text, std::size_t at, std::size_t& length) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
        length = 1;
        return c - '0';
    }
    if (static_cast<unsigned char>(c) < 0x80) return -1;
    return script_digit_at(text, at, length);
}

constexpr std::string_view kMinusSign = "\u2212";

// Whether a sign stands at text[at]: "+", "-" or U+2212; sets its length and
// whether it is negative.
bool sign_at(std::string_view text, std::size_t at, std::size_t& length, bool& negative) {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        length = 1;
        return true;
    }
    if (at < text.size() && text[at] == kMinusSign[0] && starts_with(text, at, kMinusSign)) {
        negative = true;
        length = kMinusSign.size();
        return true;
    }
    return false;
}

// The characters read as one separator: the locale's own first, then those
// that keyboards of the region type for it. At most four; unused ones empty.
using Separators = std::array<std::string_view, 4>;

constexpr Separators kSpaces = {" ", "\u00A0", "\u2009", "\u202F"};
constexpr Separators kApostrophes = {"'", "\u2019"};

Separators group_separators(const NumberFormat& fmt) {
    for (const Separators& family : {kSpaces, kApostrophes})
        for (std::string_view member : family)
            if (!member.empty() && member == fmt.group) return family;
    return {fmt.group};
}

Separators decimal_separators(const NumberFormat& fmt) {
    // Arabic and Persian keypads type "." for a decimal separator that is no
    // ASCII character. Where the decimal separator is a comma, "." stays
    // junk: there it is a habit of grouping, and 1.234 read as a decimal would
    // be a thousandth of what the student meant.
    const bool ascii_decimal =
        !fmt.decimal.empty() && static_cast<unsigned char>(fmt.decimal[0]) < 0x80;
    if (!ascii_decimal && fmt.group != ".") return {fmt.decimal, "."};
    return {fmt.decimal};
}

// The length of the separator at text[at], or 0.
std::size_t separator_at(std::string_view text, std::size_t at, const Separators& separators) {
    for (std::string_view s : separators)
        if (starts_with(text, at, s)) return s.size();
    return 0;
}

}  // namespace

// The number parse; sets *too_large when the text is a number whose magnitude
// lies beyond the double range. With `plain_out` given, it also receives the
// number in the plain form (plain_number.h) when the parse succeeds.
static std::optional<double> read_number(std::string_view text, const NumberFormat& fmt,
                                         bool* too_large, std::string* plain_out = nullptr) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    const std::string_view t = text.substr(begin, end - begin);

    // The separators are worked out at the first character that is no digit.
    Separators decimals;
    Separators groups;
    bool separators_known = false;

    std::size_t i = 0;
    bool negative = false;
    std::size_t length = 0;
    if (sign_at(t, i, length, negative)) i += length;

    // The digits go into a plain "123.45e6" text for std::from_chars, which is
    // exact and independent of the C library's locale.
    std::string plain;
    plain.reserve(t.size());
    std::size_t int_digits = 0;
    std::size_t frac_digits = 0;
    bool point = false;
    // Power of ten of the first significant digit, for telling an overflow from
    // an underflow when from_chars reports the range exceeded.
    long long lead_power = 0;
    bool seen_significant = false;
    while (i < t.size()) {
        const int digit = digit_at(t, i, length);
        if (digit >= 0) {
            plain.push_back(static_cast<char>('0' + digit));
            if (point) {
                ++frac_digits;
                if (!seen_significant && digit != 0) {
                    seen_significant = true;
                    lead_power = -static_cast<long long>(frac_digits);
                }
            } else {
                ++int_digits;
                if (seen_significant) ++lead_power;
                if (!seen_significant && digit != 0) seen_significant = true;
            }
            i += length;
            continue;
        }
        if (point) break;
        // The user's own separators come first in their families; the other
        // members are worked out only when neither stands here. A "." may be
        // another decimal separator, so it never takes the short way as a
        // group separator.
        if (starts_with(t, i, fmt.decimal)) {
            plain.push_back('.');
            point = true;
            i += fmt.decimal.size();
            continue;
        }
        if (int_digits > 0 && t[i] != '.' && starts_with(t, i, fmt.group)) {
            i += fmt.group.size();
            continue;
        }
        if (!separators_known) {
            decimals = decimal_separators(fmt);
            groups = group_separators(fmt);
            separators_known = true;
        }
        if ((length = separator_at(t, i, decimals)) > 0) {
            plain.push_back('.');
            point = true;
            i += length;
        } else if (int_digits > 0 && (length = separator_at(t, i, groups)) > 0) {
            i += length;
        } else {
            break;
        }
    }
    if (int_digits + frac_digits == 0) return std::nullopt;

    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        plain.push_back('e');
        ++i;
        bool exp_negative = false;
        if (sign_at(t, i, length, exp_negative)) {
            plain.push_back(exp_negative ? '-' : '+');
            i += length;
        }
        std::size_t exp_digits = 0;
        while (i < t.size()) {
            const int digit = digit_at(t, i, length);
            if (digit < 0) break;
            plain.push_back(static_cast<char>('0' + digit));
            if (exponent < 1'000'000'000) exponent = exponent * 10 + digit;
            ++exp_digits;
            i += length;
        }
        if (exp_digits == 0) return std::nullopt;
        if (exp_negative) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ptr != plain.data() + plain.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too large is a failure; too small is zero.
        if (seen_significant && lead_power + exponent >= 0) {
            if (too_large != nullptr) *too_large = true;
            return std::nullopt;
        }
        value = 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    if (plain_out != nullptr) {
        plain_out->assign(negative ? 1 : 0, '-');
        for (const char c : plain) plain_out->push_back(c == 'e' ? 'E' : c);
    }
    return negative ? -value : value;
}

std::optional<double> parse_number(std::string_view text, const NumberFormat& fmt) {
    return read_number(text, fmt, nullptr);
}

std::optional<std::string> plain_number(std::string_view text, const NumberFormat& fmt) {
    std::string plain;
    if (!read_number(text, fmt, nullptr, &plain)) return std::nullopt;
    return plain;
}

bool beyond_double_range(std::string_view text, const NumberFormat& fmt) {
    bool too_large = false;
    read_number(text, fmt, &too_large);
    return too_large;
}

std::optional<double> parse_single(std::string_view text, const NumberFormat& fmt) {
    const auto value = parse_number(text, fmt);
    if (!value) return std::nullopt;
    // Single precision is in range when the rounding stays finite.
    const float single = static_cast<float>(*value);
    if (std::isinf(single)) return std::nullopt;
    return static_cast<double>(single);
}

}  // namespace zentory::eval
