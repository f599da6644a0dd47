// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' faces: each is drawn in the same installed font as through Qt's
// substitution table, and a caption in another script keeps its Latin letters
// and digits in that font while its own letters come from a font that has them.
#include <gtest/gtest.h>

#include <QFontDatabase>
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

// The family of each glyph run of TEXT laid out in FONT, in order.
QStringList run_families(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << text.toStdString();
        families << run.rawFont().familyName();
    }
    return families;
}

TEST(PanelFonts, OtherScriptsComeFromTheirFontAndDigitsStayInTheFace) {
    const struct {
        const char* script_font;  // skipped where it is not installed
        const char* text;         // the script's letters, then Latin ones
    } cases[] = {
        {"Noto Sans CJK JP", "速度 v 12.5"},
        {"DejaVu Sans", "السرعة v 12.5"},
    };
    for (const auto& c : cases) {
        if (!QFontDatabase::hasFamily(QString::fromUtf8(c.script_font))) continue;
        for (const panels::Font& font : kFaces) {
            if (font.face == panels::Face::Symbol) continue;
            SCOPED_TRACE(std::string(face_name(font.face)) + ": " + c.text);
            const QFont q = qfont(font);
            const QString latin = QFontInfo(q).family();
            const QStringList families = run_families(q, QString::fromUtf8(c.text));
            EXPECT_TRUE(families.contains(latin)) << families.join(u',').toStdString();
            EXPECT_GT(families.size(), families.count(latin)) << families.join(u',').toStdString();
        }
    }
}

}  // namespace
}  // namespace zentory::shell
