// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' faces are drawn in the same installed fonts as through Qt's
// substitution table, in every script.
#include <gtest/gtest.h>

#include <string>

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "shell/fonts.h"

namespace zentory::shell {
namespace {

const panels::Font kFaces[] = {
    {panels::Face::TimesNewRoman, 9.75, false}, {panels::Face::TimesNewRoman, 9.75, true},
    {panels::Face::MsSansSerif, 8.25, false},   {panels::Face::ComicSansMs, 10, true},
    {panels::Face::Symbol, 12, false},
};

const char* face_name(panels::Face face) {
    switch (face) {
    case panels::Face::MsSansSerif: return "MS Sans Serif";
    case panels::Face::ComicSansMs: return "Comic Sans MS";
    default: return "Times New Roman";
    }
}

TEST(PanelFonts, MatchTheFontTheSubstitutionsChoose) {
    for (const panels::Font& font : kFaces) {
        QFont named = qfont(font);
        named.setFamily(QString::fromLatin1(face_name(font.face)));
        const QFontInfo through_substitutes(named);
        const QFontInfo direct(qfont(font));
        SCOPED_TRACE(face_name(font.face));
        EXPECT_EQ(direct.family(), through_substitutes.family());
        EXPECT_EQ(direct.styleName(), through_substitutes.styleName());
        EXPECT_EQ(direct.pixelSize(), through_substitutes.pixelSize());
    }
}

// Each glyph run of TEXT laid out in FONT, as "family: glyphs", in no
// particular order.
std::string runs(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList out;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QString glyphs;
        for (const quint32 glyph : run.glyphIndexes()) glyphs += u' ' + QString::number(glyph);
        out << run.rawFont().familyName().toLower() + u':' + glyphs;
    }
    out.sort();
    return out.join(u" | ").toStdString();
}

// Letters the faces lack come from the same fonts, in every script the
// translations use; Latin letters and digits stay in the face.
TEST(PanelFonts, EveryScriptIsDrawnAsThroughTheSubstitutions) {
    const char* const texts[] = {
        "Open the Subjects menu 12.5",
        "Откройте меню «Разделы» 12,5",
        "Konuyu seçin, ığş İ 12,5",
        "[Çľíçķ öñ Ŧĥé Šûƀĵéçŧš ɱéñû]",
        "速度 v = 12.5 メートル",
        "السرعة v = ١٢٫٥",
        "گام‌ها v = ۱۲٫۵",
        "गति v = 12.5",
        "αβγ θ ω Δ = 2",
    };
    for (const panels::Font& font : kFaces) {
        const QFont direct = qfont(font);
        QFont named = direct;
        named.setFamily(QString::fromLatin1(face_name(font.face)));
        const std::string face = QFontInfo(direct).family().toLower().toStdString() + ':';
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(face_name(font.face)) + ": " + text);
            const std::string mine = runs(direct, QString::fromUtf8(text));
            EXPECT_EQ(mine, runs(named, QString::fromUtf8(text)));
            // Every text has digits or Latin letters, drawn in the face.
            EXPECT_NE(mine.find(face), std::string::npos) << mine;
        }
    }
}

}  // namespace
}  // namespace zentory::shell
