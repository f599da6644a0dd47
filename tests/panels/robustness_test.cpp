// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input at the level of the computations: a megabyte pasted into a
// field, and separators other than English ones.
#include <string>
#include <utility>
#include <vector>

#include "panel_fixture.h"

namespace zentory::testing {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

using Robustness = PanelTest;

TEST_F(Robustness, MegabyteInAConverterFieldReadsLikeItsNumberOrChangesNothing) {
    const std::string zeros(kMegabyte, '0');
    const std::string blanks(kMegabyte, ' ');
    const struct {
        const char* name;
        std::string text;
        const char* fahrenheit;  // "old": the statement failed
        const char* kelvin;
    } cases[] = {
        {"digits beyond the double range", std::string(kMegabyte, '9'), "old", "old"},
        {"digits then a letter", "1" + zeros + "x", "old", "old"},
        {"junk", std::string(kMegabyte, 'x'), "old", "old"},
        {"a second decimal separator at the end", "1." + zeros + ".", "old", "old"},
        {"leading zeros", zeros + "100", "212", "373"},
        {"trailing zeros of the fraction", "100." + zeros, "212", "373"},
        {"blanks around", blanks + "100" + blanks, "212", "373"},
        {"an exponent of a megabyte of digits", "1e" + zeros + "2", "212", "373"},
        {"group separators", "1" + std::string(kMegabyte, ',') + "00", "212", "373"},
        {"a tiny fraction", "-40." + zeros + "1", "-40", "233"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set({{"con5F", "old"}, {"con5Ke", "old"}});
        set("con5C", c.text);
        enter("con5C");
        EXPECT_EQ(text("con5F"), c.fahrenheit);
        EXPECT_EQ(text("con5Ke"), c.kelvin);
        EXPECT_EQ(text("con5C"), c.text);
    }
}

TEST_F(Robustness, LongTextInAnyFieldOfAnyPanelWritesOnlyShortNumbers) {
    // A long number, and digits that fail at their very end, so that every
    // statement reading the field scans all of it; the other fields hold 2.
    // Fields are either left alone or get a written number. (64 KiB: every
    // statement parses its field afresh, and there are a few hundred presses.)
    constexpr std::size_t kLong = 1 << 16;
    const std::string long_texts[] = {"0." + std::string(kLong, '3'),
                                      std::string(kLong, '7') + "x"};
    std::size_t n = 0;
    for (const panels::Panel* panel : panels::calculator_panels()) {
        for (const auto& field : panel->fields) {
            const std::string& long_text = long_texts[n++ % 2];
            const std::string name(field.name);
            SCOPED_TRACE(name + " holding " + long_text.substr(0, 3) + "...");
            ws.reset();
            for (const auto& other : panel->fields) set(std::string(other.name).c_str(), "2");
            set(name.c_str(), long_text);
            enter(name.c_str());
            for (const auto& f : panel->fields) {
                const std::string after = text(std::string(f.name).c_str());
                if (after == "2" || after == long_text) continue;
                EXPECT_LE(after.size(), 24u) << f.name;
                EXPECT_TRUE(eval::parse_number(after, fmt).has_value())
                    << f.name << ": " << after.substr(0, 40);
            }
        }
    }
}

TEST_F(Robustness, DecimalCommaFormatsConvertAndWriteWithAComma) {
    const eval::NumberFormat formats[] = {{",", "."}, {",", "\u202F"}};
    for (const auto& comma : formats) {
        SCOPED_TRACE(comma.group);
        fmt = comma;
        ws.reset();
        set("con5C", "0,5");
        enter("con5C");
        EXPECT_EQ(text("con5F"), "32,9");
        EXPECT_EQ(text("con5Ke"), "273,5");
        // An English text is another number here, or none: the point groups
        // under German separators and is junk under French ones.
        set("con5F", "212.0");
        enter("con5F");
        EXPECT_EQ(text("con5C"), comma.group == "." ? "1160" : "0,5");
    }
}

}  // namespace
}  // namespace zentory::testing
