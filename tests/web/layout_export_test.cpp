// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's C API and its JSON, natively.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "web/json_writer.h"
#include "web/layout_export.h"
#include "web/web_api.h"

namespace zentory::web {
namespace {

TEST(JsonWriter, EscapesWhatJsonRequiresAndKeepsUtf8) {
    const struct {
        std::string_view text;
        std::string_view json;
    } cases[] = {
        {"", R"("")"},
        {"a \"b\" \\c", R"("a \"b\" \\c")"},
        {"tab\there\nline\x01", R"("tab\u0009here\u000aline\u0001")"},
        {"1\u202f234,5 \u03b1", "\"1\u202f234,5 \u03b1\""},
    };
    for (const auto& c : cases) {
        std::string out;
        append_json_string(out, c.text);
        EXPECT_EQ(out, c.json);
    }
}

// A comma goes before a value only when a sibling comes before it in the same object or array. So
// there is none after a key and none inside the empty object, but there is one on each side of
// that object within the array.
TEST(JsonWriter, PlacesCommasBetweenValuesOnly) {
    JsonWriter w;
    w.begin_object();
    w.field("a", 1);
    w.key("b");
    w.begin_array();
    w.value(true);
    w.begin_object();
    w.end_object();
    w.value("x");
    w.end_array();
    w.field("c", false);
    w.end_object();
    EXPECT_EQ(w.text(), R"({"a":1,"b":[true,{},"x"],"c":false})");
}

// The zt_ calls take a pointer and a length, not terminated strings. A negative length means the
// name is unknown; otherwise the text is copied out of zt_output at once.
std::string call_text(std::string_view field) {
    const auto length = zt_text(field.data(), static_cast<std::uint32_t>(field.size()));
    return length < 0 ? "<unknown>" : std::string(zt_output(), static_cast<std::size_t>(length));
}
bool call_set(std::string_view field, std::string_view text) {
    return zt_set_text(field.data(), static_cast<std::uint32_t>(field.size()), text.data(),
                       static_cast<std::uint32_t>(text.size())) == 0;
}
// 13, the carriage-return code, stands for the Enter key; a result of zero means the field was
// found.
bool call_enter(std::string_view field) {
    return zt_press(field.data(), static_cast<std::uint32_t>(field.size()), 13) == 0;
}
std::string call_panel(std::string_view panel) {
    const auto length = zt_panel_texts(panel.data(), static_cast<std::uint32_t>(panel.size()));
    return length < 0 ? "<unknown>" : std::string(zt_output(), static_cast<std::size_t>(length));
}
void call_format(std::string_view decimal, std::string_view group, char32_t zero = U'0') {
    zt_set_format(decimal.data(), static_cast<std::uint32_t>(decimal.size()), group.data(),
                  static_cast<std::uint32_t>(group.size()), zero);
}

// The API keeps its fields and its format between calls, so every test starts from cleared fields,
// a point decimal and comma groups.
class WebApi : public ::testing::Test {
protected:
    void SetUp() override {
        zt_reset();
        call_format(".", ",");
    }
};

TEST_F(WebApi, EnterComputesAndPanelTextsListEveryFieldInTabOrder) {
    ASSERT_TRUE(call_set("con5C", "100"));
    ASSERT_TRUE(call_enter("con5C"));
    // Enter in con5C fills the other fields from it. The array holds all eight fields of Picture5
    // in tab order, empty ones as "", and a panel without fields gives "[]".
    EXPECT_EQ(call_panel("Picture5"), R"(["100","212","373","","","","",""])");
    EXPECT_EQ(call_panel("Picture22"), "[]");
    zt_reset();
    // Reset clears every field, not only the one that was set.
    EXPECT_EQ(call_text("con5F"), "");
}

std::string call_working(std::string_view panel) {
    const auto length = zt_working(panel.data(), static_cast<std::uint32_t>(panel.size()));
    return length < 0 ? "<unknown>" : std::string(zt_output(), static_cast<std::size_t>(length));
}

TEST_F(WebApi, WorkingOfTheLastEnterUntilReset) {
    // Before any Enter the working is empty with field -1. After Enter in con5C it names field 0,
    // con5C's place in the tab order, and holds the result 212.
    EXPECT_EQ(call_working("Picture5"), R"({"field":-1,"lines":[],"steps":[],"notes":[]})");
    call_set("con5C", "100");
    call_enter("con5C");
    const std::string working = call_working("Picture5");
    EXPECT_EQ(working.rfind(R"({"field":0,"lines":[")", 0), 0u) << working;
    EXPECT_NE(working.find("212"), std::string::npos) << working;
    // Each panel keeps its own working: Picture2 had no Enter, and an unknown panel gives a
    // negative length.
    EXPECT_EQ(call_working("Picture2"), R"({"field":-1,"lines":[],"steps":[],"notes":[]})");
    EXPECT_EQ(call_working("Picture99"), "<unknown>");
    zt_reset();
    EXPECT_EQ(call_working("Picture5"), R"({"field":-1,"lines":[],"steps":[],"notes":[]})");
}

// Names are matched exactly, case included. A failed call returns nonzero, and the earlier "1" in
// con5C is left as it was.
TEST_F(WebApi, UnknownNamesAreReportedAndChangeNothing) {
    ASSERT_TRUE(call_set("con5C", "1"));
    EXPECT_FALSE(call_set("con5X", "2"));
    EXPECT_FALSE(call_enter("CON5C"));
    EXPECT_EQ(call_text(""), "<unknown>");
    EXPECT_EQ(call_panel("Picture13"), "<unknown>");
    EXPECT_EQ(call_text("con5C"), "1");
    EXPECT_EQ(call_text("con5F"), "");
}

TEST_F(WebApi, NumberFormatReadsAndWritesWithTheChosenSeparators) {
    // With a comma decimal and a no-break space as the group separator, "1 000,5" reads as 1000.5.
    // Then 1000.5 × 9/5 + 32 = 1832.9, which is written with the comma and no group separator.
    call_format(",", "\u00a0");
    call_set("con5C", "1\u00a0000,5");
    call_enter("con5C");
    EXPECT_EQ(call_text("con5F"), "1832,9");
    // A group separator equal to the decimal one is dropped; no decimal
    // separator means the point.
    call_format(",", ",");
    call_set("con5C", "1,5");
    call_enter("con5C");
    // 1.5 × 9/5 + 32 = 34.7, written with the comma.
    EXPECT_EQ(call_text("con5F"), "34,7");
    call_format("", "");
    call_set("con5C", "1.5");
    call_enter("con5C");
    EXPECT_EQ(call_text("con5F"), "34.7");
}

TEST_F(WebApi, ResultsTakeTheDigitsOfTheFormat) {
    // The text "100.5" gives 212.9, written in the digits counted up from U+0660 and with U+066B
    // as the decimal separator.
    call_format("\u066B", "\u066C", U'\u0660');
    call_set("con5C", "100.5");
    call_enter("con5C");
    EXPECT_EQ(call_text("con5F"), "\u0662\u0661\u0662\u066B\u0669");
    // Devanagari digits are read and so written; a zero whose digits the
    // number parse cannot read back (Thai) writes ASCII.
    call_format(".", ",", U'\u0966');
    // zt_set_format leaves con5C's "100.5" as typed, so each Enter reads it again under the new
    // format.
    call_enter("con5C");
    EXPECT_EQ(call_text("con5F"), "\u0968\u0967\u0968.\u096F");
    call_format(".", ",", U'\u0E50');
    call_enter("con5C");
    EXPECT_EQ(call_text("con5F"), "212.9");
}

// Shared by the calls below that return only a length: a negative length gives "<unknown>",
// otherwise the bytes are taken from zt_output.
std::string call_output(std::int32_t length) {
    return length < 0 ? "<unknown>" : std::string(zt_output(), static_cast<std::size_t>(length));
}
std::string call_open(std::string_view link) {
    return call_output(zt_open_link(link.data(), static_cast<std::uint32_t>(link.size())));
}
std::string call_link(std::string_view panel) {
    return call_output(zt_link(panel.data(), static_cast<std::uint32_t>(panel.size())));
}

// The part after "#" names the panel, then gives field=value pairs. Numbers in the link use the
// point and are written into the fields in the current format, so "4.5" becomes "4,5". A field the
// link leaves out keeps its text, and unknown names only add a note.
TEST_F(WebApi, LinksOpenIntoTheFieldsAndAreWrittenFromThem) {
    call_format(",", ".");
    call_set("ap3c", "typed");
    EXPECT_EQ(call_open("http://x/#Picture9&ap3a=3&ap3b=4.5&nosuch=1"),
              R"({"panel":"Picture9","note":"Part of this link was ignored. )"
              R"(Not fields of this panel: nosuch."})");
    EXPECT_EQ(call_text("ap3a"), "3");
    EXPECT_EQ(call_text("ap3b"), "4,5");
    EXPECT_EQ(call_text("ap3c"), "typed");
    // The written link holds the panel and the fields ap3a and ap3b, with point decimals again;
    // ap3c's text is not in it.
    EXPECT_EQ(call_link("Picture9"), "#Picture9&ap3a=3&ap3b=4.5");
    // A link without "#" works too. enter=con5C presses Enter in that field after the fields are
    // set, which leaves a working.
    EXPECT_EQ(call_open("Picture5&con5C=100&enter=con5C"), R"({"panel":"Picture5","note":""})");
    EXPECT_EQ(call_text("con5F"), "212");
    EXPECT_EQ(call_working("Picture5").rfind(R"({"field":0,)", 0), 0u);
    // A link that cannot be read, and an empty one, both fall back to Picture22; only the
    // unreadable one carries a note.
    EXPECT_EQ(call_open("#%"), R"({"panel":"Picture22","note":"This link cannot be read: a % sign )"
                               R"(in it is not followed by two hexadecimal digits. The About )"
                               R"(panel is shown."})");
    EXPECT_EQ(call_open(""), R"({"panel":"Picture22","note":""})");
    EXPECT_EQ(call_link("Picture99"), "<unknown>");
}

