// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the language in use: its menus and captions from the catalog,
// Qt's own texts (a field's context menu) from Qt's translations, the menus
// right to left for Arabic, and the working's formulas left to right inside
// right-to-left lines, read back in the order Qt lays them out.
#include <gtest/gtest.h>

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextLayout>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "panels/registry.h"
#include "shell/field_edit.h"
#include "shell/main_window.h"
#include "shell/panel_view.h"
#include "shell/qt_language.h"
#include "shell/working_window.h"

namespace zentory::shell {
namespace {

// One of the tests' own catalogs in use, Qt's translation with it; English
// again at the end.
class InLanguage {
public:
    explicit InLanguage(std::string_view language) {
        EXPECT_TRUE(i18n::use_catalog_file(language,
                                           i18n::catalog_path(ZENTORY_TEST_LOCALE_DIR, language)));
        use_language_in_qt(*QCoreApplication::instance());
    }
    ~InLanguage() {
        i18n::use_english();
        drop_language_in_qt(*QCoreApplication::instance());
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

QString accessible_name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

QString first_context_menu_item(FieldEdit* edit) {
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // The item's text without its shortcut ("&Undo\tCtrl+Z").
    return menu->actions().isEmpty()
               ? QString()
               : menu->actions().front()->text().section(QLatin1Char('\t'), 0, 0);
}

TEST(WindowLanguage, MenusCaptionsAndQtsOwnTextsInGerman) {
    const InLanguage german("de");
    MainWindow window({",", "."});
    EXPECT_EQ(window.menu_action("mnfi")->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(window.menu_action("nm")->text(), QStringLiteral("&Geradlinige Bewegung"));
    // A text the test catalog lacks stays English.
    EXPECT_EQ(window.menu_action("mnutool")->text(), QStringLiteral("&Tools"));
    window.show_panel(panels::linear_motion_panel);
    PanelView* view = window.panel_view("Picture16");
    EXPECT_EQ(accessible_name(view), QStringLiteral("Geradlinige Bewegung"));
    FieldEdit* force = view->fields()[6];
    EXPECT_EQ(force->objectName(), QStringLiteral("q1f"));
    EXPECT_EQ(accessible_name(force), QStringLiteral("Kraft"));
    EXPECT_EQ(window.working_window()->windowTitle(),
              QStringLiteral("Rechenweg: Geradlinige Bewegung"));
    // Qt's own texts, from its German translation.
    EXPECT_EQ(first_context_menu_item(force), QStringLiteral("&Rückgängig"));
}

TEST(WindowLanguage, ArabicRunsTheMenusRightToLeft) {
    {
        const InLanguage arabic("ar");
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
        MainWindow window({"\u066B", "\u066C", U'\u0660'});
        EXPECT_TRUE(window.menuBar()->isRightToLeft());
        EXPECT_NE(first_context_menu_item(window.panel_view("Picture16")->fields().front()),
                  QStringLiteral("&Undo"));
    }
    // English again: left to right, Qt's English.
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    FieldEdit edit;
    EXPECT_EQ(first_context_menu_item(&edit), QStringLiteral("&Undo"));
}

// Where each of `marks` stands on the line as laid out, from the left.
std::vector<qreal> positions(const QString& line, Qt::LayoutDirection direction,
                             const QStringList& marks) {
    QTextLayout layout(line, QApplication::font());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text_line = layout.createLine();
    text_line.setLineWidth(10000);
    layout.endLayout();
    std::vector<qreal> out;
    for (const QString& mark : marks) {
        const auto at = static_cast<int>(line.indexOf(mark));
        EXPECT_GE(at, 0) << mark.toStdString();
        out.push_back(text_line.cursorToX(at));
    }
    return out;
}

TEST(WindowLanguage, FormulasInTheArabicWorkingReadLeftToRight) {
    const InLanguage arabic("ar");
    MainWindow window({"\u066B", "\u066C", U'\u0660'});
    window.show_panel(panels::temperature_time_panel);
    PanelView* view = window.panel_view("Picture5");
    view->fields().front()->setText(QStringLiteral("100"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view->fields().front(), &enter);
    ASSERT_NE(view->last_working(), nullptr);
    // "= (١٠٠ + ١٦٠ ÷ ٩) × ١٫٨": the constant 160 in Arabic digits too.
    const QString numbers = QString::fromStdString(view->last_working()->lines.at(1));
    ASSERT_TRUE(
        numbers.contains(QStringLiteral("(\u0661\u0660\u0660 + \u0661\u0666\u0660 \u00F7 \u0669)")))
        << numbers.toStdString();
    const QStringList marks = {QStringLiteral("("), QStringLiteral("+"), QStringLiteral("\u00F7"),
                               QStringLiteral("\u00D7")};
    // In a right-to-left line the formula still reads from left to right...
    const auto isolated = positions(numbers, Qt::RightToLeft, marks);
    for (std::size_t i = 1; i < isolated.size(); ++i)
        EXPECT_LT(isolated[i - 1], isolated[i]) << marks[static_cast<qsizetype>(i)].toStdString();
    // ... which without its direction marks it would not.
    QString bare = numbers;
    for (const char16_t mark : {u'\u2066', u'\u202D', u'\u202C', u'\u2069'})
        bare.remove(QChar(mark));
    const auto reordered = positions(bare, Qt::RightToLeft, marks);
    EXPECT_GT(reordered.front(), reordered.back());
}

TEST(WindowLanguage, FormulasOfArabicNamesReadLeftToRightWithEachNameWhole) {
    const InLanguage arabic("ar");
    MainWindow window({"\u066B", "\u066C", U'\u0660'});
    window.show_panel(panels::linear_motion_panel);
    PanelView* view = window.panel_view("Picture16");
    view->fields()[9]->setText(QStringLiteral("1"));  // work done
    view->fields()[3]->setText(QStringLiteral("3"));  // time
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view->fields()[9], &enter);
    ASSERT_NE(view->last_working(), nullptr);
    // "القدرة = الشغل ÷ الزمن": power = work done ÷ time.
    const QString line = QString::fromStdString(view->last_working()->lines.at(0));
    const QString power = QStringLiteral("القدرة");
    const QString work = QStringLiteral("الشغل");
    ASSERT_TRUE(line.contains(power + QChar(0x2069) + QStringLiteral(" = "))) << line.toStdString();
    // The cursor before a word of right-to-left letters stands at its right
    // edge: each name ends before the operator after it begins.
    const auto x = positions(line, Qt::RightToLeft,
                             {power, QStringLiteral("="), work, QStringLiteral("\u00F7")});
    for (std::size_t i = 1; i < x.size(); ++i) EXPECT_LT(x[i - 1], x[i]) << i;
    // Each name keeps its letters right to left: its last letter stands left
    // of its first.
    QTextLayout layout(line, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text_line = layout.createLine();
    text_line.setLineWidth(10000);
    layout.endLayout();
    const auto at = static_cast<int>(line.indexOf(power));
    EXPECT_GT(text_line.cursorToX(at),
              text_line.cursorToX(at + static_cast<int>(power.size()) - 1));
}

}  // namespace
}  // namespace zentory::shell
