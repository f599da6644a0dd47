// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the number parse and the two text forms over many random values
// (fixed seeds), under English and German separators: written texts read back,
// and a number reads the same however it is grouped or written with an
// exponent.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "eval/field_eval.h"

namespace zentory::eval {
namespace {

const NumberFormat kEnglish{".", ","};
const NumberFormat kGerman{",", "."};
const NumberFormat* const kFormats[] = {&kEnglish, &kGerman};

constexpr int kCases = 50'000;

// A finite double from random bits: every binary exponent equally likely.
double random_double(std::mt19937_64& rng) {
    for (;;) {
        const std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) return v;
    }
}

float random_float(std::mt19937_64& rng) {
    for (;;) {
        const auto bits = static_cast<std::uint32_t>(rng());
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) return v;
    }
}

// A value near a power of ten, where the number of digits before the point and
// the choice of the exponent form change: 10^k moved by a few units in the
// last place.
double near_power_of_ten(std::mt19937_64& rng, int min_power, int max_power) {
    std::uniform_int_distribution<int> power(min_power, max_power);
    std::uniform_int_distribution<int> steps(-8, 8);
    double v = std::pow(10.0, power(rng));
    for (int s = steps(rng); s != 0; s += s > 0 ? -1 : 1)
        v = std::nextafter(v, s > 0 ? HUGE_VAL : 0.0);
    return rng() % 2 ? -v : v;
}

float near_power_of_ten_float(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> power(-45, 38);
    std::uniform_int_distribution<int> steps(-8, 8);
    float v = static_cast<float>(std::pow(10.0, power(rng)));
    for (int s = steps(rng); s != 0; s += s > 0 ? -1 : 1)
        v = std::nextafter(v, s > 0 ? HUGE_VALF : 0.0f);
    return rng() % 2 ? -v : v;
}

// One unit of the last of `digits` significant digits of v.
double digit_unit(double v, int digits) {
    const double a = std::fabs(v);
    int power = static_cast<int>(std::floor(std::log10(a)));
    if (std::pow(10.0, power) > a)
        --power;
    else if (std::pow(10.0, power + 1) <= a)
        ++power;
    return std::pow(10.0, power - digits + 1);
}

// Seven digits are more than single precision holds at the top of the decades
// below 1E+28 and 1E-38: a float just above 10^k is written 1E+k, but 1E+k
// reads back as the float just below 10^k, whose 7-digit form lies in the
// decade below. These are the only 7-digit texts that do not read back to
// themselves (checked over every float once; sampled below).
bool reads_back_below(const std::string& text, const std::string& again, const NumberFormat& fmt) {
    const std::string sign = text[0] == '-' ? "-" : "";
    return (text == sign + "1E+28" && again == sign + "9" + fmt.decimal + "999999E+27") ||
           (text == sign + "1E-38" && again == sign + "9" + fmt.decimal + "999999E-39");
}

// Writing the number that a written 7-digit text reads back as gives the text
// again (but for the exceptions above).
void expect_seven_stable(double v, const NumberFormat& fmt) {
    const auto text = format7(v, fmt);
    ASSERT_EQ(text.has_value(), std::isfinite(static_cast<float>(v))) << v;
    if (!text) return;
    const auto back = parse_number(*text, fmt);
    ASSERT_TRUE(back.has_value()) << *text;
    ASSERT_TRUE(parse_single(*text, fmt).has_value()) << *text;
    const auto again = format7(*back, fmt);
    ASSERT_TRUE(again.has_value()) << *text;
    if (*again != *text) {
        ASSERT_TRUE(reads_back_below(*text, *again, fmt))
            << std::hexfloat << v << " written " << *text << ", then " << *again;
    }
}

