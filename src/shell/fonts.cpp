// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fonts.h"

#include <array>
#include <cmath>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>

namespace zentory::shell {

namespace {

// Each face the panels name, then the installed faces that stand in for it,
// best first.
struct FaceNames {
    QString face;
    QStringList substitutes;
};

const std::array<FaceNames, 3>& face_names() {
    static const std::array<FaceNames, 3> names{{
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
          QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Comic Sans MS"),
         {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans")}},
    }};
    return names;
}

// The families a face is drawn in: its first installed substitute, then the
// others in their order, looked up once. Qt draws each letter in the first of
// them that has it, and then in the fonts fontconfig sorts for the first, as
// it does for the face's name through the substitution table; but where the
// font names the installed family first, Qt matches it at once and asks
// fontconfig for that sorted list once per family and script, not a second
// time for the face's name, which no installed font has. The face's own name
// is kept where the face is installed or none of its substitutes is, and
// before the application is made, when there is no font database to look in.
using FaceFamilies = std::array<QStringList, 3>;

FaceFamilies face_families() {
    FaceFamilies faces;
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = QStringList{face_names()[i].face};
    return faces;
}

FaceFamilies installed_families() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return face_families();
    static const FaceFamilies families = [] {
        QSet<QString> installed;
        for (const QString& family : QFontDatabase::families()) {
            // A family made by more than one foundry is listed as
            // "Family [Foundry]".
            const qsizetype bracket = family.indexOf(QLatin1String(" ["));
            installed.insert((bracket < 0 ? family : family.left(bracket)).toCaseFolded());
        }
        FaceFamilies chosen = face_families();
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const FaceNames& names = face_names()[i];
            if (installed.contains(names.face.toCaseFolded())) continue;
            for (const QString& substitute : names.substitutes) {
                if (installed.contains(substitute.toCaseFolded())) {
                    QStringList others = names.substitutes;
                    others.removeOne(substitute);
                    chosen[i] = QStringList{substitute} + others;
                    break;
                }
            }
        }
        return chosen;
    }();
    return families;
}

}  // namespace

void install_font_substitutions() {
    for (const FaceNames& names : face_names())
        QFont::insertSubstitutions(names.face, names.substitutes);
}

QFont qfont(const panels::Font& font) {
    const FaceFamilies families = installed_families();
    QFont f;
    switch (font.face) {
    case panels::Face::TimesNewRoman: f.setFamilies(families[0]); break;
    case panels::Face::MsSansSerif: f.setFamilies(families[1]); break;
    case panels::Face::ComicSansMs: f.setFamilies(families[2]); break;
    // Greek letters are shown as Unicode text in a serif face.
    case panels::Face::Symbol: f.setFamilies(families[0]); break;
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
