// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture4: not built yet; its fields exist so that their texts are kept.
#include "panels/conversions/conversions.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "con4Ci"},
    {.name = "con4Pi"},
    {.name = "con4Li"},
    {.name = "con4Qu"},
    {.name = "con4Ga"},
    {.name = "con4Cf"},
    {.name = "con4Cy"},
    {.name = "con4Cm"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Volume Conversions", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel volume_panel = {
    .name = "Picture4",
    .menu_item = "vc",
    .menu_caption = "&Volume Converions",
    .width = 3015,
    .height = 3495,
    .font = kSansFont,
    .window_width = 3390,
    .window_height = 4425,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
