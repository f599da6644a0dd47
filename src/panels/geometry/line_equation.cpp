// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture15: not built yet; its fields exist so that their texts are kept.
#include "panels/geometry/geometry.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap10a"},
    {.name = "ap10b"},
    {.name = "ap10c"},
    {.name = "ap10d"},
    {.name = "ap10x1"},
    {.name = "ap10y1"},
    {.name = "ap10x2"},
    {.name = "ap10y2"},
    {.name = "ap10m"},
    {.name = "ap10te"},
    {.name = "ap10xi"},
    {.name = "ap10yi"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Line Equation", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel line_equation_panel = {
    .name = "Picture15",
    .menu_item = "le",
    .menu_caption = "&Line Equation",
    .width = 6495,
    .height = 5295,
    .font = kWindowFont,
    .window_width = 6735,
    .window_height = 6225,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
