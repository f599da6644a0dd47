// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "i18n/messages.h"

namespace zentory::shell {

namespace {

QPointer<QTranslator> g_translator;
bool g_turned_right_to_left = false;

}  // namespace

void use_language_in_qt(QCoreApplication& app) {
    drop_language_in_qt(app);
    const std::string_view language = i18n::language();
    if (language.empty()) return;
    auto* translator = new QTranslator(&app);
    // "qtbase_pt_BR" is looked for as qtbase_pt_BR.qm, then qtbase_pt.qm. The
    // pseudo-language (en_XA) has none, and keeps Qt's English.
    const QString name =
        QStringLiteral("qtbase_") +
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        g_translator = translator;
    } else {
        delete translator;
    }
    // After the translator: installing it sets the direction from Qt's own
    // catalog, which a language Qt has no catalog for lacks.
    if (i18n::right_to_left()) {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        g_turned_right_to_left = true;
    }
}

void drop_language_in_qt(QCoreApplication& /*app*/) {
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
    }
    if (g_turned_right_to_left) {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        g_turned_right_to_left = false;
    }
}

}  // namespace zentory::shell
