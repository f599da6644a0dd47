// SPDX-License-Identifier: GPL-3.0-or-later
// Drives panel computations through the in-memory field store, under English
// (United States) separators, and checks them against tables of cases.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panels/workspace.h"

namespace zentory::testing {

// Field texts by control name: {{"ap3a", "3"}, {"ap3b", "4"}}.
using Texts = std::vector<std::pair<std::string, std::string>>;

// Texts typed into an empty workspace, Enter pressed `presses` times in
// `enter_in`, and the texts expected afterwards.
struct Case {
    std::string name;
    Texts typed;
    std::string enter_in;
    Texts expected;
    int presses = 1;
};

// Parameterised suites print a case by its name and name each test after it, so
// case names there must be identifiers.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
inline std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// A conversion case: Enter in `source` holding `typed` writes the expected
// texts and leaves the source as typed.
inline Case conversion(std::string name, const char* source, const char* typed, Texts expected) {
    expected.emplace_back(source, typed);
    return {std::move(name), {{source, typed}}, source, std::move(expected)};
}

// Texts typed into an empty workspace, Enter in `enter_in`, and lines of the
// working that Enter records.
struct WorkingCase {
    std::string name;
    Texts typed;
    std::string enter_in;
    std::vector<std::string> lines;
};

// Pairs the fields of `panel`, in Tab order, with `texts`.
inline Texts in_tab_order(const panels::Panel& panel, std::initializer_list<const char*> texts) {
    Texts out;
    auto field = panel.fields.begin();
    for (const char* t : texts) out.emplace_back(std::string((field++)->name), t);
    return out;
}

class PanelTest : public ::testing::Test {
protected:
    // Sets several fields at once: {{"ap3a", "3"}, {"ap3b", "4"}}.
    void set(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [field, value] : texts) set(field, value);
    }
    void set(const Texts& texts) {
        for (const auto& [field, value] : texts) set(field, value);
    }
    // A misspelt field name in a case fails the test instead of passing quietly.
    void set(std::string_view field, const std::string& text) {
        EXPECT_TRUE(ws.set_text(field, text)) << "no field named " << field;
    }
    std::string text(std::string_view field) const {
        auto t = ws.text(field);
        EXPECT_TRUE(t.has_value()) << "no field named " << field;
        return t.value_or("");
    }
    void enter(std::string_view field) { press(field, eval::kEnterKey); }
    void press(std::string_view field, int key) {
        EXPECT_TRUE(ws.press(field, key, fmt)) << "no field named " << field;
    }
    // Enter with its working recorded: the working's lines.
    std::vector<std::string> working(std::string_view field) {
        auto w = ws.enter_explained(field, fmt);
        EXPECT_TRUE(w.has_value()) << "no field named " << field;
        return w ? w->lines : std::vector<std::string>{};
    }

    // Every field of `panel`, in Tab order.
    std::vector<std::string> snapshot(const panels::Panel& panel) const {
        std::vector<std::string> out;
        for (const auto& field : panel.fields) out.push_back(text(field.name));
        return out;
    }
    void fill(const panels::Panel& panel, const std::string& with) {
        for (const auto& field : panel.fields) set(field.name, with);
    }

    void expect(const Texts& want) const {
        for (const auto& [field, value] : want) EXPECT_EQ(text(field), value) << field;
    }
    // Every field of `panel` holds its text in `want`, else its text in
    // `typed`, else nothing.
    void expect_panel(const panels::Panel& panel, const Texts& want,
                      const Texts& typed = {}) const {
        for (const auto& field : panel.fields) {
            const auto is_field = [&field](const auto& entry) { return entry.first == field.name; };
            std::string value;
            for (const Texts* source : {&typed, &want})
                for (const auto& entry : *source)
                    if (is_field(entry)) value = entry.second;
            EXPECT_EQ(text(field.name), value) << field.name;
        }
    }

