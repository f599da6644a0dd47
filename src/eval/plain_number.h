// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in a plain form that no number format changes: '.' as the decimal
// separator, ASCII digits, no grouping, '-' for a negative sign and 'E' for
// an exponent ("-1234.5", "1.5E-7"). Links carry numbers in this form, and a
// change of number format moves numbers from one format to the other through
// it, digit for digit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "eval/field_eval.h"

namespace zentory::eval {

// The number a text reads as in fmt (the number parse), written in the plain
// form with the digits as given: "1.234,50" in a decimal-comma format is
// "1234.50". Empty when the number parse fails on the text.
std::optional<std::string> plain_number(std::string_view text, const NumberFormat& fmt);

// A number in the plain form written in fmt: its decimal separator and its
// script's digits, as the text forms write them; no grouping is added.
std::string regional_number(std::string_view plain, const NumberFormat& fmt);

}  // namespace zentory::eval
