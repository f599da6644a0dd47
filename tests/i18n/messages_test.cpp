// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language.h"

namespace zentory::i18n {
namespace {

// These are the Unicode bidi controls LEFT-TO-RIGHT ISOLATE, FIRST STRONG ISOLATE, POP DIRECTIONAL
// ISOLATE and RIGHT-TO-LEFT OVERRIDE.
constexpr std::string_view kLri = "\u2066";
constexpr std::string_view kFsi = "\u2068";
constexpr std::string_view kPdi = "\u2069";
constexpr std::string_view kRlo = "\u202E";

// Loads one of the tests' own catalogs; English again at the end.
class InLanguage {
public:
    // A failed load is reported, but the test goes on in whatever language was in use.
    explicit InLanguage(std::string_view language) {
        const std::string path = catalog_path(ZENTORY_TEST_LOCALE_DIR, language);
        EXPECT_TRUE(use_catalog_file(language, path)) << path;
    }
    // Restores English so later tests do not start in this test's language.
    ~InLanguage() { use_english(); }
    // Copies are deleted so no copy's destructor switches to English while the original is still
    // in scope.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// Traced: "{{" gives one "{", but "}}" is kept as written, so "{{quantity}}" becomes
// "{quantity}}"; "{{{text}" is an escaped brace then a placeholder, giving "{1,5"; unknown names
// and an unclosed brace stay as typed.
TEST(Messages, FillReplacesNamedPlaceholders) {
    const struct {
        std::string_view pattern;
        std::string out;
    } cases[] = {
        {"{quantity} is empty", "Mass is empty"},
        {"{quantity}{quantity}", "MassMass"},
        {"{{quantity}} and {text}", "{quantity}} and 1,5"},
        // "{{" at the very end, and an escaped brace just before a placeholder.
        {"{{", "{"},
        {"a{{", "a{"},
        {"{{{text}", "{1,5"},
        {"{unknown} stays", "{unknown} stays"},
        {"{quantity", "{quantity"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fill(c.pattern, {{"quantity", "Mass"}, {"text", "1,5"}}), c.out) << c.pattern;
    // A value is not read as a pattern again.
    EXPECT_EQ(fill("{a} {b}", {{"a", "{b}"}, {"b", "x"}}), "{b} x");
}

// There is no comma before the last "and"; or_list puts ", or " before every later item, keeping
// "b and c" apart from its neighbours.
TEST(Messages, ListsInEnglish) {
    using V = std::vector<std::string>;
    EXPECT_EQ(and_list(V{}), "");
    EXPECT_EQ(and_list(V{"a"}), "a");
    EXPECT_EQ(and_list(V{"a", "b"}), "a and b");
    EXPECT_EQ(and_list(V{"a", "b", "c", "d"}), "a, b, c and d");
    EXPECT_EQ(or_list(V{"a"}), "a");
    EXPECT_EQ(or_list(V{"a", "b and c", "d"}), "a, or b and c, or d");
    EXPECT_EQ(plain_list(V{"a", "b", "c"}), "a, b, c");
}

TEST(Messages, EnglishWithoutACatalog) {
    use_english();
    EXPECT_EQ(tr("Force"), "Force");
    EXPECT_EQ(trc("list of two", "{first} and {second}"), "{first} and {second}");
    // Without a catalog the English rule applies: 1 is singular, while 0 and 15 take the plural.
    EXPECT_EQ(trn("{count} digit", "{count} digits", 1), "{count} digit");
    EXPECT_EQ(trn("{count} digit", "{count} digits", 0), "{count} digits");
    EXPECT_EQ(trn("{count} digit", "{count} digits", 15), "{count} digits");
    EXPECT_FALSE(right_to_left());
    EXPECT_EQ(language(), "");
}

TEST(Messages, TranslatedByTheCatalogInUse) {
    const InLanguage german("de");
    EXPECT_EQ(language(), "de");
    EXPECT_EQ(tr("Force"), "Kraft");
    EXPECT_EQ(tr("no such message"), "no such message");
    // German lists join with "und" and "oder"; the two-item or_list has no comma.
    EXPECT_EQ(and_list({"Kraft", "Masse"}), "Kraft und Masse");
    EXPECT_EQ(or_list({"Zeit", "Kraft und Masse"}), "Zeit oder Kraft und Masse");
    EXPECT_EQ(trn("Numbers in the working are shown to {count} significant digit.",
                  "Numbers in the working are shown to {count} significant digits.", 1),
              "Die Zahlen in der Rechnung sind auf {count} gültige Ziffer angegeben.");
    // Bytes that are no catalog leave the one in use.
    EXPECT_FALSE(use_catalog("fr", "not a catalog"));
    EXPECT_EQ(language(), "de");
    EXPECT_EQ(tr("Force"), "Kraft");
}

// The six counts give six different forms; then 15 shares the form of 11, 10 shares that of 3, and
// 102 shares that of 100.
TEST(Messages, ArabicHasSixPluralForms) {
    const InLanguage arabic("ar");
    const std::string_view one = "Numbers in the working are shown to {count} significant digit.";
    const std::string_view many = "Numbers in the working are shown to {count} significant digits.";
    std::vector<std::string> forms;
    for (unsigned long n : {0UL, 1UL, 2UL, 3UL, 11UL, 100UL}) forms.emplace_back(trn(one, many, n));
    for (std::size_t i = 0; i < forms.size(); ++i)
        for (std::size_t j = i + 1; j < forms.size(); ++j) EXPECT_NE(forms[i], forms[j]) << i << j;
    EXPECT_EQ(trn(one, many, 15), forms[4]);
    EXPECT_EQ(trn(one, many, 10), forms[3]);
    EXPECT_EQ(trn(one, many, 102), forms[5]);
}

// In English ltr leaves the text alone; in Arabic it wraps it in a left-to-right isolate holding a
// left-to-right override (U+202D … U+202C), so the digits and operators keep their order.
TEST(Messages, FormulasAreForcedLeftToRightOnlyInARightToLeftLanguage) {
    EXPECT_EQ(ltr("360 ÷ π"), "360 ÷ π");
    const InLanguage arabic("ar");
    EXPECT_TRUE(right_to_left());
    EXPECT_EQ(ltr("٣٦٠ ÷ π"), "\u2066\u202D٣٦٠ ÷ π\u202C\u2069");
}

TEST(Messages, ATypedTextIsIsolatedWhenItCouldReorderTheMessage) {
    const auto isolated = [](std::string_view inner) {
        return std::string(kFsi) + std::string(inner) + std::string(kPdi);
    };
    // The checks below run in English, where only texts with bidi controls or right-to-left
    // letters are wrapped in FSI … PDI.
    use_english();
    // Ordinary texts, Arabic-Indic digits included, stay as they are.
    for (const std::string_view plain :
         {"", "abc", "1,5", "12 m/s", "\u0663\u066B\u0665", "\u06F7", "café",
          "\u2212"
          "4"})
        EXPECT_EQ(isolate(plain), plain) << plain;
    // Bidi controls and right-to-left letters are set apart.
    std::string rlo = "7";
    rlo.append(kRlo).append("x");
    EXPECT_EQ(isolate(rlo), isolated(rlo));
    EXPECT_EQ(isolate("\u200F"), isolated("\u200F"));
    EXPECT_EQ(isolate("سلام"), isolated("سلام"));
    EXPECT_EQ(isolate("שלום"), isolated("שלום"));
    // A pop mark without its opening mark cannot close the isolate early; an
    // isolate opened in the text is closed before the message goes on.
    EXPECT_EQ(isolate(std::string(kPdi) + std::string(kRlo) + "x"),
              isolated(std::string(kRlo) + "x"));
    EXPECT_EQ(isolate(std::string(kLri) + "x"),
              isolated(std::string(kLri) + "x" + std::string(kPdi)));
    // Of two PDIs after one LRI, only the first is kept, since the second would close the outer
    // isolate.
    EXPECT_EQ(isolate(std::string(kLri) + "x" + std::string(kPdi) + std::string(kPdi)),
              isolated(std::string(kLri) + "x" + std::string(kPdi)));
    // In a right-to-left language every typed text keeps its own direction.
    const InLanguage arabic("ar");
    // In Arabic even "abc" is wrapped, but an empty text still is not.
    EXPECT_EQ(isolate("abc"), isolated("abc"));
    EXPECT_EQ(isolate(""), "");
}

TEST(Messages, RightToLeftLanguagesByTheirCode) {
    // Codes are matched by their language part: region and codeset are ignored, as fa_IR.UTF-8
    // shows, yet arn is not taken for ar.
    for (const std::string_view rtl : {"ar", "ar_EG", "fa", "fa_IR.UTF-8", "he", "ur", "ps", "ckb"})
        EXPECT_TRUE(is_right_to_left(rtl)) << rtl;
    for (const std::string_view ltr_language :
         {"", "en", "de", "fr", "hi", "arn", "zh_CN", "en_XA"})
        EXPECT_FALSE(is_right_to_left(ltr_language)) << ltr_language;
}

}  // namespace
}  // namespace zentory::i18n
