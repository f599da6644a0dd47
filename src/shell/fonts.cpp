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

// The family a face is drawn in: the face itself where it is installed, else
// its first installed substitute, looked up once. A font that names that
// family directly is matched to the same file as one that names the face, but
// without a substitution list Qt has no fallback families to append to, so it
// does not ask fontconfig to sort every installed font for each family, style
// and script as the font is first loaded; it asks only when a text holds a
// letter the family lacks (the Japanese or Arabic captions), once per family
// and script. With none of them installed the face's name is kept, and Qt
// goes through the substitutions as before; so it is too before the
// application is made, when there is no font database to look in yet.
std::array<QString, 3> face_families() {
    std::array<QString, 3> faces;
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = face_names()[i].face;
    return faces;
}

std::array<QString, 3> installed_families() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return face_families();
    static const std::array<QString, 3> families = [] {
        QSet<QString> installed;
        for (const QString& family : QFontDatabase::families()) {
            // A family made by more than one foundry is listed as
            // "Family [Foundry]".
            const qsizetype bracket = family.indexOf(QLatin1String(" ["));
            installed.insert((bracket < 0 ? family : family.left(bracket)).toCaseFolded());
        }
        std::array<QString, 3> chosen = face_families();
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const FaceNames& names = face_names()[i];
            if (installed.contains(names.face.toCaseFolded())) continue;
            for (const QString& substitute : names.substitutes) {
                if (installed.contains(substitute.toCaseFolded())) {
                    chosen[i] = substitute;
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
    const std::array<QString, 3> families = installed_families();
    QFont f;
    switch (font.face) {
    case panels::Face::TimesNewRoman: f.setFamily(families[0]); break;
    case panels::Face::MsSansSerif: f.setFamily(families[1]); break;
    case panels::Face::ComicSansMs: f.setFamily(families[2]); break;
    // Greek letters are shown as Unicode text in a serif face.
    case panels::Face::Symbol: f.setFamily(families[0]); break;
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