// Unlike zt_set_format, zt_change_format rewrites the numbers already in the fields into the new
// format. Text that does not read as a number, like "12a", stays as it is and is noted in the
// working.
TEST_F(WebApi, AChangeOfFormatRewritesNumbersAndNotesWhatItCannot) {
    call_set("con5C", "1.5");
    call_enter("con5C");
    call_set("con6m", "12a");
    const std::string de_decimal = ",";
    const std::string de_group = ".";
    zt_change_format(de_decimal.data(), 1, de_group.data(), 1, U'0');
    EXPECT_EQ(call_text("con5C"), "1,5");
    EXPECT_EQ(call_text("con5F"), "34,7");
    EXPECT_EQ(call_text("con6m"), "12a");
    EXPECT_NE(call_working("Picture5").find(R"("notes":["The number format changed)"),
              std::string::npos);
    // Enter in con5F computes con5C back from 34,7: (34.7 − 32) × 5/9 = 1.5. The new working has
    // no notes.
    call_enter("con5F");
    EXPECT_EQ(call_text("con5C"), "1,5");
    EXPECT_NE(call_working("Picture5").find(R"("notes":[])"), std::string::npos);
}

// Each needle must appear verbatim, so the key order and spelling inside the exported objects
// matter as much as the values.
TEST(LayoutExport, NamesEveryPanelFieldAndMenuItem) {
    const std::string json = layout_json();
    for (
        const std::string_view needle :
        {R"("name":"Picture22")", R"("name":"Picture18","menuItem":"mnuperiod")",
         R"("name":"con5C","x":80,"y":32,"w":105,"h":24,"locked":false,"label":"Celsius")",
         R"("name":"ap3ar")", R"("locked":true,"label":"Area")", R"("about":"Picture22")",
         R"("name":"mc","command":"panel","caption":"&More Converions","panel":"Picture5")",
         R"("caption":"&Conversions       ")", R"("command":"calculator")",
         // "Rod (Pole)": its box reaches under its field; its room stops short of it, and
         // reaches down to the row under it.
         R"("x":8,"y":176,"w":73,"h":17,"color":"#ffffff","title":false,"room":{"x":8,"y":176,"w":70,"h":31},"lead":6})",
         R"("captionFloorPercent":80)"}) {
        EXPECT_NE(json.find(needle), std::string::npos) << needle;
    }
}

