// SPDX-License-Identifier: GPL-3.0-or-later
// Weight conversions.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

using panels::weight_panel;

// Traces: one Pound is 16 Ounces; one Hundredweight is 4 Quarters, 112 Pounds and 0.05 Long Ton,
// since 20 Hundredweight make a Long Ton; Stone −1 gives Pound −14, because the sign passes
// through the factor.
const Case kWeightCases[] = {
    conversion("Pound1", "con2P", "1",
               {{"con2O", "16"},
                {"con2S", "0.07142857"},
                {"con2Q", "0.03571429"},
                {"con2K", "0.453597"},
                {"con2G", "453.597"},
                {"con2m", "453597"},
                {"con2Gr", "6978.416"},
                {"con2D", "255.2106"}}),
    conversion("Kilogram1", "con2K", "1",
               {{"con2P", "2.2046"},
                {"con2O", "35.2736"},
                {"con2G", "1000"},
                {"con2m", "1000000"},
                {"con2Gr", "15384.62"},
                {"con2St", "0.001"}}),
    conversion("LongTon1", "con2t", "1",
               {{"con2P", "2240"},
                {"con2S", "160"},
                {"con2H", "20"},
                {"con2St", "1.016057"},
                {"con2K", "1016.057"}}),
    conversion("Hundredweight1", "con2H", "1",
               {{"con2Q", "4"}, {"con2P", "112"}, {"con2t", "0.05"}}),
    conversion("NegativeStone", "con2S", "-1", {{"con2P", "-14"}}),
};

// Combines the text-handling fixture with a Case parameter, as in the length tests.
class WeightConversion : public PanelTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WeightConversion, WritesTheListedTextsAndKeepsTheSource) { check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, WeightConversion, ::testing::ValuesIn(kWeightCases), CaseName);

using WeightPanel = PanelTest;

TEST_F(WeightPanel, EveryOtherFieldIsWrittenFromAnySource) {
    expect_each_field_writes_the_others(weight_panel);
}

// 1E+30 Long Tons is about 1.016E+39 milligrams, above the single-precision limit of about
// 3.4E+38, so Milligram keeps "old"; grams at 1.016057E+36 still fit.
TEST_F(WeightPanel, LongTonBeyondSingleRangeLeavesOnlyMilligramUnchanged) {
    fill(weight_panel, "old");
    set("con2t", "1E+30");
    enter("con2t");
    EXPECT_EQ(text("con2m"), "old");  // about 1.016E+39
    EXPECT_EQ(text("con2G"), "1.016057E+36");
    EXPECT_EQ(text("con2Gr"), "1.563165E+37");
    EXPECT_EQ(text("con2P"), "2.24E+33");
    int written = 0;
    for (const std::string& t : snapshot(weight_panel)) written += t != "old";
    // Twelve fields: the eleven that differ from "old" are ten written targets plus the source,
    // set to "1E+30".
    EXPECT_EQ(written, 11);  // the ten other targets and the source itself
}

TEST_F(WeightPanel, EnterInAnEmptyFieldChangesNothing) {
    expect_source_ignored(weight_panel, "con2P", "con2Q", "");
}

// The same bad texts as in the length panel; each one must leave Kilogram unchanged.
TEST_F(WeightPanel, SourceThatIsNotANumberChangesNoField) {
    for (const char* bad : {"abc", "   ", "5x", "1.2.3", "-", "1E400"})
        expect_source_ignored(weight_panel, "con2P", "con2K", bad);
}

TEST_F(WeightPanel, KeysOtherThanEnterChangeNothing) {
    fill(weight_panel, "old");
    set("con2O", "1");
    // Only eval::kEnterKey computes; line feed, Tab, Escape, space, a digit and letters change
    // nothing.
    expect_keys_ignored(weight_panel, "con2O", {0, 9, 10, 27, 32, int{'1'}, int{'a'}, int{'E'}});
}

TEST(WeightPanelData, FieldsInTabOrderWithTheirCaptionsAndPlaces) {
    // golden copy: field and caption coordinates
    const FieldPlace rows[] = {
        {"con2m", "Milligram", 960, 480, 120, 975},
        {"con2Gr", "Grain", 960, 840, 120, 855},
        {"con2G", "Gram", 960, 1200, 120, 855},
        {"con2D", "Dram", 960, 1560, 120, 855},
        {"con2O", "Ounce", 960, 1920, 120, 855},
        {"con2P", "Pound", 960, 2280, 120, 855},
        {"con2K", "Kilogram", 4320, 480, 2880, 1095},
        {"con2S", "Stone", 4320, 840, 2880, 1095},
        {"con2Q", "Quarter", 4320, 1200, 2880, 1095},
        {"con2H", "Hundredweight", 4320, 1560, 2880, 1455},
        {"con2St", "Short Ton", 4320, 1920, 2880, 1095},
        {"con2t", "Long Ton", 4320, 2280, 2880, 1095},
    };
    // Checks field and caption places in Tab order, two columns of six, together with the panel's
    // name, title and box.
    expect_layout(weight_panel, rows, {"z1(171)", "Weight Conversions", 0, 0, 2160, 2415});
}

}  // namespace
}  // namespace zentory::testing
