// SPDX-License-Identifier: GPL-3.0-or-later
// A change of number format while fields hold numbers: each number is written
// again in the new format, so that the next Enter reads it as the same number.
#pragma once

#include <string>
#include <vector>

#include "panels/panel.h"

namespace zentory::panels {

// Rewrites each field of the panel whose text is a number in `from` as the
// same number in `to`, digit for digit: the text the computation wrote comes
// out as it would write it in `to`. A text that is not blank and not a number
// in `from` keeps its text; for each such field the result holds a sentence
// for the working that says so.
std::vector<std::string> carry_numbers_over(const Panel& panel, eval::FieldAccess& fields,
                                            const eval::NumberFormat& from,
                                            const eval::NumberFormat& to);

}  // namespace zentory::panels
