// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QLineEdit>

namespace zentory::shell {

// A single-line field that reports its key presses as character codes after
// its own handling of the key. Both Enter keys report 13. A locked field is
// read-only but still takes the focus and reports keys.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    using KeyHandler = std::function<void(int key_code)>;
    using StepSource = std::function<QString()>;

    explicit FieldEdit(QWidget* parent = nullptr);
    void set_key_handler(KeyHandler handler) { m_handler = std::move(handler); }
    // Where the field's tooltip and accessible description come from: the
    // step that last wrote the field, worked out only when one of them is
    // asked for (a tooltip event, a screen reader), not on every Enter.
    void set_step_source(StepSource source) { m_step = std::move(source); }

    // The tooltip and the accessible description: the step, given a step
    // source; otherwise those that QWidget holds.
    QString toolTip() const;
    QString accessibleDescription() const;

    // The character code of a key event: 13 for Return and the keypad's Enter,
    // the typed character otherwise, 0 for keys that type nothing.
    static int key_code(const QKeyEvent& event);

    // Where the text cursor is drawn, for the accessible text interface.
    QRect cursor_rect() const { return cursorRect(); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyHandler m_handler;
    StepSource m_step;
};

}  // namespace zentory::shell
