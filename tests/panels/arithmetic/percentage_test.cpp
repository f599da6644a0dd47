// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>
#include <string_view>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

using PercentageTest = PanelTest;

// Each case gives the typed texts, the field Enter is pressed in, and the texts expected
// afterwards. Question 1 writes percent × 0.01 × number (15 × 0.01 × 80 = 12, and -50 × 0.01 × 8 =
// -4). Question 2 writes value ÷ percent × 100 (5 ÷ 10 × 100 = 50). Question 3 writes value ÷
// number × 100 (5 ÷ 20 × 100 = 25, while 1 ÷ 3 × 100 = 33.333… is shown to seven digits as
// 33.33333).
TEST_F(PercentageTest, AnswersEachQuestion) {
    const Case cases[] = {
        {"15 % of 80", {{"ap7a", "15"}, {"ap7b", "80"}}, "ap7a", {{"ap7c", "12"}}},
        {"-50 % of 8", {{"ap7a", "-50"}, {"ap7b", "8"}}, "ap7b", {{"ap7c", "-4"}}},
        {"5 is 10 % of", {{"ap7d", "5"}, {"ap7e", "10"}}, "ap7e", {{"ap7f", "50"}}},
        {"5 of 20", {{"ap7g", "5"}, {"ap7h", "20"}}, "ap7g", {{"ap7i", "25"}}},
        {"1 of 3, 7 digits", {{"ap7g", "1"}, {"ap7h", "3"}}, "ap7h", {{"ap7i", "33.33333"}}},
        // The locked answer fields take Enter like the others.
        {"Enter in a locked field", {{"ap7a", "15"}, {"ap7b", "80"}}, "ap7i", {{"ap7c", "12"}}},
    };
    for (const Case& c : cases) check(c);
}

// With all three questions filled, Enter in any field, answer fields included, writes 12, 50 and
// 25 together. In the second check only question 3 has inputs, so ap7c and ap7f keep their old
// texts although Enter is pressed in a question 1 field.
TEST_F(PercentageTest, EnterInAnyFieldAnswersEveryFilledQuestion) {
    const Texts all = {{"ap7a", "15"}, {"ap7b", "80"}, {"ap7d", "5"},
                       {"ap7e", "10"}, {"ap7g", "5"},  {"ap7h", "20"}};
    // The source field's name doubles as the case name, so a failure says where Enter was pressed.
    for (const char* field : {"ap7a", "ap7c", "ap7e", "ap7f", "ap7i"})
        check({field, all, field, {{"ap7c", "12"}, {"ap7f", "50"}, {"ap7i", "25"}}});

    // Only question 3 filled: Enter in a question 1 field still answers it, and
    // the other answers keep their old texts.
    check({"question 3 only",
           {{"ap7c", "old c"}, {"ap7f", "old f"}, {"ap7g", "5"}, {"ap7h", "20"}},
           "ap7a",
           {{"ap7c", "old c"}, {"ap7f", "old f"}, {"ap7i", "25"}}});
}

// A question whose divisor is zero, whose text does not parse, or whose result overflows keeps its
// old answer (9 here), and the other filled questions still write theirs on the same Enter.
TEST_F(PercentageTest, FailedQuestionKeepsItsAnswerAndOthersStillRun) {
    // In "one blank empty" ap7b is empty, so question 1 does not run and ap7c keeps 9 while
    // question 3 writes 25. Two spaces count as text for the guard but fail as a number. 1E30 ×
    // 0.01 × 1E30 = 1E58, which is past the single-precision limit of about 3.4E+38.
    const Case cases[] = {
        {"0 % of what", {{"ap7d", "5"}, {"ap7e", "0"}, {"ap7f", "9"}}, "ap7d", {{"ap7f", "9"}}},
        {"what % of 0", {{"ap7g", "5"}, {"ap7h", "0"}, {"ap7i", "9"}}, "ap7g", {{"ap7i", "9"}}},
        {"one blank empty",
         {{"ap7a", "15"}, {"ap7c", "9"}, {"ap7g", "5"}, {"ap7h", "20"}},
         "ap7a",
         {{"ap7c", "9"}, {"ap7i", "25"}}},
        {"blanks only pass the guard but fail the parse",
         {{"ap7a", "  "}, {"ap7b", "80"}, {"ap7c", "9"}, {"ap7d", "5"}, {"ap7e", "10"}},
         "ap7a",
         {{"ap7c", "9"}, {"ap7f", "50"}}},
        {"not a number",
         {{"ap7d", "5x"}, {"ap7e", "10"}, {"ap7f", "9"}, {"ap7g", "1"}, {"ap7h", "4"}},
         "ap7d",
         {{"ap7f", "9"}, {"ap7i", "25"}}},
        {"beyond single precision",
         {{"ap7a", "1E30"}, {"ap7b", "1E30"}, {"ap7c", "9"}},
         "ap7a",
         {{"ap7c", "9"}}},
    };
    for (const Case& c : cases) check(c);
}

