// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture9: not built yet; its fields exist so that their texts are kept.
#include "panels/geometry/geometry.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap3a"},
    {.name = "ap3b"},
    {.name = "ap3c"},
    {.name = "ap3x"},
    {.name = "ap3y"},
    {.name = "ap3z"},
    {.name = "ap3ar"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Trignometry", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel triangle_panel = {
    .name = "Picture9",
    .menu_item = "tr",
    .menu_caption = "&Trignometry",
    .width = 3135,
    .height = 5175,
    .font = kSansFont,
    .window_width = 3495,
    .window_height = 6100,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
