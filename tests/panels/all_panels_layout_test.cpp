// SPDX-License-Identifier: GPL-3.0-or-later
// Layout invariants every panel keeps: fields apart from each other, in rows,
// each on its caption's row, and every part of the panel inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "panels/registry.h"

namespace zentory::panels {
namespace {

// One pixel at 96 dots per inch.
constexpr int kPixel = 15;

// How far two spans [a, a + a_len) and [b, b + b_len) share.
int shared(int a, int a_len, int b, int b_len) {
    return std::min(a + a_len, b + b_len) - std::max(a, b);
}

bool inside(const Rect& r, const Panel& p) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= p.width && r.y + r.h <= p.height;
}

class AllPanelsLayout : public ::testing::TestWithParam<const Panel*> {
protected:
    const Panel& panel() const { return *GetParam(); }
};

// The proportion panel's fields are 375 high on rows 360 apart, so their
// frames share one pixel row; anything deeper hides part of a field.
TEST_P(AllPanelsLayout, NoTwoFieldsOverlap) {
    const auto fields = panel().fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = i + 1; j < fields.size(); ++j) {
            const Rect& a = fields[i].box;
            const Rect& b = fields[j].box;
            const bool overlap =
                shared(a.x, a.w, b.x, b.w) > kPixel && shared(a.y, a.h, b.y, b.h) > kPixel;
            EXPECT_FALSE(overlap) << fields[i].name << " and " << fields[j].name;
        }
    }
}

TEST_P(AllPanelsLayout, EachFieldStandsOnTheRowOfItsCaption) {
    for (const Field& f : panel().fields) {
        if (f.label.empty()) continue;
        const Label* caption = find_label(panel().labels, f.label);
        ASSERT_NE(caption, nullptr) << f.name;
        EXPECT_EQ(caption->box.y, f.box.y) << f.name;
    }
}

// Fields stand in rows: each shares its row with a caption or another field.
TEST_P(AllPanelsLayout, EachFieldStandsInARow) {
    const Panel& p = panel();
    for (const Field& f : p.fields) {
        const auto same_row = [&f](const Rect& r) { return &r != &f.box && r.y == f.box.y; };
        const bool in_row = std::any_of(p.fields.begin(), p.fields.end(),
                                        [&](const Field& g) { return same_row(g.box); }) ||
                            std::any_of(p.labels.begin(), p.labels.end(),
                                        [&](const Label& l) { return same_row(l.box); });
        EXPECT_TRUE(in_row) << f.name << " at y " << f.box.y;
    }
}

// The temperature title's box reaches 240 twips past the panel's right edge;
// its caption is drawn left-aligned and ends well inside (the window's caption
// test measures it), so only empty box space lies outside.
bool box_may_reach_past_edge(const Panel& p, const Label& l) {
    return p.name == "Picture5" && l.control == "z1(41)";
}

TEST_P(AllPanelsLayout, EveryPartLiesInsideThePanel) {
    const Panel& p = panel();
    for (const Field& f : p.fields) EXPECT_TRUE(inside(f.box, p)) << f.name;
    for (const Label& l : p.labels) {
        if (box_may_reach_past_edge(p, l)) continue;
        EXPECT_TRUE(inside(l.box, p)) << l.control;
    }
    for (const Line& l : p.lines) {
        EXPECT_TRUE(inside({std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::abs(l.x2 - l.x1),
                            std::abs(l.y2 - l.y1)},
                           p))
            << l.control;
    }
    for (const Shape& s : p.shapes) EXPECT_TRUE(inside(s.box, p)) << s.control;
    for (const Picture& pic : p.pictures) EXPECT_TRUE(inside(pic.box, p)) << pic.control;
}

// Every field's box, in twips, against a golden copy
// (golden/field_boxes.txt): the checks above hold for a field moved or
// resized by a row's height, so its place is pinned here. After a
// deliberate change of the layout, ZENTORY_UPDATE_GOLDEN=1 rewrites the copy;
// review its diff.
TEST(FieldBoxes, EveryFieldKeepsItsPlaceAndSize) {
    const char* const golden_file = ZENTORY_TESTS_DIR "/panels/golden/field_boxes.txt";
    std::ostringstream now;
    for (const Panel* p : all_panels())
        for (const Field& f : p->fields)
            now << p->name << ' ' << f.name << ' ' << f.box.x << ' ' << f.box.y << ' ' << f.box.w
                << ' ' << f.box.h << '\n';
    if (const char* update = std::getenv("ZENTORY_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(golden_file) << now.str();
        GTEST_SKIP() << "rewrote " << golden_file;
    }
    std::ifstream in(golden_file);
    ASSERT_TRUE(in) << "cannot read " << golden_file;
    std::ostringstream golden;
    golden << in.rdbuf();
    // Line by line, so that a failure names the field.
    std::istringstream a(now.str()), b(golden.str());
    std::string line_now, line_golden;
    while (std::getline(a, line_now)) {
        ASSERT_TRUE(std::getline(b, line_golden)) << "not in the golden copy: " << line_now;
        EXPECT_EQ(line_now, line_golden);
    }
    EXPECT_FALSE(std::getline(b, line_golden)) << "no longer a field: " << line_golden;
}

std::string PanelName(const ::testing::TestParamInfo<const Panel*>& param) {
    return std::string(param.param->name);
}

INSTANTIATE_TEST_SUITE_P(Registry, AllPanelsLayout, ::testing::ValuesIn(all_panels()), PanelName);

}  // namespace
}  // namespace zentory::panels
