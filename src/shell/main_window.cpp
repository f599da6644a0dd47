// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include "i18n/messages.h"
#include "panels/link.h"
#include "panels/mirror.h"
#include "panels/registry.h"
#include "shell/accessible.h"
#include "shell/desktop.h"
#include "shell/field_edit.h"
#include "shell/fonts.h"
#include "shell/geometry.h"
#include "shell/help_viewer.h"
#include "shell/panel_view.h"
#include "shell/physical_keys.h"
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
// A text of the catalog, in the language in use.
QString qtr(std::string_view msgid) { return qstr(i18n::tr(msgid)); }

// The first of actions whose caption's access letter is `letter`.
QAction* with_access_letter(const QList<QAction*>& actions, QChar letter) {
    if (letter.isNull()) return nullptr;
    for (QAction* action : actions)
        if (action->isVisible() && access_letter(action->text()) == letter) return action;
    return nullptr;
}

// The letter a key event types, in lower case, or a null QChar.
QChar typed_letter(const QKeyEvent& event) {
    return event.text().size() == 1 ? event.text().front().toLower() : QChar();
}

// The US letter of the key's place, for a key of a layout of other letters
// (Cyrillic, Arabic); a null QChar for a key that types a Latin letter, whose
// layout (French, Dvorak) has the access letters in other places.
QChar letter_by_place(const QKeyEvent& event) {
    const QChar typed = typed_letter(event);
    if (typed >= u'a' && typed <= u'z') return {};
    return us_letter(event);
}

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
    // fields and texts start at the left of their boxes. Only a right-to-left
    // language mirrors them (panels/mirror.h), each panel its own form.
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
    // Access letters typed on a keyboard layout of other letters
    // (key_by_place).
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && key_by_place(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// A key that types no access letter of the menus, such as Alt and the key of
// "s" on a Russian or Arabic layout, stands for the letter it types on a US
// layout: Alt and it opens that menu of the bar, and in an open menu, or the
// bar reached by F10, it chooses that item. The menus' own letters, in the
// language in use, come first: they are matched before this is asked.
bool MainWindow::key_by_place(QObject* target, const QKeyEvent& key) {
    const Qt::KeyboardModifiers others =
        key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(target);
    if (menu != nullptr || target == menuBar()) {
        if (others != Qt::NoModifier) return false;
        const QList<QAction*> actions = menu ? menu->actions() : menuBar()->actions();
        const QChar letter = letter_by_place(key);
        if (with_access_letter(actions, typed_letter(key)) || !with_access_letter(actions, letter))
            return false;
        // The menu chooses by the letter as it would for a US layout.
        QKeyEvent latin(QEvent::KeyPress, Qt::Key_A + (letter.unicode() - u'a'), key.modifiers(),
                        QString(letter));
        QCoreApplication::sendEvent(target, &latin);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    if (others != Qt::AltModifier || widget == nullptr || widget->window() != this) return false;
    const QList<QAction*> bar = menuBar()->actions();
    QAction* chosen = with_access_letter(bar, letter_by_place(key));
    if (chosen == nullptr || with_access_letter(bar, typed_letter(key))) return false;
    // Open, its first item chosen as Down chooses it, as its own letter
    // opens it.
    menuBar()->setActiveAction(chosen);
    if (QMenu* opened = chosen->menu(); opened && opened->isVisible()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(opened, &down);
    }
    return true;
}

void MainWindow::show_working() { m_working->open_beside(*this); }

void MainWindow::build_menus() {
    std::vector<std::pair<panels::MenuId, QMenu*>> menus;
    for (const panels::Menu& m : panels::kMenus) {
        QMenu* parent = nullptr;
        for (const auto& [id, menu] : menus)
            if (id == m.parent) parent = menu;
        const QString caption = qtr(m.caption);
        QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(qstr(m.name));
        menu->menuAction()->setObjectName(qstr(m.name));
        menus.emplace_back(m.id, menu);
    }
    const auto add_panel_item = [this](QMenu* menu, const panels::Panel& panel) {
        QAction* action = menu->addAction(qtr(panel.menu_caption));
        action->setObjectName(qstr(panel.menu_item));
        // The About item returns the whole window to its start-up layout.
        if (&panel == &panels::about_panel())
            connect(action, &QAction::triggered, this, &MainWindow::startup_layout);
        else
            connect(action, &QAction::triggered, this, [this, &panel] { show_panel(panel); });
    };
    const auto add_command_item = [this](QMenu* menu, const panels::CommandItem& item) {
        QAction* action = menu->addAction(qtr(item.caption));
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
    // A mirrored panel keeps its distance from the client area's right edge.
    for (PanelView* view : m_panels) {
        const panels::Panel& p = view->panel();
        if (view->mirrored())
            view->move(panels::mirrored_x(px(p.left), px(p.width), client.width()), px(p.top));
    }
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
        // TRANSLATORS: the title of a message window of How To Use.
        show_notice(qstr(i18n::tr("How To Use")),
                    qstr(i18n::fill(
                        // TRANSLATORS: {file} is the help document's file name;
                        // {folders} lists the folders searched, one a line.
                        i18n::tr("The help document {file} was not found. Looked in:\n{folders}"),
                        {{"file", "Readme.html"},
                         {"folders", folders.join(QLatin1Char('\n')).toStdString()}})));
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
    show_notice(
        // TRANSLATORS: the title of a message window of the Tools menu's
        // Calculator command.
        qstr(i18n::tr("Calculator")),
        found.isEmpty()
            // TRANSLATORS: {programs} names the calculator programs looked
            // for and where ("gnome-calculator, kcalc on the program search
            // path (PATH)").
            ? qstr(i18n::fill(i18n::tr("No calculator program was found. Looked for "
                                       "{programs}."),
                              {{"programs", calculator_search_description().toStdString()}}))
            // TRANSLATORS: {program} is the calculator program's path.
            : qstr(i18n::fill(i18n::tr("The calculator {program} could not be started."),
                              {{"program", QDir::toNativeSeparators(found).toStdString()}})));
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
