// SPDX-License-Identifier: GPL-3.0-or-later
// Drives panel computations through the in-memory field store, under English
// (United States) separators.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "panels/workspace.h"

namespace zentory::testing {

class PanelTest : public ::testing::Test {
protected:
    // Sets several fields at once: {{"ap3a", "3"}, {"ap3b", "4"}}.
    void set(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [field, text] : texts) ws.set_text(field, text);
    }
    void set(const char* field, const std::string& text) { ws.set_text(field, text); }
    std::string text(const char* field) const { return ws.text(field); }
    void enter(const char* field) { ws.enter(field, fmt); }
    void press(const char* field, int key) { ws.press(field, key, fmt); }

    eval::NumberFormat fmt{".", ","};
    panels::Workspace ws;
};

}  // namespace zentory::testing
