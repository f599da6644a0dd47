// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures.h"

#include <array>

namespace zentory::shell {

const QPixmap& picture(panels::Asset asset) {
    static std::array<QPixmap, 3> cache;
    static std::array<bool, 3> loaded{};
    const auto i = static_cast<std::size_t>(asset);
    if (!loaded[i]) {
        loaded[i] = true;
        switch (asset) {
        case panels::Asset::Texture: cache[i].load(QStringLiteral(":/assets/texture.jpg")); break;
        case panels::Asset::Books: cache[i].load(QStringLiteral(":/assets/books.gif")); break;
        case panels::Asset::PeriodicTable:
            cache[i].load(QStringLiteral(":/assets/periodic_table.jpg"));
            break;
        }
    }
    return cache[i];
}

}  // namespace zentory::shell
