// SPDX-License-Identifier: GPL-3.0-or-later
// The character code a field reports for a key event. Both Enter keys must be
// recognised by their key, whatever text the platform attaches to the event.
#include "shell/field_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "panels/registry.h"
#include "shell/panel_view.h"

namespace zentory::shell {
namespace {

// Each case gives a key, its modifiers, the text the platform attaches to it and the code key_code
// must return. Either Enter key gives 13 with or without "\r", other keys give their text's
// character, and empty text gives 0.
TEST(FieldEditKeyCode, EnterByKeyOtherKeysByText) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;
    } cases[] = {
        {"keypad Enter without text", Qt::Key_Enter, Qt::KeypadModifier, "", 13},
        {"keypad Enter with its text", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {"Return without text", Qt::Key_Return, Qt::NoModifier, "", 13},
        {"Return with its text", Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", 9},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {"a letter", Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {"a keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", '7'},
        {"a key that types nothing", Qt::Key_Shift, Qt::ShiftModifier, "", 0},
        {"an arrow", Qt::Key_Left, Qt::NoModifier, "", 0},
    };
    for (const auto& c : cases) {
        // key_code reads a const event, so each case builds one directly and sends it to no
        // widget.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        // Streaming c.name names the failing case, since every case shares this one assertion.
        EXPECT_EQ(FieldEdit::key_code(event), c.code) << c.name;
    }
}

// Types one key into a field, as the platform reports it.
void type(QWidget* edit, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // sendEvent delivers the press synchronously and straight to the widget, so the field needs no
    // focus, shown window or event loop.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(edit, &press);
}

// Each case sets a decimal separator, types one key into a field holding "2", and checks both the
// new text and the code passed to the key handler. Only keypad keys are swapped for the separator.
TEST(FieldEditKeypad, TheDecimalKeyTypesTheUsersDecimalSeparator) {
    const struct {
        const char* name;
        QString decimal;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString field;
        int code;
    } cases[] = {
        {"US keypad, decimal comma", ",", Qt::Key_Period, Qt::KeypadModifier, ".", "2,", ','},
        {"German keypad, decimal point", ".", Qt::Key_Comma, Qt::KeypadModifier, ",", "2.", '.'},
        {"keypad, Arabic decimal separator", "\u066B", Qt::Key_Period, Qt::KeypadModifier, ".",
         "2\u066B", 0x066B},
        {"keypad, the same separator", ",", Qt::Key_Comma, Qt::KeypadModifier, ",", "2,", ','},
        // The main keyboard's "." is what it is: a group separator there.
        {"main keyboard", ",", Qt::Key_Period, Qt::NoModifier, ".", "2.", '.'},
        {"a keypad digit", ",", Qt::Key_5, Qt::KeypadModifier, "5", "25", '5'},
    };
    for (const auto& c : cases) {
        // A fresh field for each case keeps one case's separator and handler from reaching the
        // next.
        FieldEdit edit;
        edit.set_decimal_separator(c.decimal);
        int reported = 0;
        // reported starts at 0, which no case expects, so a key the handler never reports fails
        // the check.
        edit.set_key_handler([&reported](int code) { reported = code; });
        edit.setText(QStringLiteral("2"));
        type(&edit, c.key, c.modifiers, c.text);
        EXPECT_EQ(edit.text(), c.field) << c.name;
        EXPECT_EQ(reported, c.code) << c.name;
    }
}

TEST(FieldEditKeypad, AHalfTypedOnAKeypadUnderADecimalCommaConverts) {
    // The comma is the decimal separator here, as the expected "0,5" shows, so the keypad "." must
    // type a comma.
    const eval::NumberFormat german{",", "."};
    PanelView view(panels::temperature_time_panel, german, nullptr);
    FieldEdit* celsius = view.fields().front();
    type(celsius, Qt::Key_0, Qt::KeypadModifier, QStringLiteral("0"));
    type(celsius, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    type(celsius, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    // Keypad Enter, recognised by its key, commits the value so the panel fills in its other
    // fields.
    type(celsius, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    EXPECT_EQ(celsius->text(), QStringLiteral("0,5"));
    // This follows the formula the panel's working shows, (c + 160 ÷ 9) × 1.8: (0.5 + 17.78) × 1.8
    // = 32.9, written with the decimal comma.
    EXPECT_EQ(view.fields()[1]->text(), QStringLiteral("32,9"));
}

}  // namespace
}  // namespace zentory::shell
