// SPDX-License-Identifier: GPL-3.0-or-later
// Checks message catalogs before they ship:
//   zentory-check-catalogs --msgfmt PATH --template zentory.pot [--linguas LINGUAS] CATALOG.po|DIR...
// A folder stands for every catalog in it (DIR/*.po).
// Each catalog must pass msgfmt --check, name its language (the file's name)
// and a plural rule that the program reads and whose every form some count
// takes; each translation keeps its message's placeholders ("{name}"), its
// access key ("&") and the plural rule's number of forms. A language listed
// in LINGUAS ships, so its catalog must also be complete: every message of
// the template translated, nothing fuzzy.
// Prints one line per fault ("po/de.po:120: ...") and exits with 1 when any.
#include <dirent.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "i18n/plural.h"
#include "po_file.h"

namespace {

using zentory::catalogs::PoEntry;

// Collects each "{...}" up to the next "}", braces included, into a set, so repeats count once.
// "{{" is an escaped brace and is skipped, and a "{" with no later "}" ends the scan. For example,
// "{count} of {{x}} {name}" gives {count} and {name}.
std::set<std::string> placeholders(std::string_view text) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) break;
        out.emplace(text.substr(i, close - i + 1));
        i = close;
    }
    return out;
}

// The access keys of a caption: each "&" before a character other than "&".
int access_keys(std::string_view text) {
    // "&&" is a literal ampersand, and a final "&" has nothing after it, so "Save && &Quit&" has
    // one access key.
    int n = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        ++n;
    }
    return n;
}

// "po/de.po" gives "de", the language the file must name in its header.
std::string base_name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.ends_with(".po")) name.resize(name.size() - 3);
    return name;
}

