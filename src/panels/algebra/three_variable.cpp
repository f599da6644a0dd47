// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture12: not built yet; its fields exist so that their texts are kept.
#include "panels/algebra/algebra.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap8a1"},
    {.name = "ap8b1"},
    {.name = "ap8c1"},
    {.name = "ap8a"},
    {.name = "ap8a2"},
    {.name = "ap8b2"},
    {.name = "ap8c2"},
    {.name = "ap8b"},
    {.name = "ap8a3"},
    {.name = "ap8b3"},
    {.name = "ap8c3"},
    {.name = "ap8c"},
    {.name = "ap8x"},
    {.name = "ap8y"},
    {.name = "ap8z"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Three Variable Equations", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel three_variable_panel = {
    .name = "Picture12",
    .menu_item = "three",
    .menu_caption = "T&hree Variable Equations",
    .width = 5055,
    .height = 5655,
    .font = kSansFont,
    .window_width = 5330,
    .window_height = 6540,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
