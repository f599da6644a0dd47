// SPDX-License-Identifier: GPL-3.0-or-later
// Length conversions.
#include <optional>
#include <string>

#include "panels/conversions/factor_converter.h"
#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

using panels::length_panel;

// Each conversion names a case, a source field, the text typed into it and some of the targets.
// Only the listed targets are compared. Traces: Foot 1 gives Inch 12 through the listed pair,
// while Inch 1 gives Foot 15840 ÷ 190080 = 0.08333334 through the rule. Fathom −2 gives Yard −2 ×
// 5280 ÷ 2640 = −4, since positive factors keep the sign. Chain 0 gives 0 in every field.
const Case kLengthCases[] = {
    conversion("Inch1", "Con1I", "1",
               {{"con1Ce", "2.5401"},
                {"Con1M", "0.025401"},
                {"Con1F", "0.08333334"},
                {"Con1Y", "0.02777778"}}),
    conversion(
        "Foot1", "Con1F", "1",
        {{"Con1I", "12"}, {"Con1M", "0.304812"}, {"con1Ce", "30.4812"}, {"Con1Fa", "0.1666667"}}),
    conversion("Meter1", "Con1M", "1",
               {{"con1Ce", "100"},
                {"Con1Km", "0.001"},
                {"Con1I", "39.36853"},
                {"Con1F", "3.280711"},
                {"Con1Mi", "0.0006213468"}}),
    conversion("Kilometer1", "Con1Km", "1", {{"Con1M", "1000"}, {"Con1Mi", "0.6213467"}}),
    conversion("Centimeter100", "con1Ce", "100", {{"Con1M", "1"}, {"Con1Km", "0.001"}}),
    conversion("Centimeter2_54", "con1Ce", "2.54", {{"Con1I", "0.9999607"}}),
    conversion(
        "Mile1", "Con1Mi", "1",
        {{"Con1Y", "1760"}, {"Con1F", "5280"}, {"Con1Km", "1.609407"}, {"Con1Kn", "0.8684211"}}),
    conversion("Knot1", "Con1Kn", "1", {{"Con1F", "6080"}, {"Con1Mi", "1.151515"}}),
    // The base unit: every other field shows its factor.
    conversion("League1", "Con1L", "1",
               {{"con1Ce", "482822.2"},
                {"Con1I", "190080"},
                {"Con1F", "15840"},
                {"Con1Y", "5280"},
                {"Con1M", "4828.222"},
                {"Con1Fa", "2640"},
                {"Con1R", "960"},
                {"Con1C", "240"},
                {"con1Ca", "22"},
                {"Con1Fu", "24"},
                {"Con1Km", "4.828222"},
                {"Con1Mi", "3"},
                {"Con1Kn", "2.605263"}}),
    conversion("NegativeFathom", "Con1Fa", "-2", {{"Con1Y", "-4"}, {"Con1F", "-12"}}),
    conversion("ZeroChain", "Con1C", "0", {{"Con1I", "0"}, {"Con1L", "0"}}),
};

// Combines the text-handling fixture with a Case parameter, so check() sees both the panel state
// and the row.
class LengthConversion : public PanelTest, public ::testing::WithParamInterface<Case> {};

// check(GetParam()) is the whole test; the listed targets and the untouched source are what it
// compares.
TEST_P(LengthConversion, WritesTheListedTextsAndKeepsTheSource) { check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, LengthConversion, ::testing::ValuesIn(kLengthCases), CaseName);

using LengthPanel = PanelTest;

TEST_F(LengthPanel, EveryOtherFieldIsWrittenFromAnySource) {
    // Goes past the examples: from any source, every other length field must be written.
    expect_each_field_writes_the_others(length_panel);
}

// 1E+39 centimeters gives Inch 1E+39 × 190080 ÷ 482822.208, about 3.94E+38, which is above the
// single-precision limit of about 3.4E+38, so only Inch keeps "old". Meter uses the listed factor
// 0.01 and gives 1E+37.
TEST_F(LengthPanel, CentimeterBeyondSingleRangeLeavesOnlyInchUnchanged) {
    fill(length_panel, "old");
    set("con1Ce", "1E+39");
    enter("con1Ce");
    EXPECT_EQ(text("Con1I"), "old");  // about 3.94E+38
    EXPECT_EQ(text("Con1F"), "3.280711E+37");
    EXPECT_EQ(text("Con1M"), "1E+37");
    EXPECT_EQ(text("Con1Km"), "1E+34");
    int written = 0;
    for (const std::string& t : snapshot(length_panel)) written += t != "old";
    // Fourteen fields: thirteen differ from "old", namely twelve written targets plus the source,
    // which was set to "1E+39" before Enter.
    EXPECT_EQ(written, 13);  // the twelve other targets and the source itself
    EXPECT_EQ(text("con1Ce"), "1E+39");
}

TEST_F(LengthPanel, EnterInAnEmptyFieldChangesNothing) {
    expect_source_ignored(length_panel, "Con1I", "Con1Mi", "");
}

