// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "eval/field_eval.h"

namespace zentory {

// The decimal and group separators and the digits of a locale, by default
// the user's.
// QLocale only names the characters; the number rules are the core's own.
eval::NumberFormat number_format(const QLocale& locale = QLocale::system());

}  // namespace zentory
