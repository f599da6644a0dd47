// SPDX-License-Identifier: GPL-3.0-or-later
// Runs scripts of the differential test through the web edition's C API built
// natively, one command a line on standard input:
//   F DECIMAL GROUP [ZERO]  set the number format; ZERO is the code point
//                     of the digit zero, in decimal (48 when left out)
//   S FIELD TEXT      set a field's text
//   E FIELD           press Enter in a field
//   R                 reset every field
//   L [LANGUAGE PATH]  use the catalog at PATH for LANGUAGE; English without
//                     them
//   D PANEL           print the panel's field texts, a JSON array on one line
//   W PANEL           print the working of the panel's last Enter, JSON on one
//                     line
//   G PANEL           print the diagram of the panel's last Enter, JSON on one
//                     line
// Texts are hex-encoded UTF-8 after an 'x' ("x" alone is the empty text), so
// that any text fits on a line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "web/web_api.h"

namespace {

std::optional<std::string> unhex(const std::string& word) {
    if (word.empty() || word[0] != 'x' || word.size() % 2 == 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < word.size(); i += 2) {
        const auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        const int hi = nibble(word[i]);
        const int lo = nibble(word[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

std::uint32_t size32(const std::string& s) { return static_cast<std::uint32_t>(s.size()); }

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
        ++number;
        std::istringstream words(line);
        std::string op;
        std::string a;
        std::string b;
        std::uint32_t zero = U'0';
        words >> op >> a >> b;
        if (op == "F" && !(words >> zero)) zero = U'0';
        bool ok = true;
        if (op == "F") {
            const auto decimal = unhex(a);
            const auto group = unhex(b);
            ok = decimal && group;
            if (ok)
                zt_set_format(decimal->data(), size32(*decimal), group->data(), size32(*group),
                              zero);
        } else if (op == "S") {
            const auto text = unhex(b);
            ok = text && zt_set_text(a.data(), size32(a), text->data(), size32(*text)) == 0;
        } else if (op == "E") {
            ok = zt_press(a.data(), size32(a), 13) == 0;
        } else if (op == "L") {
            // A language: its catalog's path, or English without one.
            const auto path = a.empty() ? std::optional<std::string>("") : unhex(b);
            std::string bytes;
            if (path && !path->empty()) {
                std::ifstream file(*path, std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(file), {});
            }
            ok = path && zt_use_catalog(a.data(), size32(a), bytes.data(), size32(bytes)) == 0;
        } else if (op == "R") {
            zt_reset();
        } else if (op == "D") {
            const std::int32_t length = zt_panel_texts(a.data(), size32(a));
            ok = length >= 0;
            if (ok) std::cout.write(zt_output(), length) << '\n';
        } else if (op == "G") {
            const std::int32_t length = zt_diagram(a.data(), size32(a), 0, 0);
            ok = length >= 0;
            if (ok) std::cout.write(zt_output(), length) << '\n';
        } else if (op == "W") {
            const std::int32_t length = zt_working(a.data(), size32(a));
            ok = length >= 0;
            if (ok) std::cout.write(zt_output(), length) << '\n';
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "zentory-web-driver: line " << number << ": cannot run: " << line << '\n';
            return 2;
        }
    }
    std::cout.flush();
    return 0;
}
