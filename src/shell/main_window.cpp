// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include "panels/link.h"
#include "panels/registry.h"
#include "shell/accessible.h"
#include "shell/desktop.h"
#include "shell/field_edit.h"
#include "shell/fonts.h"
#include "shell/geometry.h"
#include "shell/help_viewer.h"
#include "shell/panel_view.h"
#include "shell/pictures.h"
#include "shell/working_window.h"

namespace zentory::shell {

// The client area: the window's background texture and the one-pixel rule
// along its top edge, beneath the panels.
class Client : public QWidget {
public:
    explicit Client(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    bool rule_visible() const { return m_rule; }
    void set_rule_visible(bool visible) {
        if (visible == m_rule) return;
        m_rule = visible;
        update(0, 0, width(), 1);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QPixmap& texture = picture(panels::Asset::Texture, devicePixelRatioF());
        p.setRenderHint(QPainter::SmoothPixmapTransform,
                        devicePixelRatioF() != texture.devicePixelRatio());
        p.drawPixmap(0, 0, texture);
        if (m_rule) {
            p.setPen(palette().color(QPalette::WindowText));
            p.drawLine(0, 0, px(12120), 0);
        }
    }

private:
    bool m_rule = false;
};

namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A panel's fields as a link fills them: their texts set as typing would.
class TypedTexts : public eval::FieldAccess {
public:
    explicit TypedTexts(const PanelView& view) : m_view(view) {}
    std::string text(int field) const override { return edit(field)->text().toStdString(); }
    void set_text(int field, const std::string& text) override {
        edit(field)->setText(QString::fromStdString(text));
    }

private:
    FieldEdit* edit(int field) const { return m_view.fields().at(static_cast<std::size_t>(field)); }
    const PanelView& m_view;
};

// The start-up size of the window and its place on the screen, in twips.
constexpr int kStartWidth = 6000;
constexpr int kStartHeight = 3945;
constexpr int kStartLeft = 600;
constexpr int kStartTop = 0;

}  // namespace

MainWindow::MainWindow(eval::NumberFormat fmt, QWidget* parent)
    : QMainWindow(parent), m_format(std::move(fmt)) {
    setObjectName(QStringLiteral("Convert"));
    setWindowTitle(QStringLiteral("Zentory 3.5"));
    // A fixed single border: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(qfont(panels::kWindowFont));
    install_accessibility();

    m_client = new Client(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The panels are laid out in fixed places, left to right, whatever the
    // application's layout direction (-reverse): captions stay left of their
    // fields and texts start at the left of their boxes.
    m_client->setLayoutDirection(Qt::LeftToRight);
    setCentralWidget(m_client);
    for (const panels::Panel* panel : panels::all_panels()) {
        auto* view = new PanelView(*panel, m_format, m_client);
        view->hide();
        m_panels.push_back(view);
    }
    m_working = new WorkingWindow(this);
    build_menus();
    startup_layout();
}

void MainWindow::show_working() { m_working->open_beside(*this); }

void MainWindow::build_menus() {
    std::vector<std::pair<panels::MenuId, QMenu*>> menus;
    for (const panels::Menu& m : panels::kMenus) {
        QMenu* parent = nullptr;
        for (const auto& [id, menu] : menus)
            if (id == m.parent) parent = menu;
        const QString caption = qstr(m.caption);
        QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(qstr(m.name));
        menu->menuAction()->setObjectName(qstr(m.name));
        menus.emplace_back(m.id, menu);
    }
    const auto add_panel_item = [this](QMenu* menu, const panels::Panel& panel) {
        QAction* action = menu->addAction(qstr(panel.menu_caption));
        action->setObjectName(qstr(panel.menu_item));
        // The About item returns the whole window to its start-up layout.
        if (&panel == &panels::about_panel())
            connect(action, &QAction::triggered, this, &MainWindow::startup_layout);
        else
            connect(action, &QAction::triggered, this, [this, &panel] { show_panel(panel); });
    };
    const auto add_command_item = [this](QMenu* menu, const panels::CommandItem& item) {
        QAction* action = menu->addAction(qstr(item.caption));
        action->setObjectName(qstr(item.name));
        using panels::Command;
        switch (item.command) {
        case Command::Reset: connect(action, &QAction::triggered, this, &MainWindow::reset); break;
        case Command::Exit: connect(action, &QAction::triggered, this, &QWidget::close); break;
        case Command::Calculator:
            connect(action, &QAction::triggered, this, &MainWindow::calculator);
            break;
        case Command::ShowWorking:
            connect(action, &QAction::triggered, this, &MainWindow::show_working);
            break;
        case Command::HowToUse:
            connect(action, &QAction::triggered, this, [this] { how_to_use(); });
            break;
        }
    };
    for (const auto& [id, menu] : menus) {
        for (const panels::MenuEntry& entry : panels::menu_entries(id)) {
            if (entry.panel)
                add_panel_item(menu, *entry.panel);
            else
                add_command_item(menu, *entry.command);
        }
    }
}

void MainWindow::size_for(int window_width_twips, int window_height_twips,
                          const panels::Panel& panel) {
    const QSize client = client_size(window_width_twips, window_height_twips, panel);
    m_client->setFixedSize(client);
    setFixedSize(client.width(), menuBar()->sizeHint().height() + client.height());
}

void MainWindow::show_panel(const panels::Panel& panel) {
    m_client->set_rule_visible(true);
    PanelView* target = nullptr;
    for (PanelView* view : m_panels) {
        if (&view->panel() == &panel)
            target = view;
        else
            view->hide();
    }
    if (!target) return;
    const bool switched = target->isHidden();
    target->show();
    m_working->follow(target);
    size_for(panel.window_width, panel.window_height, panel);
    // After a switch the user can type at once; choosing the panel already
    // shown leaves the focus where it is.
    if (!switched) return;
    // A panel without fields takes the focus itself, so that a screen reader
    // announces it.
    if (FieldEdit* first = target->first_field())
        first->setFocus(Qt::OtherFocusReason);
    else
        target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::startup_layout() {
    const panels::Panel& about = panels::about_panel();
    for (PanelView* view : m_panels) {
        view->setVisible(&view->panel() == &about);
        view->move(px(view->panel().left), px(view->panel().top));
    }
    m_working->follow(panel_view(about.name));
    size_for(kStartWidth, kStartHeight, about);
    m_client->set_rule_visible(false);
    // The About panel takes the focus so that a screen reader reads its name
    // and instruction when the window opens.
    for (PanelView* view : m_panels)
        if (&view->panel() == &about) view->setFocus(Qt::OtherFocusReason);
    move(px(kStartLeft), px(kStartTop));
}

void MainWindow::open_link(std::string_view text) {
    const panels::Link link = panels::read_link(text);
    if (link.panel == nullptr || link.panel == &panels::about_panel())
        startup_layout();
    else
        show_panel(*link.panel);
    if (PanelView* view = link.panel ? panel_view(link.panel->name) : nullptr) {
        TypedTexts texts(*view);
        panels::fill_from_link(link, texts, m_format);
        if (link.enter >= 0) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(view->fields().at(static_cast<std::size_t>(link.enter)),
                                        &enter);
        }
    }
    const std::string note = panels::link_note(link);
    if (!note.empty()) show_notice(QStringLiteral("Link"), QString::fromStdString(note));
}

void MainWindow::how_to_use(const QStringList& dirs) {
    if (help_document_path(dirs).isEmpty()) {
        QStringList folders;
        for (const QString& dir : dirs) folders << QDir::toNativeSeparators(QDir::cleanPath(dir));
        show_notice(QStringLiteral("How To Use"),
                    QStringLiteral("The help document Readme.html was not found. Looked in:\n") +
                        folders.join(QLatin1Char('\n')));
        return;
    }
    open_help_document(
        dirs,
        [this](const QString& path) {
            if (!m_help_viewer) m_help_viewer = new HelpViewer(this);
            m_help_viewer->show_document(path);
        },
        this);
}

void MainWindow::calculator() {
    if (start_calculator()) return;
    const QString found = find_calculator();
    show_notice(QStringLiteral("Calculator"),
                found.isEmpty() ? QStringLiteral("No calculator program was found. Looked for ") +
                                      calculator_search_description() + QLatin1Char('.')
                                : QStringLiteral("The calculator %1 could not be started.")
                                      .arg(QDir::toNativeSeparators(found)));
}

HelpViewer* MainWindow::help_viewer() const { return m_help_viewer; }

QMessageBox* MainWindow::notice() const { return m_notice; }

void MainWindow::show_notice(const QString& title, const QString& text) {
    if (m_notice) m_notice->close();
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("notice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_notice = box;
    box->show();
}

void MainWindow::reset() {
    for (PanelView* view : m_panels) view->clear_fields();
}

PanelView* MainWindow::panel_view(std::string_view name) const {
    for (PanelView* view : m_panels)
        if (view->panel().name == name) return view;
    return nullptr;
}

PanelView* MainWindow::visible_panel() const {
    for (PanelView* view : m_panels)
        if (!view->isHidden()) return view;
    return nullptr;
}

bool MainWindow::rule_visible() const { return m_client->rule_visible(); }

QAction* MainWindow::menu_action(std::string_view item) const {
    return findChild<QAction*>(qstr(item));
}

}  // namespace zentory::shell
