// SPDX-License-Identifier: GPL-3.0-or-later
// The converter shared by the length, weight, area and volume panels: the
// completeness of their factor tables and the order the converter writes in.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "panels/conversions/factor_converter.h"
#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

// Pairs one panel with the factor table its converter reads; name is only used to label the
// parameter, both by PrintTo and by the instantiation's name lambda.
struct TableCase {
    const char* name;
    const panels::Panel* panel;
    const panels::FactorTable* table;
};
// GoogleTest finds this PrintTo through argument-dependent lookup, so a failing case prints the
// converter's name instead of the raw bytes of the struct with its two pointers.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// One row per panel that shares the factor converter; every TEST_P of FactorTables runs once for
// each row.
const TableCase kTables[] = {
    {"Length", &panels::length_panel, &panels::length_conversion},
    {"Weight", &panels::weight_panel, &panels::weight_conversion},
    {"Area", &panels::area_panel, &panels::area_conversion},
    {"Volume", &panels::volume_panel, &panels::volume_conversion},
};

class FactorTables : public ::testing::TestWithParam<TableCase> {};

// Every source must list each other field exactly once in its write order. Sorting the targets and
// comparing them with 0..n-1 minus the source catches a missing field, a field listed twice and
// the source itself. Example with four fields and source 1: the targets must sort to {0, 2, 3}.
TEST_P(FactorTables, EachWriteOrderIsAPermutationOfTheOtherFields) {
    const auto& [name, panel, table] = GetParam();
    const int n = static_cast<int>(panel->fields.size());
    // These are ASSERTs, not EXPECTs, because the loop below indexes the tables by field number
    // and must stop before reading past them.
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

// Each listed exception must name two fields in range, must not map a field onto itself, and must
// appear once. (a, b) and (b, a) are different pairs here, so a pair and its reverse may both be
// listed.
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

// Exactly one factor compares equal to 1.0, which marks the base unit. Every factor must be above
// zero: the rule divides by the source's factor, so a zero would divide by zero and a negative one
// would flip the sign of every result.
TEST_P(FactorTables, OneFieldIsTheBaseUnitAndEveryFactorIsPositive) {
    const auto& [name, panel, table] = GetParam();
    EXPECT_EQ(std::count(table->factors.begin(), table->factors.end(), 1.0), 1);
    for (const double f : table->factors) EXPECT_GT(f, 0.0);
}

// The layout common to the four panels: fields 1575 x 360, none locked, each
// with a white label of height 255 on its line in the panel's font; the title
// light green, bold, at the top edge.
TEST_P(FactorTables, PanelLayoutFollowsTheConverterPattern) {
    // The label count is one title plus one caption per field; the ASSERT stops the test before
    // labels[0] is read from a panel with no labels.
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
        // A caption is found through the name the field stores, not by position. The test fails if
        // that name is missing or leads to the title.
        const panels::Label* named = panels::find_label(panel->labels, field.label);
        ASSERT_NE(named, nullptr) << field.name;
        // Compares addresses, so a field whose caption name happens to resolve to the title label
        // is caught even though the checks below would reject it anyway.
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
    // Starts with one empty text per field, so text() answers "" for any field the test has not
    // set.
    explicit WriteRecorder(const panels::Panel& panel)
        : panel_(panel), texts_(panel.fields.size()) {}
    // at() throws std::out_of_range on a bad field number, which turns an indexing mistake in the
    // converter into a test failure instead of undefined behaviour.
    std::string text(int field) const override {
        return texts_.at(static_cast<std::size_t>(field));
    }
    // Stores the text and appends the field's name on every call, repeats included, so the record
    // shows both order and duplicate writes.
    void set_text(int field, const std::string& text) override {
        texts_.at(static_cast<std::size_t>(field)) = text;
        written.emplace_back(panel_.fields[static_cast<std::size_t>(field)].name);
    }
    // The test reads and clears this directly: the write that seeds the source must not count as
    // output of the computation.
    std::vector<std::string> written;

private:
    const panels::Panel& panel_;
    std::vector<std::string> texts_;
};

// For each row, the source is seeded with "1", the record is cleared, Enter is sent straight to
// key_press, and the recorded names must equal the listed order exactly. A write to the source, a
// missing target or a swapped pair all fail the comparison.
TEST(FactorConverter, WritesTheTargetsInTheListedOrderAndNeverTheSource) {
    struct Row {
        const panels::Panel* panel;
        const char* source;
        std::vector<std::string> order;
    };
    // golden copy: the first and last write orders of each table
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
    // The format is built here because key_press is called directly rather than through the
    // PanelTest fixture.
    const eval::NumberFormat fmt{".", ","};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        WriteRecorder recorder(*row.panel);
        const int source = row.panel->field_index(row.source);
        // "1" gives the source a number, so every target passes its guard and the converter writes
        // all of them.
        recorder.set_text(source, "1");
        recorder.written.clear();
        panels::key_press(*row.panel, recorder, fmt, source, eval::kEnterKey);
        EXPECT_EQ(recorder.written, row.order);
    }
}

using FactorConverterWorking = PanelTest;

// Only the empty-source case is checked in full. The cases below compare single statements of the
// working.
TEST_F(FactorConverterWorking, EachTargetShowsItsRatioAndNeedsOnlyTheSource) {
    // Every target shares the source's guard, so the fields still empty share
    // one line.
    check_working({"empty source",
                   {},
                   "con1Ce",
                   {"Nothing was written: no formula had all the values it needs.", "Still empty:",
                    "    Inch, Foot, Yard, Meter, Fathom, Rod (Pole), Chain, Cable, Furlong, "
                    "Kilometer, Mile, Knot, League: enter Centimeter"}});

    // Traced examples: the factor rule takes Gallon 1 to Cubic Inch as 1 × 61016.53713339 ÷
    // 219.9687644355 = 277.3873. Cubic Meter is the volume base unit, so its statement has no
    // division. The group-separator case reads "1,5" as 15, and 15 × 4014489600 ÷ 640 = 94089600,
    // shown as 9.40896E+07.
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
    // Runs every case against a fresh set of texts. Each case seeds only the fields it lists.
    for (const WorkingCase& c : parts) check_working_part(c);
}

// The lambda names every instance after its row, so a failure reads
// AllConverters/FactorTables.<test>/Length rather than a bare index.
INSTANTIATE_TEST_SUITE_P(AllConverters, FactorTables, ::testing::ValuesIn(kTables),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zentory::testing
