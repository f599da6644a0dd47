// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture1: not built yet; its fields exist so that their texts are kept.
#include "panels/conversions/conversions.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "con2m"},
    {.name = "con2Gr"},
    {.name = "con2G"},
    {.name = "con2D"},
    {.name = "con2O"},
    {.name = "con2P"},
    {.name = "con2K"},
    {.name = "con2S"},
    {.name = "con2Q"},
    {.name = "con2H"},
    {.name = "con2St"},
    {.name = "con2t"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Weight Conversions", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel weight_panel = {
    .name = "Picture1",
    .menu_item = "wc",
    .menu_caption = "&Weight Conversions",
    .width = 6015,
    .height = 2775,
    .font = kSansFont,
    .window_width = 6375,
    .window_height = 3705,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
