// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of every field of every calculator panel, held in memory: the field
// store of the command-line driver, the tests, the fuzz targets and the
// benchmarks. The window keeps its texts in its widgets instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
    bool filled(int field) const override {
        return !texts_.at(static_cast<std::size_t>(field)).empty();
    }
    const Panel& panel() const { return *panel_; }
    void clear();

private:
    const Panel* panel_;
    std::vector<std::string> texts_;
};

// Every panel's field texts. Names a caller gives are checked, never trusted:
// an unknown name is reported through the return value, without throwing, so
// that builds without exceptions (the web edition) share this code.
class Workspace {
public:
    Workspace();

    // The texts of a panel of all_panels(); null for any other panel.
    PanelTexts* texts(const Panel& panel);
    const PanelTexts* texts(const Panel& panel) const;
    // By control name; empty when no panel has a field of that name.
    std::optional<std::string> text(std::string_view field) const;
    // By control name; false, and nothing changed, for an unknown name.
    bool set_text(std::string_view field, std::string_view text);
    // The key-press event of a field, by control name; false for an unknown
    // name.
    bool press(std::string_view field, int key_code, const eval::NumberFormat& fmt);
    bool enter(std::string_view field, const eval::NumberFormat& fmt) {
        return press(field, eval::kEnterKey, fmt);
    }
    // Enter in a field, by control name, with its working recorded; empty for
    // an unknown name.
    std::optional<eval::EnterWorking> enter_explained(std::string_view field,
                                                      const eval::NumberFormat& fmt);
    // The Reset command: empties every field of every calculator panel.
    void reset();

private:
    std::vector<PanelTexts> panels_;
};

}  // namespace zentory::panels
