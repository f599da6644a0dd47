// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zentory::shell {

QStringList calculator_candidates() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("qalculate-qt"),     QStringLiteral("qalculate-gtk"),
            QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
            QStringLiteral("speedcrunch"),      QStringLiteral("xcalc")};
}

QString find_calculator() {
#ifdef Q_OS_WIN
    wchar_t dir[MAX_PATH + 1] = {};
    const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
    if (n == 0 || n > MAX_PATH) return {};
    const QString path = QString::fromWCharArray(dir, n) + QStringLiteral("\\Calc.exe");
    return QFileInfo::exists(path) ? path : QString();
#else
    for (const QString& name : calculator_candidates()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) return path;
    }
    return {};
#endif
}

bool start_calculator() {
    const QString program = find_calculator();
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, {});
}

QString help_document_path() {
    const QString name = QStringLiteral("Readme.html");
    const QDir exe_dir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        exe_dir.filePath(name),
        // An installed program: <prefix>/bin next to <prefix>/share/zentory.
        exe_dir.filePath(QStringLiteral("../share/zentory/") + name),
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("zentory/") + name),
    };
    for (const QString& path : candidates)
        if (!path.isEmpty() && QFileInfo(path).isFile()) return QFileInfo(path).canonicalFilePath();
    return {};
}

bool open_help_document() {
    const QString path = help_document_path();
    if (path.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace zentory::shell
