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

// What QLocale names, as it may name it: a missing decimal point, a group
// separator equal to the decimal point, a zero digit of more than one UTF-16
// unit.
TEST(Regional, CharactersThatCannotServeAreReplaced) {
    struct Case {
        const char16_t* decimal;
        const char16_t* group;
        const char16_t* zero;
        const char* want_decimal;
        const char* want_group;
        char32_t want_zero;
    };
    const Case cases[] = {
        {u"", u",", u"0", ".", ",", U'0'},
        {u"", u".", u"0", ".", "", U'0'},
        {u",", u",", u"0", ",", "", U'0'},
        {u",", u"", u"\u0660", ",", "", U'\u0660'},
        // Two characters, the first a digit the core writes: no zero digit.
        {u".", u",", u"\u0660\u0661", ".", ",", U'0'},
        // ADLAM DIGIT ZERO, a surrogate pair; the core does not write its digits.
        {u".", u",", u"\U0001E950", ".", ",", U'0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.zero).toStdString());
        const auto fmt = number_format(QString::fromUtf16(c.decimal), QString::fromUtf16(c.group),
                                       QString::fromUtf16(c.zero));
        EXPECT_EQ(fmt.decimal, c.want_decimal);
        EXPECT_EQ(fmt.group, c.want_group);
        EXPECT_EQ(fmt.zero, c.want_zero);
    }
}

}  // namespace
}  // namespace zentory
