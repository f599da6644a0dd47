// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures.h"

#include <array>

#include <QFile>

#include "i18n/messages.h"

namespace zentory::shell {

const QPixmap& picture(panels::Asset asset, qreal device_pixel_ratio) {
    static std::array<std::array<QPixmap, 3>, 2> cache;
    static std::array<std::array<bool, 3>, 2> loaded{};
    const std::size_t scale = device_pixel_ratio > 1.0 ? 1 : 0;
    const auto i = static_cast<std::size_t>(asset);
    if (!loaded[scale][i]) {
        loaded[scale][i] = true;
        // The reader gives a file named "@2x" a device pixel ratio of 2.
        const QString suffix = scale ? QStringLiteral("@2x") : QString();
        switch (asset) {
        case panels::Asset::Texture:
            cache[scale][i].load(QStringLiteral(":/assets/texture%1.jpg").arg(suffix));
            break;
        case panels::Asset::Books:
            cache[scale][i].load(QStringLiteral(":/assets/books%1.gif").arg(suffix));
            break;
        case panels::Asset::PeriodicTable:
            cache[scale][i].load(QStringLiteral(":/assets/periodic_table%1.jpg").arg(suffix));
            break;
        }
    }
    return cache[scale][i];
}

QString picture_name(panels::Asset asset) {
    switch (asset) {
    // TRANSLATORS: the panels' background picture, named for screen readers.
    case panels::Asset::Texture: return QString::fromUtf8(i18n::tr("Chalkboard texture"));
    // TRANSLATORS: the picture on the About panel, named for screen readers.
    case panels::Asset::Books: return QString::fromUtf8(i18n::tr("A stack of books"));
    case panels::Asset::PeriodicTable:
        // TRANSLATORS: the Periodic Table panel's picture, named for screen readers.
        return QString::fromUtf8(i18n::tr("Periodic table of the elements"));
    }
    return {};
}

QString picture_description(panels::Asset asset) {
    if (asset != panels::Asset::PeriodicTable) return {};
    // Written by the picture script from the same element table as the
    // picture, and read only when a screen reader asks.
    // Each line is one message of the catalog.
    QFile file(QStringLiteral(":/assets/periodic_table.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().trimmed().split('\n'))
        lines << QString::fromUtf8(
            i18n::tr(std::string_view(line.constData(), static_cast<std::size_t>(line.size()))));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zentory::shell
