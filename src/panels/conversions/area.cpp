// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture3: not built yet; its fields exist so that their texts are kept.
#include "panels/conversions/conversions.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "con3Si"},
    {.name = "con3Sf"},
    {.name = "con3Sy"},
    {.name = "con3sm"},
    {.name = "con3Sc"},
    {.name = "con3Ac"},
    {.name = "con3He"},
    {.name = "con3Smi"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Area Conversions", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel area_panel = {
    .name = "Picture3",
    .menu_item = "ac",
    .menu_caption = "&Area Conversions",
    .width = 2775,
    .height = 3495,
    .font = kSansFont,
    .window_width = 3150,
    .window_height = 4425,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
