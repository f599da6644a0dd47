// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "field_eval.h"

namespace zentory::eval {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool starts_with(std::string_view text, std::size_t at, std::string_view what) {
    return !what.empty() && text.substr(at, what.size()) == what;
}

}  // namespace

std::optional<double> parse_number(std::string_view text, const NumberFormat& fmt) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    const std::string_view t = text.substr(begin, end - begin);

    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }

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
        const char c = t[i];
        if (is_digit(c)) {
            plain.push_back(c);
            if (point) {
                ++frac_digits;
                if (!seen_significant && c != '0') {
                    seen_significant = true;
                    lead_power = -static_cast<long long>(frac_digits);
                }
            } else {
                ++int_digits;
                if (seen_significant) ++lead_power;
                if (!seen_significant && c != '0') seen_significant = true;
            }
            ++i;
        } else if (!point && starts_with(t, i, fmt.decimal)) {
            plain.push_back('.');
            point = true;
            i += fmt.decimal.size();
        } else if (!point && int_digits > 0 && starts_with(t, i, fmt.group)) {
            i += fmt.group.size();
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
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            exp_negative = t[i] == '-';
            plain.push_back(t[i]);
            ++i;
        }
        std::size_t exp_digits = 0;
        while (i < t.size() && is_digit(t[i])) {
            plain.push_back(t[i]);
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (t[i] - '0');
            ++exp_digits;
            ++i;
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
        if (seen_significant && lead_power + exponent >= 0) return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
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
