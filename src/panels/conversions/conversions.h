// SPDX-License-Identifier: GPL-3.0-or-later
// Unit conversions panels.
#pragma once

#include "panels/panel.h"

namespace zentory::panels {

extern const Panel length_panel;            // Picture2, "Length Conversions"
extern const Panel weight_panel;            // Picture1, "Weight Conversions"
extern const Panel area_panel;              // Picture3, "Area Conversions"
extern const Panel volume_panel;            // Picture4, "Volume Conversions"
extern const Panel temperature_time_panel;  // Picture5, "Temperature Conversions"

}  // namespace zentory::panels
