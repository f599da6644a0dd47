// SPDX-License-Identifier: GPL-3.0-or-later
// A problem as a link: a panel and numbers for some of its fields, written as
// the part of an address after '#':
//
//     Picture9&ap3a=7&ap3b=5&ap3x=70&enter=ap3a
//
// The panel's name comes first; each FIELD=NUMBER names a field of that panel
// by its control name (case-sensitive); enter=FIELD presses Enter in a field
// once the numbers are in. Numbers use '.' as the decimal separator, ASCII
// digits, no grouping and an optional exponent, whatever the reader's number
// format; they are shown in the reader's format when filled in. The window,
// zentory-cli and the web edition all read and write links here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panels/panel.h"

namespace zentory::panels {

// Longer links are not read at all (a link the program writes stays far
// below: a number goes into it with at most 32 characters).
inline constexpr std::size_t kMaxLinkLength = 2000;

// Why part of a link was left out.
enum class LinkIgnored : std::uint8_t {
    NotOnPanel,  // no field of the panel has that name
    NotANumber,  // not a number in the link's form
    Locked,      // a locked field, which only the panel's computation writes
    Repeated,    // a field, or enter, named a second time
};

struct LinkPart {
    LinkIgnored why = LinkIgnored::NotOnPanel;
    std::string name;  // as the link has it, percent escapes decoded
};

struct Link {
    enum class Status : std::uint8_t {
        Empty,         // nothing after '#': the About panel, without a note
        Read,          // panel is set
        UnknownPanel,  // the first part names no panel
        Unreadable,    // a '%' that two hexadecimal digits do not follow
        TooLong,       // longer than kMaxLinkLength
    };
    Status status = Status::Empty;
    const Panel* panel = nullptr;  // set when status is Read
    std::string panel_name;        // as written, for the note on an unknown panel
    std::size_t length = 0;        // of the part after '#', in bytes
    // Tab-order index of each field the link fills, with its number in the
    // plain form (eval/plain_number.h), in the link's order.
    std::vector<std::pair<int, std::string>> values;
    int enter = -1;  // the field Enter is pressed in, or -1
    std::vector<LinkPart> ignored;
};

// Reads a link: a whole address (the part after its first '#' is read) or
// just that part, with or without the '#'. Never fails: what it cannot use
// it reports in the result.
Link read_link(std::string_view text);

// The note that says what of the link was ignored, and why; empty when the
// link was read whole (or was empty).
std::string link_note(const Link& link);

// Fills the fields the link names with its numbers, written in fmt; other
// fields keep their texts. Pressing Enter (link.enter) is the caller's, each
// front-end through its own key path.
void fill_from_link(const Link& link, eval::FieldAccess& fields, const eval::NumberFormat& fmt);

// The link to a panel with the numbers its fields hold: each field that is
// not locked and whose text is a number in fmt, in Tab order; "#Picture9&...".
std::string write_link(const Panel& panel, const eval::FieldAccess& fields,
                       const eval::NumberFormat& fmt);

}  // namespace zentory::panels
