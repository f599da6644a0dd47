// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "stand_ins.h"

namespace zentory::shell {
namespace {

// Two scripts on PATH, where xcalc fails and kcalc records how it was called, show which one
// find_calculator picks and how start_calculator starts it.
TEST(Calculator, StartsTheFirstCalculatorOnPathWithoutAShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath("ran");
    // kcalc comes before xcalc in the search order; only the first is started.
    write_script(dir.filePath("xcalc"), "exit 1\n");
    write_script(dir.filePath("kcalc"), echo_to_marker("\"$0 $#\"", marker));
    PathGuard path(dir.path());
    EXPECT_EQ(find_calculator(), dir.filePath("kcalc"));
    ASSERT_TRUE(start_calculator());
    // The calculator runs as a separate process, so the test polls for its marker for up to 1000
    // times 10 ms.
    for (int i = 0; i < 1000 && !QFile::exists(marker); ++i) QThread::msleep(10);
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Started by its own path, with no arguments.
    EXPECT_EQ(f.readAll().trimmed(), (dir.filePath("kcalc") + " 0").toLocal8Bit());
}

TEST(Calculator, DoesNothingWhenThereIsNone) {
    QTemporaryDir dir;
    PathGuard path(dir.path());
    // With PATH holding only an empty folder, no candidate is found and nothing is started.
    EXPECT_TRUE(find_calculator().isEmpty());
    EXPECT_FALSE(start_calculator());
}

// This handler stands in for the desktop's handler for file URLs and records each URL instead of
// opening it. Its slot is named open to match the method name passed to setUrlHandler.
class RecordingHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

TEST(HowToUse, LooksBesideTheProgramFirstThenInTheDataFolders) {
    const QStringList dirs = help_document_dirs();
    ASSERT_GE(dirs.size(), 3);
    EXPECT_EQ(QDir(dirs[0]), QDir(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(dirs.last().endsWith("/zentory"));
}

TEST(HowToUse, OpensTheDocumentBesideTheProgramThroughTheDesktop) {
    RecordingHandler handler;
    QDesktopServices::setUrlHandler("file", &handler, "open");
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("Readme.html");
    // A Readme.html is created beside the test program only when none is there, and it is removed
    // afterwards, so an existing file is left as it was.
    const bool existed = QFile::exists(path);
    if (!existed) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    EXPECT_TRUE(open_help_document());
    ASSERT_EQ(handler.urls.size(), 1);
    // The handler must receive exactly one URL, built from the document's canonical path.
    EXPECT_EQ(handler.urls.front(), QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
    if (!existed) QFile::remove(path);
    QDesktopServices::unsetUrlHandler("file");
}

}  // namespace
}  // namespace zentory::shell

#include "desktop_test.moc"

namespace zentory::shell {
namespace {

TEST(HowToUse, ShowsNothingWhenTheDocumentIsMissing) {
    QTemporaryDir empty;
    RecordingHandler handler;
    QDesktopServices::setUrlHandler("file", &handler, "open");
    // Neither folder holds the document, so the call reports failure and the handler is never
    // invoked.
    EXPECT_FALSE(open_help_document({empty.path(), empty.filePath("share/zentory")}));
    EXPECT_TRUE(handler.urls.isEmpty());
    QDesktopServices::unsetUrlHandler("file");
}

}  // namespace
}  // namespace zentory::shell
