// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed the way each region types them: native and full-width digits,
// the minus sign, the kinds of space and apostrophe that group digits, and "."
// for a decimal separator that no ASCII keypad has. What
// was read before reads the same, and what the text forms write reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "eval/field_eval.h"

namespace zentory::eval {
namespace {

const NumberFormat kEnglish{".", ","};
const NumberFormat kGerman{",", "."};
const NumberFormat kFrench{",", "\u202F"};
const NumberFormat kRussian{",", "\u00A0"};
const NumberFormat kSwiss{".", "\u2019"};
const NumberFormat kArabic{"\u066B", "\u066C", kArabicIndicZero};
const NumberFormat kPersian{"\u066B", "\u066C", kExtendedArabicIndicZero};
const NumberFormat kFullWidth{".", ",", kFullWidthZero};

struct Case {
    const char* locale;
    const NumberFormat& fmt;
    const char* text;
    std::optional<double> value;  // nullopt: the parse fails
};

TEST(RegionalInput, ReadsWhatKeyboardsOfEachRegionType) {
    const Case cases[] = {
        // Native digits, in every locale and in the exponent too.
        {"ar", kArabic, "\u0662\u066B\u0665", 2.5},
        {"ar", kArabic, "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", 1234.5},
        {"ar", kArabic, "\u0661E\u0663", 1000},
        {"ar", kArabic, "2\u066B5", 2.5},
        {"fa", kPersian, "\u06F2\u066B\u06F5", 2.5},
        {"fa", kPersian, "\u06F1\u06F2\u0663", 123},  // Persian and Arabic digits mixed
        {"en", kEnglish, "\u0663", 3},
        {"en", kEnglish, "\uFF11\uFF12.\uFF15", 12.5},
        {"de", kGerman, "\uFF10,\uFF15", 0.5},
        // The minus sign as "-", before the number and in the exponent.
        {"en", kEnglish, "\u22122", -2},
        {"en", kEnglish, " \u22122.5e\u22121 ", -0.25},
        {"ar", kArabic, "\u2212\u0663", -3},
        // "." as the decimal separator where the locale's is no ASCII character.
        {"ar", kArabic, "\u0662.\u0665", 2.5},
        {"fa", kPersian, "\u06F1\u066C\u06F2\u06F3\u06F4.\u06F5", 1234.5},
        // Every kind of space groups where a space groups.
        {"fr", kFrench, "1 234,5", 1234.5},
        {"fr", kFrench, "1\u00A0234,5", 1234.5},
        {"fr", kFrench, "1\u2009234,5", 1234.5},
        {"fr", kFrench, "1\u202F234,5", 1234.5},
        {"ru", kRussian, "1\u202F234\u00A0567", 1234567},
        {"ru", kRussian, " 1 234 ", 1234},
        // Both apostrophes group where an apostrophe groups.
        {"ch", kSwiss, "1'234.5", 1234.5},
        {"ch", kSwiss, "1\u2019234.5", 1234.5},
        // Read as before.
        {"de", kGerman, "1.500", 1500},
        {"de", kGerman, "1.5", 15},
        {"en", kEnglish, "1,5", 15},
        {"ch", kSwiss, "0.5", 0.5},
        // Still rejected.
        {"en", kEnglish, "1 234", std::nullopt},
        {"en", kEnglish, "1'234", std::nullopt},
        {"en", kEnglish, "2\u066B5", std::nullopt},
        {"de", kGerman, "1 234", std::nullopt},
        {"fr", kFrench, "1'234", std::nullopt},
        {"fr", kFrench, "1.234,5", std::nullopt},
        {"fr", kFrench, "0.5", std::nullopt},  // "." groups for some: no guess
        {"ru", kRussian, "1 234.5", std::nullopt},
        {"fr", kFrench, "1,5 1", std::nullopt},
        {"fr", kFrench, "\u00A01", std::nullopt},
        {"ch", kSwiss, "1 234", std::nullopt},
        {"ar", kArabic, "\u0662\u066B\u0665.\u0661", std::nullopt},
        {"ar", kArabic, "\u2212", std::nullopt},
        {"en", kEnglish, "\u2212\u22121", std::nullopt},
        {"en", kEnglish, "-\u22121", std::nullopt},
        {"en", kEnglish, "1\u2212", std::nullopt},
        {"en", kEnglish, "1e\u2212", std::nullopt},
        {"en", kEnglish, "\u09E7", std::nullopt},        // Bengali one
        {"en", kEnglish, "2\u00B2", std::nullopt},       // superscript two
        {"en", kEnglish, "\xC0\xB1", std::nullopt},      // overlong "1"
        {"en", kEnglish, "\xE0\x80\xB1", std::nullopt},  // overlong "1"
        {"en", kEnglish, "1\xEF\xBC", std::nullopt},     // cut-off full-width digit
        {"en", kEnglish, "\xD9\xA1\xD9", std::nullopt},  // cut-off Arabic-Indic digit
        {"en", kEnglish, "\xBF\xBC\x91", std::nullopt},  // full-width tail, no lead byte
        {"en", kEnglish,
         "\u2013"
         "1",
         std::nullopt},  // en dash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": '" + c.text + "'");
        const auto value = parse_number(c.text, c.fmt);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
        }
    }
}

// A text that ends inside a character is read up to its end and no further,
// whatever bytes follow it in memory.
TEST(RegionalInput, ATextEndingInsideACharacterFails) {
    const std::string_view memory = "1\xD9\xA1\xEF\xBC\x91";
    EXPECT_EQ(parse_number(memory, kEnglish), 111.0);  // ASCII, Arabic-Indic, full-width
    EXPECT_FALSE(parse_number(memory.substr(0, 2), kEnglish).has_value());
    EXPECT_FALSE(parse_number(memory.substr(0, 5), kEnglish).has_value());
}

// The parse reads no byte outside its text: each text here fills a heap block
// of its own size exactly, so a read past either end shows under
// AddressSanitizer (the result would not show it: the parse fails either way).
TEST(RegionalInput, ReadsNoByteOutsideTheText) {
    const struct {
        std::string_view text;
        std::optional<double> value;
    } cases[] = {{"   ", std::nullopt},
                 {"\t", std::nullopt},
                 {"1\xD9", std::nullopt},
                 {"1\xEF\xBC", std::nullopt},
                 {"2 \xE2\x80", std::nullopt},
                 {"12", 12.0},
                 {"1,5", 1.5}};
    for (const auto& c : cases) {
        const auto block = std::make_unique<char[]>(c.text.size());
        std::copy(c.text.begin(), c.text.end(), block.get());
        EXPECT_EQ(parse_number({block.get(), c.text.size()}, kFrench), c.value) << c.text;
    }
}

TEST(RegionalInput, WrittenInTheLocalesDigitsAndReadBack) {
    struct Written {
        const NumberFormat& fmt;
        double value;
        const char* seven;
    };
    const Written cases[] = {
        {kArabic, 2254.1, "\u0662\u0662\u0665\u0664\u066B\u0661"},
        {kArabic, -0.5, "-\u0660\u066B\u0665"},
        {kArabic, 12345678, "\u0661\u066B\u0662\u0663\u0664\u0665\u0666\u0668E+\u0660\u0667"},
        {kArabic, 0, "\u0660"},
        {kPersian, 2254.1, "\u06F2\u06F2\u06F5\u06F4\u066B\u06F1"},
        {kPersian, 1e-5, "\u06F1E-\u06F0\u06F5"},
        {kRussian, 2254.1, "2254,1"},
        {kFullWidth, 2254.1, "\uFF12\uFF12\uFF15\uFF14.\uFF11"},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.seven);
        EXPECT_EQ(format7(c.value, c.fmt), c.seven);
        const auto back = parse_number(c.seven, c.fmt);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(format7(*back, c.fmt), c.seven);
        const auto fifteen = format15(c.value, c.fmt);
        ASSERT_TRUE(fifteen.has_value());
        EXPECT_EQ(format15(*parse_number(*fifteen, c.fmt), c.fmt), fifteen);
    }
    // A script the parse cannot read is not written.
    const NumberFormat bengali{".", ",", U'\u09E6'};
    EXPECT_EQ(format7(2.5, bengali), "2.5");
}

}  // namespace
}  // namespace zentory::eval