TEST_F(LengthPanel, SourceThatIsNotANumberChangesNoField) {
    // Covers trailing letters, a second decimal point, a lone minus sign, an exponent beyond the
    // double range, and blanks only. Each must leave Con1F as it was.
    for (const char* bad : {"abc", "   ", "5x", "1.2.3", "-", "1E400"})
        expect_source_ignored(length_panel, "Con1I", "Con1F", bad);
}

TEST_F(LengthPanel, KeysOtherThanEnterChangeNothing) {
    fill(length_panel, "old");
    set("Con1Y", "1");
    // Line feed (10), Tab, Escape, space, a digit and letters all reach the handler as key codes.
    // None of them may compute; only eval::kEnterKey does.
    expect_keys_ignored(length_panel, "Con1Y", {0, 9, 10, 27, 32, int{'1'}, int{'a'}, int{'E'}});
}

// The parse skips the blanks and the comma, so " 1,000 " reads as 1000 and Yard becomes 1000 ×
// 1760. The source field keeps the text exactly as typed.
TEST_F(LengthPanel, SourceKeepsTheTextAsTyped) {
    set("Con1Mi", " 1,000 ");
    enter("Con1Mi");
    EXPECT_EQ(text("Con1Mi"), " 1,000 ");
    EXPECT_EQ(text("Con1Y"), "1760000");
}

// ratio(source, target) gives {multiplier, divisor}. With no divisor it is a single listed factor.
// Otherwise the multiplier is the target's factor and the divisor is the source's factor: Inch to
// Foot is {15840, 190080}, the two League factors.
TEST(LengthTable, ThreePairsUseASingleFactorAndTheirReversesTheRule) {
    const auto& t = panels::length_conversion;
    const auto at = [](const char* name) { return length_panel.field_index(name); };
    using panels::Ratio;
    // The three listed pairs: Foot to Inch ×12, Centimeter to Kilometer ×0.00001 and Centimeter to
    // Meter ×0.01. Their reverses, checked below, fall back to the rule.
    EXPECT_EQ(t.ratio(at("Con1F"), at("Con1I")), (Ratio{12, std::nullopt}));
    EXPECT_EQ(t.ratio(at("con1Ce"), at("Con1Km")), (Ratio{0.00001, std::nullopt}));
    EXPECT_EQ(t.ratio(at("con1Ce"), at("Con1M")), (Ratio{0.01, std::nullopt}));
    EXPECT_EQ(t.ratio(at("Con1I"), at("Con1F")), (Ratio{15840, 190080}));
    EXPECT_EQ(t.ratio(at("Con1Km"), at("con1Ce")), (Ratio{482822.208, 4.82822208}));
    EXPECT_EQ(t.ratio(at("Con1M"), at("con1Ce")), (Ratio{482822.208, 4828.22208}));
    EXPECT_EQ(t.ratio(at("Con1Mi"), at("Con1Km")), (Ratio{4.82822208, 3}));
    EXPECT_EQ(t.ratio(at("Con1Kn"), at("Con1Mi")), (Ratio{3, 2.6052631578936}));
    EXPECT_EQ(t.ratio(at("Con1Fa"), at("Con1Y")), (Ratio{5280, 2640}));
    // League is the base unit with factor 1, so as a source its divisor is left out. As a target
    // its multiplier 1 is still kept, as the next line shows.
    EXPECT_EQ(t.ratio(at("Con1L"), at("Con1Kn")), (Ratio{2.6052631578936, std::nullopt}));
    EXPECT_EQ(t.ratio(at("Con1Kn"), at("Con1L")), (Ratio{1, 2.6052631578936}));
}

// The fields in Tab order with the captions that name them.
TEST(LengthPanelData, FieldsInTabOrderWithTheirCaptionsAndPlaces) {
    // golden copy: field and caption coordinates
    const FieldPlace rows[] = {
        {"con1Ce", "Centimeter", 1200, 480, 120, 975},
        {"Con1I", "Inch", 1200, 840, 120, 975},
        {"Con1F", "Foot", 1200, 1200, 120, 975},
        {"Con1Y", "Yard", 1200, 1560, 120, 975},
        {"Con1M", "Meter", 1200, 1920, 120, 975},
        {"Con1Fa", "Fathom", 1200, 2280, 120, 975},
        {"Con1R", "Rod (Pole)", 1200, 2640, 120, 1095},
        {"Con1C", "Chain", 4080, 480, 3120, 975},
        {"con1Ca", "Cable", 4080, 840, 3120, 975},
        {"Con1Fu", "Furlong", 4080, 1200, 3120, 975},
        {"Con1Km", "Kilometer", 4080, 1560, 3120, 975},
        {"Con1Mi", "Mile", 4080, 1920, 3120, 975},
        {"Con1Kn", "Knot", 4080, 2280, 3120, 975},
        {"Con1L", "League", 4080, 2640, 3120, 975},
    };
    // Checks each field and caption place in Tab order, two columns of seven, together with the
    // panel's own entry: name, title and box.
    expect_layout(length_panel, rows, {"z1(174)", "Length Conversions", 0, 0, 1920, 2415});
}

}  // namespace
}  // namespace zentory::testing
