// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/panel.h"

namespace zentory::panels {

int Panel::field_index(std::string_view field_name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == field_name) return static_cast<int>(i);
    return -1;
}

std::string_view accessible_name(const Panel& panel, const Field& field) {
    if (!field.quantity.empty()) return field.quantity;
    const Label* label = find_label(panel.labels, field.label);
    if (label == nullptr) return field.name;
    std::string_view name = label->caption;
    const auto trimmed = [](char c) { return c == ' ' || c == '='; };
    while (!name.empty() && trimmed(name.front())) name.remove_prefix(1);
    while (!name.empty() && trimmed(name.back())) name.remove_suffix(1);
    if (label->has_font && label->font.face == Face::Symbol) {
        if (name == "a") return "alpha";
        if (name == "b") return "beta";
        if (name == "g") return "gamma";
        if (name == "q") return "theta";
    }
    return name;
}

void key_press(const Panel& panel, eval::FieldAccess& fields, const eval::NumberFormat& fmt,
               int field, int key_code) {
    if (key_code != eval::kEnterKey || panel.enter == nullptr) return;
    if (field < 0 || static_cast<std::size_t>(field) >= panel.fields.size()) return;
    eval::Run run(fields, fmt);
    panel.enter(run, field);
}

}  // namespace zentory::panels

namespace zentory::panels {

eval::EnterWorking enter_explained(const Panel& panel, eval::FieldAccess& fields,
                                   const eval::NumberFormat& fmt, int field) {
    if (panel.enter == nullptr || field < 0 ||
        static_cast<std::size_t>(field) >= panel.fields.size())
        return {};
    std::vector<std::string> names;
    names.reserve(panel.fields.size());
    for (const Field& f : panel.fields) names.emplace_back(accessible_name(panel, f));
    eval::Recorder recorder(std::move(names), fmt);
    eval::Run run(fields, fmt, &recorder);
    panel.enter(run, field);
    return recorder.finish(field, fields);
}

}  // namespace zentory::panels
