// SPDX-License-Identifier: GPL-3.0-or-later
// The working in other languages, against golden copies (golden/working_LANG.txt):
// sessions that bring out each of its messages (a step, an empty field, a text
// that is no number, a number read with group separators, a division by zero,
// the root of a negative number, the lists of what empty fields need, the
// closing note with its count), in German with a decimal comma and in Arabic
// with its own digits, from the tests' own catalogs. The invisible direction
// marks are written as <LRI>, <LRO>, <FSI>, <PDF> and <PDI>. After a deliberate change,
// ZENTORY_UPDATE_GOLDEN=1 rewrites the copies; review their diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "panels/workspace.h"

namespace zentory::i18n {
namespace {

// A session: "FIELD=TEXT" sets a field, "FIELD" presses Enter there.
const std::vector<std::vector<std::string>> kSessions = {
    // Steps with a constant in their formula, and numbers in the user's form.
    {"con5C=100", "con5C"},
    {"con5F=98,6", "con5F"},
    // What empty fields need; the lists of alternatives.
    {"q1w=1", "q1t=3", "q1w"},
    {"q1m=2", "q1m"},
    // A text that is no number, one with a bidi control, an empty field.
    {"q1f=abc", "q1m=2", "q1f"},
    {"q1f=7\u202E5", "q1m=2", "q1f"},
    // A division by zero.
    {"q1w=5", "q1t=0", "q1w"},
    // The root of a negative number, with the discriminant by name.
    {"ap1a=1", "ap1b=1", "ap1c=5", "ap1a"},
    // A number read with group separators; rounded numbers in the working.
    {"Con1M=1.500", "Con1M"},
    {"ap3a=3", "ap3b=4", "ap3c=5", "ap3a"},
    // Nothing written, nothing changed.
    {"con5C"},
    {"con5C=0", "con5C", "con5C"},
    // A result beyond what a field can show.
    {"con6y=1E+38", "con6y"},
};

std::string visible(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const std::string_view rest = std::string_view(line).substr(i);
        if (rest.starts_with("\u2066")) {
            out += "<LRI>";
            i += 3;
        } else if (rest.starts_with("\u2068")) {
            out += "<FSI>";
            i += 3;
        } else if (rest.starts_with("\u2069")) {
            out += "<PDI>";
            i += 3;
        } else if (rest.starts_with("\u202D")) {
            out += "<LRO>";
            i += 3;
        } else if (rest.starts_with("\u202C")) {
            out += "<PDF>";
            i += 3;
        } else if (rest.starts_with("\u202E")) {
            out += "<RLO>";
            i += 3;
        } else {
            out += line[i++];
        }
    }
    return out;
}

std::string workings(const eval::NumberFormat& fmt) {
    std::string out;
    for (const auto& session : kSessions) {
        panels::Workspace ws;
        out += "##";
        for (const std::string& action : session) out += " " + action;
        out += "\n";
        for (const std::string& action : session) {
            if (const auto eq = action.find('='); eq != std::string::npos) {
                ws.set_text(action.substr(0, eq), action.substr(eq + 1));
                continue;
            }
            const auto w = ws.enter_explained(action, fmt);
            if (!w) {
                out += "no such field " + action + "\n";
                continue;
            }
            for (const std::string& line : w->lines) out += visible(line) + "\n";
        }
    }
    return out;
}

void expect_golden(const std::string& language, const eval::NumberFormat& fmt) {
    ASSERT_TRUE(use_catalog_file(language, catalog_path(ZENTORY_TEST_LOCALE_DIR, language)));
    const std::string now = workings(fmt);
    use_english();
    const std::string path = ZENTORY_TEST_SOURCE_DIR "/golden/working_" + language + ".txt";
    if (const char* update = std::getenv("ZENTORY_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(path, std::ios::binary) << now;
        GTEST_SKIP() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(now, golden.str()) << "the working in " << language << " differs from " << path;
}

TEST(WorkingInALanguage, GermanWithADecimalComma) { expect_golden("de", {",", ".", U'0'}); }

TEST(WorkingInALanguage, ArabicWithItsOwnDigits) {
    expect_golden("ar", {"\u066B", "\u066C", U'\u0660'});
}

// The English working of the same sessions holds no direction mark: they are
// added only where a language or a typed text needs them.
TEST(WorkingInALanguage, EnglishHasNoDirectionMarksButAroundATypedBidiControl) {
    use_english();
    const std::string english = workings({".", ",", U'0'});
    std::istringstream lines(english);
    std::string line;
    while (std::getline(lines, line)) {
        const bool marked = line.find('<') != std::string::npos;
        EXPECT_EQ(marked, line.find("<RLO>") != std::string::npos) << line;
        if (marked) {
            EXPECT_NE(line.find("\"<FSI>7<RLO>5<PDI>\""), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace zentory::i18n
