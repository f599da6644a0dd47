// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menu bar, every panel of the registry (one shown at a
// time), the rule under the menu bar, and the commands of the menus.
#pragma once

#include <string_view>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "eval/field_eval.h"
#include "panels/panel.h"
#include "shell/desktop.h"

class QAction;
class QKeyEvent;
class QMessageBox;

namespace zentory::shell {

class PanelView;
class Client;
class WorkingWindow;
class HelpViewer;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(eval::NumberFormat fmt, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows one panel, hides the others, shows the rule and sizes the window
    // for it, in place.
    void show_panel(const panels::Panel& panel);
    // The About panel at the start size and place, the rule hidden.
    void startup_layout();
    // Empties every field of every panel; nothing else changes.
    void reset();
    // Opens a link to a problem (panels/link.h): shows its panel, fills the
    // fields it names and presses Enter where it asks, as the user would; a
    // note says what of it was ignored. A link that names no panel shows the
    // About panel.
    void open_link(std::string_view link);

    // How To Use: the help document from the first of dirs that has it, in
    // the desktop's viewer, or in the program's own viewer when the desktop
    // cannot open it; a message when no folder has it.
    void how_to_use(const QStringList& dirs = help_document_dirs());
    // Calculator: the desktop's calculator, or a message naming what was
    // looked for when none can be started.
    void calculator();

    PanelView* panel_view(std::string_view name) const;
    // The program's help viewer and the last message, while they are open.
    HelpViewer* help_viewer() const;
    QMessageBox* notice() const;
    PanelView* visible_panel() const;
    bool rule_visible() const;
    QAction* menu_action(std::string_view item) const;
    // Tools › Show Working: the Working window, shown beside this one.
    void show_working();
    WorkingWindow* working_window() const { return m_working; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    bool key_by_place(QObject* target, const QKeyEvent& key);
    // A short message in a window of its own; not modal, closed by Escape.
    void show_notice(const QString& title, const QString& text);
    void size_for(int window_width_twips, int window_height_twips, const panels::Panel& panel);

    eval::NumberFormat m_format;
    Client* m_client = nullptr;
    std::vector<PanelView*> m_panels;
    WorkingWindow* m_working = nullptr;
    QPointer<HelpViewer> m_help_viewer;
    QPointer<QMessageBox> m_notice;
};

}  // namespace zentory::shell
