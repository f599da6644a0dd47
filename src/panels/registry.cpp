// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/registry.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace zentory::panels {

extern const Panel about_panel_data;
extern const Panel periodic_table_panel_data;

namespace {

// Each panel name in the list becomes its address followed by a comma, so kCalculators holds the
// panels in the list's order.
#define ZENTORY_PANEL_ADDRESS(name) &name,
constexpr const Panel* kCalculators[] = {ZENTORY_CALCULATOR_PANELS(ZENTORY_PANEL_ADDRESS)};
#undef ZENTORY_PANEL_ADDRESS

// The array is built at compile time: the calculator panels, then the Periodic Table panel, then
// the About panel, so it holds two more entries than kCalculators.
constexpr auto kAll = [] {
    std::array<const Panel*, std::size(kCalculators) + 2> all{};
    std::ranges::copy(kCalculators, all.begin());
    all[std::size(kCalculators)] = &periodic_table_panel_data;
    all[std::size(kCalculators) + 1] = &about_panel_data;
    return all;
}();

}  // namespace

std::span<const Panel* const> calculator_panels() { return kCalculators; }
std::span<const Panel* const> all_panels() { return kAll; }

std::size_t calculator_field_count() {
    std::size_t count = 0;
    for (const Panel* p : kCalculators) count += p->fields.size();
    return count;
}

const Panel& about_panel() { return about_panel_data; }
const Panel& periodic_table_panel() { return periodic_table_panel_data; }

// The search returns the first panel in kAll order whose name matches exactly, or null when none
// does.
const Panel* find_panel(std::string_view name) {
    for (const Panel* p : kAll)
        if (p->name == name) return p;
    return nullptr;
}

const Panel* find_panel_by_menu_item(std::string_view menu_item) {
    for (const Panel* p : kAll)
        if (p->menu_item == menu_item) return p;
    return nullptr;
}

std::vector<const Panel*> menu_panels(MenuId menu) {
    std::vector<const Panel*> items;
    for (const Panel* p : kAll)
        if (p->menu == menu) items.push_back(p);
    // The sort is stable, so panels with the same menu_order keep their kAll order.
    std::ranges::stable_sort(items, {}, &Panel::menu_order);
    return items;
}

std::vector<MenuEntry> menu_entries(MenuId menu) {
    const std::vector<const Panel*> items = menu_panels(menu);
    std::vector<MenuEntry> out;
    auto item = items.begin();
    // The lambda moves item forward, emitting every panel whose order is below the given one;
    // because item is shared, each panel is emitted once.
    const auto panels_before = [&](int order) {
        for (; item != items.end() && (*item)->menu_order < order; ++item)
            out.push_back({.panel = *item});
    };
    for (const CommandItem& c : kCommands) {
        if (c.menu != menu) continue;
        // Panels of lower order go first and panels of equal order come after the command: panel
        // orders 1 and 3 with a command at 3 give panel 1, the command, then panel 3.
        panels_before(c.menu_order);
        out.push_back({.command = &c});
    }
    // This call flushes the panels still left after the last command.
    panels_before(std::numeric_limits<int>::max());
    return out;
}

std::optional<FieldRef> find_field(std::string_view name) {
    // Only calculator panels are searched, in their order; the first panel that has the name wins,
    // and a negative index means the panel has none.
    for (const Panel* p : calculator_panels()) {
        const int index = p->field_index(name);
        if (index >= 0) return FieldRef{p, index};
    }
    return std::nullopt;
}

}  // namespace zentory::panels
