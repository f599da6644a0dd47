// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of each computation run in their fixed order, which the
// working lists: swapping two statements that do not feed each other changes
// no field, but it changes the working.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "panels/registry.h"
#include "panels/workspace.h"

namespace zentory::panels {
namespace {

// The quantities the working names, in order: one per statement that ran (a
// field written or failed, or a named working value), as its "Name = formula"
// lines give them.
std::string statement_order(const Panel& panel,
                            const std::vector<std::pair<std::string, std::string>>& typed,
                            int field) {
    // With nothing typed, every field gets 2. Otherwise only the typed names are set and the rest
    // stay empty, and a typed name that matches no field is dropped without notice.
    PanelTexts texts(panel);
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        const int f = static_cast<int>(i);
        if (typed.empty()) texts.set_text(f, "2");
        for (const auto& [name, text] : typed)
            if (panel.fields[i].name == name) texts.set_text(f, text);
    }
    const eval::EnterWorking w = enter_explained(panel, texts, {".", ","}, field);
    std::string order;
    for (const std::string& line : w.lines) {
        // Continuation lines of the working start with a space, such as "    = 3 × 10 ÷ 7", and
        // lines such as "Still empty:" have no " = ", so only statement heads are kept.
        const auto eq = line.find(" = ");
        if (line.starts_with(' ') || eq == std::string::npos) continue;
        if (!order.empty()) order += ", ";
        // The text before the first " = " is the quantity, so "case 1 works j = case 1 workers i ×
        // …" adds "case 1 works j".
        order += line.substr(0, eq);
    }
    // Names are joined with ", " and repeats are kept, so a quantity written by several
    // statements, like theta in Picture15, appears once per statement.
    return order;
}

// Comparing the whole joined string means that moving any statement earlier or later fails the
// case, even when every field ends with the same text.
TEST(ChainOrder, TheWorkingListsTheStatementsInTheirFixedOrder) {
    const struct {
        const char* panel;
        // Texts typed first; when empty, every field holds 2, so every guard
        // holds and every statement of the chain runs.
        std::vector<std::pair<std::string, std::string>> typed;
        const char* enter_in;
        // Expected heads in the form statement_order builds. In Picture9, typing only ap3x and
        // ap3y runs gamma alone, while adding ap3a runs five statements.
        const char* order;
    } cases[] = {
        {"Picture9",
         {},
         "ap3a",
         "s, tan(alpha/2), tan(beta/2), tan(gamma/2), alpha, beta, gamma, Area"},
        {"Picture9",
         {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3z", "90"}},
         "ap3a",
         "c, s, tan(alpha/2), tan(beta/2), alpha, beta, Area"},
        {"Picture9",
         {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3x", "30"}},
         "ap3a",
         "sin(beta), beta, gamma, c, s, Area"},
        {"Picture9",
         {{"ap3x", "30"}, {"ap3y", "60"}, {"ap3a", "1"}},
         "ap3a",
         "b, gamma, c, s, Area"},
        {"Picture9", {{"ap3x", "30"}, {"ap3y", "60"}}, "ap3a", "gamma"},
        {"Picture15",
         {},
         "ap10a",
         "theta, m(Slope), m(Slope), a, b, c, distance AB, x-intercept, y-intercept, theta, "
         "m(Slope), x-intercept, y-intercept, theta, a, b, c, x-intercept, y-intercept, theta, a, "
         "b, c, x-intercept, y-intercept, theta"},
        {"Picture15", {{"ap10xi", "2"}, {"ap10yi", "3"}}, "ap10xi", "a, b, c, m(Slope), theta"},
        {"Picture7",
         {},
         "ap5x",
         "r, theta, x, sin(theta), theta, y, cos(theta), theta, x, y, r, y, r, x"},
        {"Picture8",
         {},
         "ap4r",
         "Circumference, Area, Diameter, Volume(Sphere), Circumference, Area, Radius, "
         "Volume(Sphere), Diameter, Area, Radius, Volume(Sphere), Diameter, Circumference, Radius, "
         "Volume(Sphere), Radius, Circumference, Area, Diameter"},
        {"Picture11", {}, "ap2a1", "D, Dx, result x, Dy, result y"},
        {"Picture12", {}, "ap8a1", "D, Dx, Dy, Dz, result x, result y, result z"},
        {"Picture10", {}, "ap1a", "discriminant, first root, second root"},
        {"Picture14",
         {},
         "ap7a",
         "question 1 answer, question 2 answer, question 3 answer percent"},
        {"Picture6", {}, "ap9g", "case 1 workers i, case 1 works j"},
        {"Picture6", {}, "ap9k", "case 2 workers m, case 2 time n"},
        {"Picture6", {}, "ap9a", "case 3 time f, case 3 works e, case 3 workers d"},
        {"Picture16",
         {},
         "q1vi",
         "Initial Velocity, Initial Velocity, Final Velocity, Final Velocity, Displacement, "
         "Acceleration, Acceleration, Displacement, Time, Initial Velocity, Acceleration, Average "
         "Velocity, Final Velocity, Initial Velocity, Average Velocity, Time, Displacement, "
         "Momentum, Kinetic Energy, Force, Work done, Mass, Average Velocity, Mass, Acceleration, "
         "Displacement, Force, Mass, Average Velocity, Power, Work done, Time"},
        {"Picture17",
         {},
         "q2mr",
         "Mass at rest, Mass with motion, Velocity of body, Energy at rest, Mass at rest, Time at "
         "rest, Time with motion, Velocity of body, Length at rest, Length with motion, Velocity "
         "of body"},
    };
    for (const auto& c : cases) {
        // Panels are looked up by name. An unknown name stops the test at that case, so the cases
        // after it go unchecked until it is found.
        const Panel* panel = find_panel(c.panel);
        ASSERT_NE(panel, nullptr) << c.panel;
        // The Enter field's name becomes the field index that enter_explained takes.
        EXPECT_EQ(statement_order(*panel, c.typed, panel->field_index(c.enter_in)), c.order)
            << c.panel << ", Enter in " << c.enter_in;
    }
}

}  // namespace
}  // namespace zentory::panels
