// SPDX-License-Identifier: GPL-3.0-or-later
// Algebra panels.
#pragma once

#include "panels/panel.h"

namespace zentory::panels {

extern const Panel two_variable_panel;    // Picture11, "Two Variable Equations"
extern const Panel three_variable_panel;  // Picture12, "Three Variable Equations"
extern const Panel quadratic_panel;       // Picture10, "Quadratic Equation"

}  // namespace zentory::panels