// Runs a command line; its status and what it printed (both streams).
int run(const std::string& command, std::string& output) {
    // The status is -1 when the pipe cannot be opened, or when the command does not exit normally,
    // as on a signal.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each quote ends the quoted run, adds an escaped quote and starts a new run, so it's becomes
// 'it'\''s'.
std::string shell_quoted(const std::string& s) {
    std::string out = "'";
    for (const char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Joins the context and the msgid with \x04, the gettext separator, so one msgid under two
// contexts gives two keys.
std::string key_of(const PoEntry& e) {
    return (e.context ? *e.context + '\x04' : std::string()) + e.msgid;
}

// m_template's pointers refer to entries that main keeps alive, and the fault count adds up over
// every call to check.
class Checker {
public:
    Checker(std::string msgfmt, std::map<std::string, const PoEntry*> template_keys,
            std::set<std::string> shipped)
        : m_msgfmt(std::move(msgfmt)),
          m_template(std::move(template_keys)),
          m_shipped(std::move(shipped)) {}

    void check(const std::string& path);
    int faults() const { return m_faults; }

private:
    void fault(const std::string& path, int line, const std::string& what) {
        std::cout << path << ':' << line << ": " << what << '\n';
        ++m_faults;
    }

    std::string m_msgfmt;
    std::map<std::string, const PoEntry*> m_template;
    std::set<std::string> m_shipped;
    int m_faults = 0;
};

// msgfmt runs first, and its failure stops this catalog's other checks. Then come the header's
// language and plural rule, then each entry, then completeness for shipped languages.
void Checker::check(const std::string& path) {
    std::string output;
    // C locale: msgfmt's messages in English, whatever the desktop's.
    if (run("LC_ALL=C " + shell_quoted(m_msgfmt) + " --check --statistics -o /dev/null " +
                shell_quoted(path),
            output) != 0) {
        fault(path, 0, "msgfmt --check fails:\n" + output);
        return;
    }
    std::string error;
    const auto entries = zentory::catalogs::read_po_file(path, error);
    if (!entries) {
        fault(path, 0, error);
        return;
    }
    const std::string language = base_name(path);
    if (const std::string named = zentory::catalogs::header_field(*entries, "Language");
        named != language)
        fault(path, 1,
              "the header names the language \"" + named + "\", the file \"" + language + "\"");
    const std::string forms_header = zentory::catalogs::header_field(*entries, "Plural-Forms");
    const auto rule = zentory::i18n::PluralRule::parse(forms_header);
    if (!rule) {
        fault(path, 1, "the plural rule \"" + forms_header + "\" does not read");
    } else {
        std::set<unsigned long> used;
        // Counts 0 to 1000 are tried; a form that no count reaches is reported as a fault.
        for (unsigned long n = 0; n <= 1000; ++n) used.insert(rule->form(n));
        if (used.size() != rule->forms())
            fault(path, 1,
                  "the plural rule uses " + std::to_string(used.size()) + " of its " +
                      std::to_string(rule->forms()) + " forms for the counts 0 to 1000");
    }

    std::set<std::string> translated_keys;
    for (const PoEntry& e : *entries) {
        if (e.is_header()) continue;
        // Only entries with some non-empty, non-fuzzy translation are checked below. translated()
        // is stricter and needs every form filled.
        const bool any = !e.fuzzy && std::any_of(e.msgstr.begin(), e.msgstr.end(),
                                                 [](const std::string& s) { return !s.empty(); });
        if (e.translated()) translated_keys.insert(key_of(e));
        if (!any) continue;
        // The number of forms is compared only when the rule could be read.
        if (e.msgid_plural && rule && e.msgstr.size() != rule->forms())
            fault(path, e.line,
                  std::to_string(e.msgstr.size()) + " plural forms, the rule has " +
                      std::to_string(rule->forms()));
        const std::set<std::string> wanted =
            placeholders(e.msgid_plural ? *e.msgid_plural : e.msgid);
        for (const std::string& s : e.msgstr) {
            if (s.empty()) continue;
            std::set<std::string> got = placeholders(s);
            std::set<std::string> need = wanted;
            // A form for one thing may leave its count out ("one digit").
            if (e.msgid_plural) need.erase("{count}");
            // A missing placeholder and an extra one are each reported once per translation form.
            for (const std::string& p : need)
                if (!got.contains(p)) fault(path, e.line, "the translation lacks " + p);
            for (const std::string& p : got)
                if (!wanted.contains(p))
                    fault(path, e.line, "the translation has " + p + ", which the message has not");
            // Access keys are compared against the singular msgid only.
            if (access_keys(s) != access_keys(e.msgid))
                fault(path, e.line,
                      access_keys(e.msgid) == 1
                          ? "the translation needs one access key \"&\", as the message has"
                          : "the translation has an access key \"&\", which the message has not");
        }
    }

    // Completeness applies only to languages listed in LINGUAS.
    if (!m_shipped.contains(language)) return;
    for (const PoEntry& e : *entries)
        if (!e.is_header() && e.fuzzy) fault(path, e.line, "fuzzy, in a language that ships");
    for (const auto& [key, entry] : m_template)
        if (!translated_keys.contains(key))
            fault(path, 0, "untranslated, in a language that ships: \"" + entry->msgid + "\"");
}

}  // namespace

// The word after --msgfmt, --template or --linguas is that option's value. An option at the end
// with no value falls through to the path branches.
int main(int argc, char** argv) {
    std::string msgfmt = "msgfmt";
    std::string template_path;
    std::string linguas_path;
    std::vector<std::string> catalogs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--msgfmt" && i + 1 < argc)
            msgfmt = argv[++i];
        else if (arg == "--template" && i + 1 < argc)
            template_path = argv[++i];
        else if (arg == "--linguas" && i + 1 < argc)
            linguas_path = argv[++i];
        else if (DIR* dir = opendir(arg.c_str())) {
            // readdir's order is not fixed, so a folder's catalogs are sorted to keep the output
            // stable.
            std::vector<std::string> found;
            while (const dirent* e = readdir(dir)) {
                const std::string name = e->d_name;
                if (name.ends_with(".po")) found.push_back(arg + "/" + name);
            }
            closedir(dir);
            std::sort(found.begin(), found.end());
            catalogs.insert(catalogs.end(), found.begin(), found.end());
        } else {
            catalogs.push_back(arg);
        }
    }
    if (template_path.empty() || catalogs.empty()) {
        std::cerr << "usage: zentory-check-catalogs [--msgfmt PATH] --template TEMPLATE.pot "
                     "[--linguas LINGUAS] CATALOG.po...\n";
        return 2;
    }
    std::string error;
    // The template's entries must outlive the checker, whose keys point into them.
    const auto template_entries = zentory::catalogs::read_po_file(template_path, error);
    if (!template_entries) {
        std::cerr << template_path << ": " << error << "\n";
        return 1;
    }
    std::map<std::string, const PoEntry*> keys;
    for (const PoEntry& e : *template_entries)
        if (!e.is_header()) keys.emplace(key_of(e), &e);
    std::set<std::string> shipped;
    if (!linguas_path.empty()) {
        std::ifstream in(linguas_path);
        std::string word;
        std::string line;
        // LINGUAS lists languages separated by whitespace, several to a line if needed, and lines
        // starting with "#" are skipped.
        while (std::getline(in, line)) {
            if (line.starts_with("#")) continue;
            std::istringstream words(line);
            while (words >> word) shipped.insert(word);
        }
    }
    Checker checker(msgfmt, std::move(keys), std::move(shipped));
    for (const std::string& path : catalogs) checker.check(path);
    // Exits 1 after any fault, 2 on bad usage and 0 when every catalog passes.
    if (checker.faults() > 0) {
        std::cout << checker.faults() << " fault(s) in the catalogs\n";
        return 1;
    }
    std::cout << "catalogs checked: " << catalogs.size() << ", no faults\n";
    return 0;
}
