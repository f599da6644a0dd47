// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/registry.h"

#include <array>

#include "panels/algebra/algebra.h"
#include "panels/arithmetic/arithmetic.h"
#include "panels/conversions/conversions.h"
#include "panels/geometry/geometry.h"
#include "panels/physics/physics.h"

namespace zentory::panels {

extern const Panel about_panel_data;
extern const Panel periodic_table_panel_data;

namespace {

constexpr std::array<const Panel*, 18> kAll = {
    &length_panel,
    &weight_panel,
    &area_panel,
    &volume_panel,
    &temperature_time_panel,
    &triangle_panel,
    &line_equation_panel,
    &analytic_panel,
    &circle_panel,
    &two_variable_panel,
    &three_variable_panel,
    &quadratic_panel,
    &percentage_panel,
    &proportion_panel,
    &linear_motion_panel,
    &relativity_panel,
    &periodic_table_panel_data,
    &about_panel_data,
};
constexpr std::size_t kCalculators = 16;

}  // namespace

std::span<const Panel* const> calculator_panels() {
    return std::span<const Panel* const>(kAll).first(kCalculators);
}
std::span<const Panel* const> all_panels() { return kAll; }

const Panel& about_panel() { return about_panel_data; }
const Panel& periodic_table_panel() { return periodic_table_panel_data; }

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

std::optional<FieldRef> find_field(std::string_view name) {
    for (const Panel* p : calculator_panels()) {
        const int index = p->field_index(name);
        if (index >= 0) return FieldRef{p, index};
    }
    return std::nullopt;
}

}  // namespace zentory::panels
