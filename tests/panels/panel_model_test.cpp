// SPDX-License-Identifier: GPL-3.0-or-later
// The panel descriptions as a whole: every field once, every part inside its
// panel, every caption named.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panels/registry.h"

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
    EXPECT_EQ(count, 149u);
    for (const Panel* p : all_panels()) {
        EXPECT_EQ(find_panel(p->name), p);
        EXPECT_EQ(find_panel_by_menu_item(p->menu_item), p);
    }
}

TEST(PanelModel, EveryElementLiesInsideItsPanel) {
    for (const Panel* p : all_panels()) {
        SCOPED_TRACE(std::string(p->name));
        EXPECT_GT(p->window_width, p->width);
        for (const Field& f : p->fields) {
            EXPECT_TRUE(inside(f.box, *p)) << f.name;
            EXPECT_GT(f.box.w, 0) << f.name;
            if (f.label >= 0) {
                EXPECT_LT(static_cast<std::size_t>(f.label), p->labels.size());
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

// The caption a field's label index names, trimmed; the control name when the
// index names no caption of the panel.
TEST(PanelModel, FieldNamedByItsCaptionOrElseItsControl) {
    constexpr Label labels[] = {{.control = "z1(1)", .caption = "Title"},
                                {.control = "z1(2)", .caption = " Speed = "}};
    const Panel panel{.name = "Picture0", .labels = labels};
    const struct {
        int label;
        std::string_view name;
    } cases[] = {{0, "Title"}, {1, "Speed"}, {-1, "f1"}, {2, "f1"}, {99, "f1"}};
    for (const auto& c : cases) {
        const Field field{.name = "f1", .label = c.label};
        EXPECT_EQ(accessible_name(panel, field), c.name) << "label " << c.label;
    }
}

}  // namespace
}  // namespace zentory::panels
