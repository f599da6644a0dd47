// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QSplitter;

namespace zentory::shell {

class DiagramView;
class PanelView;

// A window beside the main window that shows the working of the last Enter
// on the panel shown: the formulas with names and numbers, the reasons a step
// wrote nothing, and what each empty field still needs. Its text is plain,
// selectable and copyable. Above it, for panels that draw one, the diagram of
// that Enter, in a split the student can move. It keeps its own place and
// size once shown.
class WorkingWindow : public QWidget {
    Q_OBJECT

public:
    explicit WorkingWindow(QWidget* parent);

    // Follows the panel shown in the main window; null for none.
    void follow(const PanelView* view);
    // Shows the window (beside `beside` the first time) and brings it up.
    void open_beside(const QWidget& beside);
    // The text of the working, as it is or is about to be shown.
    QString text() const;
    // The diagram above the text.
    DiagramView* diagram_view() const { return m_diagram; }

protected:
    // Escape closes the window, as a dialog's would.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Follows an Enter, a Reset or a switch of panel. The text follows on the
    // next turn of the event loop, so that the fields an Enter wrote come
    // first and several Enters in one turn lay the text out once; while the
    // window is closed it waits until the window opens, so that an Enter with
    // the window closed records nothing.
    void refresh();
    void update_text();
    void show_text(const QString& text);
    // The text shown for the working of the last Enter on the panel followed.
    QString compose() const;
    // Points the diagram at the last Enter on the panel followed.
    void update_diagram();

    const PanelView* m_view = nullptr;
    QPlainTextEdit* m_text = nullptr;
    DiagramView* m_diagram = nullptr;
    QSplitter* m_split = nullptr;
    bool m_placed = false;
    bool m_stale = false;       // the text shown is not that of the last Enter
    bool m_posted = false;      // an update_text() is on its way
    bool m_caret_left = false;  // the caret is not yet back on the first line
};

}  // namespace zentory::shell
