// SPDX-License-Identifier: GPL-3.0-or-later
// Help › How To Use... and Tools › Calculator... when the desktop cannot do
// what they ask, with stand-in programs on PATH: the help document in the
// program's own viewer, a message naming what was looked for. Neither is
// modal and Escape closes both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "shell/desktop.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "stand_ins.h"

namespace zentory::shell {
namespace {

// The fixture writes a help document into its own temporary folder and puts another, initially
// empty, temporary folder on PATH. Tests write shell scripts there to stand in for desktop
// programs.
class OutsideCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        ASSERT_TRUE(docs.isValid());
        QFile doc(docs.filePath("Readme.html"));
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        // The document carries the heading and sentence that the tests look for in the help
        // viewer.
        doc.write("<html><body><h1>How to use</h1><p>Type the values you know.</p></body></html>");
        window = std::make_unique<MainWindow>(eval::NumberFormat{".", ","});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // After each test, no modal window may be left open and every opener the window started must
    // have finished.
    void TearDown() override {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // An opener outliving its test would be reported as a leak at exit.
        EXPECT_TRUE(eventually([] { return watched_openers() == 0; }));
    }

    // Waits until cond holds, for at most five seconds.
    template <typename Cond>
    static bool eventually(Cond cond) {
        // 500 waits of 10 ms give the five seconds. cond is evaluated once more after the loop, so
        // a condition that became true during the last wait still counts.
        for (int i = 0; i < 500 && !cond(); ++i) QTest::qWait(10);
        return cond();
    }
    // Escape in the window closes it.
    static void escape(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        // A closed dialog may be deleted through deleteLater. Flushing deferred deletes lets
        // notice() read null right after Escape.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir bin;
    QTemporaryDir docs;
    // Members are initialised in declaration order, so bin already exists when the guard is built
    // from its path.
    PathGuard path{bin.path()};
    std::unique_ptr<MainWindow> window;
};

TEST_F(OutsideCommands, HelpShowsInItsOwnViewerWhenTheDesktopHasNoOpener) {
    // No xdg-open script is written to bin for this test, and the help is expected in the viewer
    // as soon as how_to_use returns.
    window->how_to_use({docs.path()});
    HelpViewer* viewer = window->help_viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_TRUE(viewer->browser()->toPlainText().contains("Type the values you know."));
    escape(viewer);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(window->notice(), nullptr);
}

TEST_F(OutsideCommands, HelpShowsInItsOwnViewerWhenTheOpenerFindsNoBrowser) {
    // xdg-open's status when no program on the system opens the file.
    write_script(bin.filePath("xdg-open"), "exit 3\n");
    // The opener runs and fails as a separate process, so the viewer appears only later and is
    // waited for.
    window->how_to_use({docs.path()});
    ASSERT_TRUE(
        eventually([&] { return window->help_viewer() && window->help_viewer()->isVisible(); }));
    EXPECT_TRUE(window->help_viewer()->browser()->toPlainText().contains("How to use"));
}

TEST_F(OutsideCommands, HelpIsLeftToTheDesktopWhenItOpens) {
    const QString marker = bin.filePath("opened");
    write_script(bin.filePath("xdg-open"), echo_to_marker("\"$#:$1\"", marker));
    window->how_to_use({docs.path()});
    ASSERT_TRUE(eventually([&] { return QFile::exists(marker); }));
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The script writes "$#:$1". Getting "1:" followed by the canonical document path shows that
    // the opener was given exactly one argument: the document itself.
    EXPECT_EQ(f.readAll().trimmed(),
              ("1:" + QFileInfo(docs.filePath("Readme.html")).canonicalFilePath()).toLocal8Bit());
    EXPECT_EQ(window->help_viewer(), nullptr);
    EXPECT_EQ(window->notice(), nullptr);
}

TEST_F(OutsideCommands, MissingHelpDocumentSaysWhereItLooked) {
    QTemporaryDir empty;
    window->how_to_use({empty.path()});
    QMessageBox* notice = window->notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->windowModality(), Qt::NonModal);
    EXPECT_TRUE(notice->text().contains("Readme.html"));
    // The message gives the searched folder in the platform's native separator form.
    EXPECT_TRUE(notice->text().contains(QDir::toNativeSeparators(empty.path())));
    EXPECT_EQ(window->help_viewer(), nullptr);
    escape(notice);
    EXPECT_EQ(window->notice(), nullptr);
}

TEST_F(OutsideCommands, NoCalculatorNamesWhatWasLookedFor) {
    window->menu_action("calc")->trigger();
    QMessageBox* notice = window->notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->windowModality(), Qt::NonModal);
    // The message must name every calculator candidate that was searched for, and mention PATH.
    for (const QString& name : calculator_candidates())
        EXPECT_TRUE(notice->text().contains(name)) << name.toStdString();
    EXPECT_TRUE(notice->text().contains("PATH"));
    escape(notice);
    EXPECT_EQ(window->notice(), nullptr);
}

TEST_F(OutsideCommands, CalculatorThatStartsShowsNoMessage) {
    const QString marker = bin.filePath("ran");
    // The xcalc script only creates the marker file, which shows it was started without any
    // message being shown.
    write_script(bin.filePath("xcalc"), ": > '" + marker.toLocal8Bit() + "'\n");
    window->menu_action("calc")->trigger();
    EXPECT_EQ(window->notice(), nullptr);
    EXPECT_TRUE(eventually([&] { return QFile::exists(marker); }));
}

}  // namespace
}  // namespace zentory::shell
