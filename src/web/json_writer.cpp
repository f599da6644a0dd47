// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/json_writer.h"

namespace zentory::web {

void append_json_string(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(ch);
        } else if (c < 0x20) {
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        } else {
            out.push_back(ch);
        }
    }
    out.push_back('"');
}

// No comma after a key, since the value follows its colon; otherwise the innermost open bracket
// gets a comma before each value but its first. With no bracket open nothing is written.
void JsonWriter::separate() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back()) out_.push_back(',');
        filled_.back() = true;
    }
}

// Separating first makes a nested object or array count as a value of its parent; the new entry
// tracks its own contents.
void JsonWriter::open(char bracket) {
    separate();
    out_.push_back(bracket);
    filled_.push_back(false);
}

// Must match an earlier open; no separator is written before a closing bracket.
void JsonWriter::close(char bracket) {
    out_.push_back(bracket);
    filled_.pop_back();
}

// The key's own separate() has already marked the bracket filled, so after_key_ only stops the
// value from adding a second comma.
void JsonWriter::key(std::string_view name) {
    separate();
    append_json_string(out_, name);
    out_.push_back(':');
    after_key_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    append_json_string(out_, text);
}

void JsonWriter::value(int number) {
    separate();
    out_ += std::to_string(number);
}

void JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
}

}  // namespace zentory::web
