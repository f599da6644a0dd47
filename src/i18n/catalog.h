// SPDX-License-Identifier: GPL-3.0-or-later
// One language's message catalog, read from the binary .mo format that
// msgfmt writes: every translation keyed by its English text (and its
// context), the plural forms of each counted message and the language's
// plural rule. Plain C++: the window and zentory-cli read the file, the web
// edition hands in its bytes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/plural.h"

namespace zentory::i18n {

class Catalog {
public:
    // The catalog in `bytes`; null when they are not a well-formed .mo file
    // (wrong magic number, a table or string beyond the end, an unknown major
    // revision). A Plural-Forms header that does not parse leaves English's
    // rule in place.
    static std::unique_ptr<Catalog> from_bytes(std::string bytes);

    // The translation of msgid (with its context, when has_context); empty
    // when the catalog has none, or only an empty one.
    std::optional<std::string_view> find(std::string_view context, bool has_context,
                                         std::string_view msgid) const;
    // The form of a counted message for n, by the catalog's plural rule; empty
    // when the catalog has no translation or lacks that form.
    std::optional<std::string_view> find_plural(std::string_view context, bool has_context,
                                                std::string_view singular, unsigned long n) const;

    const PluralRule& plural_rule() const { return m_plural; }
    // A header field, such as "Language" or "Plural-Forms"; empty when absent.
    std::string_view header(std::string_view field) const;
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::string_view key;          // msgctxt "\x04" msgid, or msgid
        std::string_view translation;  // plural forms separated by '\0'
    };
    const Entry* lookup(std::string_view context, bool has_context, std::string_view msgid) const;

    std::string m_bytes;
    std::vector<Entry> m_entries;  // sorted by key
    std::string_view m_header;
    PluralRule m_plural;
};

}  // namespace zentory::i18n
