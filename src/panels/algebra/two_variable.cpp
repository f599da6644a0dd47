// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture11: not built yet; its fields exist so that their texts are kept.
#include "panels/algebra/algebra.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap2a1"},
    {.name = "ap2b1"},
    {.name = "ap2a"},
    {.name = "ap2a2"},
    {.name = "ap2b2"},
    {.name = "ap2b"},
    {.name = "ap2x"},
    {.name = "ap2y"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Two Variable Equations", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel two_variable_panel = {
    .name = "Picture11",
    .menu_item = "tve",
    .menu_caption = "T&wo Variable Equations",
    .width = 4695,
    .height = 4935,
    .font = kSansFont,
    .window_width = 5145,
    .window_height = 5745,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