// The working takes each question in order: its formula, its values, then the result or why
// nothing was written. After "Still empty:" each unanswered field names the inputs it still needs,
// or points to its failed formula. The two cases that write no answer open with a "Nothing was
// written" line.
TEST_F(PercentageTest, WorkingAnswersEachQuestionOrSaysWhatItNeeds) {
    const WorkingCase cases[] = {
        {"question 1 from a locked field",
         {{"ap7a", "15"}, {"ap7b", "80"}},
         "ap7i",
         {"question 1 answer = question 1 percent × 0.01 × question 1 number",
          "    = 15 × 0.01 × 80", "    = 12",
          "Still empty:", "    question 2 answer: enter question 2 value and question 2 percent",
          "    question 3 answer percent: enter question 3 value and question 3 number"}},
        {"each question fails for its own reason",
         {{"ap7a", "1E30"},
          {"ap7b", "1E30"},
          {"ap7d", "5"},
          {"ap7e", "0"},
          {"ap7g", "5x"},
          {"ap7h", "4"}},
         "ap7d",
         {"Nothing was written: every formula that had its values failed (see below).",
          "question 1 answer = question 1 percent × 0.01 × question 1 number",
          "    = 1E+30 × 0.01 × 1E+30",
          "    not written: the result 1E+58 is too large to show in a field (the limit is about "
          "±3.4E+38)",
          "question 2 answer = question 2 value ÷ question 2 percent × 100", "    = 5 ÷ 0 × 100",
          "    not written: division by zero: question 2 percent is 0",
          "question 3 answer percent = question 3 value ÷ question 3 number × 100",
          "    = \"5x\" ÷ 4 × 100",
          "    not written: question 3 value holds \"5x\", which is not a number", "Still empty:",
          "    question 1 answer, question 2 answer, question 3 answer percent: its formula "
          "failed (see above)"}},
        {"no question filled",
         {},
         "ap7a",
         {"Nothing was written: no formula had all the values it needs.",
          "Still empty:", "    question 1 answer: enter question 1 percent and question 1 number",
          "    question 2 answer: enter question 2 value and question 2 percent",
          "    question 3 answer percent: enter question 3 value and question 3 number"}},
    };
    for (const WorkingCase& c : cases) check_working(c);
}

TEST_F(PercentageTest, OtherKeysComputeNothing) {
    set({{"ap7a", "15"}, {"ap7b", "80"}, {"ap7c", "9"}});
    // Line feed, space, a digit and Escape in ap7a, then a letter in ap7c, leave ap7c at 9
    // although Enter would write 12 from these inputs, and ap7a still reads 15.
    for (int key : {10, 32, int{'0'}, 27}) press("ap7a", key);
    press("ap7c", 'x');
    EXPECT_EQ(text("ap7c"), "9");
    EXPECT_EQ(text("ap7a"), "15");
}

TEST_F(PercentageTest, OnlyAnswerFieldsAreLockedAndEveryFieldHasItsOwnName) {
    const panels::Panel& p = panels::percentage_panel;
    std::set<std::string_view> names;
    for (const panels::Field& f : p.fields) {
        // The three answer fields are the only locked ones; every other field must stay open.
        const bool answer = f.name == "ap7c" || f.name == "ap7f" || f.name == "ap7i";
        EXPECT_EQ(f.locked, answer) << f.name;
        ASSERT_NE(panels::find_label(p.labels, f.label), nullptr) << f.name;
        names.insert(panels::accessible_name(p, f));
    }
    // The set drops repeated names, so its size equals the field count only when every field has
    // an accessible name of its own.
    EXPECT_EQ(names.size(), p.fields.size());
}

}  // namespace
}  // namespace zentory::testing
