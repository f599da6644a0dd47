// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's interface to the core: plain C functions over one
// workspace of field texts and one number format, exported by the WebAssembly
// module and linked natively by the differential test's driver.
//
// Strings cross as (pointer, length) pairs of UTF-8 in the module's memory.
// The caller writes its input strings into the buffer zt_input() returns; a
// function with a text result puts it in the output buffer, returns its length
// in bytes, and zt_output() points at it until the next such call. A negative
// result reports an unknown name, and nothing is changed.
#pragma once

#include <cstdint>

#define ZT_EXPORT(name) __attribute__((export_name(#name)))
#if !defined(__wasm__)
#undef ZT_EXPORT
#define ZT_EXPORT(name)
#endif

extern "C" {

// A buffer of at least `size` bytes for the input strings of the next call;
// each call may move it.
ZT_EXPORT(zt_input) char* zt_input(std::uint32_t size);
// The text of the last call with a text result.
ZT_EXPORT(zt_output) const char* zt_output();

// Sets a field's text by control name ("con5C"); 0, or -1 for an unknown name.
ZT_EXPORT(zt_set_text)
std::int32_t zt_set_text(const char* field, std::uint32_t field_size, const char* text,
                         std::uint32_t text_size);
// The key-press event of a field: Enter (13) runs its panel's computation with
// its working recorded, every other key code changes nothing. 0, or -1 for an
// unknown name.
ZT_EXPORT(zt_press)
std::int32_t zt_press(const char* field, std::uint32_t field_size, std::int32_t key_code);
// A field's text, as output; -1 for an unknown name.
ZT_EXPORT(zt_text) std::int32_t zt_text(const char* field, std::uint32_t field_size);
// The texts of a panel's fields in Tab order, as a JSON array of strings, as
// output; -1 for an unknown panel name.
ZT_EXPORT(zt_panel_texts)
std::int32_t zt_panel_texts(const char* panel, std::uint32_t panel_size);
// The working of the panel's last Enter, as output: a JSON object
// {"field": Tab-order index of the field Enter was pressed in, or -1 before
// the first Enter, "lines": the working's lines, "steps": per field, the step
// that wrote it or "", "notes": what the last change of number format could
// not carry over, until the next Enter}; -1 for an unknown panel name.
ZT_EXPORT(zt_working) std::int32_t zt_working(const char* panel, std::uint32_t panel_size);
// The diagram of the panel's last Enter, drawn from its fields as they stand
// in a picture `width` × `height` pixels (0 for the usual 560 × 420), as
// output: a JSON object {"svg": the picture as an SVG document, or "",
// "description": what it shows, in sentences, "reason": why there is no
// picture, or "", "draws": whether the panel has a diagram at all}; -1 for an
// unknown panel name.
ZT_EXPORT(zt_diagram)
std::int32_t zt_diagram(const char* panel, std::uint32_t panel_size, std::uint32_t width,
                        std::uint32_t height);
// The page has two modules from these sources. The first
// (ZENTORY_WEB_PAGE_MODULE) has every function but zt_diagram and zt_layout:
// the page's layout is written beside it when the page is built. The second,
// the diagram module (ZENTORY_WEB_DIAGRAM_MODULE), has zt_input, zt_output,
// zt_set_text, zt_set_format, zt_diagram, zt_layout and the catalog's
// functions (zt_use_catalog, zt_translate), and no Enter of its
// own: the page tells it whether the panel has had one, with the panel's
// texts and the number format, before it asks for the diagram. 0, or -1 for
// an unknown panel name.
ZT_EXPORT(zt_set_entered)
std::int32_t zt_set_entered(const char* panel, std::uint32_t panel_size, std::int32_t entered);
// The Reset command: empties every field and forgets every working.
ZT_EXPORT(zt_reset) void zt_reset();
// The separators numbers are read and written with (UTF-8, a character each;
// the group separator may be empty) and the digit zero of the script results
// are written in (a code point; ASCII digits for a script the number parse
// does not read). An empty decimal separator is taken as '.'; a group
// separator equal to the decimal one is dropped, as such a format cannot group.
ZT_EXPORT(zt_set_format)
void zt_set_format(const char* decimal, std::uint32_t decimal_size, const char* group,
                   std::uint32_t group_size, std::uint32_t zero);
// The user changes the number format: as zt_set_format, and every field's
// number is written again in the new format (panels/format_change.h); the
// working of each panel then notes the texts that were not numbers.
ZT_EXPORT(zt_change_format)
void zt_change_format(const char* decimal, std::uint32_t decimal_size, const char* group,
                      std::uint32_t group_size, std::uint32_t zero);
// Opens a link (panels/link.h), a whole address or the part after '#': fills
// the fields it names on its panel in the number format, and presses Enter
// where it asks, with the working recorded. As output, a JSON object
// {"panel": the panel to show (the About panel for a link that names none),
//  "note": what of the link was ignored, or ""}.
ZT_EXPORT(zt_open_link) std::int32_t zt_open_link(const char* link, std::uint32_t link_size);
// The link to a panel with the numbers its fields hold ("#Picture9&ap3a=7"),
// as output; -1 for an unknown panel name.
ZT_EXPORT(zt_link) std::int32_t zt_link(const char* panel, std::uint32_t panel_size);
// Every panel's layout and the menu tree as JSON (see layout_export.h), as
// output, in the language in use.
ZT_EXPORT(zt_layout) std::int32_t zt_layout();
// The language every text is written in from now on: `language` ("es",
// "pt_BR") with its message catalog's bytes (the .mo format), or English
// when the language is empty. 0, or -1 when the bytes are no catalog, and the
// language in use stays.
ZT_EXPORT(zt_use_catalog)
std::int32_t zt_use_catalog(const char* language, std::uint32_t language_size, const char* bytes,
                            std::uint32_t bytes_size);
// A text in the language in use, as output: its translation in the context
// (none when empty), or the text itself where the catalog has none.
ZT_EXPORT(zt_translate)
std::int32_t zt_translate(const char* context, std::uint32_t context_size, const char* msgid,
                          std::uint32_t msgid_size);

}  // extern "C"
