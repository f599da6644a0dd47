// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fonts.h"

#include <cmath>

#include <QStringList>

namespace zentory::shell {

void install_font_substitutions() {
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("DejaVu Sans")});
}

QFont qfont(const panels::Font& font) {
    QFont f;
    switch (font.face) {
    case panels::Face::TimesNewRoman: f.setFamily(QStringLiteral("Times New Roman")); break;
    case panels::Face::MsSansSerif: f.setFamily(QStringLiteral("MS Sans Serif")); break;
    case panels::Face::ComicSansMs: f.setFamily(QStringLiteral("Comic Sans MS")); break;
    // Greek letters are shown as Unicode text in a serif face.
    case panels::Face::Symbol: f.setFamily(QStringLiteral("Times New Roman")); break;
    }
    f.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    f.setBold(font.bold);
    return f;
}

QString display_text(std::string_view caption, const panels::Font& font) {
    const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    if (font.face != panels::Face::Symbol) return text;
    // The Symbol face's letters, from A to Z and from a to z.
    static const QString upper = QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    static const QString lower = QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            c = upper[u - 'A'];
        else if (u >= 'a' && u <= 'z')
            c = lower[u - 'a'];
    }
    return out;
}

}  // namespace zentory::shell
