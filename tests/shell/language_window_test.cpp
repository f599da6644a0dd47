// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the language in use: its menus and captions from the catalog,
// Qt's own texts (a field's context menu) from Qt's translations, the menus
// right to left for Arabic, each panel's form mirrored with its numbers and
// formulas left to right, the working's formulas left to right inside
// right-to-left lines, read back in the order Qt lays them out, and the
// menus' access letters on keyboard layouts of other letters.
#include <gtest/gtest.h>

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextLayout>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "panels/mirror.h"
#include "panels/registry.h"
#include "shell/field_edit.h"
#include "shell/geometry.h"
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

// Where the cursor stands in a field before each character of its text, from
// the left, as the field lays the text out.
std::vector<int> cursor_xs(FieldEdit* edit) {
    std::vector<int> out;
    for (int i = 0; i <= edit->text().size(); ++i) {
        edit->setCursorPosition(i);
        // The field scrolls and aligns its text as it paints it.
        edit->grab();
        out.push_back(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x());
    }
    return out;
}

TEST(WindowLanguage, ArabicFormsAreMirroredWithNumbersAndFormulasLeftToRight) {
    const InLanguage arabic("ar");
    MainWindow window({"\u066B", "\u066C", U'\u0660'});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Each field in its mirrored place, and each caption that stands left of
    // its field as laid out now right of it; a form that draws a graph on
    // axes (the line's equation, the point's polar form) as laid out.
    int captions_before_fields = 0;
    for (const panels::Panel* panel : panels::all_panels()) {
        PanelView* view = window.panel_view(panel->name);
        const bool mirrors = !panel->keeps_left_to_right;
        ASSERT_EQ(view->mirrored(), mirrors) << panel->name;
        for (std::size_t i = 0; i < panel->fields.size(); ++i) {
            const panels::Field& field = panel->fields[i];
            const QRect box = px(field.box);
            const QRect placed = view->fields()[i]->geometry();
            EXPECT_EQ(placed, mirrors ? QRect(view->width() - box.x() - box.width(), box.y(),
                                              box.width(), box.height())
                                      : box)
                << field.name;
            if (!mirrors) continue;
            const panels::Label* label = panels::find_label(panel->labels, field.label);
            if (label == nullptr || label->box.x + label->box.w > field.box.x) continue;
            ++captions_before_fields;
            EXPECT_GT(view->caption_bounds(*label).left(), placed.right()) << field.name;
        }
    }
    EXPECT_GT(captions_before_fields, 50);
    EXPECT_FALSE(window.panel_view("Picture15")->mirrored());
    EXPECT_FALSE(window.panel_view("Picture7")->mirrored());
    // The panel keeps its distance from the client area's right edge.
    window.show_panel(panels::quadratic_panel);
    PanelView* view = window.panel_view("Picture10");
    EXPECT_EQ(window.centralWidget()->width() - view->geometry().right() - 1,
              px(panels::quadratic_panel.left));

    // A number in a field reads left to right, its sign first, set against
    // the field's right edge, beside its caption.
    FieldEdit* a = view->fields().front();
    a->setText(QStringLiteral("-\u0662\u0662\u0665\u0664\u066B\u0661"));  // -٢٢٥٤٫١
    const std::vector<int> xs = cursor_xs(a);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i - 1], xs[i]) << i;
    EXPECT_GT(xs.front(), a->width() / 2);

    // The equation caption keeps its order in the right-to-left form: a, b,
    // c and 0 from the left, as the painter lays it out.
    const panels::Label& equation = panels::quadratic_panel.labels[2];
    const QString text =
        QString::fromUtf8(equation.caption.data(), static_cast<qsizetype>(equation.caption.size()));
    ASSERT_TRUE(text.startsWith(QLatin1Char('a'))) << text.toStdString();
    QTextLayout layout(text, view->font());
    QTextOption option;
    option.setTextDirection(view->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft);
    qreal last = -1;
    for (const QChar c : {u'a', u'b', u'c', u'0'}) {
        const qreal x = line.cursorToX(static_cast<int>(text.indexOf(c)));
        EXPECT_GT(x, last) << char(c.unicode());
        last = x;
    }
}

// A key press of Alt and the key that types `us` on a US layout, as a
// Russian layout reports it: its own letter, and the key's code as X11 and
// Wayland give it.
void press_by_place(QWidget* target, char us, const QString& typed,
                    Qt::KeyboardModifiers modifiers) {
    static const QString rows[] = {QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"),
                                   QStringLiteral("zxcvbnm")};
    static const quint32 first[] = {24, 38, 52};
    quint32 code = 0;
    for (int r = 0; r < 3; ++r)
        if (const auto at = rows[r].indexOf(QLatin1Char(us)); at >= 0)
            code = first[r] + static_cast<quint32>(at);
    QKeyEvent press(QEvent::KeyPress, Qt::Key(typed.front().toUpper().unicode()), modifiers, code,
                    0, 0, typed);
    QApplication::sendEvent(target, &press);
}

TEST(WindowKeyboard, AccessLettersByTheirPlaceOnARussianLayout) {
    MainWindow window({".", ","});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.show_panel(panels::linear_motion_panel);
    FieldEdit* field = window.panel_view("Picture16")->fields().front();
    field->setFocus();
    // Alt and the key of S ("ы") opens Subjects, and types nothing.
    press_by_place(field, 's', QStringLiteral("ы"), Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), window.findChild<QMenu*>("mnumat"));
    EXPECT_EQ(field->text(), QString());
    // In the open menu the keys of R ("к") and Q ("й"): Algebra, then its
    // Quadratic Equation.
    press_by_place(QApplication::activePopupWidget(), 'r', QStringLiteral("к"), Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), window.findChild<QMenu*>("mnualg"));
    press_by_place(QApplication::activePopupWidget(), 'q', QStringLiteral("й"), Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window.visible_panel()->objectName(), QStringLiteral("Picture10"));
    // A key of no access letter, a Latin letter in another place (the key
    // of S types "o" on a Dvorak layout), or a key without Alt opens nothing.
    FieldEdit* a = window.visible_panel()->fields().front();
    a->setFocus();
    press_by_place(a, 'z', QStringLiteral("я"), Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    press_by_place(a, 's', QStringLiteral("o"), Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    a->clear();
    press_by_place(a, 's', QStringLiteral("ы"), Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("ы"));
}

TEST(WindowKeyboard, ATranslatedMenusOwnAccessLetterComesFirst) {
    ASSERT_TRUE(i18n::use_catalog_file("ru", i18n::catalog_path(ZENTORY_BUILD_LOCALE_DIR, "ru")));
    {
        MainWindow window({",", "\u00A0"});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QAction* subjects = window.menu_action("mnumat");
        ASSERT_EQ(subjects->text(), QStringLiteral("&Разделы"));
        // Alt+Р, the menu's own letter, through Qt's shortcuts as typed.
        QTest::sendKeyEvent(QTest::Press, window.panel_view("Picture22"), Qt::Key(u'Р'),
                            QStringLiteral("р"), Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), subjects->menu());
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    i18n::use_english();
}

}  // namespace
}  // namespace zentory::shell
