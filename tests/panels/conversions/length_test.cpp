// SPDX-License-Identifier: GPL-3.0-or-later
// Length conversions; and the completeness of the factor tables of the
// length, weight, area and volume panels, which share one converter.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "panels/registry.h"
#include "panels/conversions/factor_converter.h"
#include "panels/panel_fixture.h"

namespace zentory::testing {
namespace {

using panels::length_panel;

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
    conversion("League1", "Con1L", "1",
               {{"Con1M", "4828.222"}, {"con1Ce", "482822.2"}, {"Con1Kn", "2.605263"}}),
    conversion("NegativeFathom", "Con1Fa", "-2", {{"Con1Y", "-4"}, {"Con1F", "-12"}}),
    conversion("ZeroChain", "Con1C", "0", {{"Con1I", "0"}, {"Con1L", "0"}}),
};

class LengthConversion : public PanelTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LengthConversion, WritesTheListedTextsAndKeepsTheSource) { check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, LengthConversion, ::testing::ValuesIn(kLengthCases), CaseName);

using LengthPanel = PanelTest;

TEST_F(LengthPanel, EveryOtherFieldIsWrittenFromAnySource) {
    expect_each_field_writes_the_others(length_panel);
}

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
    EXPECT_EQ(written, 13);  // the twelve other targets and the source itself
    EXPECT_EQ(text("con1Ce"), "1E+39");
}

TEST_F(LengthPanel, EnterInAnEmptyFieldChangesNothing) {
    expect_source_ignored(length_panel, "Con1I", "Con1Mi", "");
}

TEST_F(LengthPanel, SourceThatIsNotANumberChangesNoField) {
    for (const char* bad : {"abc", "   ", "5x", "1.2.3", "-", "1E400"})
        expect_source_ignored(length_panel, "Con1I", "Con1F", bad);
}

TEST_F(LengthPanel, KeysOtherThanEnterChangeNothing) {
    fill(length_panel, "old");
    set("Con1Y", "1");
    expect_keys_ignored(length_panel, "Con1Y", {0, 9, 10, 27, 32, int{'1'}, int{'a'}, int{'E'}});
}

TEST_F(LengthPanel, SourceKeepsTheTextAsTyped) {
    set("Con1Mi", " 1,000 ");
    enter("Con1Mi");
    EXPECT_EQ(text("Con1Mi"), " 1,000 ");
    EXPECT_EQ(text("Con1Y"), "1760000");
}

TEST(LengthTable, ThreePairsUseASingleFactorAndTheirReversesTheRule) {
    const auto& t = panels::length_conversion;
    const auto at = [](const char* name) { return length_panel.field_index(name); };
    using panels::Ratio;
    EXPECT_EQ(t.ratio(at("Con1F"), at("Con1I")), (Ratio{12, std::nullopt}));
    EXPECT_EQ(t.ratio(at("con1Ce"), at("Con1Km")), (Ratio{0.00001, std::nullopt}));
    EXPECT_EQ(t.ratio(at("con1Ce"), at("Con1M")), (Ratio{0.01, std::nullopt}));
    EXPECT_EQ(t.ratio(at("Con1I"), at("Con1F")), (Ratio{15840, 190080}));
    EXPECT_EQ(t.ratio(at("Con1Km"), at("con1Ce")), (Ratio{482822.208, 4.82822208}));
    EXPECT_EQ(t.ratio(at("Con1M"), at("con1Ce")), (Ratio{482822.208, 4828.22208}));
    EXPECT_EQ(t.ratio(at("Con1Mi"), at("Con1Km")), (Ratio{4.82822208, 3}));
    EXPECT_EQ(t.ratio(at("Con1Kn"), at("Con1Mi")), (Ratio{3, 2.6052631578936}));
    EXPECT_EQ(t.ratio(at("Con1Fa"), at("Con1Y")), (Ratio{5280, 2640}));
    EXPECT_EQ(t.ratio(at("Con1L"), at("Con1Kn")), (Ratio{2.6052631578936, std::nullopt}));
    EXPECT_EQ(t.ratio(at("Con1Kn"), at("Con1L")), (Ratio{1, 2.6052631578936}));
}

// ---- The four factor tables ----

