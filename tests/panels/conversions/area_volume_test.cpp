// SPDX-License-Identifier: GPL-3.0-or-later
// Area and volume conversions.
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "panels/conversions/factor_converter.h"
#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

using panels::area_panel;
using panels::volume_panel;

// Each entry types one text into a source field, presses Enter and lists texts that some other
// fields must then hold. Acre1: 43560 sq ft × 144 = 6272640 sq in, and 43560 ÷ 9 = 4840 sq yd.
// 4.5461 litres reach the gallon by × 219.9687644355 ÷ 1000 ≈ 0.99999998, shown as 1, but reach
// the pint by × 1759.633996129 ÷ 1000 = 7.999472, because the cells go through counts per cubic
// meter.
const Case kAreaVolumeCases[] = {
    conversion("Acre1", "con3Ac", "1",
               {{"con3Si", "6272640"},
                {"con3Sf", "43560"},
                {"con3Sy", "4840"},
                {"con3sm", "4047.175"},
                {"con3Sc", "10"},
                {"con3He", "0.4047175"}}),
    // 82 / 144 shows the square foot's factor to its seventh digit.
    conversion("SqInch82", "con3Si", "82", {{"con3Sf", "0.5694444"}, {"con3Sy", "0.0632716"}}),
    conversion("Hectare1", "con3He", "1", {{"con3sm", "10000"}, {"con3Ac", "2.470859"}}),
    conversion("SqMile1", "con3Smi", "1", {{"con3Ac", "640"}, {"con3Sf", "2.78784E+07"}}),
    conversion("CubicMeter1", "con4Cm", "1",
               {{"con4Ci", "61016.54"},
                {"con4Pi", "1759.634"},
                {"con4Li", "1000"},
                {"con4Qu", "879.8944"},
                {"con4Ga", "219.9688"},
                {"con4Cf", "35.3105"},
                {"con4Cy", "1.307796"}}),
    conversion("Gallon1", "con4Ga", "1", {{"con4Pi", "8"}, {"con4Qu", "4"}, {"con4Li", "4.5461"}}),
    conversion("Litre4_5461", "con4Li", "4.5461",
               {{"con4Ga", "1"}, {"con4Pi", "7.999472"}, {"con4Qu", "4.000088"}}),
    conversion("CubicFeet1", "con4Cf", "1", {{"con4Ci", "1728"}, {"con4Cy", "0.03703704"}}),
    conversion("Pint1", "con4Pi", "1",
               {{"con4Qu", "0.5"}, {"con4Ga", "0.125"}, {"con4Li", "0.5683"}}),
    conversion("CubicYard1", "con4Cy", "1", {{"con4Ci", "46656"}, {"con4Cf", "27"}}),
    conversion("CubicInch46656", "con4Ci", "46656", {{"con4Cy", "1"}, {"con4Cf", "27"}}),
};

// One test per case, named by CaseName.
class AreaVolumeConversion : public PanelTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AreaVolumeConversion, WritesTheListedTextsAndKeepsTheSource) { check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, AreaVolumeConversion, ::testing::ValuesIn(kAreaVolumeCases),
                         CaseName);

