// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "eval/field_eval.h"

namespace zentory {

// The decimal and group separators and the digits of a locale, by default
// the user's.
// QLocale only names the characters; the number rules are the core's own.
eval::NumberFormat number_format(const QLocale& locale = QLocale::system());

// The number format of a locale's characters as QLocale names them: its
// decimal point, group separator and zero digit. A missing decimal point
// reads as "."; a group separator equal to the decimal point is dropped; a
// zero digit that is not one character the core writes digits from gives
// ASCII digits.
eval::NumberFormat number_format(const QString& decimal_point, const QString& group_separator,
                                 const QString& zero_digit);

}  // namespace zentory
