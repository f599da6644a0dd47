// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentory::i18n {
namespace {

// These are the two strings mo_file writes for one entry; their lengths, not counting the NUL
// added after each, go into the tables.
struct Message {
    std::string original;  // "context\x04msgid", "singular\0plural" or ""
    std::string translation;
};

// A catalog in the .mo format: the header, the two tables of lengths and
// offsets, then the strings, each with its NUL. Sorted as msgfmt sorts unless
// asked not to; optionally in the other byte order.
std::string mo_file(std::vector<Message> messages, bool sort = true, bool big_endian = false) {
    // Sorting by original follows msgfmt's order; passing false keeps the order given, as the
    // unsorted test needs.
    if (sort)
        std::sort(messages.begin(), messages.end(),
                  [](const Message& a, const Message& b) { return a.original < b.original; });
    std::string out;
    // Writes one 32-bit word as four bytes, lowest first unless big_endian: 0x950412de becomes de
    // 12 04 95, or 95 04 12 de.
    const auto put = [&](std::uint32_t w) {
        for (int i = 0; i < 4; ++i)
            out +=
                static_cast<char>(big_endian ? (w >> (8 * (3 - i))) & 0xFF : (w >> (8 * i)) & 0xFF);
    };
    const auto n = static_cast<std::uint32_t>(messages.size());
    // The seven header words take 28 bytes, so the originals table starts there. Each entry is a
    // length and an offset, 8 bytes, so with kRussian's six messages the translations table starts
    // at 76 and the strings at 124.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * n;
    std::uint32_t strings = translations + 8 * n;
    put(0x950412de);
    put(0);
    put(n);
    put(originals);
    put(translations);
    // There is no hash table: its size is 0, and its offset is set to where the strings begin.
    put(0);
    put(strings);
    std::string data;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> where[2];
    // All originals are laid down before all translations, each followed by its NUL; the offsets
    // count from the file start, past the header and both tables.
    for (int table = 0; table < 2; ++table)
        for (const Message& m : messages) {
            const std::string& s = table == 0 ? m.original : m.translation;
            where[table].emplace_back(static_cast<std::uint32_t>(s.size()),
                                      strings + static_cast<std::uint32_t>(data.size()));
            data += s;
            data += '\0';
        }
    // The tables follow the header directly, which is where the originals offset of 28 points.
    for (int table = 0; table < 2; ++table)
        for (const auto& [length, offset] : where[table]) {
            put(length);
            put(offset);
        }
    return out + data;
}

// The forms of a counted message, as the format stores them.
std::string forms(std::initializer_list<std::string_view> texts) {
    // Joins the forms with a NUL between each and none after, so {"a", "b"} gives "a\0b".
    std::string out;
    bool first = true;
    for (const std::string_view t : texts) {
        if (!first) out += '\0';
        out += t;
        first = false;
    }
    return out;
}

// A Russian catalog whose header gives three plural forms, with a context entry, a counted entry
// and one entry left untranslated.
const std::vector<Message> kRussian = {
    {"",
     "Language: ru\nPlural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && "
     "n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"},
    {"Force", "Сила"},
    {"Mass", "Масса"},
    {std::string("unit of time\x04Second"), "Секунда"},
    {forms({"{count} digit", "{count} digits"}),
     forms({"{count} цифра", "{count} цифры", "{count} цифр"})},
    {"Untranslated", ""},
};

TEST(Catalog, FindsTranslationsByTextAndContext) {
    for (const bool big_endian : {false, true}) {
        SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
        const auto c = Catalog::from_bytes(mo_file(kRussian, true, big_endian));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->find({}, false, "Force"), "Сила");
        EXPECT_EQ(c->find({}, false, "Mass"), "Масса");
        EXPECT_EQ(c->find("unit of time", true, "Second"), "Секунда");
        // The context is part of the key: without it, or with another, no match.
        EXPECT_FALSE(c->find({}, false, "Second").has_value());
        EXPECT_FALSE(c->find("ordinal", true, "Second").has_value());
        // A prefix or an extension of a stored text matches nothing, and an empty translation
        // counts as none.
        EXPECT_FALSE(c->find({}, false, "Forc").has_value());
        EXPECT_FALSE(c->find({}, false, "Forces").has_value());
        EXPECT_FALSE(c->find({}, false, "Untranslated").has_value());
        EXPECT_EQ(c->header("Language"), "ru");
    }
}

