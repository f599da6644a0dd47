// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture8: not built yet; its fields exist so that their texts are kept.
#include "panels/geometry/geometry.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap4r"},
    {.name = "ap4d"},
    {.name = "ap4c"},
    {.name = "ap4a"},
    {.name = "ap4v"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Circular Geometry", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel circle_panel = {
    .name = "Picture8",
    .menu_item = "cir",
    .menu_caption = "&Circular Geometry",
    .width = 3735,
    .height = 4935,
    .font = kSansFont,
    .window_width = 3975,
    .window_height = 5900,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
