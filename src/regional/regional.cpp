// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/regional.h"

namespace zentory {

eval::NumberFormat number_format(const QLocale& locale) {
    return number_format(locale.decimalPoint(), locale.groupSeparator(), locale.zeroDigit());
}

eval::NumberFormat number_format(const QString& decimal_point, const QString& group_separator,
                                 const QString& zero_digit) {
    std::string decimal = decimal_point.toStdString();
    std::string group = group_separator.toStdString();
    if (decimal.empty()) decimal.push_back('.');
    // A locale whose group separator equals its decimal one cannot group.
    if (group == decimal) group.clear();
    // Results take the locale's own Arabic-Indic or Persian digits along with
    // its separators; ASCII digits otherwise.
    char32_t zero = U'0';
    if (zero_digit.size() == 1 && eval::writes_local_digits(zero_digit.front().unicode()))
        zero = zero_digit.front().unicode();
    return eval::NumberFormat{std::move(decimal), std::move(group), zero};
}

}  // namespace zentory
