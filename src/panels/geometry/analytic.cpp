// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture7: not built yet; its fields exist so that their texts are kept.
#include "panels/geometry/geometry.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap5x"},
    {.name = "ap5y"},
    {.name = "ap5te"},
    {.name = "ap5r"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Analytic Geometry", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel analytic_panel = {
    .name = "Picture7",
    .menu_item = "ana",
    .menu_caption = "&Analytic Geometry",
    .width = 3255,
    .height = 4935,
    .font = kWindowFont,
    .window_width = 3615,
    .window_height = 5910,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
