// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture10: not built yet; its fields exist so that their texts are kept.
#include "panels/algebra/algebra.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap1a"},
    {.name = "ap1b"},
    {.name = "ap1c"},
    {.name = "ap1x1"},
    {.name = "ap1x2"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Quadratic Equation", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel quadratic_panel = {
    .name = "Picture10",
    .menu_item = "qe",
    .menu_caption = "&Quadratic Equation",
    .width = 4215,
    .height = 5055,
    .font = kSansFont,
    .window_width = 4410,
    .window_height = 5865,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
