// SPDX-License-Identifier: GPL-3.0-or-later
// Weight conversions.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "panels/conversions/conversions.h"
#include "panels/panel_fixture.h"

namespace zentory::testing {
namespace {

using panels::weight_panel;

// Enter in `source` holding `text` writes each listed field's text.
struct Conversion {
    const char* name;
    const char* source;
    const char* text;
    std::vector<std::pair<const char*, const char*>> expect;
};
void PrintTo(const Conversion& c, std::ostream* os) { *os << c.source << " = '" << c.text << "'"; }

const Conversion kWeightCases[] = {
    {"Pound1", "con2P", "1",
     {{"con2O", "16"}, {"con2S", "0.07142857"}, {"con2Q", "0.03571429"}, {"con2K", "0.453597"},
      {"con2G", "453.597"}, {"con2m", "453597"}, {"con2Gr", "6978.416"}, {"con2D", "255.2106"}}},
    {"Kilogram1", "con2K", "1",
     {{"con2P", "2.2046"}, {"con2O", "35.2736"}, {"con2G", "1000"}, {"con2m", "1000000"},
      {"con2Gr", "15384.62"}, {"con2St", "0.001"}}},
    {"LongTon1", "con2t", "1",
     {{"con2P", "2240"}, {"con2S", "160"}, {"con2H", "20"}, {"con2St", "1.016057"}, {"con2K", "1016.057"}}},
    {"Hundredweight1", "con2H", "1", {{"con2Q", "4"}, {"con2P", "112"}, {"con2t", "0.05"}}},
    {"NegativeStone", "con2S", "-1", {{"con2P", "-14"}}},
};

class WeightConversion : public PanelTest, public ::testing::WithParamInterface<Conversion> {};

TEST_P(WeightConversion, WritesTheListedTextsAndKeepsTheSource) {
    const Conversion& c = GetParam();
    set(c.source, c.text);
    enter(c.source);
    for (const auto& [field, expected] : c.expect) EXPECT_EQ(text(field), expected) << field;
    EXPECT_EQ(text(c.source), c.text);
}

INSTANTIATE_TEST_SUITE_P(Examples, WeightConversion, ::testing::ValuesIn(kWeightCases),
                         [](const auto& row) { return std::string(row.param.name); });

class WeightPanel : public PanelTest {
protected:
    std::vector<std::string> all_texts() {
        std::vector<std::string> out;
        for (const auto& field : weight_panel.fields) out.push_back(text(std::string(field.name).c_str()));
        return out;
    }
    void fill(const char* with) {
        for (const auto& field : weight_panel.fields) set(std::string(field.name).c_str(), with);
    }
};

TEST_F(WeightPanel, EveryOtherFieldIsWrittenFromAnySource) {
    for (const auto& source : weight_panel.fields) {
        fill("old");
        const std::string name(source.name);
        set(name.c_str(), "1");
        enter(name.c_str());
        for (const auto& target : weight_panel.fields) {
            if (target.name == source.name) continue;
            EXPECT_NE(text(std::string(target.name).c_str()), "old") << name << " -> " << target.name;
        }
        EXPECT_EQ(text(name.c_str()), "1");
    }
}

TEST_F(WeightPanel, LongTonBeyondSingleRangeLeavesOnlyMilligramUnchanged) {
    fill("old");
    set("con2t", "1E+30");
    enter("con2t");
    EXPECT_EQ(text("con2m"), "old");  // about 1.016E+39
    EXPECT_EQ(text("con2G"), "1.016057E+36");
    EXPECT_EQ(text("con2Gr"), "1.563165E+37");
    EXPECT_EQ(text("con2P"), "2.24E+33");
    int written = 0;
    for (const std::string& t : all_texts()) written += t != "old";
    EXPECT_EQ(written, 11);  // the ten other targets and the source itself
}

TEST_F(WeightPanel, EnterInAnEmptyFieldChangesNothing) {
    set("con2P", "1");
    enter("con2P");
    set("con2Q", "");
    const auto before = all_texts();
    enter("con2Q");
    EXPECT_EQ(all_texts(), before);
}

TEST_F(WeightPanel, SourceThatIsNotANumberChangesNoField) {
    for (const char* bad : {"abc", "   ", "5x", "1.2.3", "-", "1E400"}) {
        set("con2P", "1");
        enter("con2P");
        set("con2K", bad);
        const auto before = all_texts();
        enter("con2K");
        EXPECT_EQ(all_texts(), before) << "'" << bad << "'";
    }
}

TEST_F(WeightPanel, KeysOtherThanEnterChangeNothing) {
    fill("old");
    set("con2O", "1");
    const auto before = all_texts();
    for (const int key : {0, 9, 10, 27, 32, int{'1'}, int{'a'}, int{'E'}}) {
        press("con2O", key);
        EXPECT_EQ(all_texts(), before) << key;
    }
}

TEST(WeightPanelData, FieldsInTabOrderWithTheirCaptionsAndPlaces) {
    struct Row {
        const char* field;
        const char* caption;
        int x, y, label_x, label_w;
    };
    const Row rows[] = {
        {"con2m", "Milligram", 960, 480, 120, 975},   {"con2Gr", "Grain", 960, 840, 120, 855},
        {"con2G", "Gram", 960, 1200, 120, 855},       {"con2D", "Dram", 960, 1560, 120, 855},
        {"con2O", "Ounce", 960, 1920, 120, 855},      {"con2P", "Pound", 960, 2280, 120, 855},
        {"con2K", "Kilogram", 4320, 480, 2880, 1095}, {"con2S", "Stone", 4320, 840, 2880, 1095},
        {"con2Q", "Quarter", 4320, 1200, 2880, 1095}, {"con2H", "Hundredweight", 4320, 1560, 2880, 1455},
        {"con2St", "Short Ton", 4320, 1920, 2880, 1095}, {"con2t", "Long Ton", 4320, 2280, 2880, 1095},
    };
    ASSERT_EQ(weight_panel.fields.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& field = weight_panel.fields[i];
        EXPECT_EQ(field.name, rows[i].field);
        EXPECT_EQ(panels::accessible_name(weight_panel, field), rows[i].caption);
        EXPECT_EQ(field.box.x, rows[i].x) << field.name;
        EXPECT_EQ(field.box.y, rows[i].y) << field.name;
        const auto& label = weight_panel.labels[static_cast<std::size_t>(field.label)];
        EXPECT_EQ(label.box.x, rows[i].label_x) << field.name;
        EXPECT_EQ(label.box.w, rows[i].label_w) << field.name;
    }
    const auto& title = weight_panel.labels[0];
    EXPECT_EQ(title.caption, "Weight Conversions");
    EXPECT_EQ(title.control, "z1(171)");
    EXPECT_EQ(title.box.x, 2160);
    EXPECT_EQ(title.box.w, 2415);
}

}  // namespace
}  // namespace zentory::testing
