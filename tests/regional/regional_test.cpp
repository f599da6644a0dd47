// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/regional.h"

#include <gtest/gtest.h>

namespace zentory {
namespace {

TEST(Regional, SeparatorsComeFromTheLocale) {
    const auto english = number_format(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(english.decimal, ".");
    EXPECT_EQ(english.group, ",");
    const auto german = number_format(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.decimal, ",");
    EXPECT_EQ(german.group, ".");
    const auto c = number_format(QLocale::c());
    EXPECT_EQ(c.decimal, ".");
}

TEST(Regional, DigitsAreTheLocalesWhereTheParseReadsThem) {
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* decimal;
        const char* group;
        char32_t zero;
    };
    const Case cases[] = {
        {QLocale::Arabic, QLocale::Egypt, "\u066B", "\u066C", U'\u0660'},
        {QLocale::Persian, QLocale::Iran, "\u066B", "\u066C", U'\u06F0'},
        {QLocale::Arabic, QLocale::Morocco, ",", ".", U'0'},
        {QLocale::German, QLocale::Switzerland, ".", "\u2019", U'0'},
        {QLocale::French, QLocale::France, ",", "\u202F", U'0'},
        // Bengali digits are not read, so results keep ASCII digits.
        {QLocale::Bengali, QLocale::Bangladesh, ".", ",", U'0'},
    };
    for (const Case& c : cases) {
        const QLocale locale(c.language, c.territory);
        SCOPED_TRACE(locale.name().toStdString());
        const auto fmt = number_format(locale);
        EXPECT_EQ(fmt.decimal, c.decimal);
        EXPECT_EQ(fmt.group, c.group);
        EXPECT_EQ(fmt.zero, c.zero);
    }
}

}  // namespace
}  // namespace zentory
