// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/startup.h"

#include <cstdlib>

#ifdef __linux__
#include <unistd.h>
#endif

#include "i18n/language.h"
#include "i18n/messages.h"

namespace zentory::i18n {

namespace {

// The folder of the running program's file.
std::string program_dir(const char* argv0) {
    std::string path;
#ifdef __linux__
    char buffer[4096];
    // readlink neither ends the text with a null nor says when it was cut short, so a result that
    // fills the whole buffer counts as failed, like -1.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof buffer)
        path.assign(buffer, static_cast<std::size_t>(n));
#endif
    // Where /proc gives nothing, argv0 is used as typed, which may be a relative path or a bare
    // name.
    if (path.empty() && argv0 != nullptr) path = argv0;
    const std::size_t slash = path.rfind('/');
    // "/usr/bin/zentory" gives "/usr/bin"; a name with no slash, or an empty path, gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> catalog_dirs(const char* argv0) {
    std::vector<std::string> dirs;
    // An empty ZENTORY_LOCALEDIR counts as unset.
    if (const char* own = std::getenv("ZENTORY_LOCALEDIR"); own != nullptr && *own != '\0')
        dirs.emplace_back(own);
    dirs.push_back(program_dir(argv0) + "/../share/locale");
#ifdef ZENTORY_BUILD_LOCALEDIR
    dirs.emplace_back(ZENTORY_BUILD_LOCALEDIR);
#endif
    return dirs;
}

std::string use_environment_language(const char* argv0) {
    const LanguageSettings settings = LanguageSettings::from_environment();
    // Under the C locale nothing is looked for, not even the program's folder.
    if (language_candidates(settings).empty()) {
        use_english();
        return {};
    }
    return use_language_from(catalog_dirs(argv0), settings);
}

}  // namespace zentory::i18n
