// SPDX-License-Identifier: GPL-3.0-or-later
// The character code a field reports for a key event. Both Enter keys must be
// recognised by their key, whatever text the platform attaches to the event.
#include "shell/field_edit.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace zentory::shell {
namespace {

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
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(FieldEdit::key_code(event), c.code) << c.name;
    }
}

}  // namespace
}  // namespace zentory::shell
