// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/link.h"

#include <algorithm>
#include <cstdio>

#include "eval/plain_number.h"
#include "i18n/messages.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

// The form of the numbers in a link: no number format of any reader.
const eval::NumberFormat kLinkFormat{".", "", U'0'};

// The longest number a written link carries as typed; a longer one goes in
// as the shortest text that reads back as the same double.
constexpr std::size_t kLongestTypedNumber = 32;

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The part with its percent escapes decoded; false for a '%' without two
// hexadecimal digits after it.
bool decode(std::string_view part, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] != '%') {
            out.push_back(part[i]);
            continue;
        }
        if (i + 2 >= part.size()) return false;
        const int hi = hex_value(part[i + 1]);
        const int lo = hex_value(part[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return true;
}

// A number as a link writes it: ASCII digits, at most one '.', an optional
// sign and exponent, and nothing the number parse would read otherwise.
bool link_number_chars(std::string_view value) {
    return !value.empty() && std::ranges::all_of(value, [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
}

// A name from a link as a note shows it: a plain name as it is; anything
// else quoted, each character that is not printable ASCII as U+FFFD, and cut
// short after 24 characters.
std::string shown_name(std::string_view name) {
    constexpr std::size_t kShown = 24;
    const bool plain =
        !name.empty() && name.size() <= kShown && std::ranges::all_of(name, [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                   c == '_';
        });
    if (plain) return std::string(name);
    std::string out = "\u201C";
    std::size_t shown = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if ((byte & 0xC0) == 0x80) continue;  // the rest of a character already shown
        if (shown == kShown) {
            out += "\u2026";
            break;
        }
        if (byte >= 0x20 && byte < 0x7F)
            out.push_back(static_cast<char>(byte));
        else
            out += "\uFFFD";
        ++shown;
    }
    return out + "\u201D";
}

// "a, b, c" with at most five names, then how many more.
std::string name_list(const std::vector<std::string>& names) {
    constexpr std::size_t kListed = 5;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kListed; ++i) {
        if (i > 0) list += ", ";
        list += names[i];
    }
    if (names.size() <= kListed) return list;
    const std::string more = std::to_string(names.size() - kListed);
    return i18n::fill(i18n::tr("{names} and {count} more"), {{"names", list}, {"count", more}});
}

// The shortest text in the link's form that reads back as the same double.
std::string shortest(double value) {
    char buf[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*G", digits, value);
        if (eval::parse_number(buf, kLinkFormat) == value) break;
    }
    return eval::plain_number(buf, kLinkFormat).value_or("0");
}

// One FIELD=NUMBER or enter=FIELD of a link to a panel, decoded.
void read_part(Link& link, const std::string& key, const std::string& number, bool has_value) {
    const Panel& panel = *link.panel;
    if (key == "enter" && has_value) {
        const int field = panel.field_index(number);
        if (field < 0)
            link.ignored.push_back({LinkIgnored::NotOnPanel, number});
        else if (link.enter >= 0)
            link.ignored.push_back({LinkIgnored::Repeated, key});
        else
            link.enter = field;
        return;
    }
    const int field = panel.field_index(key);
    if (field < 0) {
        link.ignored.push_back({LinkIgnored::NotOnPanel, key});
        return;
    }
    const bool repeated =
        std::ranges::any_of(link.values, [field](const auto& v) { return v.first == field; });
    std::optional<std::string> plain;
    if (link_number_chars(number)) plain = eval::plain_number(number, kLinkFormat);
    if (panel.fields[static_cast<std::size_t>(field)].locked)
        link.ignored.push_back({LinkIgnored::Locked, key});
    else if (repeated)
        link.ignored.push_back({LinkIgnored::Repeated, key});
    else if (!plain)
        link.ignored.push_back({LinkIgnored::NotANumber, key});
    else
        link.values.emplace_back(field, std::move(*plain));
}

}  // namespace

Link read_link(std::string_view text) {
    Link link;
    if (const auto hash = text.find('#'); hash != std::string_view::npos)
        text.remove_prefix(hash + 1);
    link.length = text.size();
    if (text.empty()) return link;
    if (text.size() > kMaxLinkLength) {
        link.status = Link::Status::TooLong;
        return link;
    }
    // The parts between '&', each split at its first '=', are decoded one by
    // one, so that an escaped '&' or '=' stays part of a name or number. The
    // first part names the panel.
    std::string name;
    std::string value;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        const bool first = start == 0;
        start = end + 1;
        const std::size_t eq = first ? std::string_view::npos : part.find('=');
        const bool has_value = eq != std::string_view::npos;
        if (!decode(part.substr(0, eq), name) ||
            !decode(has_value ? part.substr(eq + 1) : std::string_view(), value)) {
            return {.status = Link::Status::Unreadable, .length = link.length};
        }
        if (first) {
            link.panel_name = name;
            link.panel = find_panel(name);
            link.status = link.panel ? Link::Status::Read : Link::Status::UnknownPanel;
        } else if (link.panel && !part.empty()) {
            read_part(link, name, value, has_value);
        }
    }
    return link;
}

std::string link_note(const Link& link) {
    using i18n::fill;
    using i18n::tr;
    switch (link.status) {
    case Link::Status::Empty: return {};
    case Link::Status::UnknownPanel:
        return fill(tr("This link names no panel ({name}), so the About panel is shown."),
                    {{"name", shown_name(link.panel_name)}});
    case Link::Status::Unreadable:
        return std::string(
            tr("This link cannot be read: a % sign in it is not followed by two hexadecimal "
               "digits. The About panel is shown."));
    case Link::Status::TooLong:
        return fill(
            tr("This link is too long to open ({length} characters, at most {most}), "
               "so the About panel is shown."),
            {{"length", std::to_string(link.length)}, {"most", std::to_string(kMaxLinkLength)}});
    case Link::Status::Read: break;
    }
    if (link.ignored.empty()) return {};
    struct Reason {
        LinkIgnored why;
        std::string_view sentence;
    };
    const Reason reasons[] = {
        {LinkIgnored::NotOnPanel, tr("Not fields of this panel: {names}.")},
        {LinkIgnored::NotANumber, tr("Not numbers: {names}.")},
        {LinkIgnored::Locked, tr("Locked fields, which the panel writes itself: {names}.")},
        {LinkIgnored::Repeated, tr("Named more than once: {names}.")},
    };
    std::string note(tr("Part of this link was ignored."));
    for (const Reason& reason : reasons) {
        std::vector<std::string> names;
        for (const LinkPart& part : link.ignored)
            if (part.why == reason.why) names.push_back(shown_name(part.name));
        if (names.empty()) continue;
        note += ' ';
        note += fill(reason.sentence, {{"names", name_list(names)}});
    }
    return note;
}

void fill_from_link(const Link& link, eval::FieldAccess& fields, const eval::NumberFormat& fmt) {
    for (const auto& [field, plain] : link.values)
        fields.set_text(field, eval::regional_number(plain, fmt));
}

std::string write_link(const Panel& panel, const eval::FieldAccess& fields,
                       const eval::NumberFormat& fmt) {
    std::string link = "#";
    link += panel.name;
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        if (panel.fields[i].locked) continue;
        const std::string text = fields.text(static_cast<int>(i));
        auto plain = eval::plain_number(text, fmt);
        if (!plain) continue;
        if (plain->size() > kLongestTypedNumber) plain = shortest(*eval::parse_number(text, fmt));
        link += '&';
        link += panel.fields[i].name;
        link += '=';
        link += *plain;
    }
    return link;
}

}  // namespace zentory::panels
