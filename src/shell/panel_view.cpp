// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/panel_view.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QToolTip>

#include "i18n/messages.h"
#include "panels/caption_fit.h"
#include "panels/mirror.h"
#include "shell/field_edit.h"
#include "shell/fonts.h"
#include "shell/geometry.h"
#include "shell/pictures.h"

namespace zentory::shell {

namespace {
// Captions wrap inside their box and are never cut off at its edge.
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip;
}  // namespace

PanelView::PanelView(const panels::Panel& panel, const eval::NumberFormat& fmt, QWidget* parent)
    : QWidget(parent),
      m_panel(panel),
      m_format(fmt),
      m_mirrored(panels::mirrors(panel, i18n::right_to_left())) {
    setObjectName(QString::fromUtf8(panel.name.data(), static_cast<qsizetype>(panel.name.size())));
    setFont(qfont(panel.font));
    setGeometry(px(panel.left), px(panel.top), px(panel.width), px(panel.height));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A mirrored form runs right to left; its fields' texts, numbers and
    // formulas, still read left to right (panels/mirror.h).
    if (m_mirrored) setLayoutDirection(Qt::RightToLeft);

    FieldEdit* previous = nullptr;
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        const panels::Field& field = panel.fields[i];
        auto* edit = new FieldEdit(this);
        edit->setObjectName(
            QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())));
        const std::string_view name = panels::spoken_name(panel, field);
        edit->setAccessibleName(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        edit->setGeometry(place(field.box));
        if (m_mirrored) {
            edit->setLayoutDirection(Qt::LeftToRight);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        edit->setReadOnly(field.locked);
        edit->set_decimal_separator(QString::fromStdString(fmt.decimal));
        const int index = static_cast<int>(i);
        edit->set_key_handler([this, index](int code) { key_pressed(index, code); });
        edit->set_step_source([this, index] { return step(index); });
        if (previous) QWidget::setTabOrder(previous, edit);
        previous = edit;
        m_fields.push_back(edit);
    }
    m_written.assign(m_fields.size(), false);
}

