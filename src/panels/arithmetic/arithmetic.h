// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic panels.
#pragma once

#include "panels/panel.h"

namespace zentory::panels {

extern const Panel percentage_panel;  // Picture14, "Percentage Problems"
extern const Panel proportion_panel;  // Picture6, "Proportionality Problems"

}  // namespace zentory::panels
