// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of every field of every calculator panel, held in memory: the field
// store of the command-line driver, the tests, the fuzz targets and the
// benchmarks. The window keeps its texts in its widgets instead.
#pragma once

#include <string>
#include <vector>

#include "panels/registry.h"

namespace zentory::panels {

// One panel's field texts, by Tab-order index.
class PanelTexts final : public eval::FieldAccess {
public:
    explicit PanelTexts(const Panel& panel) : panel_(&panel), texts_(panel.fields.size()) {}

    std::string text(int field) const override {
        return texts_.at(static_cast<std::size_t>(field));
    }
    void set_text(int field, const std::string& text) override {
        texts_.at(static_cast<std::size_t>(field)) = text;
    }
    const Panel& panel() const { return *panel_; }
    void clear();

private:
    const Panel* panel_;
    std::vector<std::string> texts_;
};

class Workspace {
public:
    Workspace();

    PanelTexts& texts(const Panel& panel);
    // By control name; throws std::out_of_range for a name no panel has.
    std::string text(std::string_view field) const;
    void set_text(std::string_view field, const std::string& text);
    // The key-press event of a field, by control name.
    void press(std::string_view field, int key_code, const eval::NumberFormat& fmt);
    void enter(std::string_view field, const eval::NumberFormat& fmt) {
        press(field, eval::kEnterKey, fmt);
    }
    // Enter in a field, by control name, with its working recorded.
    eval::EnterWorking enter_explained(std::string_view field, const eval::NumberFormat& fmt);
    // The Reset command: empties every field of every calculator panel.
    void reset();

private:
    std::vector<PanelTexts> panels_;
};

}  // namespace zentory::panels
