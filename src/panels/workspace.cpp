// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/workspace.h"

namespace zentory::panels {

void PanelTexts::clear() {
    for (auto& t : texts_) t.clear();
}

// Panels without fields get an empty store too, so that every registered panel
// has one.
Workspace::Workspace() {
    // There is one store per panel, in all_panels() order, so texts() finds one for every panel a
    // field name can lead to.
    for (const Panel* p : all_panels()) panels_.emplace_back(*p);
}

PanelTexts* Workspace::texts(const Panel& panel) {
    // Stores are matched by the Panel's address, so only the registry's own Panel objects are
    // found.
    for (auto& t : panels_)
        if (&t.panel() == &panel) return &t;
    return nullptr;
}

const PanelTexts* Workspace::texts(const Panel& panel) const {
    for (const auto& t : panels_)
        if (&t.panel() == &panel) return &t;
    return nullptr;
}

std::optional<std::string> Workspace::text(std::string_view field) const {
    const auto ref = find_field(field);
    if (!ref) return std::nullopt;
    // find_field returns only calculator panels, and each of them has a store, so the pointer has
    // a target.
    return texts(*ref->panel)->text(ref->index);
}

bool Workspace::set_text(std::string_view field, std::string_view text) {
    const auto ref = find_field(field);
    if (!ref) return false;
    texts(*ref->panel)->set_text(ref->index, std::string(text));
    return true;
}

bool Workspace::press(std::string_view field, int key_code, const eval::NumberFormat& fmt) {
    const auto ref = find_field(field);
    if (!ref) return false;
    // The key goes to the panel's key handling along with the stored texts, which that handling
    // may rewrite.
    key_press(*ref->panel, *texts(*ref->panel), fmt, ref->index, key_code);
    return true;
}

std::optional<eval::EnterWorking> Workspace::enter_explained(std::string_view field,
                                                             const eval::NumberFormat& fmt) {
    const auto ref = find_field(field);
    if (!ref) return std::nullopt;
    // The call is qualified so that it reaches the panel-level function, not this member of the
    // same name.
    return panels::enter_explained(*ref->panel, *texts(*ref->panel), fmt, ref->index);
}

void Workspace::reset() {
    // Fieldless panels have empty stores, so clearing them changes nothing.
    for (auto& t : panels_) t.clear();
}

}  // namespace zentory::panels
