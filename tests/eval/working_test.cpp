// SPDX-License-Identifier: GPL-3.0-or-later
// How the working prints formulas and reasons, on a made-up panel of three
// fields named x, y and Result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eval/working.h"

namespace zentory::eval {
namespace {

// A three-field panel kept as plain strings; at() throws for a field number outside 0 to 2, so a
// formula reading a field the panel lacks ends the test with an exception.
class Fields final : public FieldAccess {
public:
    std::string text(int field) const override { return texts.at(static_cast<std::size_t>(field)); }
    void set_text(int field, const std::string& text) override {
        texts.at(static_cast<std::size_t>(field)) = text;
    }
    std::vector<std::string> texts = std::vector<std::string>(3);
};

// X, Y and Result are 0, 1 and 2, positions both in Fields::texts and in the name list given to
// the Recorder, so the two orders must agree.
enum : int { X, Y, Result };
using R = Run;  // inside a test body, Run names the test's own member

// Runs one computation on a fresh panel holding the typed texts and returns the Recorder's lines.
// The default format takes "." as the decimal point and "," as a group separator, so "1,5" reads
// as 15; {",", "."} swaps them.
std::vector<std::string> working(std::vector<std::string> typed,
                                 const std::function<void(R&)>& compute,
                                 NumberFormat fmt = {".", ","}) {
    Fields fields;
    fields.texts = std::move(typed);
    Recorder recorder({"x", "y", "Result"}, fmt);
    Run run(fields, fmt, &recorder);
    compute(run);
    // finish runs after compute, so it sees the fields as the run left them.
    return recorder.finish(X, fields).lines;
}

using Lines = std::vector<std::string>;

// Each case runs on x = 3 and y = -2 and checks only the first line, the formula as printed.
// Parentheses appear only where the printed order alone would change the meaning, so x − (y − 1)
// and (x ^ 2) ^ 0.5 keep them while x − y − 1 and x ^ y ^ 2 need none.
TEST(Working, FormulasKeepTheOrderTheyRanIn) {
    const struct {
        const char* name;
        std::function<Value(R&)> formula;
        const char* printed;
    } cases[] = {
        {"left to right", [](R& r) { return r.num(X) - r.num(Y) - 1.0; }, "x − y − 1"},
        {"right operand first", [](R& r) { return r.num(X) - (r.num(Y) - 1.0); }, "x − (y − 1)"},
        {"products bind", [](R& r) { return r.num(X) * r.num(Y) + 2.0; }, "x × y + 2"},
        {"sums in a product", [](R& r) { return (r.num(X) + r.num(Y)) / 2.0; }, "(x + y) ÷ 2"},
        {"powers", [](R& r) { return pow(pow(r.num(X), 2.0), 0.5); }, "(x ^ 2) ^ 0.5"},
        {"a power as exponent", [](R& r) { return pow(r.num(X), pow(r.num(Y), 2.0)); },
         "x ^ y ^ 2"},
        {"negation", [](R& r) { return -r.num(X) * r.num(Y); }, "−x × y"},
        {"negation of a sum", [](R& r) { return -(r.num(X) + 1.0); }, "−(x + 1)"},
        {"functions", [](R& r) { return sin(r.num(X)) + atan(r.num(Y)); }, "sin(x) + atan(y)"},
        {"a constant", [](R& r) { return r.num(X) * r.constant("c", 3.0); }, "x × c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = working({"3", "-2", ""}, [&](R& r) { r.put7(Result, c.formula(r)); });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], std::string("Result = ") + c.printed);
    }
}

TEST(Working, NumbersAreShownAsReadWithNegativeOnesInParentheses) {
    // Three lines: the formula by name, then the same with the numbers as read, with -2 in
    // parentheses so it cannot pass for a subtraction, then the result 3 × -2 = -6.
    const Lines lines = working({"3", "-2", ""}, [](R& r) { r.put7(Result, r.num(X) * r.num(Y)); });
    EXPECT_EQ(lines, (Lines{"Result = x × y", "    = 3 × (-2)", "    = -6"}));
}

// Only the last line, the reason, is checked. Traced: 1 + (-1) is 0, so the divisor is named as
// the sum; sin(1 ÷ 0) reports the inner division; with 39 sevens then the two-byte é, a cut at 40
// bytes would split é, so the quote keeps 39; 1E+300 squared overflows a double, while 1E+30 ×
// 1E+10 = 1E+40 fits a double but exceeds a field's limit of about ±3.4E+38.
TEST(Working, FailuresSayWhyInPlainWords) {
    const struct {
        const char* name;
        std::vector<std::string> typed;
        std::function<Value(R&)> formula;
        std::string reason;
    } cases[] = {
        {"division by a field",
         {"1", "0", ""},
         [](R& r) { return r.num(X) / r.num(Y); },
         "division by zero: y is 0"},
        {"division by a sum",
         {"1", "-1", ""},
         [](R& r) { return 2.0 / (r.num(X) + r.num(Y)); },
         "division by zero: (x + y) is 0"},
        {"square root",
         {"-4", "", ""},
         [](R& r) { return pow(r.num(X), 0.5); },
         "square root of a negative number: x is -4"},
        {"fractional power",
         {"-8", "", ""},
         [](R& r) { return pow(r.num(X), 1.5); },
         "power 1.5 of a negative number: x is -8"},
        {"square root function",
         {"-4", "", ""},
         [](R& r) { return sqrt(r.num(X)); },
         "square root of a negative number: x is -4"},
        {"a function of a failed value",
         {"1", "0", ""},
         [](R& r) { return sin(r.num(X) / r.num(Y)); },
         "division by zero: y is 0"},
        // Quotes stop at 40 bytes, before a UTF-8 sequence that would be cut.
        {"a text of exactly 40 bytes, quoted whole",
         {std::string(40, 'x'), "", ""},
         [](R& r) { return r.num(X) + 1.0; },
         "x holds \"" + std::string(40, 'x') + "\", which is not a number"},
        {"a text of 41 bytes, cut after 40",
         {std::string(41, 'x'), "", ""},
         [](R& r) { return r.num(X) + 1.0; },
         "x holds \"" + std::string(40, 'x') + "…\", which is not a number"},
        {"a long text",
         {std::string(39, '7') + "\xC3\xA9" + "x", "", ""},
         [](R& r) { return r.num(X) + 1.0; },
         "x holds \"" + std::string(39, '7') + "…\", which is not a number"},
        {"a long text of stray UTF-8 continuation bytes",
         {std::string(50, '\x80'), "", ""},
         [](R& r) { return r.num(X) + 1.0; },
         "x holds \"…\", which is not a number"},
        {"a number beyond the double range",
         {"1e309", "", ""},
         [](R& r) { return r.num(X) + 1.0; },
         "x holds \"1e309\", a number too large to compute with (beyond about ±1.79E+308)"},
        {"a number of 309 digits",
         {std::string(309, '9'), "", ""},
         [](R& r) { return r.single(X) + 1.0; },
         "x holds \"" + std::string(40, '9') +
             "…\", a number too large to compute with (beyond about ±1.79E+308)"},
        {"not a number in single precision",
         {"abc", "", ""},
         [](R& r) { return r.single(X) + 1.0; },
         "x holds \"abc\", which is not a number"},
        {"not a number",
         {"abc", "", ""},
         [](R& r) { return r.num(X) + 1.0; },
         "x holds \"abc\", which is not a number"},
        {"empty field read without a guard",
         {"", "", ""},
         [](R& r) { return r.num(X) + 1.0; },
         "x is empty"},
        {"too large to compute",
         {"1E+300", "", ""},
         [](R& r) { return r.num(X) * r.num(X); },
         "a result too large to compute (beyond about 1.79E+308)"},
        {"a fractional power too large",
         {"1E+300", "", ""},
         [](R& r) { return pow(r.num(X), 1.5); },
         "a result too large to compute (beyond about 1.79E+308)"},
        {"too large to show",
         {"1E+30", "", ""},
         [](R& r) { return r.num(X) * 1e10; },
         "the result 1E+40 is too large to show in a field (the limit is about ±3.4E+38)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = working(c.typed, [&](R& r) { r.put7(Result, c.formula(r)); });
        // There is at least the formula line and the failure line, so back() always has a line to
        // compare.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), std::string("    not written: ") + c.reason);
    }
}

TEST(Working, NamedWorkingValuesShowOnceAndByName) {
    const Lines lines = working({"3", "4", ""}, [](R& r) {
        // note prints s's working once; Result's formula then names s, and its values line shows 7
        // × 7 rather than x + y again.
        const Value s = r.note("s", r.num(X) + r.num(Y));
        r.put7(Result, s * s);
    });
    EXPECT_EQ(lines, (Lines{"s = x + y", "    = 3 + 4", "    = 7", "Result = s × s", "    = 7 × 7",
                            "    = 49"}));
}

TEST(Working, AGroupSeparatorReadIsPointedOut) {
    // The comma in "1,5" is a group separator in the default format, so x reads as 15 and the
    // working opens with a note saying so.
    const Lines lines = working({"1,5", "", ""}, [](R& r) { r.put7(Result, r.num(X) * 2.0); });
    EXPECT_EQ(lines.front(), "x: \"1,5\" is read as 15");
}

// The compiler chooses which operand of a formula is read first; the notes
// list the fields in their order whatever it chose, and one note per field.
TEST(Working, GroupSeparatorReadsOfOneFormulaAreListedByField) {
    // With y_first true, y is read into a local before x, forcing that order; otherwise Y is read
    // inside the sum after X. X is read twice either way, yet each field must get one note, with
    // x's before y's.
    for (const bool y_first : {false, true}) {
        const Lines lines = working({"1,5", "2,5", ""}, [y_first](R& r) {
            const Value y = y_first ? r.num(Y) : Value(0.0);
            const Value x = r.num(X);
            r.put7(Result, (y_first ? y : r.num(Y)) + x + r.num(X));
        });
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2),
                  (Lines{"x: \"1,5\" is read as 15", "y: \"2,5\" is read as 25"}))
            << "y read first: " << y_first;
    }
}

TEST(Working, RegionalFormatAppliesToTheNumbersShown) {
    const Lines lines =
        working({"1,5", "", ""}, [](R& r) { r.put7(Result, r.num(X) * 2.0); }, {",", "."});
    EXPECT_EQ(lines, (Lines{"Result = x × 2", "    = 1,5 × 2", "    = 3"}));
}

TEST(Working, AnEnterThatWritesNothingSaysWhyAndWhatIsMissing) {
    // step7 computes Result only once x and y are both filled. Traced: with y empty nothing runs
    // and Result waits for y; with y = 0 the formula fails and Result is listed as failed; with
    // Result already "0.5", which equals 1 ÷ 2, nothing changes, though the working is still
    // shown.
    const auto step = [](R& r) { r.step7(Result, {X, Y}, [&] { return r.num(X) / r.num(Y); }); };
    EXPECT_EQ(working({"1", "", ""}, step),
              (Lines{"Nothing was written: no formula had all the values it needs.",
                     "Still empty:", "    Result: enter y"}));
    EXPECT_EQ(working({"1", "0", ""}, step),
              (Lines{"Nothing was written: every formula that had its values failed (see below).",
                     "Result = x ÷ y", "    = 1 ÷ 0", "    not written: division by zero: y is 0",
                     "Still empty:", "    Result: its formula failed (see above)"}));
    EXPECT_EQ(working({"1", "2", "0.5"}, step),
              (Lines{"Nothing changed: every field written already held its result.",
                     "Result = x ÷ y", "    = 1 ÷ 2", "    = 0.5"}));
}

}  // namespace
}  // namespace zentory::eval
