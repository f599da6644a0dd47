// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/physical_keys.h"

#include <string_view>

#include <QKeyEvent>

namespace zentory::shell {

namespace {
// The letter rows of a US keyboard, each from the keycode of its first key.
struct Row {
    quint32 first;
    std::string_view letters;
};
constexpr Row kRows[] = {{24, "qwertyuiop"}, {38, "asdfghjkl"}, {52, "zxcvbnm"}};
}  // namespace

QChar us_letter(const QKeyEvent& event) {
    const quint32 code = event.nativeScanCode();
    for (const Row& row : kRows) {
        if (code >= row.first && code - row.first < row.letters.size())
            return QLatin1Char(row.letters[code - row.first]);
    }
    return {};
}

QChar access_letter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

}  // namespace zentory::shell
