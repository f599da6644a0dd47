// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry panels.
#pragma once

#include "panels/panel.h"

namespace zentory::panels {

extern const Panel triangle_panel;       // Picture9, "Trignometry"
extern const Panel line_equation_panel;  // Picture15, "Line Equation"
extern const Panel analytic_panel;       // Picture7, "Analytic Geometry"
extern const Panel circle_panel;         // Picture8, "Circular Geometry"

}  // namespace zentory::panels
