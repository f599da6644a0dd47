// SPDX-License-Identifier: GPL-3.0-or-later
// The language at a program's start, for the window and zentory-cli alike.
#pragma once

#include <string>
#include <vector>

namespace zentory::i18n {

// The folders a program looks in for catalogs, best first: the folder named
// by ZENTORY_LOCALEDIR when it is set, the installed one beside the program
// (PROGRAM_DIR/../share/locale), and the build tree's (BUILD/locale), so
// that a program run where it was built finds the catalogs built with it.
std::vector<std::string> catalog_dirs(const char* argv0);

// Chooses the language from the environment and loads its catalog from
// catalog_dirs(argv0); returns the language in use, "" for English.
std::string use_environment_language(const char* argv0);

}  // namespace zentory::i18n
