// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel of the window, and lookups by panel, menu and field name.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "panels/panel.h"

// The calculator panels, one line each, in the order the command-line driver
// lists them and the fuzz targets number them. A panel's own description says
// where its menu item goes.
#define ZENTORY_CALCULATOR_PANELS(X) \
    X(length_panel)                  \
    X(weight_panel)                  \
    X(area_panel)                    \
    X(volume_panel)                  \
    X(temperature_time_panel)        \
    X(triangle_panel)                \
    X(line_equation_panel)           \
    X(analytic_panel)                \
    X(circle_panel)                  \
    X(two_variable_panel)            \
    X(three_variable_panel)          \
    X(quadratic_panel)               \
    X(percentage_panel)              \
    X(proportion_panel)              \
    X(linear_motion_panel)           \
    X(relativity_panel)              \
    /* one line per panel, each ending in a backslash */

namespace zentory::panels {

#define ZENTORY_DECLARE_PANEL(name) extern const Panel name;
ZENTORY_CALCULATOR_PANELS(ZENTORY_DECLARE_PANEL)
#undef ZENTORY_DECLARE_PANEL

// The calculator panels, in the order above.
std::span<const Panel* const> calculator_panels();
// The calculator panels, then the Periodic Table panel and the About panel.
std::span<const Panel* const> all_panels();
// The number of fields on all calculator panels together.
std::size_t calculator_field_count();

const Panel& about_panel();
const Panel& periodic_table_panel();

const Panel* find_panel(std::string_view name);
const Panel* find_panel_by_menu_item(std::string_view menu_item);
// The panels whose items the menu holds, in their menu order.
std::vector<const Panel*> menu_panels(MenuId menu);

// One item of a menu: a panel's item or one of the front-ends' commands.
struct MenuEntry {
    const Panel* panel = nullptr;
    const CommandItem* command = nullptr;
};

// A menu's items in display order: its panels' items and the commands of
// kCommands, merged by menu order (a command goes before panels of its order).
std::vector<MenuEntry> menu_entries(MenuId menu);

struct FieldRef {
    const Panel* panel = nullptr;
    int index = -1;
};
// A field by control name (case-sensitive), on any panel.
std::optional<FieldRef> find_field(std::string_view name);

}  // namespace zentory::panels
