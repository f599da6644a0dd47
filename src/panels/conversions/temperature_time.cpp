// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture5: not built yet; its fields exist so that their texts are kept.
#include "panels/conversions/conversions.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "con5C"},
    {.name = "con5F"},
    {.name = "con5Ke"},
    {.name = "con6s"},
    {.name = "con6m"},
    {.name = "con6h"},
    {.name = "con6d"},
    {.name = "con6y"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Temperature Conversions", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel temperature_time_panel = {
    .name = "Picture5",
    .menu_item = "mc",
    .menu_caption = "&More Converions",
    .width = 2895,
    .height = 4095,
    .font = kSansFont,
    .window_width = 3270,
    .window_height = 5025,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