TEST(SevenDigitFormProperty, IsStableForRandomFloatsAndDoubles) {
    std::mt19937_64 rng(7);
    for (const NumberFormat* fmt : kFormats) {
        for (int i = 0; i < kCases; ++i) {
            expect_seven_stable(static_cast<double>(random_float(rng)), *fmt);
            expect_seven_stable(static_cast<double>(near_power_of_ten_float(rng)), *fmt);
            // Doubles reach beyond the single range, where the form fails.
            expect_seven_stable(random_double(rng), *fmt);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(SevenDigitFormProperty, PowersOfTenAtTheTopOfTheirDecadeReadBackBelow) {
    // The exceptions above, shown: the float just above 10^k is written 1E+k,
    // which reads back as the float below 10^k.
    const struct {
        double power;
        const char* text;
        const char* again;
    } cases[] = {{1e28, "1E+28", "9.999999E+27"}, {1e-38, "1E-38", "9.999999E-39"}};
    for (const auto& c : cases) {
        const float below = static_cast<float>(c.power);
        ASSERT_LT(static_cast<double>(below), c.power);
        const float above = std::nextafter(below, HUGE_VALF);
        const auto text = format7(static_cast<double>(above), kEnglish);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
        EXPECT_EQ(format7(*parse_number(*text, kEnglish), kEnglish), c.again);
    }
}

TEST(FifteenDigitFormProperty, ReadsBackWithinOneUnitOfTheLastDigit) {
    std::mt19937_64 rng(15);
    for (const NumberFormat* fmt : kFormats) {
        for (int i = 0; i < 2 * kCases; ++i) {
            const double v = i % 2 ? random_double(rng) : near_power_of_ten(rng, -307, 307);
            const auto text = format15(v, *fmt);
            ASSERT_TRUE(text.has_value()) << v;
            const auto back = parse_number(*text, *fmt);
            if (!back) {
                // The doubles from 1.797693134862315E+308 up round to a text
                // just above the largest double.
                ASSERT_GE(std::fabs(v), 1.797693134862315e308) << *text;
                continue;
            }
            if (v != 0) {
                ASSERT_LE(std::fabs(*back - v), digit_unit(v, 15))
                    << std::hexfloat << v << " written " << *text;
            }
            // Fifteen digits always fit a double: the text is a fixed point.
            ASSERT_EQ(format15(*back, *fmt), text);
        }
    }
}

TEST(FifteenDigitFormProperty, TopOfTheDoubleRangeIsWrittenButDoesNotReadBack) {
    EXPECT_EQ(format15(DBL_MAX, kEnglish), "1.79769313486232E+308");
    EXPECT_FALSE(parse_number("1.79769313486232E+308", kEnglish).has_value());
    EXPECT_EQ(format15(1.79769313486231e308, kEnglish), "1.79769313486231E+308");
    EXPECT_TRUE(parse_number("1.79769313486231E+308", kEnglish).has_value());
}

// A decimal number as digits and the power of ten of its last digit:
// digits × 10^last_power.
struct Decimal {
    std::string digits;  // no leading zero
    int last_power;
    bool negative;
};

// Powers from below the smallest double to beyond the largest.
Decimal random_decimal(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> length(1, 20);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> power(-345, 290);
    Decimal d{std::string(1, static_cast<char>('1' + digit(rng) % 9)), power(rng), rng() % 2 == 0};
    for (int n = length(rng); n > 1; --n) d.digits.push_back(static_cast<char>('0' + digit(rng)));
    return d;
}

// The number written with its decimal separator after `int_digits` digits
// (padding with zeros as needed), then an exponent making up the difference
// when `exponent` holds one (written as its text).
std::string written(const Decimal& d, int int_digits, const std::string& exponent,
                    const NumberFormat& fmt) {
    std::string digits = d.digits;
    const int len = static_cast<int>(digits.size());
    std::string out = d.negative ? "-" : "";
    if (int_digits <= 0) {
        out += "0" + fmt.decimal + std::string(static_cast<std::size_t>(-int_digits), '0') + digits;
    } else if (int_digits >= len) {
        out += digits + std::string(static_cast<std::size_t>(int_digits - len), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(int_digits)) + fmt.decimal +
               digits.substr(static_cast<std::size_t>(int_digits));
    }
    return out + exponent;
}

// The integer digits with group separators inserted after some of them, one
// or more at a place.
std::string grouped(const std::string& text, const NumberFormat& fmt, std::mt19937_64& rng) {
    const std::size_t start = text[0] == '-' ? 1 : 0;
    std::size_t end = text.find(fmt.decimal, start);
    if (end == std::string::npos) end = text.size();
    std::string out = text.substr(0, start);
    for (std::size_t i = start; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (i + 1 < end) {
            for (int n = static_cast<int>(rng() % 5); n > 2; --n) out += fmt.group;
            // Every third digit from the right, as the user's format groups.
            if ((end - i - 1) % 3 == 0 && rng() % 2) out += fmt.group;
        }
    }
    return out;
}

// The double nearest to an English number text, from the C library; empty
// beyond the double range.
std::optional<double> reference(const std::string& english) {
    std::istringstream in(english);
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (in.fail()) return std::nullopt;
    return v;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(NumberParseProperty, ReadsTheSameNumberWrittenPositionallyOrWithAnExponent) {
    std::mt19937_64 rng(10);
    for (const NumberFormat* fmt : kFormats) {
        for (int i = 0; i < kCases / 2; ++i) {
            const Decimal d = random_decimal(rng);
            const int len = static_cast<int>(d.digits.size());
            // Positional: digits × 10^last_power.
            const int point = len + d.last_power;
            const std::string plain = written(d, point, "", *fmt);
            const auto value = parse_number(plain, *fmt);
            const auto expected = reference(written(d, point, "", kEnglish));
            ASSERT_EQ(value.has_value(), expected.has_value()) << plain;
            if (!value) continue;
            ASSERT_TRUE(same_bits(*value, *expected)) << plain;

            // The point moved by `shift`, the exponent making up for it, in
            // every spelling of the exponent.
            const int shift = static_cast<int>(rng() % 61) - 30;
            const int e = point - shift;
            const std::string magnitude = std::to_string(std::abs(e));
            const char* const letters[] = {"e", "E"};
            const std::string sign = e < 0 ? "-" : (rng() % 2 ? "+" : "");
            const std::string zeros(rng() % 3, '0');
            const std::string exponent = letters[rng() % 2] + sign + zeros + magnitude;
            const std::string sci = written(d, shift, exponent, *fmt);
            const auto sci_value = parse_number(sci, *fmt);
            ASSERT_TRUE(sci_value.has_value()) << sci;
            ASSERT_TRUE(same_bits(*sci_value, *value)) << plain << " and " << sci;
        }
    }
}

TEST(NumberParseProperty, SkipsGroupSeparatorsAmongTheIntegerDigits) {
    std::mt19937_64 rng(3);
    for (const NumberFormat* fmt : kFormats) {
        for (int i = 0; i < kCases / 2; ++i) {
            const Decimal d = random_decimal(rng);
            const int point = static_cast<int>(rng() % 25);
            const std::string plain = written(d, point, "", *fmt);
            const std::string with_groups = grouped(plain, *fmt, rng);
            const auto value = parse_number(plain, *fmt);
            const auto grouped_value = parse_number(with_groups, *fmt);
            ASSERT_TRUE(value.has_value()) << plain;
            ASSERT_TRUE(grouped_value.has_value()) << with_groups;
            ASSERT_TRUE(same_bits(*value, *grouped_value)) << plain << " and " << with_groups;
            // A written 15-digit form, grouped, reads as the form itself.
            const auto form = format15(*value, *fmt);
            if (form->find('E') == std::string::npos) {
                const std::string form_grouped = grouped(*form, *fmt, rng);
                ASSERT_EQ(parse_number(form_grouped, *fmt), parse_number(*form, *fmt))
                    << form_grouped;
            }
        }
    }
}

}  // namespace
}  // namespace zentory::eval
