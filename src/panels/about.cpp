// SPDX-License-Identifier: GPL-3.0-or-later
// The About panel, shown at start, and the Periodic Table panel: pictures and
// captions only, no fields.
#include "panels/registry.h"

namespace zentory::panels {
namespace {

constexpr Label kAboutLabels[] = {
    {.control = "z1(164)",
     // TRANSLATORS: the About panel's title.
     .caption = N_("About"),
     .box = {2520, 120, 615, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(165)",
     .caption = N_("Zentory is an extremely useful software for students of Mathematics and "
                   "Physics. It is a handy tool for preparing exams and dealing with difficult "
                   "formulae problems."),
     .box = {120, 480, 5535, 975}},
    {.control = "Label2",
     // TRANSLATORS: "Subjects" is the menu of that name: use its translation (without "&").
     .caption = N_("Click on the Subjects menu and start your venture with Zentory."),
     .box = {360, 1440, 3975, 615},
     .rgb = kInstructionYellow,
     .has_font = true,
     .font = {Face::ComicSansMs, 9.75, true}},
};

constexpr Picture kAboutPictures[] = {
    {.control = "i8(166)", .asset = Asset::Books, .box = {4200, 1560, 1500, 1290}},
};

}  // namespace

extern const Panel about_panel_data;
const Panel about_panel_data = {
    .name = "Picture22",
    .menu_item = "mnuab",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("A&bout"),
    .menu = MenuId::Help,
    .menu_order = 2,
    .width = 5775,
    .height = 3255,
    .left = 0,
    .top = 0,
    .font = kWindowFont,
    .window_width = 6000,
    .window_height = 3945,
    .labels = kAboutLabels,
    .pictures = kAboutPictures,
};

extern const Panel periodic_table_panel_data;
const Panel periodic_table_panel_data = {
    .name = "Picture18",
    .menu_item = "mnuperiod",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Periodic Table"),
    .menu = MenuId::Tools,
    .menu_order = 1,
    .width = 7575,
    .height = 4935,
    .left = 0,
    .top = 0,
    .font = kWindowFont,
    .window_width = 7600,
    .window_height = 5320,
    .background = Asset::PeriodicTable,
};

}  // namespace zentory::panels
