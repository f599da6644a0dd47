// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in the pseudo-language, in which every text of the catalog
// reads "[Ţéxţ~~]": a caption, a menu item or a field's name that still reads
// as English was not marked for translation. Formulas ("a x + b y = c") and
// the Greek letters of the Symbol face stay as they are.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

class InPseudoLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            i18n::use_catalog_file("en_XA", i18n::catalog_path(ZENTORY_BUILD_LOCALE_DIR, "en_XA")))
            << "the pseudo-language was not built";
    }
    void TearDown() override { i18n::use_english(); }
};

// A text of words, not a formula: a run of two or more letters other than
// the name of a segment ("AB").
bool has_words(std::string_view text) {
    std::size_t run = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
            ++run;
            continue;
        }
        if (run >= 2 && text.substr(i - run, run) != "AB") return true;
        run = 0;
    }
    return false;
}

bool pseudo(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string_view::npos && text[first] == '[';
}

TEST_F(InPseudoLanguage, EveryCaptionMenuAndNameIsTranslated) {
    for (const Panel* panel : all_panels()) {
        SCOPED_TRACE(std::string(panel->name));
        EXPECT_TRUE(pseudo(i18n::tr(panel->menu_caption))) << panel->menu_caption;
        EXPECT_TRUE(pseudo(panel_title(*panel))) << panel_title(*panel);
        for (const Label& label : panel->labels) {
            const bool symbol = label.has_font && label.font.face == Face::Symbol;
            if (symbol) {
                EXPECT_EQ(caption_text(label), label.caption);
            } else if (has_words(label.caption)) {
                EXPECT_TRUE(pseudo(caption_text(label))) << label.caption;
            }
        }
        for (const Field& field : panel->fields) {
            const std::string_view name = accessible_name(*panel, field);
            if (has_words(name)) {
                EXPECT_TRUE(pseudo(name)) << field.name << ": " << name;
            }
            if (!field.spoken.empty()) {
                EXPECT_TRUE(pseudo(spoken_name(*panel, field))) << field.spoken;
            }
        }
    }
    for (const Menu& menu : kMenus) EXPECT_TRUE(pseudo(i18n::tr(menu.caption))) << menu.caption;
    for (const CommandItem& item : kCommands)
        EXPECT_TRUE(pseudo(i18n::tr(item.caption))) << item.caption;
}

TEST_F(InPseudoLanguage, KeepsPlaceholdersAccessKeysAndFormulas) {
    EXPECT_EQ(i18n::tr("&File"), "[&Fíľé]");
    EXPECT_EQ(i18n::tr("{quantity} is empty"), "[{quantity} íš émpţý~~]");
    EXPECT_EQ(i18n::tr("a x + b y + c = 0"), "a x + b y + c = 0");
}

}  // namespace
}  // namespace zentory::panels