    // Enter in each field of `panel` holding "1" writes every other field.
    void expect_each_field_writes_the_others(const panels::Panel& panel) {
        for (const auto& source : panel.fields) {
            fill(panel, "old");
            set(source.name, "1");
            enter(source.name);
            for (const auto& target : panel.fields) {
                if (target.name == source.name) continue;
                EXPECT_NE(text(target.name), "old") << source.name << " -> " << target.name;
            }
            EXPECT_EQ(text(source.name), "1");
        }
    }
    // After Enter in `filled` holding "1", Enter in `source` holding `typed`
    // changes no field of `panel`.
    void expect_source_ignored(const panels::Panel& panel, std::string_view filled,
                               std::string_view source, const std::string& typed) {
        SCOPED_TRACE(std::string(source) + " = '" + typed + "'");
        set(filled, "1");
        enter(filled);
        set(source, typed);
        const auto before = snapshot(panel);
        enter(source);
        EXPECT_EQ(snapshot(panel), before);
    }
    // Each of `keys` pressed in `field` changes no field of `panel`.
    void expect_keys_ignored(const panels::Panel& panel, std::string_view field,
                             std::initializer_list<int> keys) {
        const auto before = snapshot(panel);
        for (const int key : keys) {
            press(field, key);
            EXPECT_EQ(snapshot(panel), before) << field << " key " << key;
        }
    }

    void apply(const Case& c) {
        ws.reset();
        set(c.typed);
        for (int i = 0; i < c.presses; ++i) enter(c.enter_in);
    }
    // Applies `c` to an empty workspace and compares the expected fields.
    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        apply(c);
        expect(c.expected);
    }
    // As check(const Case&), and every other field of `panel` must keep what
    // was typed into it or stay empty.
    void check(const Case& c, const panels::Panel& panel) {
        SCOPED_TRACE(c.name);
        apply(c);
        expect_panel(panel, c.expected, c.typed);
    }

    // The working of Enter in `field`, line by line.
    std::vector<std::string> explain(std::string_view field) { return working(field); }
    // The working of `c` is exactly its lines.
    void check_working(const WorkingCase& c) {
        SCOPED_TRACE(c.name);
        ws.reset();
        set(c.typed);
        EXPECT_EQ(explain(c.enter_in), c.lines);
    }
    // The lines of `c` stand together, in order, somewhere in its working.
    void check_working_part(const WorkingCase& c) {
        SCOPED_TRACE(c.name);
        ws.reset();
        set(c.typed);
        const auto lines = explain(c.enter_in);
        EXPECT_NE(std::search(lines.begin(), lines.end(), c.lines.begin(), c.lines.end()),
                  lines.end())
            << ::testing::PrintToString(lines);
    }

    eval::NumberFormat fmt{".", ","};
    panels::Workspace ws;
};

// Where a field and the caption naming it stand, for layout checks.
struct FieldPlace {
    const char* field;
    const char* caption;
    int x, y, label_x, label_w;
};

// Checks a panel's fields in Tab order against rows of places, and its title
// caption (labels[0]) against its text, control, x and width.
inline void expect_layout(const panels::Panel& panel, std::span<const FieldPlace> rows,
                          const FieldPlace& title_row) {
    ASSERT_EQ(panel.fields.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& field = panel.fields[i];
        EXPECT_EQ(field.name, rows[i].field);
        EXPECT_EQ(panels::accessible_name(panel, field), rows[i].caption);
        EXPECT_EQ(field.box.x, rows[i].x) << field.name;
        EXPECT_EQ(field.box.y, rows[i].y) << field.name;
        const panels::Label* label = panels::find_label(panel.labels, field.label);
        ASSERT_NE(label, nullptr) << field.name;
        EXPECT_EQ(label->box.x, rows[i].label_x) << field.name;
        EXPECT_EQ(label->box.w, rows[i].label_w) << field.name;
    }
    const auto& title = panel.labels[0];
    EXPECT_EQ(title.caption, title_row.caption);
    EXPECT_EQ(title.control, title_row.field);
    EXPECT_EQ(title.box.x, title_row.label_x);
    EXPECT_EQ(title.box.w, title_row.label_w);
}

}  // namespace zentory::testing
