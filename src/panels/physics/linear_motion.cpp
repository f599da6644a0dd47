// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture16: not built yet; its fields exist so that their texts are kept.
#include "panels/physics/physics.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "q1vi"},
    {.name = "q1vf"},
    {.name = "q1a"},
    {.name = "q1t"},
    {.name = "q1d"},
    {.name = "q1av"},
    {.name = "q1f"},
    {.name = "q1m"},
    {.name = "q1mt"},
    {.name = "q1w"},
    {.name = "q1p"},
    {.name = "q1k"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Linear Physics", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel linear_motion_panel = {
    .name = "Picture16",
    .menu_item = "nm",
    .menu_caption = "&Linear Motion",
    .width = 5175,
    .height = 4935,
    .font = kWindowFont,
    .window_width = 5475,
    .window_height = 5745,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
