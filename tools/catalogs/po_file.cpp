// SPDX-License-Identifier: GPL-3.0-or-later
#include "po_file.h"

#include <fstream>
#include <sstream>

namespace zentory::catalogs {

// A fuzzy entry, one with no msgstr, and one with any empty plural form all count as untranslated.
bool PoEntry::translated() const {
    if (fuzzy || msgstr.empty()) return false;
    for (const std::string& s : msgstr)
        if (s.empty()) return false;
    return true;
}

namespace {

// The string literal starting at text[at] ('"'), unescaped; advances `at`.
bool literal(std::string_view text, std::size_t& at, std::string& out) {
    // Only the escapes listed below are read. Any other escape, a backslash at the end or a
    // missing closing quote fails. On success `at` is just past the closing quote, so callers can
    // check that nothing follows.
    if (at >= text.size() || text[at] != '"') return false;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++at >= text.size()) return false;
        switch (text[at]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: return false;
        }
    }
    return false;
}

// A trailing '\r' is removed too, so files with CRLF line ends read the same.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// Reads line by line: comments and keyword lines build `current`, and continuation strings extend
// the last keyword's string. A blank line, a comment after keywords, or a second msgctxt or msgid
// ends the entry. Entries with only comments are dropped.
std::optional<std::vector<PoEntry>> read_po(std::string_view text, std::string& error) {
    std::vector<PoEntry> entries;
    PoEntry current;
    bool started = false;           // the entry has a keyword line
    bool seen_msgid = false;        // ... and its msgid
    std::string* target = nullptr;  // where continuation strings go
    const auto finish = [&] {
        if (started) entries.push_back(std::move(current));
        current = PoEntry{};
        started = false;
        seen_msgid = false;
        target = nullptr;
    };
    int number = 0;
    std::size_t at = 0;
    // `<=` lets a last line without a newline be read. Text ending in "\n" gives one more empty
    // line, which only finishes the entry.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + 1;
        ++number;
        const auto fail = [&](std::string_view what) {
            error = "line " + std::to_string(number) + ": " + std::string(what);
            return std::nullopt;
        };
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.front() == '#') {
            if (started) finish();
            // Obsolete "#~" lines are skipped rather than kept as comments, but they still end a
            // started entry first.
            if (line.starts_with("#~")) continue;
            // An entry's line is its first comment line, or else its first keyword line.
            if (current.comments.empty()) current.line = number;
            current.comments.emplace_back(line);
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos)
                current.fuzzy = true;
            continue;
        }
        if (line.front() == '"') {
            // A string must follow a keyword line of the same entry, since finish() clears the
            // target.
            if (target == nullptr) return fail("a string outside an entry");
            std::size_t i = 0;
            if (!literal(line, i, *target) || i != line.size()) return fail("a malformed string");
            continue;
        }
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return fail("a keyword without its string");
        const std::string_view keyword = line.substr(0, space);
        std::size_t i = space + 1;
        while (i < line.size() && line[i] == ' ') ++i;
        std::string value;
        if (!literal(line, i, value) || i != line.size()) return fail("a malformed string");
        // A new entry that follows the last without a blank line.
        if ((keyword == "msgctxt" || keyword == "msgid") && seen_msgid) finish();
        if (!started && current.comments.empty()) current.line = number;
        if (keyword == "msgctxt") {
            current.context = std::move(value);
            target = &*current.context;
        } else if (keyword == "msgid") {
            current.msgid = std::move(value);
            target = &current.msgid;
            seen_msgid = true;
        } else if (!seen_msgid) {
            return fail("a translation before its msgid");
        } else if (keyword == "msgid_plural") {
            current.msgid_plural = std::move(value);
            target = &*current.msgid_plural;
        } else if (keyword == "msgstr" || keyword.starts_with("msgstr[")) {
            // msgstr[n] must come in order from 0, and a plain msgstr is appended the same way.
            if (keyword.starts_with("msgstr[") &&
                keyword != "msgstr[" + std::to_string(current.msgstr.size()) + "]")
                return fail("plural forms out of order");
            current.msgstr.push_back(std::move(value));
            // target is set anew after each push_back, since growing msgstr may move its strings.
            target = &current.msgstr.back();
        } else {
            return fail("an unknown keyword");
        }
        started = true;
    }
    finish();
    return entries;
}

// Binary mode keeps '\r', which trimmed() later removes. A file that cannot be opened gives an
// error, not an empty catalog.
std::optional<std::vector<PoEntry>> read_po_file(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return read_po(text.str(), error);
}

// Escapes only newline, tab, quote and backslash. A text with inner newlines becomes "" followed
// by one string per line: "a\nb" gives the lines "", "a\n" and "b". A single final newline adds no
// line.
std::string po_string(std::string_view text) {
    std::string out = "\"";
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\n':
            out += "\\n";
            // A text of several lines is written one line a string.
            if (i + 1 < text.size()) {
                out += "\"\n\"";
                ++lines;
            }
            break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    out += '"';
    return lines > 0 ? "\"\"\n" + out : out;
}

// Looks through the first msgstr of each header entry for a line of the form "Field:value". The
// name must match exactly and be followed directly by ":". "Language: de" gives "de", and a
// missing field gives the empty string.
std::string header_field(const std::vector<PoEntry>& entries, std::string_view field) {
    for (const PoEntry& e : entries) {
        if (!e.is_header() || e.msgstr.empty()) continue;
        std::istringstream lines(e.msgstr.front());
        std::string line;
        while (std::getline(lines, line))
            if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':')
                return std::string(trimmed(std::string_view(line).substr(field.size() + 1)));
    }
    return {};
}

}  // namespace zentory::catalogs
