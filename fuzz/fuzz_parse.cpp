// SPDX-License-Identifier: GPL-3.0-or-later
// The number parse and the single-precision parse on arbitrary bytes, under
// the separator pairs and digits of fuzz_checks.h's formats(). A successful
// parse is finite; the single parse is the number parse rounded to single
// precision and stays within its range; both text forms of the result read
// back; the parse agrees with the C library's correctly rounded strtod on the
// same number; a text reads the same under every format once its separators
// are translated; and what a region's keyboard types for a character (native
// and full-width digits, the minus sign, other spaces or apostrophes that
// group, "." for a decimal separator beyond ASCII) reads as that character.
#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"

namespace {

using zentory::eval::NumberFormat;
using zentory::fuzz::escaped;
using zentory::fuzz::show;

bool same(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

std::string describe(std::optional<double> v) { return v ? show(*v) : "(fails)"; }

void check_one(std::string_view text, const NumberFormat& fmt) {
    const auto value = zentory::eval::parse_number(text, fmt);
    const auto single = zentory::eval::parse_single(text, fmt);
    const auto where = [&] {
        return "parse of '" + escaped(text) + "' with decimal '" + escaped(fmt.decimal) +
               "' and group '" + escaped(fmt.group) + "' gives " + describe(value) + ", single " +
               describe(single);
    };
    if (!value) {
        ZENTORY_CHECK(!single, where());
        return;
    }
    ZENTORY_CHECK(std::isfinite(*value), where());
    const float rounded = static_cast<float>(*value);
    ZENTORY_CHECK(single.has_value() == std::isfinite(rounded), where());
    if (single) {
        ZENTORY_CHECK(*single == static_cast<double>(rounded), where());
        ZENTORY_CHECK(std::fabs(*single) <= static_cast<double>(FLT_MAX), where());
    }

    // The 7-digit form exists exactly when the single parse succeeds.
    const auto seven = zentory::eval::format7(*value, fmt);
    ZENTORY_CHECK(seven.has_value() == single.has_value(), where());
    if (seven) zentory::fuzz::check_form7(*seven, rounded, fmt);
    const auto fifteen = zentory::eval::format15(*value, fmt);
    ZENTORY_CHECK(fifteen.has_value(), where());
    zentory::fuzz::check_form15(*fifteen, *value, fmt);
}

// The text with what a region's keyboard types written as the characters of
// fmt (ASCII digits, "-", fmt's own separators), after dropping the blanks
// around it. Written apart from the parse, from the description of what it
// reads in addition.
std::string canonical(std::string_view text, const NumberFormat& fmt) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    static const std::vector<std::string> spaces = {" ", "\u00A0", "\u2009", "\u202F"};
    static const std::vector<std::string> apostrophes = {"'", "\u2019"};
    std::vector<std::string> groups;
    for (const auto* family : {&spaces, &apostrophes})
        for (const std::string& member : *family)
            if (member == fmt.group) groups = *family;
    const bool point_is_decimal = !fmt.decimal.empty() &&
                                  static_cast<unsigned char>(fmt.decimal[0]) >= 0x80 &&
                                  fmt.group != ".";
    const auto at = [&](std::size_t i, std::string_view what) {
        return text.substr(i, what.size()) == what;
    };

    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t taken = 0;
        for (char32_t zero : zentory::eval::kDigitZeros) {
            if (zero == U'0') continue;
            for (char32_t d = 0; d < 10 && taken == 0; ++d) {
                const std::string native = zentory::fuzz::utf8(zero + d);
                if (at(i, native)) {
                    out.push_back(static_cast<char>('0' + d));
                    taken = native.size();
                }
            }
        }
        if (taken == 0 && at(i, "\u2212")) {
            out.push_back('-');
            taken = 3;
        }
        for (const std::string& g : groups) {
            if (taken == 0 && at(i, g)) {
                out += fmt.group;
                taken = g.size();
            }
        }
        if (taken == 0 && point_is_decimal && text[i] == '.') {
            out += fmt.decimal;
            taken = 1;
        }
        if (taken == 0) {
            out.push_back(text[i]);
            taken = 1;
        }
        i += taken;
    }
    return out;
}

// strtod on the number a successful English parse read: blanks around it and
// group separators dropped, digits and minus signs made ASCII. glibc's strtod
// rounds correctly, so the two agree to the bit.
void check_against_strtod(std::string_view text, double value) {
    std::string plain;
    for (char c : canonical(text, zentory::fuzz::formats()[0]))
        if (c != ',') plain.push_back(c);
    errno = 0;
    char* end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    const auto where = [&] {
        return "parse of '" + escaped(text) + "' gives " + show(value) + ", strtod of '" +
               escaped(plain) + "' gives " + show(expected);
    };
    ZENTORY_CHECK(end == plain.c_str() + plain.size(), where());
    ZENTORY_CHECK(std::memcmp(&value, &expected, sizeof(double)) == 0, where());
}

// The text with its English separators replaced by those of fmt.
std::string translated(std::string_view text, const NumberFormat& fmt) {
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += fmt.decimal;
        else if (c == ',')
            out += fmt.group;
        else
            out.push_back(c);
    }
    return out;
}

// Whether the text, blanks around it aside, holds only ASCII characters that
// no format reads in addition to its own: no space or apostrophe, which some
// formats read as group separators, and nothing beyond ASCII.
bool plain_ascii(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (char c : text)
        if (c == ' ' || c == '\'' || static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto& formats = zentory::fuzz::formats();
    for (const NumberFormat& fmt : formats) check_one(text, fmt);

    const auto english = zentory::eval::parse_number(text, formats[0]);
    if (english) check_against_strtod(text, *english);

    // What a region's keyboard types reads as the character it stands for.
    for (const NumberFormat& fmt : formats) {
        const std::string plain = canonical(text, fmt);
        const auto value = zentory::eval::parse_number(text, fmt);
        const auto expected = zentory::eval::parse_number(plain, fmt);
        ZENTORY_CHECK(same(value, expected),
                      "'" + escaped(text) + "' gives " + describe(value) + ", '" + escaped(plain) +
                          "' gives " + describe(expected) + " with decimal '" +
                          escaped(fmt.decimal) + "' and group '" + escaped(fmt.group) + "'");
    }

    // The grammar does not depend on which characters separate: once its
    // separators are translated, a text reads under every format as it reads
    // under English. (Not for a text holding what one of the formats reads
    // in addition to its own separators.)
    if (!plain_ascii(text)) return 0;
    for (std::size_t i = 1; i < formats.size(); ++i) {
        const std::string other = translated(text, formats[i]);
        const auto value = zentory::eval::parse_number(other, formats[i]);
        ZENTORY_CHECK(same(value, english), "'" + escaped(text) + "' gives " + describe(english) +
                                                ", '" + escaped(other) + "' with decimal '" +
                                                escaped(formats[i].decimal) + "' gives " +
                                                describe(value));
    }
    return 0;
}
