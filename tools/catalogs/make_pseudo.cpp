// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pseudo-language's catalog from the message template:
//   zentory-make-pseudo po/zentory.pot OUTPUT.po
// Every message translated by pseudo(), singular and plural alike, under the
// language code en_XA with English's plural rule.
#include <fstream>
#include <iostream>
#include <sstream>

#include "po_file.h"
#include "pseudo.h"

// Exits 2 for wrong arguments, and 1 when the template cannot be read or the output cannot be
// written.
int main(int argc, char** argv) {
    using namespace zentory::catalogs;
    if (argc != 3) {
        std::cerr << "usage: zentory-make-pseudo TEMPLATE.pot OUTPUT.po\n";
        return 2;
    }
    std::string error;
    const auto entries = read_po_file(argv[1], error);
    if (!entries) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    std::ostringstream out;
    // The header is written fresh, with kPseudoLanguage and a two-form rule in which only n = 1
    // takes form 0.
    out << "# The pseudo-language, made from the template by zentory-make-pseudo.\n"
        << "msgid \"\"\nmsgstr \"\"\n"
        << "\"Project-Id-Version: zentory\\n\"\n"
        << "\"PO-Revision-Date: 2026-12-13 00:00+0000\\n\"\n"
        << "\"Last-Translator: zentory-make-pseudo\\n\"\n"
        << "\"Language-Team: none\\n\"\n"
        << "\"Language: " << kPseudoLanguage << "\\n\"\n"
        << "\"MIME-Version: 1.0\\n\"\n"
        << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        << "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        << "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (const PoEntry& e : *entries) {
        if (e.is_header()) continue;
        out << "\n";
        // Only flag comments ("#,") are carried over, so marks such as fuzzy stay with their
        // entry; all other comments are dropped.
        for (const std::string& c : e.comments)
            if (c.starts_with("#,")) out << c << "\n";
        if (e.context) out << "msgctxt " << po_string(*e.context) << "\n";
        out << "msgid " << po_string(e.msgid) << "\n";
        if (e.msgid_plural) {
            // Form 0 comes from the singular and form 1 from the plural text, matching the two
            // forms of the header's rule.
            out << "msgid_plural " << po_string(*e.msgid_plural) << "\n"
                << "msgstr[0] " << po_string(pseudo(e.msgid)) << "\n"
                << "msgstr[1] " << po_string(pseudo(*e.msgid_plural)) << "\n";
        } else {
            out << "msgstr " << po_string(pseudo(e.msgid)) << "\n";
        }
    }
    // The file is written in one piece, and the stream state after it reports a failed open and a
    // failed write alike.
    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    if (!file) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
