// SPDX-License-Identifier: GPL-3.0-or-later
// A message catalog in the PO format, as the translators' tools and msgfmt
// read it: the entries, their flags and their translations. Enough of the
// format for the template xgettext writes and the catalogs made from it;
// obsolete entries ("#~") are left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentory::catalogs {

struct PoEntry {
    std::vector<std::string> comments;  // the lines starting with '#', as written
    bool fuzzy = false;
    std::optional<std::string> context;
    std::string msgid;
    std::optional<std::string> msgid_plural;
    std::vector<std::string> msgstr;  // one, or one per plural form
    int line = 0;                     // where the entry starts, from 1

    bool is_header() const { return msgid.empty() && !context; }
    // Every form translated (and not fuzzy).
    bool translated() const;
};

// The entries of a PO text; empty, with `error` set, when it is malformed.
std::optional<std::vector<PoEntry>> read_po(std::string_view text, std::string& error);
std::optional<std::vector<PoEntry>> read_po_file(const std::string& path, std::string& error);

// A text as a PO string literal: quoted, with C escapes, split after each
// "\n" the way msgfmt's tools write it.
std::string po_string(std::string_view text);

// A header field ("Plural-Forms") of a catalog's header entry; empty when
// absent.
std::string header_field(const std::vector<PoEntry>& entries, std::string_view field);

}  // namespace zentory::catalogs
