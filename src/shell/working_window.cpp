// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/working_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "diagram/diagram.h"
#include "i18n/messages.h"
#include "shell/diagram_view.h"
#include "shell/panel_view.h"

namespace zentory::shell {

namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The panel's title: its first caption.
QString title_of(const panels::Panel& panel) {
    return panel.labels.empty() ? qstr(panel.name)
                                : qstr(panels::caption_text(panel.labels.front()));
}

// TRANSLATORS: the title of the window that shows how the results were
// computed ("working" as in "show your working"), and its name for screen
// readers.
constexpr std::string_view kWorking = N_("Working");

}  // namespace

WorkingWindow::WorkingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("working"));
    setWindowTitle(qstr(i18n::tr(kWorking)));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("working_text"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setAccessibleName(qstr(i18n::tr(kWorking)));
    m_text->installEventFilter(this);
    // The lines the window lays out when the text arrives keep their glyphs:
    // the first page, which is painted, and the last, which the scroll bar
    // measures. Without them, painting a line would shape its text a second
    // time, and shaping is most of what a line costs. A page holds at most
    // as many lines as fit in the view; the document reports new text before
    // it lays any of it out.
    QTextDocument* document = m_text->document();
    connect(
        document, &QTextDocument::contentsChange, this,
        [this, document](int from, int /*removed*/, int added) {
            const int page =
                m_text->viewport()->height() / std::max(1, m_text->fontMetrics().lineSpacing()) + 1;
            const int last_page = document->blockCount() - page;
            QTextBlock block = document->findBlock(from);
            for (int n = block.blockNumber(); block.isValid() && block.position() <= from + added;
                 block = block.next(), ++n)
                if (n < page || n >= last_page) block.layout()->setCacheEnabled(true);
        });
    // The diagram above the working, in a split the student can move.
    m_diagram = new DiagramView(this);
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->setObjectName(QStringLiteral("working_split"));
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_diagram);
    m_split->addWidget(m_text);
    m_split->setStretchFactor(0, 3);
    m_split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_split);
    // The window's own font, not the panels' fixed pixel sizes: it follows
    // the desktop's font and scale.
    setFont(QGuiApplication::font());
    resize(480, 640);
}

void WorkingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool WorkingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && event->type() == QEvent::FocusIn && m_caret_left) {
        m_caret_left = false;
        m_text->moveCursor(QTextCursor::Start);
    }
    return QWidget::eventFilter(watched, event);
}

void WorkingWindow::follow(const PanelView* view) {
    if (m_view != nullptr) disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (m_view != nullptr)
        connect(m_view, &PanelView::working_changed, this, &WorkingWindow::refresh);
    setWindowTitle(m_view == nullptr
                       ? qstr(i18n::tr(kWorking))
                       // TRANSLATORS: the Working window's title; {panel} is the title of
                       // the panel shown.
                       : qstr(i18n::fill(i18n::tr("Working: {panel}"),
                                         {{"panel", title_of(m_view->panel()).toStdString()}})));
    refresh();
}

void WorkingWindow::open_beside(const QWidget& beside) {
    if (!m_placed) {
        // To the right of the main window, or to its left when the screen
        // ends there.
        const QRect frame = beside.frameGeometry();
        QPoint at(frame.right() + 8, frame.top());
        if (const QScreen* screen = beside.screen()) {
            const QRect avail = screen->availableGeometry();
            if (at.x() + width() > avail.right())
                at.setX(std::max(avail.left(), frame.left() - width() - 8));
        }
        move(at);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

QString WorkingWindow::text() const { return m_stale ? compose() : m_text->toPlainText(); }

void WorkingWindow::showEvent(QShowEvent* event) {
    if (m_stale) {
        show_text(compose());
        update_diagram();
        m_stale = false;
    }
    QWidget::showEvent(event);
}

void WorkingWindow::refresh() {
    m_stale = true;
    if (!isVisible() || m_posted) return;
    m_posted = true;
    QMetaObject::invokeMethod(this, &WorkingWindow::update_text, Qt::QueuedConnection);
}

void WorkingWindow::update_text() {
    m_posted = false;
    if (!m_stale || !isVisible()) return;
    show_text(compose());
    update_diagram();
    m_stale = false;
}

void WorkingWindow::show_text(const QString& text) {
    // Into the document alone: QPlainTextEdit::setPlainText() also puts the
    // caret on the first line and shows it, and each of those lays out every
    // line again for the scroll bar, which doubled the time each Enter's
    // working took to show. The view goes back to the top here, the caret
    // when someone moves into the text.
    m_text->document()->setPlainText(text);
    m_text->verticalScrollBar()->setValue(0);
    m_caret_left = true;
    if (m_text->hasFocus()) {
        m_caret_left = false;
        m_text->moveCursor(QTextCursor::Start);
    }
}

void WorkingWindow::update_diagram() {
    const panels::Panel* panel = m_view ? &m_view->panel() : nullptr;
    const bool draws = panel != nullptr && diagram::has_diagram(*panel);
    const panels::EnterReplay* enter = draws ? m_view->last_enter() : nullptr;
    if (enter == nullptr) {
        m_diagram->set_source(
            {},
            qstr(i18n::tr(N_("Press Enter in a field: the diagram of the results shows here."))));
    } else {
        // A copy of the texts the Enter left, so that the picture stays that
        // of the Enter whatever the fields hold later.
        m_diagram->set_source(
            [texts = enter->after(), fmt = enter->format()](const diagram::Options& options) {
                return diagram::build(texts.panel(), texts, fmt, options);
            });
    }
    m_diagram->setVisible(draws);
}

QString WorkingWindow::compose() const {
    if (m_view == nullptr) return {};
    QStringList lines;
    const panels::Panel& panel = m_view->panel();
    const eval::EnterWorking* working = panel.fields.empty() ? nullptr : m_view->last_working();
    if (panel.fields.empty()) {
        // TRANSLATORS: the Working window while a panel without fields (the
        // About panel, the periodic table) is shown.
        lines << qstr(i18n::tr("This panel has no calculation."));
    } else if (working == nullptr || working->field < 0) {
        lines << qstr(
            // TRANSLATORS: the Working window before the first Enter on the panel.
            i18n::tr("Type the values you know and press Enter: the working of "
                     "each Enter shows here."));
    } else {
        const panels::Field& field = panel.fields[static_cast<std::size_t>(working->field)];
        lines << qstr(
            // TRANSLATORS: the first line of the working: {quantity} is the name
            // of the field Enter was pressed in ("Mass"), {field} its control
            // name ("q1m"), which stays as it is.
            i18n::fill(i18n::tr("Enter in {quantity} ({field})"),
                       {{"quantity", i18n::isolate(panels::accessible_name(panel, field))},
                        {"field", field.name}}));
        for (const std::string& line : working->lines) lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zentory::shell