// Traced through the rule: 21 has n%10 = 1 and n%100 = 21, so it takes form 0; 3 takes form 1; 15
// has n%10 = 5 and 11 has n%100 = 11, so both take form 2, as does 0.
TEST(Catalog, PicksThePluralFormByTheLanguagesRule) {
    const auto c = Catalog::from_bytes(mo_file(kRussian));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->plural_rule().forms(), 3u);
    const std::pair<unsigned long, std::string_view> cases[] = {
        {1, "{count} цифра"}, {21, "{count} цифра"}, {3, "{count} цифры"},
        {15, "{count} цифр"}, {11, "{count} цифр"},  {0, "{count} цифр"}};
    for (const auto& [n, form] : cases)
        EXPECT_EQ(c->find_plural({}, false, "{count} digit", n), form);
    // Asked without a count, a counted message gives its first form.
    EXPECT_EQ(c->find({}, false, "{count} digit"), "{count} цифра");
}

// The rule gives form 1 for n = 1, which is "y"; for n = 5 it gives form 2, but the translation
// stores only two forms.
TEST(Catalog, AFormTheTranslationLacksIsNotFound) {
    const auto c =
        Catalog::from_bytes(mo_file({{"", "Plural-Forms: nplurals=3; plural=n>2 ? 2 : n;\n"},
                                     {forms({"a", "b"}), forms({"x", "y"})}}));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->find_plural({}, false, "a", 1), "y");
    EXPECT_FALSE(c->find_plural({}, false, "a", 5).has_value());
}

// The catalog is written unsorted (b, a, c) and with no header, so plurals follow English: 1 takes
// the first form and 2 the second.
TEST(Catalog, ReadsUnsortedCatalogsAndKeepsEnglishsRuleWhenTheHeaderHasNone) {
    const auto c = Catalog::from_bytes(mo_file(
        {{"b", "B"}, {"a", "A"}, {"c", "C"}, {forms({"one", "many"}), forms({"1", "n"})}}, false));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->find({}, false, "a"), "A");
    EXPECT_EQ(c->find({}, false, "b"), "B");
    EXPECT_EQ(c->find({}, false, "c"), "C");
    EXPECT_EQ(c->find_plural({}, false, "one", 2), "n");
    EXPECT_EQ(c->find_plural({}, false, "one", 1), "1");
}

// Each byte string breaks the format: 27 bytes are one short of the header, 40 bytes end inside
// the tables, and a missing final byte drops the last NUL.
TEST(Catalog, RefusesBytesThatAreNoCatalog) {
    const std::string good = mo_file(kRussian);
    std::vector<std::string> bad = {"", "hello", good.substr(0, 27), good.substr(0, 40),
                                    good.substr(0, good.size() - 1)};
    std::string wrong_magic = good;
    wrong_magic[0] = 'x';
    bad.push_back(wrong_magic);
    std::string revision_2 = good;
    // Byte 6 lies in the upper half of the little-endian revision word, making the major revision
    // 2.
    revision_2[6] = 2;
    bad.push_back(revision_2);
    std::string huge_count = good;
    // Byte 11 is the top byte of the message count, making the count far larger than the file.
    huge_count[11] = '\x7F';
    bad.push_back(huge_count);
    // A string's offset far beyond the end, and one whose NUL is missing.
    std::string far = good;
    // Bytes 32 to 35 hold the first original's offset, after its length at 28; raising the top
    // byte points it far beyond the end.
    far[28 + 4 + 3] = '\x7F';
    bad.push_back(far);
    std::string no_nul = good;
    // The last byte is the NUL ending the last translation.
    no_nul[no_nul.size() - 1] = 'x';
    bad.push_back(no_nul);
    for (const std::string& bytes : bad)
        EXPECT_EQ(Catalog::from_bytes(bytes), nullptr) << bytes.size();
}

TEST(Catalog, ReadsWhatMsgfmtWrites) {
    // Reads the German catalog that msgfmt built for the tests as raw bytes; a count of 15 picks
    // the plural sentence of the two forms.
    std::ifstream in(ZENTORY_TEST_LOCALE_DIR "/de/LC_MESSAGES/zentory.mo", std::ios::binary);
    ASSERT_TRUE(in) << "the test catalog de was not built";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto c = Catalog::from_bytes(bytes.str());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->header("Language"), "de");
    EXPECT_EQ(c->plural_rule().forms(), 2u);
    EXPECT_EQ(c->find({}, false, "Force"), "Kraft");
    EXPECT_EQ(c->find_plural({}, false,
                             "Numbers in the working are shown to {count} significant digit.", 15),
              "Die Zahlen in der Rechnung sind auf {count} gültige Ziffern angegeben.");
}

}  // namespace
}  // namespace zentory::i18n
