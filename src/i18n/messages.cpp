// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/messages.h"

#include <cstdio>
#include <memory>

#include "i18n/catalog.h"

namespace zentory::i18n {

namespace {

struct InUse {
    std::unique_ptr<const Catalog> catalog;
    std::string language;
    bool right_to_left = false;
};

InUse& in_use() {
    static InUse state;
    return state;
}

constexpr std::string_view kLri = "\u2066";  // left-to-right isolate
constexpr std::string_view kLro = "\u202D";  // left-to-right override
constexpr std::string_view kPdf = "\u202C";  // pop directional formatting
constexpr std::string_view kFsi = "\u2068";  // first-strong isolate
constexpr std::string_view kPdi = "\u2069";  // pop directional isolate

// The code point at text[at] and its length; a byte that starts no
// well-formed UTF-8 sequence reads as itself with length 1.
char32_t decode(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t k) -> char32_t {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
    };
    const char32_t lead = byte(0);
    length = 1;
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (n == 1 || at + n > text.size()) return lead;
    char32_t cp = lead & (0x3F >> (n - 1));
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return lead;
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    length = n;
    return cp;
}

bool is_bidi_control(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

// A letter of a right-to-left script (Hebrew, Arabic, Syriac, Thaana, N'Ko
// and their presentation forms); the Arabic-Indic digits and separators read
// as numbers and do not count.
bool is_right_to_left_letter(char32_t cp) {
    if (cp >= 0x0590 && cp <= 0x08FF)
        return !(cp >= 0x0660 && cp <= 0x066C) && !(cp >= 0x06F0 && cp <= 0x06F9) && cp != 0x060C;
    return (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC) ||
           (cp >= 0x10800 && cp <= 0x10FFF) || (cp >= 0x1E800 && cp <= 0x1EFFF);
}

// "{items}, {next}" applied from the left: "A, B, C".
std::string joined(const std::vector<std::string>& items, std::size_t count,
                   std::string_view pattern) {
    std::string out = count > 0 ? items[0] : std::string();
    for (std::size_t i = 1; i < count; ++i)
        out = fill(pattern, {{"items", out}, {"next", items[i]}});
    return out;
}

}  // namespace

std::string_view tr(std::string_view msgid) {
    if (const Catalog* c = in_use().catalog.get())
        if (const auto t = c->find({}, false, msgid)) return *t;
    return msgid;
}

std::string_view trc(std::string_view context, std::string_view msgid) {
    if (const Catalog* c = in_use().catalog.get())
        if (const auto t = c->find(context, true, msgid)) return *t;
    return msgid;
}

std::string_view trn(std::string_view singular, std::string_view plural, unsigned long n) {
    if (const Catalog* c = in_use().catalog.get())
        if (const auto t = c->find_plural({}, false, singular, n)) return *t;
    return n == 1 ? singular : plural;
}

std::string fill(std::string_view pattern, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = pattern.substr(i + 1, close - i - 1);
                const Arg* found = nullptr;
                for (const Arg& a : args)
                    if (a.name == name) found = &a;
                if (found != nullptr) {
                    out += found->value;
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string and_list(const std::vector<std::string>& items) {
    if (items.size() == 2)
        // TRANSLATORS: a list of exactly two names, such as "a and b".
        return fill(trc("list of two", "{first} and {second}"),
                    {{"first", items[0]}, {"second", items[1]}});
    if (items.size() < 2) return items.empty() ? std::string() : items[0];
    // TRANSLATORS: the items of a longer list before its last one, joined
    // one at a time: "{items}" holds the items so far ("a, b"), "{next}" the
    // next one.
    const std::string head = joined(items, items.size() - 1, trc("list", "{items}, {next}"));
    // TRANSLATORS: the end of a list of three or more names, such as
    // "a, b and c": "{items}" holds all but the last ("a, b").
    return fill(trc("list, before the last item", "{items} and {last}"),
                {{"items", head}, {"last", items.back()}});
}

std::string plain_list(const std::vector<std::string>& items) {
    return joined(items, items.size(), trc("list", "{items}, {next}"));
}

std::string or_list(const std::vector<std::string>& items) {
    // TRANSLATORS: alternatives, one at a time: "enter a, or b and c".
    // "{items}" holds the alternatives so far, "{next}" the next one.
    return joined(items, items.size(), trc("list of alternatives", "{items}, or {next}"));
}

bool right_to_left() { return in_use().right_to_left; }

std::string ltr(std::string text) {
    if (!right_to_left()) return text;
    std::string out;
    out.reserve(text.size() + 12);
    out.append(kLri).append(kLro).append(text).append(kPdf).append(kPdi);
    return out;
}

std::string isolate(std::string_view text) {
    bool needed = right_to_left() && !text.empty();
    for (std::size_t i = 0, length = 0; i < text.size() && !needed; i += length) {
        const char32_t cp = decode(text, i, length);
        needed = is_bidi_control(cp) || is_right_to_left_letter(cp);
    }
    if (!needed) return std::string(text);
    std::string out(kFsi);
    int open = 0;
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        const char32_t cp = decode(text, i, length);
        if (cp >= 0x2066 && cp <= 0x2068) {
            ++open;
        } else if (cp == 0x2069) {
            if (open == 0) continue;
            --open;
        }
        out.append(text.substr(i, length));
    }
    // The closing mark ends any embedding or override begun inside as well.
    for (; open > 0; --open) out += kPdi;
    out += kPdi;
    return out;
}

bool is_right_to_left(std::string_view language) {
    const std::string_view code = language.substr(0, language.find_first_of("_.@-"));
    for (const std::string_view rtl : {"ar", "arc", "ckb", "dv", "fa", "he", "iw", "ks", "nqo",
                                       "prs", "ps", "sd", "syr", "ug", "ur", "yi"})
        if (code == rtl) return true;
    return false;
}

bool use_catalog(std::string_view language, std::string bytes) {
    auto catalog = Catalog::from_bytes(std::move(bytes));
    if (!catalog) return false;
    InUse& s = in_use();
    s.catalog = std::move(catalog);
    s.language = std::string(language);
    s.right_to_left = is_right_to_left(language);
    return true;
}

bool use_catalog_file(std::string_view language, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::string bytes;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed && use_catalog(language, std::move(bytes));
}

void use_english() {
    InUse& s = in_use();
    s.catalog.reset();
    s.language.clear();
    s.right_to_left = false;
}

std::string_view language() { return in_use().language; }

}  // namespace zentory::i18n
