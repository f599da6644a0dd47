// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>
#include <string_view>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

using ProportionTest = PanelTest;

// Case 1 runs two steps in order, i = g × j ÷ h and then j = i × h ÷ g, and a step whose inputs
// are not all filled is skipped. With j empty only step 2 runs, and 6 × 12 ÷ 4 gives 18 while i
// keeps 6.
TEST_F(ProportionTest, WorkersAndWorks) {
    // "i unknown": 3 × 10 ÷ 7 = 4.285714 is written to seven digits, and step 2 reads that text,
    // so 4.285714 × 7 ÷ 3 gives 9.999999 and not 10. "all filled": 4 × 9 ÷ 12 = 3, then 3 × 12 ÷ 4
    // = 9.
    const Case cases[] = {
        {"j unknown",
         {{"ap9g", "4"}, {"ap9h", "12"}, {"ap9i", "6"}},
         "ap9g",
         {{"ap9i", "6"}, {"ap9j", "18"}}},
        // j is recomputed from the rounded text of i.
        {"i unknown",
         {{"ap9g", "3"}, {"ap9h", "7"}, {"ap9j", "10"}},
         "ap9j",
         {{"ap9i", "4.285714"}, {"ap9j", "9.999999"}}},
        {"all filled",
         {{"ap9g", "4"}, {"ap9h", "12"}, {"ap9i", "5"}, {"ap9j", "9"}},
         "ap9h",
         {{"ap9i", "3"}, {"ap9j", "9"}}},
        {"h zero fails step 1 only",
         {{"ap9g", "4"}, {"ap9h", "0"}, {"ap9i", "6"}, {"ap9j", "5"}},
         "ap9i",
         {{"ap9i", "6"}, {"ap9j", "0"}}},
        {"g zero fails both steps",
         {{"ap9g", "0"}, {"ap9h", "12"}, {"ap9i", "6"}, {"ap9j", "5"}},
         "ap9i",
         {{"ap9i", "0"}, {"ap9j", "5"}}},
    };
    // With h = 0, step 1 divides by zero and i keeps 6, while step 2 gives 6 × 0 ÷ 4 = 0. With g =
    // 0, step 1 gives 0 × 5 ÷ 12 = 0, and step 2 then divides by g, so j keeps 5.
    for (const Case& c : cases) check(c);
}

// Case 2 divides the product k × l by the other unknown: m from n first, then n from m. "n
// unknown" skips the m step and writes 4 × 6 ÷ 3 = 8. "n not a number" fails the m step on "a", so
// m keeps 7, then writes 24 ÷ 7 = 3.428571. With l missing neither step runs, and n stays empty.
TEST_F(ProportionTest, WorkersAndTime) {
    const Case cases[] = {
        {"n unknown",
         {{"ap9k", "4"}, {"ap9l", "6"}, {"ap9m", "3"}},
         "ap9k",
         {{"ap9m", "3"}, {"ap9n", "8"}}},
        {"m unknown",
         {{"ap9k", "4"}, {"ap9l", "6"}, {"ap9n", "8"}},
         "ap9n",
         {{"ap9m", "3"}, {"ap9n", "8"}}},
        {"n not a number",
         {{"ap9k", "4"}, {"ap9l", "6"}, {"ap9m", "7"}, {"ap9n", "a"}},
         "ap9m",
         {{"ap9m", "7"}, {"ap9n", "3.428571"}}},
        {"l missing", {{"ap9k", "4"}, {"ap9m", "3"}}, "ap9l", {{"ap9n", ""}}},
    };
    for (const Case& c : cases) check(c);
}

// Case 3 runs f, then e, then d, each from the other two and from a, b and c. "d unknown" skips f
// and e, whose inputs include the empty d, and writes 10 × 5 × 16 ÷ (20 × 5) = 8.
TEST_F(ProportionTest, WorkersWorksAndTime) {
    const Texts abc = {{"ap9a", "10"}, {"ap9b", "20"}, {"ap9c", "5"}};
    // Prefixes a = 10, b = 20 and c = 5 to a case's own texts, so each case lists only what
    // differs.
    const auto with = [&abc](Texts more) {
        more.insert(more.begin(), abc.begin(), abc.end());
        return more;
    };
    // "e unknown": 3 × 20 × 4 ÷ 10 ÷ 5 = 4.8, after which d is recomputed as 4. "f unknown": f =
    // 16 × 10 × 5 ÷ (20 × 4) = 10, then e and d come back as 16 and 4. With c empty no step runs.
    // 1E30 ÷ 1E-30 puts f near 1E60, past single precision, so f stays empty.
    const Case cases[] = {
        {"d unknown", with({{"ap9e", "16"}, {"ap9f", "5"}}), "ap9a", {{"ap9d", "8"}}},
        {"e unknown",
         with({{"ap9d", "4"}, {"ap9f", "3"}}),
         "ap9f",
         {{"ap9e", "4.8"}, {"ap9d", "4"}}},
        {"f unknown",
         with({{"ap9d", "4"}, {"ap9e", "16"}}),
         "ap9e",
         {{"ap9f", "10"}, {"ap9e", "16"}, {"ap9d", "4"}}},
        {"c empty",
         {{"ap9a", "10"}, {"ap9b", "20"}, {"ap9d", "4"}, {"ap9e", "16"}, {"ap9f", "7"}},
         "ap9b",
         {{"ap9d", "4"}, {"ap9e", "16"}, {"ap9f", "7"}}},
        // b = 0 fails steps 1 and 3; step 2 divides by a and c only.
        {"b zero",
         {{"ap9a", "10"},
          {"ap9b", "0"},
          {"ap9c", "5"},
          {"ap9d", "4"},
          {"ap9e", "16"},
          {"ap9f", "7"}},
         "ap9c",
         {{"ap9f", "7"}, {"ap9e", "0"}, {"ap9d", "4"}}},
        {"result beyond single precision",
         {{"ap9a", "1E30"}, {"ap9b", "1E-30"}, {"ap9c", "1"}, {"ap9d", "1"}, {"ap9e", "1"}},
         "ap9d",
         {{"ap9f", ""}}},
    };
    for (const Case& c : cases) check(c);
}