// Every cell of the volume conversion: x × multiplier, then
// / divisor when there is one. Rows are sources, columns targets, in Tab order.
TEST(VolumeTable, EveryCellIsTheListedExpression) {
    using panels::Ratio;
    // none marks a skipped diagonal cell, or, as a Ratio's second member, a cell with no divisor.
    constexpr auto none = std::nullopt;
    // Tab order of the volume fields; the table's row and column indices follow this order.
    const char* const names[] = {"con4Ci", "con4Pi", "con4Li", "con4Qu",
                                 "con4Ga", "con4Cf", "con4Cy", "con4Cm"};
    // golden copy: the volume table, cell by cell
    const std::optional<Ratio> cells[8][8] = {
        {none, Ratio{1759.633996129, 61016.53713339}, Ratio{1000, 61016.53713339},
         Ratio{879.8944126705, 61016.53713339}, Ratio{219.9687644355, 61016.53713339},
         Ratio{27, 46656}, Ratio{1, 46656}, Ratio{1, 61016.53713339}},
        {Ratio{61016.53713339, 1759.633996129}, none, Ratio{1000, 1759.633996129}, Ratio{1, 2},
         Ratio{1, 8}, Ratio{35.31049602627, 1759.633996129}, Ratio{1.307796149121, 1759.633996129},
         Ratio{1, 1759.633996129}},
        {Ratio{61016.53713339, 1000}, Ratio{1759.633996129, 1000}, none,
         Ratio{879.8944126705, 1000}, Ratio{219.9687644355, 1000}, Ratio{35.31049602627, 1000},
         Ratio{1.307796149121, 1000}, Ratio{1, 1000}},
        {Ratio{61016.53713339, 879.8944126705}, Ratio{2, none}, Ratio{1000, 879.8944126705}, none,
         Ratio{1, 4}, Ratio{35.31049602627, 879.8944126705}, Ratio{1.307796149121, 879.8944126705},
         Ratio{1, 879.8944126705}},
        {Ratio{61016.53713339, 219.9687644355}, Ratio{8, none}, Ratio{1000, 219.9687644355},
         Ratio{4, none}, none, Ratio{35.31049602627, 219.9687644355},
         Ratio{1.307796149121, 219.9687644355}, Ratio{1, 219.9687644355}},
        {Ratio{46656, 27}, Ratio{1759.633996129, 35.31049602627}, Ratio{1000, 35.31049602627},
         Ratio{879.8944126705, 35.31049602627}, Ratio{219.9687644355, 35.31049602627}, none,
         Ratio{1, 27}, Ratio{1, 35.31049602627}},
        {Ratio{46656, none}, Ratio{1759.633996129, 1.307796149121}, Ratio{1000, 1.307796149121},
         Ratio{879.8944126705, 1.307796149121}, Ratio{219.9687644355, 1.307796149121},
         Ratio{27, none}, none, Ratio{1, 1.307796149121}},
        {Ratio{61016.53713339, none}, Ratio{1759.633996129, none}, Ratio{1000, none},
         Ratio{879.8944126705, none}, Ratio{219.9687644355, none}, Ratio{35.31049602627, none},
         Ratio{1.307796149121, none}, none},
    };
    // A row other than cubic meter multiplies by the target's count per cubic meter and divides by
    // its own. For example, litre → cubic inch is x × 61016.53713339 ÷ 1000, and 1 m³ → ft³ is
    // 35.31049602627, shown as "35.3105". Imperial pairs such as quart → pint (× 2) and pint →
    // quart (× 1 ÷ 2) use whole numbers instead.
    for (int s = 0; s < 8; ++s) {
        // If the panel's field order drifted from names, s would index the wrong row, so the test
        // stops here.
        ASSERT_EQ(volume_panel.field_index(names[s]), s);
        for (int t = 0; t < 8; ++t) {
            // Diagonal cells hold none and are not compared.
            if (!cells[s][t]) continue;
            EXPECT_EQ(panels::volume_conversion.ratio(s, t), *cells[s][t])
                << names[s] << " -> " << names[t];
        }
    }
}

// Area ratios multiply by the target's count per square mile and divide by the source's, with no
// divisor when the source is the square mile. Acre → sq yd is 3097600 ÷ 640 = 4840 per acre,
// hectare → sq in divides by 259.0192050422 hectares per square mile, and sq chain → sq mile is 1
// ÷ 6400.
TEST(AreaTable, EveryPairFollowsTheFactorRule) {
    using panels::Ratio;
    const auto at = [](const char* name) { return area_panel.field_index(name); };
    const auto& t = panels::area_conversion;
    EXPECT_EQ(t.ratio(at("con3Ac"), at("con3Sy")), (Ratio{3097600, 640}));
    EXPECT_EQ(t.ratio(at("con3He"), at("con3Si")), (Ratio{4014489600, 259.0192050422}));
    EXPECT_EQ(t.ratio(at("con3Smi"), at("con3sm")), (Ratio{2590192.050422, std::nullopt}));
    EXPECT_EQ(t.ratio(at("con3Sc"), at("con3Smi")), (Ratio{1, 6400}));
    EXPECT_TRUE(t.exceptions.empty());
}

// The behaviour every field of both panels shares: an empty source, a source
// that is not a number and a key other than Enter change nothing.
using AreaVolumePanels = PanelTest;

