// SPDX-License-Identifier: GPL-3.0-or-later
// Which language, as gettext programs choose it, without the system's locale
// data: the first available language of LANGUAGE's colon-separated list,
// else the locale named by LC_ALL, LC_MESSAGES or LANG (the first that is
// set and not empty). Under the C or POSIX locale (also "C.UTF-8"), or with
// none set, English, and LANGUAGE is not looked at: scripts that set
// LC_ALL=C get the program's English output whatever the desktop's language.
//
// A name "ll_CC.codeset@modifier" tries ll_CC@modifier, ll_CC, ll@modifier
// and ll in turn, so pt_BR.UTF-8 prefers pt_BR, then pt. English ("en", or
// "C" in LANGUAGE's list) is always available: it ends the search.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentory::i18n {

struct LanguageSettings {
    std::string language;  // LANGUAGE
    std::string lc_all;
    std::string lc_messages;
    std::string lang;

    // This process's environment.
    static LanguageSettings from_environment();
};

// The catalogs to try, best first; "en" where English ends the search. Empty
// under the C locale.
std::vector<std::string> language_candidates(const LanguageSettings& settings);

// The first candidate that is available, "" for English.
std::string choose_language(const LanguageSettings& settings,
                            const std::function<bool(std::string_view)>& available);

// Where a language's catalog lies under a catalog folder:
// DIR/LANGUAGE/LC_MESSAGES/zentory.mo.
std::string catalog_path(std::string_view dir, std::string_view language);

// Chooses the language from the settings among the catalogs of the folders
// (the first folder that has a language's catalog serves it) and loads it;
// English when none is available or its catalog cannot be read. Returns the
// language in use, "" for English.
std::string use_language_from(const std::vector<std::string>& catalog_dirs,
                              const LanguageSettings& settings);

}  // namespace zentory::i18n
