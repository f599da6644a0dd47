// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture6: not built yet; its fields exist so that their texts are kept.
#include "panels/arithmetic/arithmetic.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "ap9g"},
    {.name = "ap9h"},
    {.name = "ap9i"},
    {.name = "ap9j"},
    {.name = "ap9k"},
    {.name = "ap9l"},
    {.name = "ap9m"},
    {.name = "ap9n"},
    {.name = "ap9a"},
    {.name = "ap9b"},
    {.name = "ap9c"},
    {.name = "ap9d"},
    {.name = "ap9e"},
    {.name = "ap9f"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Proportionality Problems", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel proportion_panel = {
    .name = "Picture6",
    .menu_item = "pp",
    .menu_caption = "Proportio&nality Problems",
    .width = 6255,
    .height = 5175,
    .font = kSansFont,
    .window_width = 6595,
    .window_height = 5965,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
