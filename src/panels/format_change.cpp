// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/format_change.h"

#include "eval/plain_number.h"
#include "i18n/messages.h"

namespace zentory::panels {
namespace {

// True for an empty text too, since find_first_not_of then returns npos, so an empty field gets no
// note.
bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A typed text as a sentence quotes it: control characters as U+FFFD, and cut
// short after 40 characters.
std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so kShown limits characters rather
        // than bytes, and a multi-byte character is never cut in half.
        const bool continuation = (byte & 0xC0) == 0x80;
        // Reaching the start of a 41st character ends the quote with an ellipsis: a text of 45
        // ASCII characters comes out as its first 40 and "…".
        if (!continuation && shown++ == kShown) {
            out += "\u2026";
            break;
        }
        if (byte < 0x20 || byte == 0x7F)
            out += "\uFFFD";
        else
            out.push_back(static_cast<char>(byte));
    }
    return out;
}

}  // namespace

std::vector<std::string> carry_numbers_over(const Panel& panel, eval::FieldAccess& fields,
                                            const eval::NumberFormat& from,
                                            const eval::NumberFormat& to) {
    std::vector<std::string> notes;
    // Field i of panel.fields and index i of the FieldAccess are taken to be the same field, so
    // the note names the field whose text was read.
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string text = fields.text(index);
        if (const auto plain = eval::plain_number(text, from)) {
            std::string rewritten = eval::regional_number(*plain, to);
            // Writing only on a change leaves untouched a text that already reads the same in
            // `to`.
            if (rewritten != text) fields.set_text(index, rewritten);
        } else if (!blank(text)) {
            const Field& field = panel.fields[i];
            notes.push_back(i18n::fill(
                i18n::tr("The number format changed, but the text \u201C{text}\u201D in {field} "
                         "({name}) is not a number in the format before, so it was left as "
                         "typed."),
                {{"text", quoted(text)},
                 {"field", accessible_name(panel, field)},
                 {"name", field.name}}));
        }
    }
    return notes;
}

}  // namespace zentory::panels
