// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/panel_view.h"

#include <QPainter>
#include <QSignalBlocker>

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
    : QWidget(parent), m_panel(panel), m_format(fmt) {
    setObjectName(QString::fromUtf8(panel.name.data(), static_cast<qsizetype>(panel.name.size())));
    setFont(qfont(panel.font));
    setGeometry(px(panel.left), px(panel.top), px(panel.width), px(panel.height));
    setAttribute(Qt::WA_OpaquePaintEvent);

    FieldEdit* previous = nullptr;
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        const panels::Field& field = panel.fields[i];
        auto* edit = new FieldEdit(this);
        edit->setObjectName(
            QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())));
        const std::string_view name = panels::spoken_name(panel, field);
        edit->setAccessibleName(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        edit->setGeometry(px(field.box));
        edit->setReadOnly(field.locked);
        edit->set_decimal_separator(QString::fromStdString(fmt.decimal));
        const int index = static_cast<int>(i);
        edit->set_key_handler([this, index](int code) { key_pressed(index, code); });
        if (previous) QWidget::setTabOrder(previous, edit);
        previous = edit;
        m_fields.push_back(edit);
    }
}

void PanelView::clear_fields() {
    for (FieldEdit* edit : m_fields) {
        const QSignalBlocker blocker(edit);
        edit->clear();
        edit->setToolTip({});
        edit->setAccessibleDescription({});
    }
    if (m_working) {
        m_working.reset();
        Q_EMIT working_changed();
    }
}

std::string PanelView::text(int field) const {
    return m_fields.at(static_cast<std::size_t>(field))->text().toStdString();
}

void PanelView::set_text(int field, const std::string& text) {
    FieldEdit* edit = m_fields.at(static_cast<std::size_t>(field));
    const QSignalBlocker blocker(edit);
    edit->setText(QString::fromStdString(text));
}

// Enter runs the computation with its working recorded: the Working window
// shows it, and each field written carries its own step as tooltip and
// accessible description. Other keys change nothing.
void PanelView::key_pressed(int field, int key_code) {
    if (key_code != eval::kEnterKey || m_panel.enter == nullptr) return;
    m_working = panels::enter_explained(m_panel, *this, m_format, field);
    for (std::size_t i = 0; i < m_fields.size() && i < m_working->steps.size(); ++i) {
        // Only the fields this Enter wrote carry a step.
        const QString text = QString::fromStdString(m_working->steps[i]);
        m_fields[i]->setToolTip(text);
        m_fields[i]->setAccessibleDescription(text);
    }
    Q_EMIT working_changed();
}

const QPixmap& PanelView::background() const {
    return picture(m_panel.background, devicePixelRatioF());
}

void PanelView::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    // A painter takes the application's direction, not the widget's: the
    // captions are laid out left to right like the panel.
    p.setLayoutDirection(layoutDirection());
    p.fillRect(rect(), palette().window());
    // At a ratio between 1 and 2 the 2x pictures are scaled down a little.
    p.setRenderHint(QPainter::SmoothPixmapTransform,
                    devicePixelRatioF() != background().devicePixelRatio());
    p.drawPixmap(0, 0, background());

    for (const panels::Picture& pic : m_panel.pictures)
        p.drawPixmap(px(pic.box.x), px(pic.box.y), picture(pic.asset, devicePixelRatioF()));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);

    QPen pen(Qt::white);
    pen.setWidth(1);
    for (const panels::Line& line : m_panel.lines) {
        pen.setStyle(line.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(px(line.x1), px(line.y1), px(line.x2), px(line.y2));
    }
    pen.setStyle(Qt::SolidLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const panels::Shape& shape : m_panel.shapes) {
        const QRect box = px(shape.box);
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

    for (const panels::Label& label : m_panel.labels) {
        const panels::Font& font = label.has_font ? label.font : m_panel.font;
        p.setFont(label.has_font ? qfont(font) : this->font());
        p.setPen(QColor::fromRgb(label.rgb));
        p.drawText(px(label.box), kCaptionFlags, display_text(panels::caption_text(label), font));
    }
}

QRect PanelView::caption_bounds(const panels::Label& label) const {
    const panels::Font& font = label.has_font ? label.font : m_panel.font;
    const QFontMetrics metrics(label.has_font ? qfont(font) : this->font());
    return metrics.boundingRect(px(label.box), kCaptionFlags,
                                display_text(panels::caption_text(label), font));
}

}  // namespace zentory::shell