TEST_F(AreaVolumePanels, EveryOtherFieldIsWrittenFromAnySource) {
    expect_each_field_writes_the_others(area_panel);
    expect_each_field_writes_the_others(volume_panel);
}

// Enter in an empty source must leave the other named field as it was.
TEST_F(AreaVolumePanels, EnterInAnEmptyFieldChangesNothing) {
    expect_source_ignored(area_panel, "con3Ac", "con3Sy", "");
    expect_source_ignored(volume_panel, "con4Ga", "con4Cf", "");
}

TEST_F(AreaVolumePanels, SourceThatIsNotANumberChangesNoField) {
    // Blanks, a trailing letter, two decimal points, a lone sign, and 1E400, which lies beyond
    // even the largest double, must each leave the other named field unchanged.
    for (const char* bad : {"abc", "   ", "5x", "1.2.3", "-", "1E400"}) {
        expect_source_ignored(area_panel, "con3Ac", "con3He", bad);
        expect_source_ignored(volume_panel, "con4Ga", "con4Li", bad);
    }
}

TEST_F(AreaVolumePanels, KeysOtherThanEnterChangeNothing) {
    for (const auto& [panel, source] :
         {std::pair{&area_panel, "con3Sf"}, std::pair{&volume_panel, "con4Qu"}}) {
        // Every field first reads "old" and the source holds 1, which Enter would convert, so any
        // changed text shows that a key other than Enter computed.
        fill(*panel, "old");
        set(source, "1");
        // The keys span NUL, Tab, line feed, Escape, space and three keys that type text.
        expect_keys_ignored(*panel, source, {0, 9, 10, 27, 32, int{'1'}, int{'a'}, int{'E'}});
    }
}

TEST_F(AreaVolumePanels, ResultBeyondSingleRangeLeavesOnlyThatField) {
    // 1E+30 square miles is about 4.01E+39 square inches.
    fill(area_panel, "old");
    set("con3Smi", "1E+30");
    // Only square inches pass the single-precision limit of about 3.4E+38, so con3Si keeps "old".
    // Square feet (1E30 × 27878400) and acres (1E30 × 640) fit and are written on the same Enter.
    enter("con3Smi");
    EXPECT_EQ(text("con3Si"), "old");
    EXPECT_EQ(text("con3Sf"), "2.78784E+37");
    EXPECT_EQ(text("con3Ac"), "6.4E+32");
}

// Each row gives a field's name, its caption text and four coordinates, in Tab order. In both
// panels the second coordinate steps by 360 from 480 to 3000, one step per field.
TEST(AreaVolumePanelData, FieldsInTabOrderWithTheirCaptionsAndPlaces) {
    // golden copy: field and caption coordinates
    const FieldPlace area[] = {
        {"con3Si", "Sq. Inch", 1080, 480, 120, 855},  {"con3Sf", "Sq. Foot", 1080, 840, 120, 855},
        {"con3Sy", "Sq. Yard", 1080, 1200, 120, 975}, {"con3sm", "Sq. Meter", 1080, 1560, 120, 975},
        {"con3Sc", "Sq.Chain", 1080, 1920, 120, 975}, {"con3Ac", "Acre", 1080, 2280, 120, 855},
        {"con3He", "Hectare", 1080, 2640, 120, 855},  {"con3Smi", "Sq. Mile", 1080, 3000, 120, 855},
    };
    const FieldPlace volume[] = {
        {"con4Ci", "Cubic Inch", 1320, 480, 120, 1215},
        {"con4Pi", "Pint", 1320, 840, 120, 975},
        {"con4Li", "Litre", 1320, 1200, 120, 975},
        {"con4Qu", "Quart", 1320, 1560, 120, 975},
        {"con4Ga", "Gallon", 1320, 1920, 120, 975},
        {"con4Cf", "Cubic Feet", 1320, 2280, 120, 1215},
        {"con4Cy", "Cubic Yard", 1320, 2640, 120, 1215},
        {"con4Cm", "Cubic Meter", 1320, 3000, 120, 1215},
    };
    // The last argument pins the panel's title label: its control, its text and four coordinates.
    expect_layout(area_panel, area, {"z1(168)", "Area Conversions", 0, 0, 600, 1935});
    expect_layout(volume_panel, volume, {"z1(69)", "Volume Conversions", 0, 0, 600, 2415});
}

}  // namespace
}  // namespace zentory::testing
