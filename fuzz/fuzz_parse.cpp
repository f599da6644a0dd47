// SPDX-License-Identifier: GPL-3.0-or-later
// The number parse and the single-precision parse on arbitrary bytes, under
// three separator pairs. A successful parse is finite; the single parse is the
// number parse rounded to single precision and stays within its range; both
// text forms of the result read back; the parse agrees with the C library's
// correctly rounded strtod on the same number, and a text reads the same under
// every separator pair once its separators are translated.
#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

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

// strtod on the number a successful English parse read: blanks around it and
// group separators dropped. glibc's strtod rounds correctly, so the two agree
// to the bit.
void check_against_strtod(std::string_view text, double value) {
    std::string plain;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != ',') plain.push_back(c);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto& formats = zentory::fuzz::formats();
    for (const NumberFormat& fmt : formats) check_one(text, fmt);

    const auto english = zentory::eval::parse_number(text, formats[0]);
    if (english) check_against_strtod(text, *english);

    // The grammar does not depend on which characters separate: once its
    // separators are translated, a text reads under German and French
    // separators as it reads under English ones. (Not for French when the text
    // holds a lead byte of the narrow no-break space already.)
    const std::size_t others = text.find('\xE2') == std::string_view::npos ? 3 : 2;
    for (std::size_t i = 1; i < others; ++i) {
        const std::string other = translated(text, formats[i]);
        const auto value = zentory::eval::parse_number(other, formats[i]);
        ZENTORY_CHECK(same(value, english), "'" + escaped(text) + "' gives " + describe(english) +
                                                ", '" + escaped(other) + "' with decimal '" +
                                                escaped(formats[i].decimal) + "' gives " +
                                                describe(value));
    }
    return 0;
}
