// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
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

QString calculator_search_description() {
#ifdef Q_OS_WIN
    return QStringLiteral("Calc.exe in the Windows folder");
#else
    return calculator_candidates().join(QStringLiteral(", ")) +
           QStringLiteral(" on the program search path (PATH)");
#endif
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

namespace {

// How long an opener's failure still counts: xdg-open that finds nothing to
// open a document with ends at once, but one that found a browser may wait
// for it and end, with any status, much later.
constexpr int kOpenerWatchMs = 5000;

// Runs xdg-open on the file as a child, so that its exit status is seen;
// `failed` runs when it cannot start or ends with an error in time. The
// process has no parent: an opener still running when the window closes
// (waiting for the browser it started) is left running, as a detached one
// would be.
int openers_running = 0;

void open_watched(const QString& opener, const QString& path,
                  const std::function<void(const QString&)>& failed, QObject* context) {
    auto* process = new QProcess;
    ++openers_running;
    QObject::connect(process, &QObject::destroyed, [] { --openers_running; });
    process->setProgram(opener);
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto* watch = new QTimer(process);
    watch->setSingleShot(true);
    watch->start(kOpenerWatchMs);
    QObject* receiver = context ? context : process;
    QObject::connect(process, &QProcess::finished, receiver,
                     [watch, path, failed](int code, QProcess::ExitStatus status) {
                         if (watch->isActive() && (status != QProcess::NormalExit || code != 0))
                             failed(path);
                     });
    QObject::connect(process, &QProcess::errorOccurred, receiver,
                     [path, failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) failed(path);
                     });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) process->deleteLater();
                     });
    process->start();
}

}  // namespace

int watched_openers() { return openers_running; }

bool open_help_document(const QStringList& dirs, const std::function<void(const QString&)>& failed,
                        QObject* context) {
    const QString path = help_document_path(dirs);
    if (path.isEmpty()) return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt hands a document to xdg-open detached and cannot tell whether it
    // found a viewer; run it here instead when someone is listening.
    if (failed) {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty()) {
            open_watched(opener, path, failed, context);
            return true;
        }
    }
#endif
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened && failed) failed(path);
    return opened;
}

}  // namespace zentory::shell
