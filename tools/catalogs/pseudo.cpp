// SPDX-License-Identifier: GPL-3.0-or-later
#include "pseudo.h"

#include <cctype>
#include <cmath>

namespace zentory::catalogs {

namespace {

// Accented letters that the window's fonts all have.
std::string_view accented(char c) {
    // Returns an empty view for any byte without an accented form, so the caller copies that byte
    // unchanged; no byte of a multi-byte UTF-8 character matches a case here.
    switch (c) {
    case 'a': return "á";
    case 'c': return "ç";
    case 'd': return "ď";
    case 'e': return "é";
    case 'g': return "ĝ";
    case 'h': return "ĥ";
    case 'i': return "í";
    case 'j': return "ĵ";
    case 'k': return "ķ";
    case 'l': return "ľ";
    case 'n': return "ñ";
    case 'o': return "ó";
    case 'r': return "ŕ";
    case 's': return "š";
    case 't': return "ţ";
    case 'u': return "ú";
    case 'w': return "ŵ";
    case 'y': return "ý";
    case 'z': return "ž";
    case 'A': return "Á";
    case 'C': return "Ç";
    case 'D': return "Ď";
    case 'E': return "É";
    case 'G': return "Ĝ";
    case 'H': return "Ĥ";
    case 'I': return "Í";
    case 'J': return "Ĵ";
    case 'K': return "Ķ";
    case 'L': return "Ľ";
    case 'N': return "Ñ";
    case 'O': return "Ó";
    case 'R': return "Ŕ";
    case 'S': return "Š";
    case 'T': return "Ţ";
    case 'U': return "Ú";
    case 'W': return "Ŵ";
    case 'Y': return "Ý";
    case 'Z': return "Ž";
    default: return {};
    }
}

// A word counts as capitals only if it has no lowercase letter and at least two capitals, so
// "FIELD" and "OK" are kept but a lone "A" or "I" is accented.
bool is_upper_word(std::string_view word) {
    int letters = 0;
    for (const char c : word) {
        if (std::islower(static_cast<unsigned char>(c))) return false;
        letters += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
    }
    return letters >= 2;
}

// A word a person types or a program reads, kept as it is: an option, a
// name with "=", "_", "/" or "@" in it, a dot between letters
// ("Readme.html"), the program's own names, a word in capitals.
bool is_technical(std::string_view word) {
    if (word.size() > 1 && word.front() == '-') return true;
    if (word.find_first_of("=_/@") != std::string_view::npos) return true;
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        if (word[i] == '.' && std::isalpha(static_cast<unsigned char>(word[i - 1])) &&
            std::isalpha(static_cast<unsigned char>(word[i + 1])))
            return true;
    // Compares the first seven bytes regardless of case, so "Zentory-cli" and "ZENTORY" are both
    // kept.
    if (word.size() >= 7) {
        std::string head(word.substr(0, 7));
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == "zentory") return true;
    }
    return is_upper_word(word);
}

// One word (no blanks), placeholders and access keys kept.
void add_word(std::string& out, std::string_view word, std::size_t& counted) {
    // A technical word is copied whole, and every one of its bytes is added to the count.
    if (is_technical(word)) {
        out += word;
        counted += word.size();
        return;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        // A "{" with a later "}" copies the placeholder through that brace and adds nothing to the
        // count. An unclosed "{" falls through and is copied as a plain byte.
        if (c == '{') {
            const std::size_t close = word.find('}', i);
            if (close != std::string_view::npos) {
                out += word.substr(i, close - i + 1);
                i = close;
                continue;
            }
        }
        // The "&" and the byte after it are copied unaccented and count as one character. A
        // trailing "&" is copied as a plain byte.
        if (c == '&' && i + 1 < word.size()) {
            out += word.substr(i, 2);
            ++i;
            ++counted;
            continue;
        }
        const std::string_view a = accented(c);
        out += a.empty() ? std::string_view(&word[i], 1) : a;
        // Count characters, not bytes.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++counted;
    }
}

std::string pseudo_line(std::string_view line) {
    std::size_t begin = 0;
    std::size_t end = line.size();
    while (begin < end && line[begin] == ' ') ++begin;
    while (end > begin && line[end - 1] == ' ') --end;
    // A line that is empty or holds only blanks comes back unchanged, without brackets.
    if (begin == end) return std::string(line);
    std::string out(line.substr(0, begin));
    out += '[';
    std::size_t counted = 0;
    const std::string_view text = line.substr(begin, end - begin);
    // Each blank inside the text is copied and counted on its own, so the count covers everything
    // between the brackets, not just the words.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            out += ' ';
            ++counted;
            ++i;
            continue;
        }
        std::size_t j = text.find(' ', i);
        if (j == std::string_view::npos) j = text.size();
        add_word(out, text.substr(i, j - i), counted);
        i = j;
    }
    // Brackets and tildes together make the line about 40 % longer; a long
    // line's tildes come as words, so that it can wrap as a translation would.
    const auto added = static_cast<std::size_t>(std::ceil(0.4 * static_cast<double>(counted)));
    // The two brackets are two of the added characters, so only added minus two tildes are
    // written. For example, a count of 10 gives added 4 and "~~". A count of 20 gives added 8 and
    // n 6; words grows to " ~~~~ ~~~~" and is cut to " ~~~~ ".
    if (added > 2) {
        const std::size_t n = added - 2;
        if (n <= 4) {
            out.append(n, '~');
        } else {
            std::string words;
            while (words.size() < n) words += " ~~~~";
            out += words.substr(0, n);
        }
    }
    out += ']';
    // The blanks that followed the text go after "]", just as the leading ones went before "[".
    out += line.substr(end);
    return out;
}

}  // namespace

// Each "\n"-separated line is handled on its own and the newlines are kept. A text ending in "\n"
// leaves an empty last line, which stays empty, and an empty text gives an empty string.
std::string pseudo(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = text.find('\n', at);
        out += pseudo_line(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        out += '\n';
        at = end + 1;
    }
    return out;
}

}  // namespace zentory::catalogs
