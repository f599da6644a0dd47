// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <cstdio>
#include <cstdlib>

#include "i18n/messages.h"

namespace zentory::i18n {

namespace {

// An unset variable and one set to an empty value both come back as "", so the callers cannot tell
// them apart and treat both as not set.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The C locale, by any of its names.
bool is_c_locale(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
           name.starts_with("C@");
}

// "pt_BR.UTF-8@euro" -> pt_BR@euro, pt_BR, pt@euro, pt.
void add_variants(std::string_view name, std::vector<std::string>& out) {
    std::string_view modifier;
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at);
        name = name.substr(0, at);
    }
    // The codeset is dropped after the modifier was cut off, so "pt_BR.UTF-8@euro" keeps "@euro"
    // but loses ".UTF-8".
    name = name.substr(0, name.find('.'));
    const std::string_view code = name.substr(0, name.find('_'));
    // A name that begins with '_', '.' or '@' has no language code and adds no candidate.
    if (code.empty()) return;
    // A name already in the list keeps its earlier, better place; the later copy is not added.
    const auto add = [&out](std::string v) {
        for (const std::string& known : out)
            if (known == v) return;
        out.push_back(std::move(v));
    };
    if (!modifier.empty()) add(std::string(name) + std::string(modifier));
    add(std::string(name));
    if (!modifier.empty() && code != name) add(std::string(code) + std::string(modifier));
    add(std::string(code));
}

}  // namespace

LanguageSettings LanguageSettings::from_environment() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG; only the first non-empty one is used.
std::vector<std::string> language_candidates(const LanguageSettings& settings) {
    std::string_view locale = settings.lc_all;
    if (locale.empty()) locale = settings.lc_messages;
    if (locale.empty()) locale = settings.lang;
    std::vector<std::string> out;
    // The C locale is checked before LANGUAGE is read, so LC_ALL=C gives no candidates whatever
    // LANGUAGE lists.
    if (is_c_locale(locale)) return out;
    std::string_view list = settings.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view item = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (item.empty()) continue;
        if (is_c_locale(item)) {
            out.emplace_back("en");
            continue;
        }
        add_variants(item, out);
    }
    // The locale's own variants come after all of LANGUAGE's, so they are tried last.
    add_variants(locale, out);
    return out;
}

std::string choose_language(const LanguageSettings& settings,
                            const std::function<bool(std::string_view)>& available) {
    for (const std::string& candidate : language_candidates(settings)) {
        // "en" stops the search even when a catalog with that name exists, and the catalogs after
        // it are never tried.
        if (candidate == "en") return {};
        if (available(candidate)) return candidate;
    }
    return {};
}

std::string catalog_path(std::string_view dir, std::string_view language) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path += '/';
    path += language;
    path += "/LC_MESSAGES/zentory.mo";
    return path;
}

std::string use_language_from(const std::vector<std::string>& catalog_dirs,
                              const LanguageSettings& settings) {
    std::string found_path;
    // Besides answering, the check stores the path it found; choose_language returns right after
    // the first true answer, so found_path is the path of the chosen language.
    const auto available = [&](std::string_view language) {
        for (const std::string& dir : catalog_dirs) {
            std::string path = catalog_path(dir, language);
            if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
                std::fclose(f);
                found_path = std::move(path);
                return true;
            }
        }
        return false;
    };
    const std::string chosen = choose_language(settings, available);
    if (chosen.empty() || !use_catalog_file(chosen, found_path)) {
        use_english();
        return {};
    }
    return chosen;
}

}  // namespace zentory::i18n
