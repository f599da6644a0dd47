// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a person reads goes through here: the message catalog of the
// user's language, English when there is none. Plain C++, shared by the
// window, zentory-cli and the web edition's module.
//
// Texts are whole sentences with named placeholders ("{field} is empty"),
// filled by fill(); numbers and formulas inside them are marked with ltr() so
// that they keep their left-to-right order inside a right-to-left sentence.
//
// xgettext extracts the texts marked by N_, tr, trc and trn into the template
// po/zentory.pot (cmake/extract_messages.cmake); a comment starting
// "TRANSLATORS:" on the lines just before a marked text goes with it, for
// the translators.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text written in a table (a caption, a menu item) for the message
// catalog without translating it there: it is translated where it is shown,
// by tr(). xgettext extracts the marked texts (keyword N_).
#define N_(text) text

namespace zentory::i18n {

// The text in the language in use; msgid itself when the catalog has no
// translation for it. The view stays valid while that catalog is loaded.
std::string_view tr(std::string_view msgid);
// The same, for a text whose translation depends on where it stands
// (msgctxt in the catalog).
std::string_view trc(std::string_view context, std::string_view msgid);
// The form for the count n, by the language's plural rule; in English
// singular for n == 1, plural otherwise.
std::string_view trn(std::string_view singular, std::string_view plural, unsigned long n);

// A value for a named placeholder of fill().
struct Arg {
    std::string_view name;
    std::string_view value;
};

// The pattern with each "{name}" replaced by the value of that name; "{{"
// stands for "{". A placeholder without a value is left as it is.
std::string fill(std::string_view pattern, std::initializer_list<Arg> args);

// Names joined as a list in the language in use: "A", "A and B",
// "A, B and C".
std::string and_list(const std::vector<std::string>& items);
// Names listed one after the other: "A, B, C".
std::string plain_list(const std::vector<std::string>& items);
// Alternatives joined in the language in use: "A", "A, or B", "A, or B, or C".
std::string or_list(const std::vector<std::string>& items);

// Whether the language in use is written right to left.
bool right_to_left();

// A number or a formula: in a right-to-left language, put inside a
// left-to-right isolate and override (U+2066 U+202D ... U+202C U+2069), so
// that it reads from left to right whatever stands around it. An isolate
// alone would not do: Arabic-Indic digits act as right-to-left letters on the
// operators between them, and "(١٠٠ + ١٦٠)" would still read backwards. A
// name in a right-to-left script inside it must be isolated (isolate()) to
// keep its letters' order. Unchanged in a left-to-right language.
std::string ltr(std::string text);

// A text the user typed, quoted inside a message: set apart between the
// first-strong isolate marks (U+2068 ... U+2069), so that neither its
// direction nor a bidi control typed into it (U+202E reverses what follows)
// can reorder the message's own words. Done in a right-to-left language and
// wherever the text holds a bidi control or a right-to-left letter; an
// ordinary text in a left-to-right language stays as it is. A pop mark
// (U+2069) without its opening mark in the text is dropped, so that it
// cannot close the isolate early.
std::string isolate(std::string_view text);

// --- The catalog in use. Only one is loaded at a time; loading another, or
// English, ends the views that tr() gave out of the one before.

// Uses the catalog in `bytes` (the .mo format) for `language` ("de",
// "pt_BR"). Returns false, and keeps what was in use, when the bytes are no
// catalog.
bool use_catalog(std::string_view language, std::string bytes);
// Reads the catalog from a file; false when it cannot be read or is no
// catalog.
bool use_catalog_file(std::string_view language, const std::string& path);
// English, the texts as the sources write them.
void use_english();
// The language in use: "" for English.
std::string_view language();

// Whether a language ("ar", "fa_IR") is written right to left.
bool is_right_to_left(std::string_view language);

}  // namespace zentory::i18n
