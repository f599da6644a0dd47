// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "i18n/messages.h"
#include "i18n/startup.h"

namespace zentory::i18n {
namespace {

// choose_language returns the catalog name to use, with "" meaning English.
TEST(Language, ChosenFromTheEnvironmentAsGettextDoes) {
    const std::set<std::string, std::less<>> available = {"de", "pt",    "pt_BR",    "zh_CN",
                                                          "ar", "en_XA", "sr@latin", "fr"};
    // std::less<> lets contains take a string_view without building a string.
    const auto has = [&](std::string_view l) { return available.contains(l); };
    struct Case {
        LanguageSettings settings;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::string chosen;
    };
    // Traced: de_DE.UTF-8 drops the codeset and, with no de_DE, falls back to de; zh_TW gets
    // English because only zh_CN is there and no bare zh; sr_RS.UTF-8@latin keeps its modifier as
    // sr@latin; an empty or C locale ignores LANGUAGE; an unavailable en entry ends the LANGUAGE
    // list with English, while a list with nothing available falls back to the locale, as ja with
    // pt_BR shows.
    const Case cases[] = {
        {{"", "", "", ""}, ""},
        {{"", "", "", "de_DE.UTF-8"}, "de"},
        {{"", "", "", "de"}, "de"},
        {{"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {{"", "", "", "pt_PT.UTF-8"}, "pt"},
        {{"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {{"", "", "", "zh_TW.UTF-8"}, ""},
        {{"", "", "", "ja_JP.UTF-8"}, ""},
        {{"", "", "", "xx"}, ""},
        {{"", "", "", "sr_RS.UTF-8@latin"}, "sr@latin"},
        {{"", "", "", "en_US.UTF-8"}, ""},
        // The C locale, whatever LANGUAGE says.
        {{"de", "C", "", "fr_FR.UTF-8"}, ""},
        {{"de", "C.UTF-8", "", ""}, ""},
        {{"de", "POSIX", "", ""}, ""},
        {{"de", "", "", ""}, ""},
        // LC_ALL before LC_MESSAGES before LANG.
        {{"", "de_DE.UTF-8", "ar_EG.UTF-8", "fr_FR.UTF-8"}, "de"},
        {{"", "", "ar_EG.UTF-8", "fr_FR.UTF-8"}, "ar"},
        {{"", "", "C", "fr_FR.UTF-8"}, ""},
        // LANGUAGE's list, first available first; English ends it.
        {{"ja:fr:de", "", "", "de_DE.UTF-8"}, "fr"},
        {{":ja::de:", "", "", "en_US.UTF-8"}, "de"},
        {{"en:de", "", "", "de_DE.UTF-8"}, ""},
        {{"en_GB:de", "", "", "de_DE.UTF-8"}, ""},
        {{"C:de", "", "", "de_DE.UTF-8"}, ""},
        {{"ja", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {{"pt_BR.UTF-8", "", "", "en_US.UTF-8"}, "pt_BR"},
        {{"en_XA", "", "", "en_US.UTF-8"}, "en_XA"},
        {{"", "", "", "en_XA.UTF-8"}, "en_XA"},
    };
    for (const Case& c : cases) {
        const LanguageSettings& s = c.settings;
        EXPECT_EQ(choose_language(s, has), c.chosen)
            << "LANGUAGE=" << s.language << " LC_ALL=" << s.lc_all
            << " LC_MESSAGES=" << s.lc_messages << " LANG=" << s.lang;
    }
}

TEST(Language, NamesPreferTheRegionThenTheLanguage) {
    // The codeset is dropped throughout. Each LANGUAGE name is tried whole, then without the
    // modifier, then without the region but with the modifier, then bare; the locale's de_DE comes
    // after the list.
    EXPECT_EQ(language_candidates({"pt_BR.UTF-8@x:de", "", "", "de_DE"}),
              (std::vector<std::string>{"pt_BR@x", "pt_BR", "pt@x", "pt", "de", "de_DE"}));
    EXPECT_EQ(language_candidates({"", "", "", "C.UTF-8"}), std::vector<std::string>{});
}

TEST(Language, LoadsTheFirstFolderThatHasTheCatalog) {
    const std::vector<std::string> dirs = {"/nonexistent", ZENTORY_TEST_LOCALE_DIR};
    // /nonexistent has no catalog, so the second folder's de is loaded for de_AT.
    EXPECT_EQ(use_language_from(dirs, {"", "", "", "de_AT.UTF-8"}), "de");
    EXPECT_EQ(language(), "de");
    EXPECT_EQ(tr("Force"), "Kraft");
    // A language without a catalog, and the C locale, give English.
    EXPECT_EQ(use_language_from(dirs, {"", "", "", "ja_JP.UTF-8"}), "");
    EXPECT_EQ(tr("Force"), "Force");
    EXPECT_EQ(use_language_from(dirs, {"de", "", "", ""}), "");
    EXPECT_EQ(language(), "");
}

TEST(Language, ACatalogThatCannotBeReadGivesEnglish) {
    // The test's folder has a file "broken" where a catalog would be.
    const std::vector<std::string> dirs = {ZENTORY_TEST_SOURCE_DIR "/catalogs/broken_locale"};
    EXPECT_EQ(use_language_from(dirs, {"", "", "", "de_DE.UTF-8"}), "");
    EXPECT_EQ(tr("Force"), "Force");
}

// The program's own folder comes from the running file, not from the name it
// was started by; ZENTORY_LOCALEDIR goes first when set.
TEST(Language, CatalogFoldersStartFromTheRunningProgram) {
    // The environment is shared by the whole process, so the old value is saved here and put back
    // at the end for later tests.
    const char* const saved = std::getenv("ZENTORY_LOCALEDIR");
    const std::string saved_value = saved ? saved : "";
    const std::string beside =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/../share/locale";
    unsetenv("ZENTORY_LOCALEDIR");
    // The path given differs from the running file, so the first folder must come from
    // /proc/self/exe; nullptr is accepted as well.
    auto dirs = catalog_dirs("/elsewhere/bin/zentory");
    ASSERT_FALSE(dirs.empty());
    EXPECT_EQ(dirs.front(), beside);
    setenv("ZENTORY_LOCALEDIR", "/own/locale", 1);
    dirs = catalog_dirs(nullptr);
    ASSERT_GE(dirs.size(), 2U);
    EXPECT_EQ(dirs[0], "/own/locale");
    EXPECT_EQ(dirs[1], beside);
    if (saved)
        setenv("ZENTORY_LOCALEDIR", saved_value.c_str(), 1);
    else
        unsetenv("ZENTORY_LOCALEDIR");
}

// A trailing slash on the folder is not doubled, and an empty folder gives a relative path.
TEST(Language, CatalogPathJoinsFolderAndLanguageOnce) {
    EXPECT_EQ(catalog_path("/usr/share/locale", "de"),
              "/usr/share/locale/de/LC_MESSAGES/zentory.mo");
    EXPECT_EQ(catalog_path("/usr/share/locale/", "sr@latin"),
              "/usr/share/locale/sr@latin/LC_MESSAGES/zentory.mo");
    EXPECT_EQ(catalog_path("", "fr"), "fr/LC_MESSAGES/zentory.mo");
}

}  // namespace
}  // namespace zentory::i18n
