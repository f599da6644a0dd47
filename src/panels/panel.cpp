// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/panel.h"

namespace zentory::panels {

int Panel::field_index(std::string_view field_name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == field_name) return static_cast<int>(i);
    return -1;
}

namespace {

// The Greek letters the panels show in the Symbol face, by their Latin key.
std::string_view greek_name(char c) {
    switch (c) {
    case 'a': return "alpha";
    case 'b': return "beta";
    case 'g': return "gamma";
    case 'q': return "theta";
    default: return {};
    }
}

bool is_symbol(const Label& label) { return label.has_font && label.font.face == Face::Symbol; }

}  // namespace

std::string_view accessible_name(const Panel& panel, const Field& field) {
    if (!field.quantity.empty()) return field.quantity;
    const Label* label = find_label(panel.labels, field.label);
    if (label == nullptr) return field.name;
    std::string_view name = label->caption;
    const auto trimmed = [](char c) { return c == ' ' || c == '='; };
    while (!name.empty() && trimmed(name.front())) name.remove_prefix(1);
    while (!name.empty() && trimmed(name.back())) name.remove_suffix(1);
    if (is_symbol(*label) && name.size() == 1 && !greek_name(name[0]).empty())
        return greek_name(name[0]);
    return name;
}

std::string_view spoken_name(const Panel& panel, const Field& field) {
    return field.spoken.empty() ? accessible_name(panel, field) : field.spoken;
}

std::string spoken_caption(const Label& label) {
    std::string out;
    bool blank = false;
    for (char c : label.caption) {
        if (c == ' ') {
            blank = !out.empty();
            continue;
        }
        if (blank) out.push_back(' ');
        blank = false;
        const std::string_view greek = is_symbol(label) ? greek_name(c) : std::string_view();
        if (greek.empty())
            out.push_back(c);
        else
            out += greek;
    }
    return out;
}

std::string panel_title(const Panel& panel) {
    std::string title;
    for (const Label& label : panel.labels) {
        if (label.rgb != kTitleGreen) continue;
        if (!title.empty()) title += " and ";
        title += spoken_caption(label);
    }
    if (!title.empty()) return title;
    for (char c : panel.menu_caption)
        if (c != '&') title.push_back(c);
    return title;
}

std::string panel_instructions(const Panel& panel) {
    std::size_t first = panel.labels.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < panel.labels.size(); ++i) {
        if (panel.labels[i].rgb != kInstructionYellow) continue;
        if (first == panel.labels.size()) first = i;
        last = i;
    }
    // Each caption is a sentence of its own (an equation has no full stop).
    std::string text;
    for (std::size_t i = first; i <= last && i < panel.labels.size(); ++i) {
        if (!text.empty())
            text +=
                std::string_view(".:-?!").find(text.back()) == std::string_view::npos ? ". " : " ";
        text += spoken_caption(panel.labels[i]);
    }
    return text;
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
