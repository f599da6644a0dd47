// SPDX-License-Identifier: GPL-3.0-or-later
// Physics panels.
#pragma once

#include "panels/panel.h"

namespace zentory::panels {

extern const Panel linear_motion_panel;  // Picture16, "Linear Physics"
extern const Panel relativity_panel;     // Picture17, "Einstein's Relativity"

}  // namespace zentory::panels
