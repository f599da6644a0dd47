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

QStringList help_document_dirs() {
    const QDir exe_dir(QCoreApplication::applicationDirPath());
    QStringList dirs = {exe_dir.path(),
                        // An installed program: <prefix>/bin beside <prefix>/share/zentory.
                        exe_dir.filePath(QStringLiteral("../share/zentory"))};
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << QDir(data).filePath(QStringLiteral("zentory"));
    return dirs;
}

QString help_document_path(const QStringList& dirs) {
    for (const QString& dir : dirs) {
        const QFileInfo file(QDir(dir).filePath(QStringLiteral("Readme.html")));
        if (file.isFile()) return file.canonicalFilePath();
    }
    return {};
}

bool open_help_document(const QStringList& dirs) {
    const QString path = help_document_path(dirs);
    if (path.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace zentory::shell
