// SPDX-License-Identifier: GPL-3.0-or-later
// The panel descriptions as a whole: every field once, every part inside its
// panel, every caption named.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "panels/registry.h"
#include "panels/workspace.h"

namespace zentory::panels {
namespace {

bool inside(const Rect& r, const Panel& p) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= p.width && r.y + r.h <= p.height;
}

TEST(PanelModel, FieldNamesAreUniqueAcrossTheWindow) {
    std::set<std::string_view> names;
    std::size_t count = 0;
    for (const Panel* p : calculator_panels())
        for (const Field& f : p->fields) {
            EXPECT_TRUE(names.insert(f.name).second) << f.name;
            ++count;
        }
    EXPECT_EQ(count, calculator_field_count());
    for (const Panel* p : all_panels()) {
        EXPECT_EQ(find_panel(p->name), p);
        EXPECT_EQ(find_panel_by_menu_item(p->menu_item), p);
    }
}

// The one deliberate count: losing a panel or a field by accident fails
// here; a new panel passes.
TEST(PanelModel, NoCalculatorOrFieldGoesMissing) {
    EXPECT_GE(calculator_panels().size(), 16u);
    EXPECT_EQ(all_panels().size(), calculator_panels().size() + 2);
    EXPECT_GE(calculator_field_count(), 149u);
}

TEST(PanelModel, EveryPanelHasItsOwnPlaceInAMenu) {
    std::set<std::pair<MenuId, int>> places;
    for (const Panel* p : all_panels()) {
        SCOPED_TRACE(std::string(p->name));
        const auto row = std::ranges::find(kMenus, p->menu, &Menu::id);
        ASSERT_NE(row, std::end(kMenus));
        EXPECT_GE(p->menu_order, 1);
        EXPECT_TRUE(places.emplace(p->menu, p->menu_order).second);
        const auto items = menu_panels(p->menu);
        EXPECT_NE(std::ranges::find(items, p), items.end());
    }
    // Items in a menu come in their menu order.
    const auto conversions = menu_panels(MenuId::Conversions);
    ASSERT_EQ(conversions.size(), 5u);
    EXPECT_EQ(conversions.front()->menu_item, "lc");
    EXPECT_EQ(conversions.back()->menu_item, "mc");
}

TEST(PanelModel, EveryElementLiesInsideItsPanel) {
    for (const Panel* p : all_panels()) {
        SCOPED_TRACE(std::string(p->name));
        EXPECT_GT(p->window_width, p->width);
        for (const Field& f : p->fields) {
            EXPECT_TRUE(inside(f.box, *p)) << f.name;
            EXPECT_GT(f.box.w, 0) << f.name;
            if (!f.label.empty()) {
                EXPECT_NE(find_label(p->labels, f.label), nullptr) << f.name;
            }
            EXPECT_FALSE(accessible_name(*p, f).empty()) << f.name;
        }
        // A caption's box may reach past the panel's edge; its text starts inside.
        for (const Label& l : p->labels) {
            EXPECT_TRUE(inside({l.box.x, l.box.y, 0, 0}, *p)) << l.control;
            EXPECT_FALSE(l.caption.empty()) << l.control;
        }
        for (const Line& l : p->lines) {
            EXPECT_TRUE(inside({l.x1, l.y1, 0, 0}, *p) && inside({l.x2, l.y2, 0, 0}, *p))
                << l.control;
        }
        for (const Shape& s : p->shapes) EXPECT_TRUE(inside(s.box, *p)) << s.control;
    }
}

TEST(PanelModel, GreekCaptionsGiveSpelledOutNames) {
    const Panel* triangle = find_panel("Picture9");
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(accessible_name(*triangle, triangle->fields[3]), "alpha");
    EXPECT_EQ(accessible_name(*triangle, triangle->fields[0]), "a");
    const auto ref = find_field("q2mr");
    ASSERT_TRUE(ref.has_value());
    EXPECT_EQ(accessible_name(*ref->panel, ref->panel->fields[0]), "Mass at rest");
}

// Unknown names are reported, not thrown, and change nothing.
TEST(Workspace, UnknownNamesAreReportedAndChangeNothing) {
    Workspace ws;
    const eval::NumberFormat fmt;
    ASSERT_TRUE(ws.set_text("con5C", "100"));
    for (const char* name : {"", "con5c", "nosuch", "Picture5", "con5C "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ws.text(name).has_value());
        EXPECT_FALSE(ws.set_text(name, "1"));
        EXPECT_FALSE(ws.enter(name, fmt));
    }
    EXPECT_EQ(ws.text("con5C"), "100");
    EXPECT_EQ(ws.text("con5F"), "");
    EXPECT_TRUE(ws.enter("con5C", fmt));
    EXPECT_EQ(ws.text("con5F"), "212");

    // Every registered panel has a store, even one without fields.
    for (const Panel* p : all_panels()) EXPECT_NE(ws.texts(*p), nullptr) << p->name;
    const Panel stray{};
    EXPECT_EQ(ws.texts(stray), nullptr);
}

// A key event reported for a field index the panel does not have changes
// nothing and records no working.
TEST(PanelModel, EnterOutsideThePanelsFieldsDoesNothing) {
    for (const Panel* p : calculator_panels()) {
        PanelTexts texts(*p);
        for (std::size_t f = 0; f < p->fields.size(); ++f) texts.set_text(static_cast<int>(f), "1");
        const PanelTexts before = texts;
        for (const int field : {-1, static_cast<int>(p->fields.size())}) {
            key_press(*p, texts, {".", ","}, field, eval::kEnterKey);
            EXPECT_TRUE(enter_explained(*p, texts, {".", ","}, field).lines.empty());
            for (std::size_t f = 0; f < p->fields.size(); ++f)
                EXPECT_EQ(texts.text(static_cast<int>(f)), before.text(static_cast<int>(f)))
                    << p->name << " field " << field;
        }
    }
}

// The caption a field's label names, trimmed; the control name when it names
// no caption of the panel.
TEST(PanelModel, FieldNamedByItsCaptionOrElseItsControl) {
    constexpr Label labels[] = {{.control = "z1(1)", .caption = "Title"},
                                {.control = "z1(2)", .caption = " Speed = "}};
    const Panel panel{.name = "Picture0", .labels = labels};
    const struct {
        std::string_view label;
        std::string_view name;
    } cases[] = {{"z1(1)", "Title"}, {"z1(2)", "Speed"}, {"", "f1"}, {"z1(99)", "f1"}};
    for (const auto& c : cases) {
        const Field field{.name = "f1", .label = c.label};
        EXPECT_EQ(accessible_name(panel, field), c.name) << "label " << c.label;
    }
}

}  // namespace
}  // namespace zentory::panels
