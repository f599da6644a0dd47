// SPDX-License-Identifier: GPL-3.0-or-later
// Links to a problem: what a link fills and what it ignores, the note that
// says so, and the round trip from the fields to a link and back in every
// number format.
#include "panels/link.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "eval/plain_number.h"
#include "panels/format_change.h"
#include "panels/registry.h"
#include "panels/workspace.h"

namespace zentory::panels {
namespace {

const eval::NumberFormat kEnglish{".", ","};
const eval::NumberFormat kGerman{",", "."};
const eval::NumberFormat kArabic{"\u066B", "\u066C", eval::kArabicIndicZero};
const eval::NumberFormat kPersian{"\u066B", "\u066C", eval::kExtendedArabicIndicZero};

// What a link came to, in one line: "Picture9 ap3a=7 ap3b=5 enter=ap3a
// ignored: NotANumber ap3c".
std::string summary(const Link& link) {
    static constexpr const char* kStatus[] = {"empty", "read", "unknown panel", "unreadable",
                                              "too long"};
    std::ostringstream out;
    out << (link.panel ? link.panel->name : kStatus[static_cast<int>(link.status)]);
    for (const auto& [field, plain] : link.values)
        out << ' ' << link.panel->fields[static_cast<std::size_t>(field)].name << '=' << plain;
    if (link.enter >= 0)
        out << " enter=" << link.panel->fields[static_cast<std::size_t>(link.enter)].name;
    static constexpr const char* kWhy[] = {"not on panel", "not a number", "locked", "repeated"};
    for (const LinkPart& part : link.ignored)
        out << " [" << kWhy[static_cast<int>(part.why)] << ": " << part.name << ']';
    return out.str();
}

TEST(Link, ReadsWhatItCanUseAndReportsTheRest) {
    const struct {
        std::string link;
        std::string read;
    } cases[] = {
        {"#Picture9&ap3a=7&ap3b=5&ap3x=70&enter=ap3a", "Picture9 ap3a=7 ap3b=5 ap3x=70 enter=ap3a"},
        // The whole address, or the part after '#' without it.
        {"https://example.org/zentory/?x=1#Picture5&con5C=100", "Picture5 con5C=100"},
        {"Picture5&con5C=-1.5e-3", "Picture5 con5C=-1.5E-3"},
        {"#Picture5&con5C=+.5&con5F=2.&con6s=1E+2", "Picture5 con5C=.5 con5F=2. con6s=1E+2"},
        // Escapes are decoded part by part; '&' and '=' inside one are data.
        {"#Picture%35&con5%43=1%2E5", "Picture5 con5C=1.5"},
        {"#Picture5&con5C=1%265", "Picture5 [not a number: con5C]"},
        // Empty parts and a trailing '&' are nothing.
        {"#Picture5&&con5C=1&", "Picture5 con5C=1"},
        {"#Picture2", "Picture2"},
        {"#", "empty"},
        {"", "empty"},
        // Fields of another panel, names in another case, markup: not on the panel.
        {"#Picture9&con5C=1&AP3A=2&<img src=x onerror=alert(1)>=3",
         "Picture9 [not on panel: con5C] [not on panel: AP3A] [not on panel: <img src]"},
        // Numbers are '.', ASCII digits, a sign and an exponent, nothing else.
        {"#Picture9&ap3a=1,5&ap3b=1 000&ap3c=%D9%A1&ap3x=0x10&ap3y=&ap3z=1e999",
         "Picture9 [not a number: ap3a] [not a number: ap3b] [not a number: ap3c] [not a "
         "number: ap3x] [not a number: ap3y] [not a number: ap3z]"},
        {"#Picture9&ap3a", "Picture9 [not a number: ap3a]"},
        // Locked fields are the panel's own; a second value or Enter is ignored.
        {"#Picture9&ap3ar=6&ap3a=1&ap3a=2&enter=ap3a&enter=ap3b",
         "Picture9 ap3a=1 enter=ap3a [locked: ap3ar] [repeated: ap3a] [repeated: enter]"},
        {"#Picture9&enter=nosuch", "Picture9 [not on panel: nosuch]"},
        {"#Picture22&con5C=1", "Picture22 [not on panel: con5C]"},
        // What names no panel, or cannot be read, opens nothing.
        {"#Picture99&ap3a=1", "unknown panel"},
        {"#picture9", "unknown panel"},
        {"#%", "unreadable"},
        {"#%E0%A4%A", "unreadable"},
        {"#Picture9&ap3a=%zz", "unreadable"},
        {std::string(kMaxLinkLength + 1, 'a').insert(0, "#"), "too long"},
    };
    for (const auto& c : cases) EXPECT_EQ(summary(read_link(c.link)), c.read) << c.link;
}

TEST(Link, NoteSaysWhatWasIgnoredOnce) {
    EXPECT_EQ(link_note(read_link("#Picture9&ap3a=7&enter=ap3a")), "");
    EXPECT_EQ(link_note(read_link("")), "");
    EXPECT_EQ(link_note(read_link("#Picture9&zz=1&ap3a=x&ap3ar=2&ap3b=1&ap3b=2")),
              "Part of this link was ignored. Not fields of this panel: zz. Not numbers: ap3a. "
              "Locked fields, which the panel writes itself: ap3ar. Named more than once: ap3b.");
    EXPECT_EQ(link_note(read_link("#Picture99")),
              "This link names no panel (Picture99), so the About panel is shown.");
    EXPECT_EQ(link_note(read_link(std::string(100000, 'x').insert(0, "#"))),
              "This link is too long to open (100000 characters, at most 2000), so the About "
              "panel is shown.");
    EXPECT_NE(link_note(read_link("#%")).find("cannot be read"), std::string::npos);
    // Names that are no plain names are quoted, cut short, without control
    // characters; only five are listed.
    const std::string many = "#Picture9&a%0Ab%E2%80%AEc=1&" + std::string(30, 'x');
    EXPECT_EQ(
        link_note(read_link(many + "=1&a=1&b=1&c=1&d=1")),
        "Part of this link was ignored. Not fields of this panel: \u201Ca\uFFFDb\uFFFDc\u201D, "
        "\u201Cxxxxxxxxxxxxxxxxxxxxxxxx\u2026\u201D, a, b, c and 1 more.");
    std::string angles(30, '<');
    EXPECT_EQ(
        link_note(read_link(angles.insert(0, "#Picture9&").append("=1"))),
        "Part of this link was ignored. Not fields of this panel: \u201C<<<<<<<<<<<<<<<<<<<<<<<<"
        "\u2026\u201D.");
}

TEST(Link, FillsOnlyTheFieldsItNamesInTheReadersFormat) {
    const Link link = read_link("#Picture9&ap3a=7.25&ap3b=-5E3&enter=ap3c");
    const struct {
        const eval::NumberFormat& fmt;
        const char* a;
        const char* b;
    } cases[] = {
        {kEnglish, "7.25", "-5E3"},
        {kGerman, "7,25", "-5E3"},
        {kArabic, "\u0667\u066B\u0662\u0665", "-\u0665E\u0663"},
        {kPersian, "\u06F7\u066B\u06F2\u06F5", "-\u06F5E\u06F3"},
    };
    for (const auto& c : cases) {
        Workspace ws;
        PanelTexts& texts = *ws.texts(triangle_panel);
        texts.set_text(2, "typed");
        fill_from_link(link, texts, c.fmt);
        EXPECT_EQ(texts.text(0), c.a);
        EXPECT_EQ(texts.text(1), c.b);
        EXPECT_EQ(texts.text(2), "typed");
        EXPECT_EQ(texts.text(3), "");
        EXPECT_EQ(eval::parse_number(texts.text(0), c.fmt), 7.25);
    }
}

TEST(Link, WrittenLinkOpensTheSameNumbersInEveryFormat) {
    for (const eval::NumberFormat* fmt : {&kEnglish, &kGerman, &kArabic, &kPersian}) {
        Workspace ws;
        PanelTexts& texts = *ws.texts(triangle_panel);
        const eval::NumberFormat& f = *fmt;
        texts.set_text(0, f.decimal == "," ? "1.234,5" : "3");
        texts.set_text(1, "4");
        texts.set_text(2, "5");
        ws.enter("ap3a", f);
        texts.set_text(3, "not a number");
        const std::string link = write_link(triangle_panel, texts, f);
        // Locked fields and texts that are no numbers stay out.
        EXPECT_EQ(link.find("ap3ar"), std::string::npos) << link;
        EXPECT_EQ(link.find("ap3x"), std::string::npos) << link;
        EXPECT_TRUE(link.starts_with(f.decimal == "," ? "#Picture9&ap3a=1234.5&ap3b=4&ap3c=5"
                                                      : "#Picture9&ap3a=3&ap3b=4&ap3c=5"))
            << link;
        for (const eval::NumberFormat* other : {&kEnglish, &kGerman, &kArabic}) {
            Workspace opened;
            PanelTexts& into = *opened.texts(triangle_panel);
            const Link read = read_link(link);
            EXPECT_TRUE(read.ignored.empty()) << link;
            fill_from_link(read, into, *other);
            for (int i = 0; i < 7; ++i) {
                if (into.text(i).empty()) continue;
                EXPECT_EQ(eval::parse_number(into.text(i), *other),
                          eval::parse_number(texts.text(i), f))
                    << link << " field " << i;
            }
        }
    }
}

TEST(Link, LongTypedNumbersGoInShortAndReadBackExactly) {
    Workspace ws;
    PanelTexts& texts = *ws.texts(temperature_time_panel);
    const std::string typed = "0.1000000000000000055511151231257827021181583404541015625";
    texts.set_text(0, typed);
    texts.set_text(1, "1" + std::string(300, '0'));
    const std::string link = write_link(temperature_time_panel, texts, kEnglish);
    EXPECT_EQ(link, "#Picture5&con5C=0.1&con5F=1E+300");
    EXPECT_LE(link.size(), 60u);
}

TEST(FormatChange, NumbersAreRewrittenAsTheNewFormatWouldWriteThem) {
    // The text forms' results in one format come out as they would be
    // written in the other, for values of every kind.
    const double values[] = {0,        1,    -1,       0.5,           34.72222,     1234567.5,
                             12345678, 1e-5, -2.5e-12, 6.02214076e23, 3.4028235e38, 1.0 / 3};
    const eval::NumberFormat* formats[] = {&kEnglish, &kGerman, &kArabic, &kPersian};
    for (const double v : values)
        for (const auto* from : formats)
            for (const auto* to : formats) {
                for (const auto form : {eval::format7, eval::format15}) {
                    const std::string written = *form(v, *from);
                    EXPECT_EQ(eval::regional_number(*eval::plain_number(written, *from), *to),
                              *form(v, *to))
                        << written;
                }
            }
}

TEST(FormatChange, TypedNumbersKeepTheirValueAndOtherTextsAreNoted) {
    Workspace ws;
    PanelTexts& texts = *ws.texts(temperature_time_panel);
    texts.set_text(0, "1.5");
    ws.enter("con5C", kEnglish);
    ASSERT_EQ(texts.text(1), "34.7");
    texts.set_text(3, "1,234.5");
    texts.set_text(4, "12a");
    texts.set_text(5, "  ");
    const auto notes = carry_numbers_over(temperature_time_panel, texts, kEnglish, kGerman);
    EXPECT_EQ(texts.text(0), "1,5");
    EXPECT_EQ(texts.text(1), "34,7");
    EXPECT_EQ(texts.text(3), "1234,5");
    EXPECT_EQ(texts.text(4), "12a");
    EXPECT_EQ(texts.text(5), "  ");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0],
              "The number format changed, but the text \u201C12a\u201D in Minute (con6m) is not a "
              "number in the format before, so it was left as typed.");
    // The next Enter reads what the fields show: Fahrenheit 34.7 stays 1.5 Celsius.
    ws.enter("con5F", kGerman);
    EXPECT_EQ(texts.text(0), "1,5");
}

}  // namespace
}  // namespace zentory::panels
