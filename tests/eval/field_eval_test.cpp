// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/field_eval.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace zentory::eval {
namespace {

// The first string is the decimal separator and the second the group separator, as the German
// cases below show: "0,5" reads as 0.5 under kGerman.
const NumberFormat kEnglish{".", ","};
const NumberFormat kGerman{",", "."};
// French groups with a narrow no-break space, two bytes wider than ASCII.
const NumberFormat kFrench{",", "\u202F"};

// Pairs an English text with the exact double it must read as.
struct ParseCase {
    const char* text;
    double value;
};

// In the English format a group separator is skipped wherever it stands among the integer digits,
// so "1,5" and "1,,2" read as 15 and 12. An exponent that underflows to zero, as in "1E-400",
// still counts as a number.
TEST(NumberParse, ReadsNumbersWrittenInTheUsersFormat) {
    const ParseCase cases[] = {
        {" 12 ", 12},
        {"-.5", -0.5},
        {"+2", 2},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1,5", 15},
        {"1,234.5", 1234.5},
        {"5.", 5},
        {"0.1", 0.1},
        {"\t7\t", 7},
        {"-0", -0.0},
        {"2.5e-3", 0.0025},
        {"1E-400", 0},
        {"1.7976931348623157E308", DBL_MAX},
        {"00012", 12},
        {"1,,2", 12},
        {"0.000000000000000000001e21", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // ASSERT_TRUE ends the whole test at the first text that fails to parse, so the
        // dereference on the next line never meets an empty result.
        const auto v = parse_number(c.text, kEnglish);
        ASSERT_TRUE(v.has_value());
        // EXPECT_EQ on doubles compares exactly and treats -0.0 as equal to 0, so the "-0" case
        // checks only the value, not the sign.
        EXPECT_EQ(*v, c.value);
    }
}

// Only surrounding blanks are trimmed. An inner space ("1 2"), a group separator after the point
// ("1.5,0") or before any digit (",5"), and an exponent past the double range all fail.
TEST(NumberParse, RejectsEverythingElse) {
    for (const char* text : {"",
                             "   ",
                             "abc",
                             "5x",
                             "1.2.3",
                             "-",
                             "+",
                             ".",
                             ",",
                             "1E400",
                             "0.5E400",
                             "-1e309",
                             "1e",
                             "1e+",
                             "e5",
                             "--1",
                             "1 2",
                             ",5",
                             "1.5,0",
                             "0x10",
                             "&H10",
                             "1.5e3.2",
                             "\xC2\xA0"
                             "1",
                             "\xFF"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_number(text, kEnglish).has_value());
    }
}

// Of the texts the parse rejects, a number beyond the double range is told
// from junk, so that the working can name it as too large.
TEST(NumberParse, TellsANumberBeyondTheDoubleRangeFromJunk) {
    // The texts are std::string so the cases can build 309 nines and a thousand-digit exponent.
    const struct {
        std::string text;
        bool beyond;
    } cases[] = {
        {"1e309", true},     {"-1e309", true},  {std::string(309, '9'), true},
        {"1,000e306", true}, {"1E400", true},   {"1e" + std::string(1000, '9'), true},
        {"1e308", false},    {"1e-400", false}, {"1e309x", false},
        {"abc", false},      {"", false},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters go into the trace, keeping the long cases readable.
        SCOPED_TRACE(c.text.substr(0, 20));
        // A beyond-range text must otherwise be well formed: "1e309x" is junk, and "1e-400"
        // underflows instead of overflowing, so both give false.
        EXPECT_EQ(beyond_double_range(c.text, kEnglish), c.beyond);
    }
}

TEST(NumberParse, FollowsOtherRegionalSeparators) {
    EXPECT_EQ(parse_number("0,5", kGerman), 0.5);
    EXPECT_EQ(parse_number("1.500", kGerman), 1500);
    // Under German separators a second decimal separator cannot follow the first, so "0,5,1"
    // fails.
    EXPECT_FALSE(parse_number("0,5,1", kGerman).has_value());
    EXPECT_EQ(parse_number("1\u202F234,5", kFrench), 1234.5);
    // A lone group separator is no number, even though it is several bytes long.
    EXPECT_FALSE(parse_number("\u202F", kFrench).has_value());
}

TEST(NumberParse, IsLinearOnHugeTexts) {
    // A pasted megabyte of digits parses (to the nearest double) without
    // quadratic work; the same with junk at the end fails.
    std::string digits(1 << 20, '7');
    // A million sevens is about 7.8 × 10^1048575, so the plain run of digits overflows and fails.
    // Prefixing "0." turns the same digits into 0.777…, which is 7/9 to within 1e-15.
    EXPECT_FALSE(parse_number(digits, kEnglish).has_value());  // beyond the double range
    const std::string small = "0." + digits;
    ASSERT_TRUE(parse_number(small, kEnglish).has_value());
    EXPECT_NEAR(*parse_number(small, kEnglish), 7.0 / 9, 1e-15);
    EXPECT_FALSE(parse_number(small + "x", kEnglish).has_value());
    const std::string huge_exponent = "1e" + std::string(100000, '9');
    EXPECT_FALSE(parse_number(huge_exponent, kEnglish).has_value());
    // Comparing the optional with 0.0 also requires a value to be present, so a huge negative
    // exponent must succeed as an underflow to zero.
    EXPECT_EQ(parse_number("1e-" + std::string(100000, '9'), kEnglish), 0.0);
}

TEST(SingleParse, RoundsToSinglePrecisionAndChecksItsRange) {
    // The text is rounded to the nearest float and widened back, hence the comparison with a float
    // literal. 1E+39 exceeds the largest float, about 3.4E+38, and fails in either sign.
    EXPECT_EQ(parse_single("0.1", kEnglish), static_cast<double>(0.1f));
    EXPECT_EQ(parse_single("3.4E+38", kEnglish), static_cast<double>(3.4e38f));
    EXPECT_FALSE(parse_single("1E+39", kEnglish).has_value());
    EXPECT_FALSE(parse_single("-1E+39", kEnglish).has_value());
    EXPECT_FALSE(parse_single("x", kEnglish).has_value());
}

struct FormCase {
    double value;
    const char* text;
};

// The cases pin the switch to exponent form. 1234567 stays fixed, 12345678 becomes 1.234568E+07,
// and 9999999.6 rounds up to eight digits and so to 1E+07. 0.0001 is fixed but 0.00001 is 1E-05.
// Trailing zeros are dropped, and the exponent carries a sign and at least two digits. A value too
// small for single precision, such as 1e-46, and negative zero are both written "0".
TEST(SevenDigitForm, WritesSevenSignificantDigits) {
    const FormCase cases[] = {
        {1.0 / 3, "0.3333333"},
        {2.0 / 3, "0.6666667"},
        {12345678, "1.234568E+07"},
        {1234567, "1234567"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {100, "100"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {212.0000001, "212"},
        {1e-46, "0"},
        {-0.0, "0"},
        {3.4e38, "3.4E+38"},
        {0.0001234568, "0.0001234568"},
        {1.6155e-15, "1.6155E-15"},
        {9999999.6, "1E+07"},
        {-1e-46, "0"},
        {123456.75, "123456.8"},
        {1e10, "1E+10"},
        {0.5, "0.5"},
        // A tie at the 7th digit goes to the even digit.
        {12345675, "1.234568E+07"},
        {12345665, "1.234566E+07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(format7(c.value, kEnglish), c.text);
    }
}

TEST(SevenDigitForm, FailsBeyondSinglePrecision) {
    // A value past the single range, an infinity or a NaN gives an empty optional instead of a
    // text.
    EXPECT_FALSE(format7(1e39, kEnglish).has_value());
    EXPECT_FALSE(format7(-1e39, kEnglish).has_value());
    EXPECT_FALSE(format7(std::numeric_limits<double>::infinity(), kEnglish).has_value());
    EXPECT_FALSE(format7(std::nan(""), kEnglish).has_value());
    // Rounds to the largest single-precision value: still in range.
    EXPECT_EQ(format7(3.4028235e38, kEnglish), "3.402823E+38");
}

// Fifteen digits follow the same layout rules. 10000000000 stays fixed, 1e15 needs sixteen integer
// digits and becomes 1E+15, and 7/300000, below 0.0001, takes the exponent form.
TEST(FifteenDigitForm, WritesFifteenSignificantDigits) {
    const FormCase cases[] = {
        {1.0 / 3, "0.333333333333333"},
        {212.0000001, "212.0000001"},
        {10000000000, "10000000000"},
        {1e15, "1E+15"},
        {12345678, "12345678"},
        {7.0 / 300000, "2.33333333333333E-05"},
        {-0.0, "0"},
        {1e300, "1E+300"},
        // A tie at the 15th digit goes to the even digit.
        {1000000000000005, "1E+15"},
        {1000000000000015, "1.00000000000002E+15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(format15(c.value, kEnglish), c.text);
    }
}

TEST(TextForms, UseTheUsersDecimalSeparatorAndNoGroups) {
    // The user's decimal separator replaces the point, but even 1234567 gets no group separator,
    // and the exponent letter and sign stay ASCII.
    EXPECT_EQ(format7(0.5, kGerman), "0,5");
    EXPECT_EQ(format7(1234567, kGerman), "1234567");
    EXPECT_EQ(format7(12345678, kGerman), "1,234568E+07");
    EXPECT_EQ(format15(1.0 / 3, kFrench), "0,333333333333333");
}

TEST(TextForms, ReadBackStably) {
    // Writing the parse of a written text gives the same text.
    for (double v : {1.0 / 3, 2.0 / 3, 37.77778, 1.615545e-15, 3.15576e7, -459.4, 1e-5}) {
        const auto seven = format7(v, kEnglish);
        ASSERT_TRUE(seven.has_value());
        // parse_number reads the seven-digit text at full double precision, so the second format7
        // must land on the same seven digits.
        EXPECT_EQ(format7(*parse_number(*seven, kEnglish), kEnglish), seven);
        const auto fifteen = format15(v, kEnglish);
        EXPECT_EQ(format15(*parse_number(*fifteen, kEnglish), kEnglish), fifteen);
    }
}

TEST(CheckedArithmetic, FailsEveryOperationThatHasNoFiniteResult) {
    // Division by zero fails whatever the sign of the zero, and overflow to infinity fails as
    // well.
    EXPECT_FALSE((Value(1) / 0).ok());
    EXPECT_FALSE((Value(0) / 0).ok());
    EXPECT_FALSE((Value(1) / -0.0).ok());
    EXPECT_FALSE((Value(1e308) * 10).ok());
    EXPECT_FALSE((Value(-1e308) - 1e308).ok());
    EXPECT_FALSE(sqrt(-1).ok());
    // A negative base fails for a fractional power such as 1/3, while pow(-8, 3) below succeeds. A
    // zero base fails for a negative power.
    EXPECT_FALSE(pow(-8, 1.0 / 3).ok());
    EXPECT_FALSE(pow(0, -1).ok());
    EXPECT_FALSE(pow(10, 400).ok());
    // A division by zero inside an arctangent fails the whole expression.
    EXPECT_FALSE(atan(Value(1) / 0).ok());
    // A failed operand fails everything computed from it, even where its
    // placeholder value would give a finite result.
    const Value failed = Value::failed();
    // A failed Value stays failed through later operations: multiplying by zero and adding one
    // does not bring it back.
    EXPECT_FALSE((failed * 0 + 1).ok());
    const Value results[] = {-failed,        failed + 1,     1 + failed,  failed - 1,  1 - failed,
                             failed * 1,     1 * failed,     failed / 1,  1 / failed,  sqrt(failed),
                             pow(failed, 1), pow(1, failed), sin(failed), cos(failed), tan(failed),
                             atan(failed),   radians(failed)};
    // The index in the message identifies which entry of results, in the order listed, still
    // reported ok.
    for (std::size_t i = 0; i < std::size(results); ++i)
        EXPECT_FALSE(results[i].ok()) << "operation " << i;
}

TEST(CheckedArithmetic, ComputesWhatIsDefined) {
    // pow(0, 0) counts as 1, and underflow towards zero is accepted as a finite result.
    EXPECT_EQ(pow(-8, 3).get(), -512);
    EXPECT_EQ(pow(0, 0).get(), 1);
    EXPECT_EQ(pow(0, 2).get(), 0);
    // Only a zero base fails a negative power.
    EXPECT_EQ(pow(0.5, -1).get(), 2);
    EXPECT_NEAR(pow(0.1, -2).get(), 100, 1e-12);
    EXPECT_EQ(sqrt(-0.0).get(), 0);
    EXPECT_EQ((Value(1e-300) * 1e-300).get(), 0);  // underflow is no failure
    // cos and tan of 90 degrees are tiny and large, not failures.
    EXPECT_EQ(format7(cos(radians(90)).get(), kEnglish), "1.615545E-15");
    const Value t = tan(radians(90));
    ASSERT_TRUE(t.ok());
    // radians uses the fifteen-digit constant 3.14159265358979, about 3.2e-15 short of pi, so
    // radians(90) falls about 1.6e-15 short of a right angle. cos there is about 1.6e-15, and tan
    // is its reciprocal, about 6.19e14.
    EXPECT_NEAR(t.get(), 6.19e14, 0.01e14);
    // Degrees to radians multiplies by the constant first.
    EXPECT_EQ(radians(30).get(), 30 * 3.14159265358979 / 180);
}

TEST(Working, StartsAtZeroAndKeepsItsLastGoodValue) {
    // A fresh Working reads 0. set reports whether the Value was good, and on a failed one it
    // keeps the previous 5.
    Working w;
    EXPECT_EQ(w.get(), 0);
    EXPECT_TRUE(w.set(5));
    EXPECT_FALSE(w.set(Value(1) / 0));
    EXPECT_EQ(w.get(), 5);
}

// Fakes FieldAccess with a map from field number to text. text uses at, so reading an unset field
// throws. writes counts every set_text, so a test can check that failed statements wrote nothing.
class MapFields final : public FieldAccess {
public:
    std::string text(int field) const override { return texts.at(field); }
    void set_text(int field, const std::string& text) override {
        texts[field] = text;
        ++writes;
    }
    std::map<int, std::string> texts;
    int writes = 0;
};

TEST(Statement, SkipsOnFailureAndRunsTheNext) {
    MapFields fields;
    fields.texts = {{0, "   "}, {1, "0"}, {2, "old"}, {3, "old"}, {4, "6"}};
    // Run reads and writes fields through the FieldAccess and parses and formats with the given
    // separators.
    eval::Run run(fields, kEnglish);
    // Field 0 holds only spaces: filled accepts it as non-empty, but num cannot parse it, so any
    // expression using it fails.
    EXPECT_TRUE(run.filled(0));                          // blanks pass the non-empty test
    EXPECT_FALSE(run.num(0).ok());                       // but are not a number
    // Each failing put7 must leave field 2 as "old" and make no write, whether the failure comes
    // from the expression or from the seven-digit form.
    EXPECT_FALSE(run.put7(2, run.num(4) / run.num(1)));  // division by a field holding 0
    EXPECT_FALSE(run.put7(2, run.num(0) + 1));
    EXPECT_FALSE(run.put7(2, Value(1e39)));  // beyond single precision
    EXPECT_EQ(fields.texts[2], "old");
    EXPECT_EQ(fields.writes, 0);
    // 6 / 3 is exactly 2, which the seven-digit form writes without a point.
    EXPECT_TRUE(run.put7(3, run.num(4) / 3));
    EXPECT_EQ(fields.texts[3], "2");
    EXPECT_TRUE(run.put15(2, Value(1) / 3));
    EXPECT_EQ(fields.texts[2], "0.333333333333333");
}

}  // namespace
}  // namespace zentory::eval