void PanelView::clear_fields() {
    for (FieldEdit* edit : m_fields) {
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
    if (m_entered >= 0) {
        m_entered = -1;
        m_before.clear();
        m_last.reset();
        const std::vector<bool> written =
            std::exchange(m_written, std::vector<bool>(m_fields.size(), false));
        descriptions_changed(written);
        Q_EMIT working_changed();
    }
}

std::string PanelView::text(int field) const {
    return m_fields.at(static_cast<std::size_t>(field))->text().toStdString();
}

bool PanelView::filled(int field) const {
    return !m_fields.at(static_cast<std::size_t>(field))->text().isEmpty();
}

void PanelView::set_text(int field, const std::string& text) {
    FieldEdit* edit = m_fields.at(static_cast<std::size_t>(field));
    const QSignalBlocker blocker(edit);
    edit->setText(QString::fromStdString(text));
    m_written.at(static_cast<std::size_t>(field)) = true;
}

// Enter runs the computation and keeps the texts it started from. Its working
// is recorded from those only when asked for: by the Working window, or by a
// field's tooltip or accessible description, which show the step that wrote
// the field. Other keys change nothing.
void PanelView::key_pressed(int field, int key_code) {
    if (key_code != eval::kEnterKey || m_panel.enter == nullptr) return;
    m_entered = field;
    m_before.resize(static_cast<qsizetype>(m_fields.size()));
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_before[static_cast<qsizetype>(i)] = m_fields[i]->text();
    m_last.reset();
    // The descriptions that change are those of the fields this Enter or the
    // one before wrote; a screen reader hears of them.
    std::vector<bool> written_before;
    if (QAccessible::isActive()) written_before = m_written;
    std::fill(m_written.begin(), m_written.end(), false);
    panels::key_press(m_panel, *this, m_format, field, key_code);
    descriptions_changed(written_before);
    Q_EMIT working_changed();
}

const panels::EnterReplay* PanelView::last_enter() const {
    if (m_entered < 0) return nullptr;
    if (!m_last) {
        std::vector<std::string> before;
        before.reserve(static_cast<std::size_t>(m_before.size()));
        for (const QString& text : m_before) before.push_back(text.toStdString());
        m_last.emplace(m_panel, m_entered, m_format, std::move(before));
    }
    return &*m_last;
}

const eval::EnterWorking* PanelView::last_working() const {
    const panels::EnterReplay* enter = last_enter();
    return enter ? &enter->working() : nullptr;
}

QString PanelView::step(int field) const {
    const auto i = static_cast<std::size_t>(field);
    if (m_entered < 0 || i >= m_written.size() || !m_written[i]) return {};
    const std::vector<std::string>& steps = last_enter()->working().steps;
    return i < steps.size() ? QString::fromStdString(steps[i]) : QString();
}

void PanelView::descriptions_changed(const std::vector<bool>& before) const {
    if (!QAccessible::isActive()) return;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const bool now = i < m_written.size() && m_written[i];
        const bool then = i < before.size() && before[i];
        if (!now && !then) continue;
        QAccessibleEvent event(m_fields[i], QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QRect PanelView::place(const QRect& box) const {
    if (!m_mirrored) return box;
    return {panels::mirrored_x(box.x(), box.width(), px(m_panel.width)), box.y(), box.width(),
            box.height()};
}

QRect PanelView::place(const panels::Rect& box) const { return place(px(box)); }

int PanelView::place_point(int x) const {
    return m_mirrored ? panels::mirrored_point(px(x), px(m_panel.width)) : px(x);
}

const QPixmap& PanelView::background() const {
    return picture(m_panel.background, devicePixelRatioF());
}

void PanelView::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    // A painter takes the application's direction, not the widget's: the
    // captions run the way the form does.
    p.setLayoutDirection(layoutDirection());
    p.fillRect(rect(), palette().window());
    // At a ratio between 1 and 2 the 2x pictures are scaled down a little.
    p.setRenderHint(QPainter::SmoothPixmapTransform,
                    devicePixelRatioF() != background().devicePixelRatio());
    p.drawPixmap(0, 0, background());

    for (const panels::Picture& pic : m_panel.pictures)
        p.drawPixmap(place(pic.box).topLeft(), picture(pic.asset, devicePixelRatioF()));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);

    QPen pen(Qt::white);
    pen.setWidth(1);
    for (const panels::Line& line : m_panel.lines) {
        pen.setStyle(line.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(place_point(line.x1), px(line.y1), place_point(line.x2), px(line.y2));
    }
    pen.setStyle(Qt::SolidLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const panels::Shape& shape : m_panel.shapes) {
        const QRect box = place(shape.box);
        if (shape.kind == panels::ShapeKind::Circle) {
            const int d = std::min(box.width(), box.height());
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawEllipse(QRect(box.x() + (box.width() - d) / 2, box.y() + (box.height() - d) / 2,
                                d - 1, d - 1));
            p.setRenderHint(QPainter::Antialiasing, false);
        } else {
            p.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }

    for (std::size_t i = 0; i < m_panel.labels.size(); ++i) {
        const DrawnCaption& caption = drawn(i);
        p.setFont(caption.font);
        p.setPen(QColor::fromRgb(m_panel.labels[i].rgb));
        p.drawText(caption.rect, caption.flags, caption.text);
    }
}

const PanelView::DrawnCaption& PanelView::drawn(std::size_t label) const {
    if (m_drawn.empty())
        for (std::size_t i = 0; i < m_panel.labels.size(); ++i) m_drawn.push_back(fit(i));
    return m_drawn.at(label);
}

// Takes the first of the steps in panels/caption_fit.h that shows the
// caption whole, measured with the font it is drawn in.
PanelView::DrawnCaption PanelView::fit(std::size_t index) const {
    const panels::Label& label = m_panel.labels[index];
    const panels::Font& face = label.has_font ? label.font : m_panel.font;
    const QFont font = label.has_font ? qfont(face) : this->font();
    const QString text = display_text(panels::caption_text(label), face);
    const QRect box = place(label.box);
    const QRect room = place(panels::caption_room(m_panel, index));
    const int lead = px(panels::caption_lead(m_panel, index));
    const auto sized = [&font](int size) {
        QFont f(font);
        f.setPixelSize(size);
        return f;
    };
    const auto measure = [&](int size, int width) {
        const QRect r = QFontMetrics(sized(size))
                            .boundingRect(QRect(0, 0, width, 1 << 20), kCaptionFlags, text);
        return std::pair{r.width(), r.height()};
    };
    const auto line_height = [&](int size) { return QFontMetrics(sized(size)).height(); };
    const bool translated = panels::caption_text(label) != label.caption;
    const panels::CaptionFit how =
        panels::fit_caption(translated, box.width(), room.width(), lead, room.height(),
                            font.pixelSize(), measure, line_height);
    // Set against the start of the box, its right edge in a mirrored form;
    // text in the free space before the box, against its end.
    const int start = m_mirrored ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
    const int end = m_mirrored ? Qt::AlignLeft | Qt::AlignAbsolute : Qt::AlignRight;
    const int flags = (kCaptionFlags & ~Qt::AlignLeft) | start;
    switch (how.step) {
    case panels::FitStep::AsLaidOut: return {box, font, flags, text, {}, how.step};
    case panels::FitStep::InRoom: return {room, sized(how.pixel_size), flags, text, {}, how.step};
    case panels::FitStep::Leading:
        return {m_mirrored ? room.adjusted(0, 0, lead, 0) : room.adjusted(-lead, 0, 0, 0),
                sized(how.pixel_size),
                (kCaptionFlags & ~Qt::AlignLeft) | end,
                text,
                {},
                how.step};
    case panels::FitStep::Elided: break;
    }
    // In the room: as many lines as it holds (at least one), the last cut off
    // with an ellipsis. Lines are as tall as their tallest glyphs, which may come
    // from a fallback font.
    const QFont small = sized(how.pixel_size);
    const QFontMetrics metrics(small);
    QString flowing = text;
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, small);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(room.width());
    layout.endLayout();
    // A word wider than the room ends the text there too.
    int room_lines = 1;
    for (qreal height = layout.lineAt(0).height(); room_lines < layout.lineCount(); ++room_lines) {
        if (layout.lineAt(room_lines - 1).naturalTextWidth() > room.width()) break;
        height += layout.lineAt(room_lines).height();
        if (height > room.height()) break;
    }
    QStringList lines;
    for (int i = 0; i + 1 < room_lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << flowing.mid(line.textStart(), line.textLength()).trimmed();
    }
    QString rest = flowing.mid(layout.lineAt(room_lines - 1).textStart());
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    rest = rest.simplified();
    // The ellipsis as measured in its line, which for some scripts is wider
    // than elidedText allows for.
    QString last;
    for (int width = room.width(); width >= 0; --width) {
        last = metrics.elidedText(rest, Qt::ElideRight, width);
        if (metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, last).width() <= room.width())
            break;
    }
    lines << last;
    return {room, small,   start | Qt::AlignTop | Qt::TextDontClip, lines.join(QLatin1Char('\n')),
            text, how.step};
}

QString PanelView::caption_tooltip(std::size_t label) const { return drawn(label).full; }

QRect PanelView::caption_bounds(const panels::Label& label) const {
    const auto index = static_cast<std::size_t>(&label - m_panel.labels.data());
    const DrawnCaption& caption = drawn(index);
    return QFontMetrics(caption.font).boundingRect(caption.rect, caption.flags, caption.text);
}

// A caption drawn elided shows its whole text as its tooltip.
bool PanelView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    for (std::size_t i = 0; i < m_panel.labels.size(); ++i) {
        const DrawnCaption& caption = drawn(i);
        if (!caption.full.isEmpty() && caption_bounds(m_panel.labels[i]).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), caption.full, this);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

}  // namespace zentory::shell
