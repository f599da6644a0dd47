// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/regional.h"

namespace zentory {

eval::NumberFormat number_format(const QLocale& locale) {
    std::string decimal = locale.decimalPoint().toStdString();
    std::string group = locale.groupSeparator().toStdString();
    if (decimal.empty()) decimal.push_back('.');
    // A locale whose group separator equals its decimal one cannot group.
    if (group == decimal) group.clear();
    return eval::NumberFormat{std::move(decimal), std::move(group)};
}

}  // namespace zentory