struct TableCase {
    const char* name;
    const panels::Panel* panel;
    const panels::FactorTable* table;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

const TableCase kTables[] = {
    {"Length", &panels::length_panel, &panels::length_conversion},
    {"Weight", &panels::weight_panel, &panels::weight_conversion},
    {"Area", &panels::area_panel, &panels::area_conversion},
    {"Volume", &panels::volume_panel, &panels::volume_conversion},
};

class FactorTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(FactorTables, EachWriteOrderIsAPermutationOfTheOtherFields) {
    const auto& [name, panel, table] = GetParam();
    const int n = static_cast<int>(panel->fields.size());
    ASSERT_EQ(table->factors.size(), panel->fields.size());
    ASSERT_EQ(table->write_orders.size(), panel->fields.size() * panel->fields.size());
    for (int source = 0; source < n; ++source) {
        const auto targets = table->targets(source);
        std::vector<int> sorted(targets.begin(), targets.end());
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> others;
        for (int f = 0; f < n; ++f)
            if (f != source) others.push_back(f);
        EXPECT_EQ(sorted, others) << panel->fields[static_cast<std::size_t>(source)].name;
    }
}

TEST_P(FactorTables, ExceptionsNameTwoDifferentFieldsOnce) {
    const auto& [name, panel, table] = GetParam();
    const int n = static_cast<int>(panel->fields.size());
    std::vector<std::pair<int, int>> seen;
    for (const auto& cell : table->exceptions) {
        EXPECT_TRUE(cell.source >= 0 && cell.source < n && cell.target >= 0 && cell.target < n);
        EXPECT_NE(cell.source, cell.target);
        const std::pair<int, int> pair{cell.source, cell.target};
        EXPECT_EQ(std::count(seen.begin(), seen.end(), pair), 0);
        seen.push_back(pair);
    }
}

TEST_P(FactorTables, OneFieldIsTheBaseUnitAndEveryFactorIsPositive) {
    const auto& [name, panel, table] = GetParam();
    EXPECT_EQ(std::count(table->factors.begin(), table->factors.end(), 1.0), 1);
    for (const double f : table->factors) EXPECT_GT(f, 0.0);
}

// The layout common to the four panels: fields 1575 x 360, none locked, each
// with a white label of height 255 on its line in the panel's font; the title
// light green, bold, at the top edge.
TEST_P(FactorTables, PanelLayoutFollowsTheConverterPattern) {
    const auto& [name, panel, table] = GetParam();
    ASSERT_NE(panel->enter, nullptr);
    ASSERT_EQ(panel->labels.size(), panel->fields.size() + 1);
    const auto& title = panel->labels[0];
    EXPECT_EQ(title.rgb, panels::kTitleGreen);
    EXPECT_TRUE(title.has_font && title.font.bold);
    EXPECT_EQ(title.box.y, 0);
    EXPECT_EQ(title.box.h, 255);
    for (const auto& field : panel->fields) {
        EXPECT_EQ(field.box.w, 1575) << field.name;
        EXPECT_EQ(field.box.h, 360) << field.name;
        EXPECT_FALSE(field.locked) << field.name;
        const panels::Label* named = panels::find_label(panel->labels, field.label);
        ASSERT_NE(named, nullptr) << field.name;
        ASSERT_NE(named, &title) << field.name;
        const auto& label = *named;
        EXPECT_EQ(label.box.y, field.box.y) << field.name;
        EXPECT_EQ(label.box.h, 255) << field.name;
        EXPECT_EQ(label.rgb, panels::kWhite) << field.name;
        EXPECT_FALSE(label.has_font) << field.name;
    }
}

// Records the fields a computation writes, in order.
class WriteRecorder final : public eval::FieldAccess {
public:
    explicit WriteRecorder(const panels::Panel& panel)
        : panel_(panel), texts_(panel.fields.size()) {}
    std::string text(int field) const override {
        return texts_.at(static_cast<std::size_t>(field));
    }
    void set_text(int field, const std::string& text) override {
        texts_.at(static_cast<std::size_t>(field)) = text;
        written.emplace_back(panel_.fields[static_cast<std::size_t>(field)].name);
    }
    std::vector<std::string> written;

private:
    const panels::Panel& panel_;
    std::vector<std::string> texts_;
};

TEST(FactorConverter, WritesTheTargetsInTheListedOrderAndNeverTheSource) {
    struct Row {
        const panels::Panel* panel;
        const char* source;
        std::vector<std::string> order;
    };
    const Row rows[] = {
        {&panels::length_panel,
         "con1Ce",
         {"Con1I", "Con1F", "Con1Y", "Con1R", "Con1C", "Con1Fu", "Con1L", "Con1Km", "Con1Mi",
          "Con1M", "Con1Kn", "Con1Fa", "con1Ca"}},
        {&panels::length_panel,
         "Con1Kn",
         {"Con1Fa", "Con1M", "Con1Y", "Con1R", "Con1C", "Con1Fu", "Con1L", "Con1I", "Con1Mi",
          "con1Ce", "Con1F", "Con1Km", "con1Ca"}},
        {&panels::weight_panel,
         "con2m",
         {"con2G", "con2H", "con2O", "con2P", "con2S", "con2Q", "con2Gr", "con2K", "con2D", "con2t",
          "con2St"}},
        {&panels::weight_panel,
         "con2t",
         {"con2Gr", "con2m", "con2O", "con2P", "con2G", "con2S", "con2Q", "con2H", "con2K", "con2D",
          "con2St"}},
        {&panels::area_panel,
         "con3Si",
         {"con3Ac", "con3sm", "con3Sy", "con3Sc", "con3Sf", "con3Smi", "con3He"}},
        {&panels::area_panel,
         "con3He",
         {"con3Si", "con3sm", "con3Sy", "con3Sc", "con3Sf", "con3Smi", "con3Ac"}},
        {&panels::volume_panel,
         "con4Ci",
         {"con4Cm", "con4Cy", "con4Cf", "con4Li", "con4Pi", "con4Qu", "con4Ga"}},
        {&panels::volume_panel,
         "con4Cy",
         {"con4Ci", "con4Cm", "con4Cf", "con4Li", "con4Pi", "con4Qu", "con4Ga"}},
    };
    const eval::NumberFormat fmt{".", ","};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        WriteRecorder recorder(*row.panel);
        const int source = row.panel->field_index(row.source);
        recorder.set_text(source, "1");
        recorder.written.clear();
        panels::key_press(*row.panel, recorder, fmt, source, eval::kEnterKey);
        EXPECT_EQ(recorder.written, row.order);
    }
}