// The page hands the core a language's catalog: the layout's captions and
// menus, the working and the page's own texts (zt_translate) are then in it,
// as the window has them; an empty language is English again.
TEST(WebApiLanguage, UsesTheCatalogItIsGiven) {
    // An empty result means the catalog file could not be read, so the test stops there.
    std::ifstream file(i18n::catalog_path(ZENTORY_BUILD_LOCALE_DIR, "de"), std::ios::binary);
    const std::string catalog{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(catalog.empty());
    const auto use = [](std::string_view language, std::string_view bytes) {
        return zt_use_catalog(language.data(), static_cast<std::uint32_t>(language.size()),
                              bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    };
    const auto translate = [](std::string_view context, std::string_view text) {
        return call_output(zt_translate(context.data(), static_cast<std::uint32_t>(context.size()),
                                        text.data(), static_cast<std::uint32_t>(text.size())));
    };
    // Bytes that are not a catalog are refused with -1, and English stays in use.
    EXPECT_EQ(use("de", "no catalog"), -1);
    EXPECT_EQ(translate("", "Number format"), "Number format");

    ASSERT_EQ(use("de", catalog), 0);
    // Once a catalog is taken, zt_translate gives what i18n::tr gives, so the core's own texts use
    // the same catalog. A context selects a message apart from its plain form.
    EXPECT_EQ(translate("", "Number format"), i18n::tr("Number format"));
    EXPECT_NE(translate("", "Number format"), "Number format");
    EXPECT_EQ(translate("the name of this language, in itself", "English"), "Deutsch");
    // layout_json follows the current language, so captions and menus come out in German, with the
    // language named in the export.
    const std::string json = layout_json();
    for (const std::string_view needle :
         {R"("language":"de","rightToLeft":false)", R"("caption":"&Datei")"}) {
        EXPECT_NE(json.find(needle), std::string::npos) << needle;
    }
    // A translated caption says so; letters and "=" stay as laid out.
    EXPECT_NE(json.find(R"("translated":true)"), std::string::npos);
    EXPECT_NE(json.find(R"("text":"=","x")"), std::string::npos);

    // An empty language with empty bytes returns to English: i18n::language() is empty, and no
    // caption is marked translated.
    ASSERT_EQ(use("", ""), 0);
    EXPECT_EQ(i18n::language(), "");
    EXPECT_EQ(layout_json().find(R"("translated":true)"), std::string::npos);
}

}  // namespace
}  // namespace zentory::web
