// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-language: every English text accented and about 40 % longer,
// in brackets, so that a text the program shows untranslated, or one that
// does not fit its box, is seen before any translator's work is.
#pragma once

#include <string>
#include <string_view>

namespace zentory::catalogs {

// The language code under which the pseudo-language is built and chosen
// (LANGUAGE=en_XA), as other programs name theirs.
inline constexpr std::string_view kPseudoLanguage = "en_XA";

// The pseudo-translation of one message. Each line's text goes between "["
// and "]" with "~" added to make it about 40 % longer (in words of four on a
// long line); the letters are accented. Kept as they are: placeholders ("{name}"), the "&" of an access
// key and its letter, blanks around a line, and words that a person types or
// a program reads: options ("--enter"), names with "=", "_", "/", "@" or a
// dot inside ("Readme.html", "zentory-cli"), and words in capitals ("FIELD").
std::string pseudo(std::string_view text);

}  // namespace zentory::catalogs