using FactorConverterWorking = PanelTest;

TEST_F(FactorConverterWorking, EachTargetShowsItsRatioAndNeedsOnlyTheSource) {
    // Every target shares the source's guard, so the fields still empty share
    // one line.
    check_working({"empty source",
                   {},
                   "con1Ce",
                   {"Nothing was written: no formula had all the values it needs.", "Still empty:",
                    "    Inch, Foot, Yard, Meter, Fathom, Rod (Pole), Chain, Cable, Furlong, "
                    "Kilometer, Mile, Knot, League: enter Centimeter"}});

    const WorkingCase parts[] = {
        {"factor rule",
         {{"con4Ga", "1"}},
         "con4Ga",
         {"Cubic Inch = Gallon × 61016.53713339 ÷ 219.9687644355",
          "    = 1 × 61016.53713339 ÷ 219.9687644355", "    = 277.3873"}},
        {"base unit does not divide",
         {{"con4Cm", "1"}},
         "con4Cm",
         {"Cubic Inch = Cubic Meter × 61016.53713339", "    = 1 × 61016.53713339",
          "    = 61016.54"}},
        {"listed pair",
         {{"con4Ga", "1"}},
         "con4Ga",
         {"Pint = Gallon × 8", "    = 1 × 8", "    = 8"}},
        {"listed single factor",
         {{"con1Ce", "2"}},
         "con1Ce",
         {"Meter = Centimeter × 0.01", "    = 2 × 0.01", "    = 0.02"}},
        // The group separator is skipped by the parse, and the working says so
        // once, before the first statement that reads it.
        {"group separator",
         {{"con3Ac", "1,5"}},
         "con3Ac",
         {"Acre: \"1,5\" is read as 15", "Sq. Inch = Acre × 4014489600 ÷ 640",
          "    = 15 × 4014489600 ÷ 640", "    = 9.40896E+07"}},
        {"not a number",
         {{"con2K", "abc"}},
         "con2K",
         {"Nothing was written: every formula that had its values failed (see below).",
          "Gram = Kilogram × 1016057.335 ÷ 1016.057335",
          "    = \"abc\" × 1016057.335 ÷ 1016.057335",
          "    not written: Kilogram holds \"abc\", which is not a number"}},
    };
    for (const WorkingCase& c : parts) check_working_part(c);
}

INSTANTIATE_TEST_SUITE_P(AllConverters, FactorTables, ::testing::ValuesIn(kTables),
                         [](const auto& row) { return std::string(row.param.name); });

// The fields in Tab order with the captions that name them.
TEST(LengthPanelData, FieldsInTabOrderWithTheirCaptionsAndPlaces) {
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
    expect_layout(length_panel, rows, {"z1(174)", "Length Conversions", 0, 0, 1920, 2415});
}

}  // namespace
}  // namespace zentory::testing
