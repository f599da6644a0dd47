// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>

#include "panels/registry.h"
#include "panels/panel_fixture.h"

namespace zentory::testing {
namespace {

class QuadraticTest : public PanelTest {
protected:
    // a x² + b x + c = 0; both roots start as "old".
    void equation(const char* a, const char* b, const char* c) {
        set({{"ap1a", a}, {"ap1b", b}, {"ap1c", c}, {"ap1x1", "old"}, {"ap1x2", "old"}});
    }
};

struct Row {
    const char* what;
    const char* a;
    const char* b;
    const char* c;
    const char* x1;
    const char* x2;
};

TEST_F(QuadraticTest, WritesBothRootsAndLeavesFailedOnes) {
    const Row cases[] = {
        {"two roots", "1", "-3", "2", "2", "1"},
        {"negative a puts the smaller root first", "-1", "0", "4", "-2", "2"},
        {"double root", "1", "2", "1", "-1", "-1"},
        {"divided by 2, then by a", "2", "3", "1", "-0.5", "-1"},
        {"irrational roots", "1", "0", "-2", "1.414214", "-1.414214"},
        {"complex roots", "1", "-3", "5", "old", "old"},
        {"linear", "0", "2", "3", "old", "old"},
        {"all zero", "0", "0", "0", "old", "old"},
        {"not a number", "1", "-3", "2x", "old", "old"},
        {"b squared overflows", "1", "1E+160", "1", "old", "old"},
        // The literal formula cancels the first root to zero; the second, -1E+40,
        // is beyond the single range.
        {"cancellation", "1E-40", "1", "1", "0", "old"},
    };
    for (const auto& c : cases) {
        check({c.what,
               {{"ap1a", c.a}, {"ap1b", c.b}, {"ap1c", c.c}, {"ap1x1", "old"}, {"ap1x2", "old"}},
               "ap1a",
               {{"ap1x1", c.x1}, {"ap1x2", c.x2}}});
    }
}

TEST_F(QuadraticTest, ComplexRootsLeaveThePreviousRoots) {
    equation("1", "-3", "2");
    enter("ap1c");
    set("ap1c", "5");
    enter("ap1c");
    EXPECT_EQ(text("ap1x1"), "2");
    EXPECT_EQ(text("ap1x2"), "1");
}

TEST_F(QuadraticTest, EnterInAnyFieldSolvesLockedRootsIncluded) {
    for (const char* field : {"ap1a", "ap1b", "ap1c", "ap1x1", "ap1x2"}) {
        SCOPED_TRACE(field);
        equation("1", "-3", "2");
        enter(field);
        EXPECT_EQ(text("ap1x1"), "2");
        EXPECT_EQ(text("ap1x2"), "1");
    }
}

TEST_F(QuadraticTest, AnyEmptyCoefficientStopsTheComputation) {
    for (const char* empty : {"ap1a", "ap1b", "ap1c"}) {
        SCOPED_TRACE(empty);
        equation("1", "-3", "2");
        set(empty, "");
        for (const char* field : {"ap1a", "ap1c", "ap1x1", "ap1x2"}) enter(field);
        EXPECT_EQ(text("ap1x1"), "old");
        EXPECT_EQ(text("ap1x2"), "old");
    }
}

TEST_F(QuadraticTest, KeysOtherThanEnterComputeNothing) {
    equation("1", "-3", "2");
    const int keys[] = {10, 32, 'q', '5', 8, 27};
    for (const int key : keys) {
        press("ap1a", key);
        press("ap1x2", key);
    }
    EXPECT_EQ(text("ap1x1"), "old");
    EXPECT_EQ(text("ap1x2"), "old");
}

TEST(QuadraticPanel, EveryFieldHasItsOwnNameAndOnlyRootsAreLocked) {
    const panels::Panel& panel = panels::quadratic_panel;
    std::set<std::string> names;
    for (const auto& field : panel.fields) {
        const std::string name(panels::accessible_name(panel, field));
        EXPECT_NE(name, field.name);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(field.locked, field.name == "ap1x1" || field.name == "ap1x2") << field.name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"a", "b", "c", "first root", "second root"}));
}

// The superscript two is one character in UTF-8, not a byte of a legacy code page.
TEST(QuadraticPanel, EquationWritesTheSquareInUtf8) {
    bool found = false;
    for (const auto& label : panels::quadratic_panel.labels)
        if (label.control == "z1(126)") {
            found = true;
            EXPECT_EQ(label.caption.substr(5, 2), "\xC2\xB2");
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace zentory::testing
