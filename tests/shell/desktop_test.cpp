// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "shell/help_viewer.h"
#include "stand_ins.h"

namespace zentory::shell {
namespace {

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
    for (int i = 0; i < 1000 && !QFile::exists(marker); ++i) QThread::msleep(10);
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Started by its own path, with no arguments.
    EXPECT_EQ(f.readAll().trimmed(), (dir.filePath("kcalc") + " 0").toLocal8Bit());
}

TEST(Calculator, DoesNothingWhenThereIsNone) {
    QTemporaryDir dir;
    PathGuard path(dir.path());
    EXPECT_TRUE(find_calculator().isEmpty());
    EXPECT_FALSE(start_calculator());
}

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
    const bool existed = QFile::exists(path);
    if (!existed) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    EXPECT_TRUE(open_help_document());
    ASSERT_EQ(handler.urls.size(), 1);
    EXPECT_EQ(handler.urls.front(), QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
    if (!existed) QFile::remove(path);
    QDesktopServices::unsetUrlHandler("file");
}

}  // namespace
}  // namespace zentory::shell

#include "desktop_test.moc"

namespace zentory::shell {
namespace {

// The help document of the user's language, chosen from the environment as
// the catalogs are, with English as the fallback.
TEST(HowToUse, OpensTheDocumentOfTheUsersLanguage) {
    QTemporaryDir first;
    QTemporaryDir second;
    const auto write = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>x</p></body></html>");
    };
    for (const char* name : {"Readme.html", "help/de/Readme.html", "help/pt/Readme.html"})
        write(first.filePath(name));
    write(second.filePath("help/fr/Readme.html"));
    const QStringList dirs = {first.path(), second.path()};
    const auto in = [](const QTemporaryDir& dir, const char* name) {
        return QFileInfo(dir.filePath(name)).canonicalFilePath();
    };
    struct Case {
        i18n::LanguageSettings settings;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QString expected;
    };
    const Case cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, in(first, "help/de/Readme.html")},
        // No Brazilian document: the Portuguese one.
        {{"", "", "", "pt_BR.UTF-8"}, in(first, "help/pt/Readme.html")},
        // The first of LANGUAGE's list that has a document, in any folder.
        {{"ja:fr:de", "", "", "de_DE"}, in(second, "help/fr/Readme.html")},
        {{"", "", "de_AT", "ja_JP"}, in(first, "help/de/Readme.html")},
        // English where asked for, under the C locale, or without a translation.
        {{"en:de", "", "", "de_DE"}, in(first, "Readme.html")},
        {{"de", "C", "", "de_DE"}, in(first, "Readme.html")},
        {{"", "", "", "ja_JP.UTF-8"}, in(first, "Readme.html")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(help_document_path(dirs, c.settings), c.expected)
            << c.settings.language << " / " << c.settings.lang;
}

// The program's own viewer shows a document of a right-to-left language from
// right to left, its number cells left to right, and the English one from
// left to right again.
TEST(HowToUse, ViewerShowsArabicAndPersianRightToLeft) {
    QTemporaryDir dir;
    for (const auto& [name, html] :
         {std::pair{"Readme.html", "<html><body><p>1 + 2</p></body></html>"},
          std::pair{"help/ar/Readme.html",
                    "<html lang=\"ar\" dir=\"rtl\"><body><p>1 + 2</p><table><tr>"
                    "<td dir=\"ltr\">3 - 4</td></tr></table></body></html>"},
          std::pair{"help/fa/Readme.html",
                    "<html lang=\"fa\" dir=\"rtl\"><body><p>1 + 2</p></body></html>"}}) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
    }
    HelpViewer viewer;
    for (const auto& [name, direction] : {std::pair{"help/ar/Readme.html", Qt::RightToLeft},
                                          std::pair{"Readme.html", Qt::LeftToRight},
                                          std::pair{"help/fa/Readme.html", Qt::RightToLeft}}) {
        viewer.show_document(dir.filePath(name));
        EXPECT_EQ(viewer.browser()->layoutDirection(), direction) << name;
        // A paragraph without a letter ("1 + 2") follows the document.
        EXPECT_EQ(viewer.browser()->document()->firstBlock().textDirection(), direction) << name;
    }
    viewer.show_document(dir.filePath("help/ar/Readme.html"));
    EXPECT_EQ(viewer.browser()->document()->findBlock(0).next().textDirection(), Qt::LeftToRight);
    viewer.close();
}

TEST(HowToUse, ShowsNothingWhenTheDocumentIsMissing) {
    QTemporaryDir empty;
    RecordingHandler handler;
    QDesktopServices::setUrlHandler("file", &handler, "open");
    EXPECT_FALSE(open_help_document({empty.path(), empty.filePath("share/zentory")}));
    EXPECT_TRUE(handler.urls.isEmpty());
    QDesktopServices::unsetUrlHandler("file");
}

}  // namespace
}  // namespace zentory::shell
