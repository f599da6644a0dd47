// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON writer for the web edition's exports: objects, arrays, strings
// and integers appended to one text, commas placed by the writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentory::web {

class JsonWriter {
public:
    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    // The next value belongs to this key of the open object.
    void key(std::string_view name);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(int number);
    void value(bool flag);

    // Shorthands for one key and its value.
    template <typename T>
    void field(std::string_view name, const T& v) {
        key(name);
        value(v);
    }

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string out_;
    // Per open bracket: whether it holds a value yet.
    std::vector<bool> filled_;
    bool after_key_ = false;
};

// Appends `text` as a JSON string, quotes included. Bytes are copied as they
// are (the texts are UTF-8); quotes, backslashes and control characters are
// escaped.
void append_json_string(std::string& out, std::string_view text);

}  // namespace zentory::web
