// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace zentory::shell {

class PanelView;

// A window beside the main window that shows the working of the last Enter
// on the panel shown: the formulas with names and numbers, the reasons a step
// wrote nothing, and what each empty field still needs. Its text is plain,
// selectable and copyable. It keeps its own place and size once shown.
class WorkingWindow : public QWidget {
    Q_OBJECT

public:
    explicit WorkingWindow(QWidget* parent);

    // Follows the panel shown in the main window; null for none.
    void follow(const PanelView* view);
    // Shows the window (beside `beside` the first time) and brings it up.
    void open_beside(const QWidget& beside);
    QString text() const;

protected:
    // Escape closes the window, as a dialog's would.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    const PanelView* m_view = nullptr;
    QPlainTextEdit* m_text = nullptr;
    bool m_placed = false;
};

}  // namespace zentory::shell
