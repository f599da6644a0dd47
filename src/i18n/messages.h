// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a person reads goes through here: the message catalog of the
// user's language, English when there is none. Plain C++, shared by the
// window, zentory-cli and the web edition's module.
//
// Texts are whole sentences with named placeholders ("{field} is empty"),
// filled by fill(); numbers and formulas inside them are marked with ltr() so
// that they keep their left-to-right order inside a right-to-left sentence.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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

// Whether the language in use is written right to left.
bool right_to_left();

// A number or a formula inside a sentence: in a right-to-left language, put
// between the left-to-right isolate marks (U+2066 ... U+2069) so that its
// digits and operators keep their order; unchanged in a left-to-right one.
std::string ltr(std::string_view text);

}  // namespace zentory::i18n
