// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture17: not built yet; its fields exist so that their texts are kept.
#include "panels/physics/physics.h"

namespace zentory::panels {
namespace {

constexpr Field kFields[] = {
    {.name = "q2mr"},
    {.name = "q2mm"},
    {.name = "q2tr"},
    {.name = "q2tm"},
    {.name = "q2lr"},
    {.name = "q2lm"},
    {.name = "q2v"},
    {.name = "q2e"},
};

constexpr Label kLabels[] = {
    {.control = "title", .caption = "Einstein's Relativity", .box = {120, 0, 3000, 255}, .rgb = kTitleGreen, .has_font = true, .font = kTitleFont},
};

}  // namespace

const Panel relativity_panel = {
    .name = "Picture17",
    .menu_item = "er",
    .menu_caption = "&Einstein's Relativity",
    .width = 4935,
    .height = 5055,
    .font = kWindowFont,
    .window_width = 5155,
    .window_height = 5985,
    .fields = kFields,
    .labels = kLabels,
};

}  // namespace zentory::panels
