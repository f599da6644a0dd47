// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture14: not built yet; its fields exist so that their texts are kept.
#include "panels/arithmetic/arithmetic.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap7a"},
    {.name = "ap7b"},
    {.name = "ap7c"},
    {.name = "ap7d"},
    {.name = "ap7e"},
    {.name = "ap7f"},
    {.name = "ap7g"},
    {.name = "ap7h"},
    {.name = "ap7i"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Percentage Problems", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel percentage_panel = {
    .name = "Picture14",
    .menu_item = "per",
    .menu_caption = "Per&centage Problems",
    .width = 4575,
    .height = 4335,
    .font = kSansFont,
    .window_width = 4930,
    .window_height = 5125,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
