// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel of the window, and lookups by panel, menu item and field name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "panels/panel.h"

namespace zentory::panels {

// The sixteen calculator panels, in menu order.
std::span<const Panel* const> calculator_panels();
// The calculator panels, then the Periodic Table panel and the About panel.
std::span<const Panel* const> all_panels();

const Panel& about_panel();
const Panel& periodic_table_panel();

const Panel* find_panel(std::string_view name);
const Panel* find_panel_by_menu_item(std::string_view menu_item);

struct FieldRef {
    const Panel* panel = nullptr;
    int index = -1;
};
// A field by control name (case-sensitive), on any panel.
std::optional<FieldRef> find_field(std::string_view name);

}  // namespace zentory::panels
