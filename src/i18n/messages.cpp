// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/messages.h"

namespace zentory::i18n {

std::string_view tr(std::string_view msgid) { return msgid; }

std::string_view trc(std::string_view /*context*/, std::string_view msgid) { return msgid; }

std::string_view trn(std::string_view singular, std::string_view plural, unsigned long n) {
    return n == 1 ? singular : plural;
}

std::string fill(std::string_view pattern, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = pattern.substr(i + 1, close - i - 1);
                const Arg* found = nullptr;
                for (const Arg& a : args)
                    if (a.name == name) found = &a;
                if (found != nullptr) {
                    out += found->value;
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

bool right_to_left() { return false; }

std::string ltr(std::string_view text) {
    if (!right_to_left()) return std::string(text);
    std::string out = "\u2066";
    out += text;
    out += "\u2069";
    return out;
}

}  // namespace zentory::i18n
