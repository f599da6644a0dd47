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

}  // namespace
}  // namespace zentory
