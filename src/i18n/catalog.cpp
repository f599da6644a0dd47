// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/catalog.h"

#include <algorithm>
#include <cstdint>

namespace zentory::i18n {

namespace {

// The two ways the MO magic number reads as a little-endian word; the second means that the file's
// words are big-endian.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
// Stands between a message's context and its text in the catalog's keys.
constexpr unsigned char kContextEnd = 0x04;

// Assembles four bytes at `at`, little-endian, or big-endian when swapped; the caller must make
// sure at + 4 fits in bytes.
std::uint32_t word(std::string_view bytes, std::size_t at, bool swapped) {
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
        w |= swapped ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return w;
}

// A stored key against context "\x04" msgid (or msgid alone), bytewise as
// msgfmt sorts, without joining the two.
int compare_key(std::string_view key, std::string_view context, bool has_context,
                std::string_view msgid) {
    // The wanted key is context, 0x04, msgid, compared as unsigned bytes without being built:
    // index prefix − 1 holds the 0x04. E.g. context "menu" gives prefix 5, so byte 4 is 0x04 and
    // msgid starts at byte 5. When one key is a prefix of the other, the shorter sorts first.
    const std::size_t prefix = has_context ? context.size() + 1 : 0;
    const std::size_t wanted = prefix + msgid.size();
    const std::size_t n = std::min(key.size(), wanted);
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(key[i]);
        const unsigned char y = i + 1 < prefix    ? static_cast<unsigned char>(context[i])
                                : i + 1 == prefix ? kContextEnd
                                                  : static_cast<unsigned char>(msgid[i - prefix]);
        if (x != y) return x < y ? -1 : 1;
    }
    return key.size() == wanted ? 0 : key.size() < wanted ? -1 : 1;
}

// The header's line "Field: value", or empty.
std::string_view header_field(std::string_view header, std::string_view field) {
    // Fields are found line by line, case-sensitively, and only when the name is directly followed
    // by ':'; the first match wins and blanks after the colon are dropped.
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(at, end - at);
        if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':') {
            std::string_view value = line.substr(field.size() + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return value;
        }
        at = end + 1;
    }
    return {};
}

}  // namespace

std::unique_ptr<Catalog> Catalog::from_bytes(std::string bytes) {
    auto catalog = std::unique_ptr<Catalog>(new Catalog);
    // The bytes move in before any view is taken, because every entry and the header are
    // string_views into m_bytes.
    catalog->m_bytes = std::move(bytes);
    const std::string_view b = catalog->m_bytes;
    // Fewer than 28 bytes cannot hold the fixed header; its hash-table words are never read, as
    // lookup() is a binary search.
    if (b.size() < 28) return nullptr;
    const std::uint32_t magic = word(b, 0, false);
    if (magic != kMagic && magic != kMagicSwapped) return nullptr;
    const bool swapped = magic == kMagicSwapped;
    // Major revisions 0 and 1 share this layout; 1 adds strings with
    // system-dependent parts, which this reader does not use.
    if ((word(b, 4, swapped) >> 16) > 1) return nullptr;
    // Held as 64-bit so that offset + 8 × count cannot wrap; e.g. a count of 0x20000000 times 8
    // would wrap a 32-bit sum to 0.
    const std::uint64_t count = word(b, 8, swapped);
    const std::uint64_t originals = word(b, 12, swapped);
    const std::uint64_t translations = word(b, 16, swapped);
    if (originals + 8 * count > b.size() || translations + 8 * count > b.size()) return nullptr;

    // A string of the table at `table`: its length, its offset, and a NUL
    // after it.
    const auto string_at = [&](std::uint64_t table, std::uint64_t i,
                               std::string_view& out) -> bool {
        // Each table row is two words, length then offset, and lies inside b by the check above;
        // the string must end before the last byte and be followed by a NUL.
        const std::uint64_t length = word(b, static_cast<std::size_t>(table + 8 * i), swapped);
        const std::uint64_t offset = word(b, static_cast<std::size_t>(table + 8 * i + 4), swapped);
        if (offset + length >= b.size() || b[static_cast<std::size_t>(offset + length)] != '\0')
            return false;
        out = b.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        return true;
    };
    catalog->m_entries.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view original;
        std::string_view translation;
        if (!string_at(originals, i, original) || !string_at(translations, i, translation))
            return nullptr;
        // A counted message's original is "singular\0plural": it is found by
        // its singular.
        original = original.substr(0, original.find('\0'));
        // An empty original is the header entry; its translation becomes m_header and is not
        // stored as an entry.
        if (original.empty()) {
            catalog->m_header = translation;
            continue;
        }
        catalog->m_entries.push_back({original, translation});
    }
    // msgfmt writes the keys sorted; a catalog from elsewhere is sorted here.
    const auto by_key = [](const Entry& x, const Entry& y) {
        return compare_key(x.key, {}, false, y.key) < 0;
    };
    if (!std::is_sorted(catalog->m_entries.begin(), catalog->m_entries.end(), by_key))
        std::stable_sort(catalog->m_entries.begin(), catalog->m_entries.end(), by_key);
    // With no Plural-Forms line, or one that does not parse, m_plural keeps its default.
    if (auto rule = PluralRule::parse(catalog->header("Plural-Forms"))) catalog->m_plural = *rule;
    return catalog;
}

std::string_view Catalog::header(std::string_view field) const {
    return header_field(m_header, field);
}

const Catalog::Entry* Catalog::lookup(std::string_view context, bool has_context,
                                      std::string_view msgid) const {
    std::size_t low = 0;
    std::size_t high = m_entries.size();
    while (low < high) {
        // Halves [low, high) until a key matches; c < 0 means the stored key sorts before the
        // wanted one, so the match lies to the right.
        const std::size_t mid = low + (high - low) / 2;
        const int c = compare_key(m_entries[mid].key, context, has_context, msgid);
        if (c == 0) return &m_entries[mid];
        if (c < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return nullptr;
}

std::optional<std::string_view> Catalog::find(std::string_view context, bool has_context,
                                              std::string_view msgid) const {
    const Entry* e = lookup(context, has_context, msgid);
    if (e == nullptr) return std::nullopt;
    // An uncounted message has one form; a counted one asked for uncounted
    // gives its first.
    const std::string_view text = e->translation.substr(0, e->translation.find('\0'));
    // An empty translation counts as not found.
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string_view> Catalog::find_plural(std::string_view context, bool has_context,
                                                     std::string_view singular,
                                                     unsigned long n) const {
    const Entry* e = lookup(context, has_context, singular);
    if (e == nullptr) return std::nullopt;
    std::string_view forms = e->translation;
    // Skips form(n) NUL-separated forms, e.g. form 2 drops the first two; a translation with fewer
    // forms than that gives nullopt.
    for (unsigned long form = m_plural.form(n); form > 0; --form) {
        const std::size_t end = forms.find('\0');
        if (end == std::string_view::npos) return std::nullopt;
        forms.remove_prefix(end + 1);
    }
    const std::string_view text = forms.substr(0, forms.find('\0'));
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace zentory::i18n
