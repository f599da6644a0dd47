// SPDX-License-Identifier: GPL-3.0-or-later
// Checks every calculator panel of the registry must pass, one instance per
// panel, so that a new panel is covered without copying a test.
#include <set>
#include <string>
#include <string_view>

#include "panel_fixture.h"

namespace zentory::testing {
namespace {

using panels::Panel;

class AllPanels : public PanelTest, public ::testing::WithParamInterface<const Panel*> {
protected:
    const Panel& panel() const { return *GetParam(); }

    // Texts that give every panel something to compute: distinct numbers,
    // every third negative (a quadratic with real roots, equations with one
    // solution).
    void fill_distinct() {
        int i = 0;
        for (const panels::Field& field : panel().fields) {
            ++i;
            set(field.name, std::to_string(i % 3 == 0 ? -i : i));
        }
    }
};

std::string PanelName(const ::testing::TestParamInfo<const Panel*>& info) {
    return std::string(info.param->name);
}

// Key codes next to Enter's, control characters, and keys that type text.
constexpr int kOtherKeys[] = {
    0, 8, 9, 10, 12, 14, 27, 32, 127, int{'1'}, int{'a'}, int{'E'}, -eval::kEnterKey};

TEST_P(AllPanels, KeysOtherThanEnterChangeNothing) {
    bool enter_computes = false;
    for (const panels::Field& source : panel().fields) {
        SCOPED_TRACE(std::string(source.name));
        // With every field filled, and with the pressed field alone filled.
        for (const bool alone : {false, true}) {
            ws.reset();
            if (alone)
                set(source.name, "2");
            else
                fill_distinct();
            const auto before = snapshot(panel());
            for (const int key : kOtherKeys) {
                press(source.name, key);
                EXPECT_EQ(snapshot(panel()), before) << "key " << key;
            }
            enter(source.name);
            enter_computes |= snapshot(panel()) != before;
        }
    }
    // The same texts give Enter something to do, so the silence above is the
    // key's doing and not the texts'.
    EXPECT_TRUE(enter_computes);
}

TEST_P(AllPanels, FieldsAreNamedForScreenReaders) {
    std::set<std::string_view> names;
    for (const panels::Field& field : panel().fields) {
        SCOPED_TRACE(std::string(field.name));
        EXPECT_TRUE(panels::find_label(panel().labels, field.label) != nullptr ||
                    !field.quantity.empty());
        const std::string_view name = panels::accessible_name(panel(), field);
        ASSERT_FALSE(name.empty());
        EXPECT_NE(name, field.name);
        EXPECT_EQ(name.find_first_of(":&="), std::string_view::npos) << name;
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        EXPECT_TRUE(names.insert(name).second) << "named twice: " << name;
    }
}

// A statement runs only when the fields its guard names hold text, and every
// guard names the fields its statements read: with one field empty and the
// others filled, or one field filled and the others empty, an Enter in any
// field never reads an empty one (the working would blame it as "not a
// number").
TEST_P(AllPanels, NoStatementReadsAnEmptyField) {
    const Panel& p = panel();
    const auto n = static_cast<int>(p.fields.size());
    for (const bool one_filled : {false, true}) {
        for (int odd = 0; odd < n; ++odd) {
            for (int entered = 0; entered < n; ++entered) {
                panels::PanelTexts texts(p);
                for (int f = 0; f < n; ++f)
                    if ((f == odd) == one_filled) texts.set_text(f, "2");
                const eval::EnterWorking w = panels::enter_explained(p, texts, fmt, entered);
                for (const std::string& line : w.lines)
                    EXPECT_EQ(line.find("holds \"\""), std::string::npos)
                        << p.fields[static_cast<std::size_t>(odd)].name
                        << (one_filled ? " alone filled" : " alone empty") << ", Enter in "
                        << p.fields[static_cast<std::size_t>(entered)].name << ": " << line;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, AllPanels,
                         ::testing::ValuesIn(panels::calculator_panels().begin(),
                                             panels::calculator_panels().end()),
                         PanelName);

}  // namespace
}  // namespace zentory::testing
