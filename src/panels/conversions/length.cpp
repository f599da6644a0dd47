// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture2: not built yet; its fields exist so that their texts are kept.
#include "panels/conversions/conversions.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "con1Ce"},
    {.name = "Con1I"},
    {.name = "Con1F"},
    {.name = "Con1Y"},
    {.name = "Con1M"},
    {.name = "Con1Fa"},
    {.name = "Con1R"},
    {.name = "Con1C"},
    {.name = "con1Ca"},
    {.name = "Con1Fu"},
    {.name = "Con1Km"},
    {.name = "Con1Mi"},
    {.name = "Con1Kn"},
    {.name = "Con1L"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Length Conversions", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel length_panel = {
    .name = "Picture2",
    .menu_item = "lc",
    .menu_caption = "&Length Conversions",
    .width = 5775,
    .height = 3135,
    .font = kSansFont,
    .window_width = 6135,
    .window_height = 4065,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
