// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/field_edit.h"

#include <limits>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace zentory::shell {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // Keep every text the user types or pastes, however long.
    setMaxLength(std::numeric_limits<int>::max());
}

int FieldEdit::key_code(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 13;
    const QString text = event.text();
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    const int code = key_code(*event);
    if (code != 0 && m_handler) m_handler(code);
}

QString FieldEdit::toolTip() const { return m_step ? m_step() : QLineEdit::toolTip(); }

QString FieldEdit::accessibleDescription() const {
    return m_step ? m_step() : QLineEdit::accessibleDescription();
}

// The tooltip is shown as QWidget shows its own, from the step source.
bool FieldEdit::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_step) {
        const QString tip = toolTip();
        if (!tip.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this, QRect(),
                               toolTipDuration());
            return true;
        }
    }
    return QLineEdit::event(event);
}

}  // namespace zentory::shell
