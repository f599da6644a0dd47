// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "panels/registry.h"
#include "shell/field_edit.h"
#include "shell/geometry.h"
#include "shell/panel_view.h"
#include "shell/working_window.h"

namespace zentory::shell {
namespace {

// Each test gets a new, shown window that uses the decimal point, so no texts, sizes or open
// windows leak between tests.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(eval::NumberFormat{".", ","});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // A test that opens a modal dialog must close it before it ends, or this check fails.
    void TearDown() override { EXPECT_EQ(QApplication::activeModalWidget(), nullptr); }

    // Looks the field up by object name anywhere in the window. If it is missing, a failure is
    // recorded and nullptr is returned.
    FieldEdit* field(const char* name) const {
        auto* edit = window->findChild<FieldEdit*>(QString::fromUtf8(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    // Triggers the menu action with this object name, as a click would. The ASSERT only leaves
    // this helper, not the calling test.
    void choose(const char* item) const {
        QAction* action = window->menu_action(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // Types a text into a field and presses a key there, as the user would.
    void type(const char* name, const char* text, Qt::Key key = Qt::Key_Return) const {
        // selectAll makes the typed text replace what the field held. The key that follows decides
        // whether a computation runs; Return, the default, runs it.
        FieldEdit* edit = field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, key);
    }
    // The client area is the central widget. Its size is compared with what client_size computes
    // for a panel.
    QSize client() const { return window->centralWidget()->size(); }

    std::unique_ptr<MainWindow> window;
};

// A fixed size (equal minimum and maximum) and no maximize button mean the window cannot be
// resized; minimizing is still offered. No field of any panel has text at the start.
TEST_F(MainWindowTest, OpensOnTheAboutPanelWithoutTheRule) {
    EXPECT_EQ(window->windowTitle(), "Zentory 3.5");
    ASSERT_NE(window->visible_panel(), nullptr);
    EXPECT_EQ(window->visible_panel()->panel().name, "Picture22");
    EXPECT_FALSE(window->rule_visible());
    EXPECT_EQ(client(), client_size(6000, 3945, panels::about_panel()));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (PanelView* view : window->findChildren<PanelView*>())
        for (FieldEdit* edit : view->fields()) EXPECT_TRUE(edit->text().isEmpty());
}

// The '&' marks the mnemonic letter. Captions are compared character for character, trailing
// spaces included.
TEST_F(MainWindowTest, MenuBarReadsFileSubjectsToolsHelp) {
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Subjects", "&Tools", "&Help"}));
    EXPECT_EQ(window->menu_action("mnucon")->text(), "&Conversions       ");
    EXPECT_EQ(window->menu_action("vc")->text(), "&Volume Converions");
    EXPECT_EQ(window->menu_action("mnuarith")->text(), "&Arithmatics");
    EXPECT_EQ(window->menu_action("mnuhow")->text(), "How To &Use...");
}

// Every menu and item, depth first: "name caption", one level of indent per
// submenu.
void walk_menu(const QList<QAction*>& actions, const std::string& indent,
               std::vector<std::string>& out) {
    // The child menu's rows follow right after its own row, two spaces deeper. This puts the whole
    // tree in one flat list in menu order.
    for (QAction* a : actions) {
        out.push_back(indent + (a->objectName() + " " + a->text()).toStdString());
        if (a->menu()) walk_menu(a->menu()->actions(), indent + "  ", out);
    }
}

// A new panel adds its item; every existing menu and item keeps its name,
// caption and place.
TEST_F(MainWindowTest, MenuTreeKeepsItsNamesCaptionsAndOrder) {
    std::vector<std::string> tree;
    walk_menu(window->menuBar()->actions(), "", tree);
    // golden copy: the menu tree
    const std::vector<std::string> expected = {
        "mnfi &File",
        "  mnure &Reset",
        "  mnuex E&xit",
        "mnumat &Subjects",
        "  mnucon &Conversions       ",
        "    lc &Length Conversions",
        "    wc &Weight Conversions",
        "    ac &Area Conversions",
        "    vc &Volume Converions",
        "    mc &More Converions",
        "  mnugeo &Geometry",
        "    tr &Trignometry",
        "    le &Line Equation",
        "    ana &Analytic Geometry",
        "    cir &Circular Geometry",
        "  mnualg Algeb&ra",
        "    tve T&wo Variable Equations",
        "    three T&hree Variable Equations",
        "    qe &Quadratic Equation",
        "  mnuarith &Arithmatics",
        "    per Per&centage Problems",
        "    pp Proportio&nality Problems",
        "  mnuphy &Physics",
        "    nm &Linear Motion",
        "    er &Einstein's Relativity",
        "mnutool &Tools",
        "  mnuperiod &Periodic Table",
        "  calc &Calculator...",
        "  mnuwork Show &Working",
        "mnuhe &Help",
        "  mnuhow How To &Use...",
        "  mnuab A&bout",
    };
    // Rows that are not in the golden copy are dropped, in tree order. For example, an added "
    // xyz &New" anywhere passes, while a removed, renamed, re-captioned or moved row makes known
    // differ from expected.
    std::vector<std::string> known;
    for (const std::string& row : tree)
        if (std::ranges::find(expected, row) != expected.end()) known.push_back(row);
    EXPECT_EQ(known, expected);
}

// The periodic table is added to the calculator panels. Each one is reached through its own
// menu_item.
TEST_F(MainWindowTest, EachMenuItemShowsItsPanelAtItsSize) {
    std::vector<const panels::Panel*> shown(panels::calculator_panels().begin(),
                                            panels::calculator_panels().end());
    shown.push_back(&panels::periodic_table_panel());
    for (const panels::Panel* panel : shown) {
        SCOPED_TRACE(std::string(panel->name));
        choose(std::string(panel->menu_item).c_str());
        ASSERT_NE(window->visible_panel(), nullptr);
        EXPECT_EQ(&window->visible_panel()->panel(), panel);
        // Switching only shows and hides panels: one PanelView per panel stays in the window, and
        // exactly one is visible.
        EXPECT_EQ(window->findChildren<PanelView*>().size(), panels::all_panels().size());
        int visible = 0;
        for (PanelView* v : window->findChildren<PanelView*>()) visible += v->isVisible();
        EXPECT_EQ(visible, 1);
        EXPECT_TRUE(window->rule_visible());
        // The client size follows the chosen panel's own window_width and window_height.
        EXPECT_EQ(client(), client_size(panel->window_width, panel->window_height, *panel));
        // The whole panel lies inside the client area.
        EXPECT_TRUE(window->centralWidget()->rect().contains(window->visible_panel()->geometry()));
        // A panel with fields gives the keyboard focus to its first field.
        if (!panel->fields.empty()) {
            EXPECT_EQ(QApplication::focusWidget(), window->visible_panel()->first_field());
        }
    }
    // Choosing About hides the rule again and returns to the starting size.
    choose("mnuab");
    EXPECT_EQ(window->visible_panel()->panel().name, "Picture22");
    EXPECT_FALSE(window->rule_visible());
    EXPECT_EQ(client(), client_size(6000, 3945, panels::about_panel()));
}

// Key_A is not an Enter, so it only adds "a", giving "1a". The text survives the switch to another
// panel and back.
TEST_F(MainWindowTest, TextsStayOnHiddenPanels) {
    choose("lc");
    type("Con1I", "1", Qt::Key_A);
    choose("wc");
    choose("lc");
    EXPECT_EQ(field("Con1I")->text(), "1a");
}

// Tab leaves con5F empty, so only an Enter computes. 100 C gives 212 F and 100 + 273 = 373 K, and
// the field the Enter came from keeps its own text.
TEST_F(MainWindowTest, EnterRunsTheComputationAndOtherKeysDoNot) {
    choose("mc");
    type("con5C", "100", Qt::Key_Tab);
    EXPECT_EQ(field("con5F")->text(), "");
    type("con5C", "100", Qt::Key_Return);
    EXPECT_EQ(field("con5F")->text(), "212");
    EXPECT_EQ(field("con5Ke")->text(), "373");
    EXPECT_EQ(field("con5C")->text(), "100");
    // Both the main Return key and the keypad Enter run the computation: 1 day is 24 hours.
    type("con6d", "1", Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(field("con6h")->text(), "24");
}

// Choosing the panel puts the focus on con5C. Tab visits all eight fields, and the Tab from the
// last one wraps back to the first.
TEST_F(MainWindowTest, TabWalksTheVisiblePanelsFieldsInOrder) {
    choose("mc");
    const char* order[] = {"con5C", "con5F", "con5Ke", "con6s", "con6m", "con6h", "con6d", "con6y"};
    for (const char* name : order) {
        EXPECT_EQ(QApplication::focusWidget(), field(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), field("con5C"));
}

// Reset is chosen while Picture2 (from "lc") is shown. It must leave the shown panel, the window
// size and the focus as they were.
TEST_F(MainWindowTest, ResetEmptiesEveryFieldAndChangesNothingElse) {
    choose("mc");
    type("con5C", "100");
    choose("lc");
    type("Con1M", "1");
    QWidget* focus = QApplication::focusWidget();
    const QSize size = window->size();
    choose("mnure");
    EXPECT_EQ(window->visible_panel()->panel().name, "Picture2");
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    // The fields counted across all panels must equal calculator_field_count, so every field of
    // every calculator panel was emptied.
    int fields = 0;
    for (PanelView* view : window->findChildren<PanelView*>())
        for (FieldEdit* edit : view->fields()) {
            EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
            ++fields;
        }
    EXPECT_EQ(fields, panels::calculator_field_count());
}

// Names come from the captions but must be bare words: nonempty, with no ':', mnemonic '&' or '=',
// and no leading or trailing spaces.
TEST_F(MainWindowTest, EveryFieldHasACleanAccessibleName) {
    for (PanelView* view : window->findChildren<PanelView*>())
        for (FieldEdit* edit : view->fields()) {
            const QString name = edit->accessibleName();
            SCOPED_TRACE(edit->objectName().toStdString());
            EXPECT_FALSE(name.trimmed().isEmpty());
            EXPECT_FALSE(name.contains(':') || name.contains('&') || name.contains('='));
            EXPECT_EQ(name, name.trimmed());
        }
    EXPECT_EQ(field("con5C")->accessibleName(), "Celsius");
    EXPECT_EQ(field("con6y")->accessibleName(), "Year");
}

}  // namespace
}  // namespace zentory::shell

namespace zentory::shell {
namespace {

// On failure the message gives the caption's bottom-right corner and the panel size, which shows
// how far the caption runs over.
TEST_F(MainWindowTest, EveryCaptionShowsWholeInsideItsPanel) {
    for (PanelView* view : window->findChildren<PanelView*>()) {
        for (const panels::Label& label : view->panel().labels) {
            const QRect text = view->caption_bounds(label);
            EXPECT_TRUE(view->rect().contains(text))
                << view->objectName().toStdString() << " " << label.control << " \""
                << label.caption << "\" " << text.right() << "," << text.bottom() << " in "
                << view->width() << "x" << view->height();
        }
    }
}

}  // namespace
}  // namespace zentory::shell

namespace zentory::shell {
namespace {

// ap3ar takes no typed keys, so "99" leaves it empty. An Enter there still solves the triangle:
// sides 3, 4 and 5 give the area 3 × 4 / 2 = 6 and the angle 90.
TEST_F(MainWindowTest, LockedFieldTakesNoTypingButRunsTheSolveOnEnter) {
    choose("tr");
    field("ap3a")->setText("3");
    field("ap3b")->setText("4");
    field("ap3c")->setText("5");
    FieldEdit* area = field("ap3ar");
    area->setFocus();
    QTest::keyClicks(area, "99");
    EXPECT_EQ(area->text(), "");
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_EQ(area->text(), "6");
    EXPECT_EQ(field("ap3z")->text(), "90");
}

// The position is read back after the move because the platform may adjust the requested point.
// Panel switches keep that point, while About moves the window to px(600), px(0).
TEST_F(MainWindowTest, MenuItemsResizeInPlaceAndAboutReturnsToTheStart) {
    window->move(300, 200);
    const QPoint moved = window->pos();
    choose("lc");
    EXPECT_EQ(window->pos(), moved);
    choose("mnuperiod");
    EXPECT_EQ(window->pos(), moved);
    choose("mnuab");
    EXPECT_EQ(window->pos(), QPoint(px(600), px(0)));
}

// First 1 metre gives 100 centimetres. Then a 1 MiB run of 9s plus "x" is entered in inches. That
// Enter must leave those results alone and keep all 1048577 characters of the text.
TEST_F(MainWindowTest, PastedMegabyteChangesNothingOnEnter) {
    choose("lc");
    field("Con1M")->setText("1");
    QTest::keyClick(field("Con1M"), Qt::Key_Return);
    const QString huge(1 << 20, QLatin1Char('9'));
    FieldEdit* inch = field("Con1I");
    inch->setText(huge + "x");
    QTest::keyClick(inch, Qt::Key_Return);
    EXPECT_EQ(inch->text().size(), huge.size() + 1);  // kept whole
    EXPECT_EQ(field("Con1M")->text(), "1");
    EXPECT_EQ(field("con1Ce")->text(), "100");
}

TEST(RegionalWindow, DecimalCommaIsReadAndWritten) {
    MainWindow window(eval::NumberFormat{",", "."});
    window.show_panel(*panels::find_panel("Picture5"));
    auto* celsius = window.findChild<FieldEdit*>("con5C");
    celsius->setText("0,5");
    QTest::keyClick(celsius, Qt::Key_Return);
    EXPECT_EQ(window.findChild<FieldEdit*>("con5F")->text(), "32,9");
    EXPECT_EQ(window.findChild<FieldEdit*>("con5Ke")->text(), "273,5");
}

}  // namespace
}  // namespace zentory::shell

namespace zentory::shell {
namespace {

// Choosing the panel that is already shown must not move the focus, resize the window or clear
// typed text.
TEST_F(MainWindowTest, ChoosingTheShownPanelAgainChangesNothing) {
    choose("mc");
    type("con6s", "5", Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    const QSize size = window->size();
    choose("mc");
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(field("con6s")->text(), "5");
}

}  // namespace
}  // namespace zentory::shell

namespace zentory::shell {
namespace {

class WorkingWindowTest : public MainWindowTest {
protected:
    // The full text of the working window, whatever panel it is showing.
    QString working() const { return window->working_window()->text(); }
};

// The working window is a separate top-level window, so the main window keeps its size and stays
// fixed. Its title names the shown panel.
TEST_F(WorkingWindowTest, ShowWorkingOpensBesideWithoutChangingTheMainWindow) {
    EXPECT_EQ(window->menu_action("mnuwork")->text(), "Show &Working");
    choose("mc");
    const QSize size = window->size();
    EXPECT_FALSE(window->working_window()->isVisible());
    choose("mnuwork");
    EXPECT_TRUE(window->working_window()->isVisible());
    EXPECT_TRUE(window->working_window()->isWindow());
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->working_window()->windowTitle(), "Working: Temperature Conversions");
}

// About has no calculation. A panel with no Enter yet shows a hint, and after an Enter it shows
// that Enter's steps. Switching back brings the same text again, and Reset drops it back to the
// hint.
TEST_F(WorkingWindowTest, ShowsTheLastEnterOfThePanelShownAndFollowsSwitches) {
    choose("mnuwork");
    EXPECT_EQ(working(), "This panel has no calculation.");
    choose("mc");
    EXPECT_TRUE(working().startsWith("Type the values you know"));
    type("con5C", "100");
    const QString temperature = working();
    EXPECT_TRUE(temperature.startsWith("Enter in Celsius (con5C)\n")) << temperature.toStdString();
    EXPECT_TRUE(temperature.contains("Kelvin = Celsius + 273\n    = 100 + 273\n    = 373"))
        << temperature.toStdString();
    choose("tr");
    EXPECT_TRUE(working().startsWith("Type the values you know"));
    choose("mc");
    EXPECT_EQ(working(), temperature);
    choose("mnure");
    EXPECT_TRUE(working().startsWith("Type the values you know"));
}

// Only the fields the Enter wrote get their step as a tooltip and accessible description, not the
// field the Enter came from. A later Enter on con6s clears con5Ke's tooltip, and Reset clears both
// kinds.
TEST_F(WorkingWindowTest, FieldsAnEnterWroteCarryTheirStep) {
    choose("mc");
    type("con5C", "100");
    EXPECT_EQ(field("con5Ke")->toolTip(), "Kelvin = Celsius + 273\n    = 100 + 273\n    = 373");
    EXPECT_EQ(field("con5Ke")->accessibleDescription(), field("con5Ke")->toolTip());
    EXPECT_TRUE(field("con5C")->toolTip().isEmpty());
    type("con6s", "60");
    EXPECT_TRUE(field("con5Ke")->toolTip().isEmpty());
    EXPECT_FALSE(field("con6m")->toolTip().isEmpty());
    choose("mnure");
    EXPECT_TRUE(field("con6m")->toolTip().isEmpty());
    EXPECT_TRUE(field("con6m")->accessibleDescription().isEmpty());
}

// The working is recorded when it is asked for, from the texts the Enter
// started from: what the student typed or pressed since changes nothing.
TEST_F(WorkingWindowTest, AskedForLaterTheWorkingIsThatOfTheEnter) {
    // Celsius is changed to 5 and Kelvin to "junk" after the Enter, and con6s is typed into
    // without Enter. The tooltip and the working must still show the 100-based step.
    const QString kelvin = "Kelvin = Celsius + 273\n    = 100 + 273\n    = 373";
    choose("mc");
    type("con5C", "100");
    field("con5C")->setText("5");
    field("con5Ke")->setText("junk");
    type("con6s", "60", Qt::Key_Tab);  // typed, no Enter
    EXPECT_EQ(field("con5Ke")->toolTip(), kelvin);
    choose("tr");
    choose("mc");
    choose("mnuwork");
    EXPECT_TRUE(working().contains(kelvin)) << working().toStdString();
    EXPECT_TRUE(working().startsWith("Enter in Celsius (con5C)\n"));

    // A tooltip event shows the step, as QWidget shows its own tooltip.
    FieldEdit* edit = field("con5Ke");
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), kelvin);
    QToolTip::hideText();
}

// Each Enter's working shows from its first line, wherever the student had
// scrolled, and the caret starts there when the text gets the focus.
TEST_F(WorkingWindowTest, EachEnterShowsItsWorkingFromTheTop) {
    // The small window makes the working scroll, and the ASSERT checks that it does. processEvents
    // lets the layout settle before the scroll bar and the text are read.
    choose("lc");
    choose("mnuwork");
    window->working_window()->resize(220, 90);
    auto* text = window->working_window()->findChild<QPlainTextEdit*>("working_text");
    ASSERT_NE(text, nullptr);
    type("con1Ce", "100");
    QCoreApplication::processEvents();
    const QString first = text->toPlainText();
    ASSERT_GT(text->verticalScrollBar()->maximum(), 0) << first.toStdString();
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    type("con1Ce", "50");
    QCoreApplication::processEvents();
    EXPECT_NE(text->toPlainText(), first);
    EXPECT_TRUE(text->toPlainText().startsWith("Enter in Centimeter (con1Ce)\n"));
    // After the second Enter the text is back at the top, even though it had been scrolled to the
    // bottom.
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    window->working_window()->activateWindow();
    text->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->textCursor().position(), 0);
}

// The working text is read-only but can be selected with the keyboard, so it can be copied.
TEST_F(WorkingWindowTest, EscapeClosesItAndItsTextIsPlainAndSelectable) {
    choose("mnuwork");
    auto* text = window->working_window()->findChild<QPlainTextEdit*>("working_text");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // As in a Qt dialog, only Escape alone cancels: with a modifier held it
    // is some other shortcut.
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(text, Qt::Key_Escape, modifier);
        EXPECT_TRUE(window->working_window()->isVisible()) << modifier;
    }
    // Plain Escape closes the working window.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(window->working_window()->isVisible());
}

}  // namespace
}  // namespace zentory::shell
