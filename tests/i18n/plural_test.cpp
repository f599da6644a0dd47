// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/plural.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentory::i18n {
namespace {

// One catalog's plural rule as a test case: the header text to parse, the number of forms it must
// report, and sample counts with the form index each must map to.
struct Language {
    const char* name;
    const char* plural_forms;
    unsigned long forms;
    // Pairs of (count n, expected form index). For example, Russian 21 gives 0 because 21%10 is 1
    // and 21%100 is 21, not 11. Arabic 103 gives 3 because 103%100 is 3.
    std::vector<std::pair<unsigned long, unsigned long>> count_form;
};

// The rules as the catalogs of these languages state them.
const Language kLanguages[] = {
    {"English", "nplurals=2; plural=(n != 1);", 2, {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
    {"French and Portuguese (Brazil)",
     "nplurals=2; plural=(n > 1);",
     2,
     {{0, 0}, {1, 0}, {2, 1}, {15, 1}}},
    {"Japanese, Chinese, Indonesian", "nplurals=1; plural=0;", 1, {{0, 0}, {1, 0}, {15, 0}}},
    {"Russian",
     "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
     "n%100>=20) ? 1 : 2);",
     3,
     {{0, 2},
      {1, 0},
      {2, 1},
      {4, 1},
      {5, 2},
      {11, 2},
      {12, 2},
      {15, 2},
      {21, 0},
      {22, 1},
      {101, 0},
      {111, 2},
      {112, 2},
      {1004, 1}}},
    {"Arabic",
     "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
     "n%100>=11 ? 4 : 5);",
     6,
     {{0, 0},
      {1, 1},
      {2, 2},
      {3, 3},
      {10, 3},
      {11, 4},
      {15, 4},
      {99, 4},
      {100, 5},
      {102, 5},
      {103, 3},
      {111, 4},
      {1000, 5}}},
    // Without parentheses or blanks, as some catalogs write it.
    {"Turkish, terse", "nplurals=2;plural=n!=1;", 2, {{0, 1}, {1, 0}, {2, 1}}},
};

// Each header must parse, report its nplurals and map every listed count to its form. SCOPED_TRACE
// names the language in any failure.
TEST(PluralRule, GivesEachLanguagesFormForACount) {
    for (const Language& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        const auto rule = PluralRule::parse(lang.plural_forms);
        // ASSERT ends the test here because the rule-> calls below would otherwise read an empty
        // optional.
        ASSERT_TRUE(rule.has_value());
        EXPECT_EQ(rule->forms(), lang.forms);
        for (const auto& [count, form] : lang.count_form)
            EXPECT_EQ(rule->form(count), form) << "count " << count;
    }
}

// A default-constructed rule acts as English "n != 1" with two forms: 1 gives form 0, and 0 or 7
// gives form 1.
TEST(PluralRule, TheDefaultIsEnglish) {
    const PluralRule english;
    EXPECT_EQ(english.forms(), 2u);
    EXPECT_EQ(english.form(1), 0u);
    EXPECT_EQ(english.form(0), 1u);
    EXPECT_EQ(english.form(7), 1u);
}

// Each expression is wrapped as nplurals=10, so every expected result (at most 9, from "(1+2)*3")
// stays within the form count. Precedence is checked directly: "1+2*3" gives 7 while "(1+2)*3"
// gives 9. Comparisons and logic operators give 1 or 0.
TEST(PluralRule, EveryOperatorOfTheGrammar) {
    const struct {
        const char* expression;
        unsigned long n;
        unsigned long form;
    } cases[] = {
        {"n*2+1", 3, 7},
        {"n/2", 7, 3},
        {"n%4", 7, 3},
        {"n-1", 3, 2},
        {"n<5", 4, 1},
        {"n>5", 4, 0},
        {"n<=4", 4, 1},
        {"n>=5", 4, 0},
        {"n==4", 4, 1},
        {"n!=4", 4, 0},
        {"!n", 0, 1},
        {"!(n==3)", 3, 0},
        {"n&&0", 5, 0},
        {"n||0", 5, 1},
        {"0||n==2", 2, 1},
        {"n?2:3", 0, 3},
        {"1+2*3", 0, 7},
        {"(1+2)*3", 0, 9},
        {"n==1?0:n==2?1:2", 2, 1},
        {"n<1 || n>3 ? 4 : 5", 2, 5},
    };
    for (const auto& c : cases) {
        const std::string header = "nplurals=10; plural=" + std::string(c.expression) + ";";
        const auto rule = PluralRule::parse(header);
        ASSERT_TRUE(rule.has_value()) << c.expression;
        EXPECT_EQ(rule->form(c.n), c.form) << c.expression << " for n = " << c.n;
    }
}

// At n=5, "n/0" and "n%(n-n)" divide by zero, and "plural=n" yields 5, which is not below
// nplurals=2. All three must fall back to form 0. The optional is dereferenced unchecked, so these
// headers must still parse.
TEST(PluralRule, ADivisionByZeroOrAFormBeyondTheCountGivesTheFirstForm) {
    EXPECT_EQ(PluralRule::parse("nplurals=2; plural=n/0;")->form(5), 0u);
    EXPECT_EQ(PluralRule::parse("nplurals=2; plural=n%(n-n);")->form(5), 0u);
    EXPECT_EQ(PluralRule::parse("nplurals=2; plural=n;")->form(5), 0u);
}

// Every header here must be refused. They cover an unclosed parenthesis, a missing operand, '?'
// without ':', two operands without an operator, an unknown name, an empty expression, nplurals of
// 101, 0 or a word, a leading minus, a missing part, an empty header, 5000 opening parentheses,
// and a chain of 5001 terms.
TEST(PluralRule, RefusesWhatDoesNotRead) {
    const std::string deep(5000, '(');
    std::string chain = "n";
    for (int i = 0; i < 5000; ++i) chain += "+n";
    // The failure message shows only the first 60 characters, so the 5000-character headers do not
    // flood the output.
    for (const std::string& header : {
             std::string("nplurals=2; plural=(n != 1;"),
             std::string("nplurals=2; plural=n != ;"),
             std::string("nplurals=2; plural=n ? 1;"),
             std::string("nplurals=2; plural=n 1;"),
             std::string("nplurals=2; plural=x;"),
             std::string("nplurals=2; plural=;"),
             std::string("nplurals=101; plural=0;"),
             std::string("nplurals=2; plural=-1;"),
             std::string("nplurals=0; plural=0;"),
             std::string("nplurals=two; plural=0;"),
             std::string("nplurals=2;"),
             std::string("plural=n;"),
             std::string(""),
             "nplurals=2; plural=" + deep + "n;",
             "nplurals=2; plural=" + chain + ";",
         })
        EXPECT_FALSE(PluralRule::parse(header).has_value()) << header.substr(0, 60);
}

}  // namespace
}  // namespace zentory::i18n
