// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/workspace.h"

#include <stdexcept>

namespace zentory::panels {

void PanelTexts::clear() {
    for (auto& t : texts_) t.clear();
}

Workspace::Workspace() {
    for (const Panel* p : calculator_panels()) panels_.emplace_back(*p);
}

PanelTexts& Workspace::texts(const Panel& panel) {
    for (auto& t : panels_)
        if (&t.panel() == &panel) return t;
    throw std::out_of_range("not a calculator panel");
}

namespace {
FieldRef require(std::string_view field) {
    const auto ref = find_field(field);
    if (!ref) throw std::out_of_range("no field named " + std::string(field));
    return *ref;
}
}  // namespace

std::string Workspace::text(std::string_view field) const {
    const FieldRef ref = require(field);
    for (const auto& t : panels_)
        if (&t.panel() == ref.panel) return t.text(ref.index);
    throw std::out_of_range("not a calculator panel");
}

void Workspace::set_text(std::string_view field, const std::string& text) {
    const FieldRef ref = require(field);
    texts(*ref.panel).set_text(ref.index, text);
}

void Workspace::press(std::string_view field, int key_code, const eval::NumberFormat& fmt) {
    const FieldRef ref = require(field);
    key_press(*ref.panel, texts(*ref.panel), fmt, ref.index, key_code);
}

eval::EnterWorking Workspace::enter_explained(std::string_view field,
                                              const eval::NumberFormat& fmt) {
    const FieldRef ref = require(field);
    return panels::enter_explained(*ref.panel, texts(*ref.panel), fmt, ref.index);
}

void Workspace::reset() {
    for (auto& t : panels_) t.clear();
}

}  // namespace zentory::panels