// Every case has inputs here except its unknown, yet Enter in one case's field writes only that
// case's unknown (j = 4 × 12... as 6 × 12 ÷ 4 = 18, n = 4 × 6 ÷ 3 = 8, d = 10 × 5 × 16 ÷ (20 × 5)
// = 8) and leaves the other two empty.
TEST_F(ProportionTest, EachCaseRunsOnlyFromItsOwnFields) {
    const Texts all = {{"ap9g", "4"}, {"ap9h", "12"}, {"ap9i", "6"},  {"ap9k", "4"},
                       {"ap9l", "6"}, {"ap9m", "3"},  {"ap9a", "10"}, {"ap9b", "20"},
                       {"ap9c", "5"}, {"ap9e", "16"}, {"ap9f", "5"}};
    check({"case 1", all, "ap9j", {{"ap9j", "18"}, {"ap9n", ""}, {"ap9d", ""}}});
    check({"case 2", all, "ap9l", {{"ap9j", ""}, {"ap9n", "8"}, {"ap9d", ""}}});
    check({"case 3", all, "ap9f", {{"ap9j", ""}, {"ap9n", ""}, {"ap9d", "8"}}});
}

// In the zero-a case, f and d each need the empty e, so only e's failed formula appears. The two
// "needs" cases list, for each still-empty field, the other fields of its own case that must be
// filled.
TEST_F(ProportionTest, WorkingShowsEachStepOfTheCaseOrWhatItNeeds) {
    const WorkingCase cases[] = {
        // The second step reads the rounded text the first one wrote.
        {"case 1 rewrites j from the new i",
         {{"ap9g", "3"}, {"ap9h", "7"}, {"ap9j", "10"}},
         "ap9g",
         {"case 1 workers i = case 1 workers g × case 1 works j ÷ case 1 works h",
          "    = 3 × 10 ÷ 7", "    = 4.285714",
          "case 1 works j = case 1 workers i × case 1 works h ÷ case 1 workers g",
          "    = 4.285714 × 7 ÷ 3", "    = 9.999999"}},
        {"case 3 divides by a zero a",
         {{"ap9a", "0"}, {"ap9b", "20"}, {"ap9c", "5"}, {"ap9d", "4"}, {"ap9f", "3"}},
         "ap9f",
         {"Nothing was written: every formula that had its values failed (see below).",
          "case 3 works e = case 3 time f × case 3 works b × case 3 workers d ÷ case 3 workers a "
          "÷ case 3 time c",
          "    = 3 × 20 × 4 ÷ 0 ÷ 5", "    not written: division by zero: case 3 workers a is 0",
          "Still empty:", "    case 3 works e: its formula failed (see above)"}},
        {"case 3 needs two of d, e and f",
         {{"ap9a", "10"}, {"ap9b", "20"}, {"ap9c", "5"}},
         "ap9a",
         {"Nothing was written: no formula had all the values it needs.",
          "Still empty:", "    case 3 workers d: enter case 3 works e and case 3 time f",
          "    case 3 works e: enter case 3 workers d and case 3 time f",
          "    case 3 time f: enter case 3 workers d and case 3 works e"}},
        // Another case's filled fields take no part.
        {"case 2 names only its own fields",
         {{"ap9k", "4"}, {"ap9g", "1"}},
         "ap9k",
         {"Nothing was written: no formula had all the values it needs.",
          "Still empty:", "    case 2 workers m: enter case 2 time l and case 2 time n",
          "    case 2 time n: enter case 2 time l and case 2 workers m"}},
    };
    for (const WorkingCase& c : cases) check_working(c);
}

// Keys other than Enter sent to ap9i leave j empty, though Enter would write 6 × 12 ÷ 4 = 18 from
// these texts.
TEST_F(ProportionTest, OtherKeysComputeNothing) {
    set({{"ap9g", "4"}, {"ap9h", "12"}, {"ap9i", "6"}});
    for (int key : {10, 32, int{'8'}, 27}) press("ap9i", key);
    EXPECT_EQ(text("ap9j"), "");
    EXPECT_EQ(text("ap9i"), "6");
}

// No proportion field is locked, and the set's size shows that no two fields share an accessible
// name.
TEST_F(ProportionTest, NoFieldIsLockedAndEveryFieldHasItsOwnName) {
    const panels::Panel& p = panels::proportion_panel;
    std::set<std::string_view> names;
    for (const panels::Field& f : p.fields) {
        EXPECT_FALSE(f.locked) << f.name;
        ASSERT_NE(panels::find_label(p.labels, f.label), nullptr) << f.name;
        names.insert(panels::accessible_name(p, f));
    }
    EXPECT_EQ(names.size(), p.fields.size());
}

}  // namespace
}  // namespace zentory::testing
