// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/diagram_view.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "i18n/messages.h"

namespace zentory::shell {

namespace {

using diagram::Kind;
using diagram::Role;

// Converts with an explicit length rather than relying on a terminating NUL, since a string_view
// need not end in one; an empty view gives an empty QString.
QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A text of the message catalog (not QObject::tr).
QString message(const char* msgid) { return qstr(i18n::tr(msgid)); }

// The relative luminance and contrast ratio of WCAG 2.
double luminance(const QColor& c) {
    // Linearises one sRGB channel in 0..1: a value such as 0.04 falls on the straight part and
    // gives about 0.0031, while larger values follow the power curve.
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The ratio runs from 1 for equal colours up to 21 for black on white: (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// These roles are filled; every other role is stroked with the pen from pen_of.
bool filled(Role role) { return role == Role::Mark || role == Role::Area || role == Role::Part; }

QColor colour_of(Role role, const DiagramColours& c) {
    switch (role) {
    case Role::Axis: return c.text;
    case Role::Figure: return c.figure;
    case Role::Second: return c.second;
    case Role::Guide: return c.guide;
    case Role::Angle: return c.angle;
    case Role::Mark: return c.mark;
    case Role::Area: return c.area;
    case Role::Part: return c.part;
    case Role::Highlight: return c.highlight;
    }
    // Reached only for a role value outside the cases above.
    return c.text;
}

// The pen of a role, as the SVG's style draws it: the second line dashed and
// the guides dotted, so that they differ by more than colour.
QPen pen_of(Role role, const DiagramColours& c) {
    QPen pen(colour_of(role, c));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::FlatCap);
    switch (role) {
    case Role::Figure: pen.setWidthF(2); break;
    case Role::Second:
        pen.setWidthF(2);
        pen.setDashPattern({4, 2});  // 8 and 4 pixels: in units of the width
        break;
    case Role::Guide:
        pen.setWidthF(1.2);
        pen.setDashPattern({2 / 1.2, 3 / 1.2});
        break;
    case Role::Angle: pen.setWidthF(1.5); break;
    case Role::Highlight:
        pen.setWidthF(7);
        pen.setCapStyle(Qt::RoundCap);
        break;
    default: pen.setWidthF(1); break;
    }
    return pen;
}

// Maps a point in the view's data units to pixels of the scene.
QPointF px(const diagram::View& v, diagram::Point p) {
    const diagram::Point q = v.to_px(p);
    return {q.x, q.y};
}

// Subtracts the sine because screen y grows downwards, so a positive angle turns counter-clockwise
// on the screen as it does in the data.
QPointF polar(QPointF c, double angle, double r) {
    return {c.x() + r * std::cos(angle), c.y() - r * std::sin(angle)};
}

void paint_shape(QPainter& p, const diagram::Scene& scene, const diagram::Shape& s,
                 const DiagramColours& colours) {
    // A shape whose view index is out of range, or that has no points, is skipped without drawing
    // anything.
    if (s.view < 0 || static_cast<std::size_t>(s.view) >= scene.views.size() || s.points.empty())
        return;
    const diagram::View& v = scene.views[static_cast<std::size_t>(s.view)];
    const QPointF c = px(v, s.points[0]);
    QPainterPath path;
    switch (s.kind) {
    case Kind::Polyline:
    case Kind::Polygon:
    case Kind::Area:
        path.moveTo(c);
        for (std::size_t i = 1; i < s.points.size(); ++i) path.lineTo(px(v, s.points[i]));
        // A polygon and an area are closed back to their first point; a polyline stays open.
        if (s.kind != Kind::Polyline) path.closeSubpath();
        break;
    case Kind::Circle:
    case Kind::Dot: {
        // A circle's radius is in data units and scales with the view; a dot's radius is already
        // in pixels, so it keeps its size at any zoom.
        const double r = s.kind == Kind::Circle ? s.radius * v.sx : s.radius;
        path.addEllipse(c, r, r);
        break;
    }
    case Kind::Arc: {
        const double r = s.radius * v.sx;
        // Clamps the sweep to at most one full turn while keeping its sign, so a sweep of -7
        // becomes -2π.
        const double sweep =
            std::copysign(std::fmin(std::fabs(s.sweep), 2 * diagram::kPi), s.sweep);
        // Counter-clockwise in the data is counter-clockwise on the screen,
        // which is the positive direction of Qt's angles.
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        path.arcMoveTo(box, s.start * 180 / diagram::kPi);
        path.arcTo(box, s.start * 180 / diagram::kPi, sweep * 180 / diagram::kPi);
        break;
    }
    case Kind::RightAngle: {
        const double r = s.radius * v.sx;
        // Draws two sides of a small square: points at distance r along both arms, and the far
        // corner at r√2 halfway between them. With a sweep of π/2 that corner lies at 45° from the
        // start.
        path.moveTo(polar(c, s.start, r));
        path.lineTo(polar(c, s.start + s.sweep / 2, r * std::sqrt(2.0)));
        path.lineTo(polar(c, s.start + s.sweep, r));
        break;
    }
    case Kind::Axis: {
        // An axis needs both end points; with fewer it draws nothing.
        if (s.points.size() < 2) return;
        path.moveTo(c);
        path.lineTo(px(v, s.points[1]));
        // An axis counts as horizontal only when both ends have exactly the same y; any other axis
        // gets its ticks on the x of its first point.
        const bool horizontal = s.points[0].y == s.points[1].y;
        for (double t : s.ticks) {
            const QPointF at = horizontal ? px(v, {t, s.points[0].y}) : px(v, {s.points[0].x, t});
            path.moveTo(at);
            // Ticks hang below a horizontal axis and point left from a vertical one, each
            // kTickLength pixels long.
            path.lineTo(horizontal ? at + QPointF(0, diagram::kTickLength)
                                   : at - QPointF(diagram::kTickLength, 0));
        }
        break;
    }
    }
    if (filled(s.role)) {
        p.fillPath(path, colour_of(s.role, colours));
    } else {
        p.strokePath(path, pen_of(s.role, colours));
    }
}

}  // namespace

DiagramColours diagram_colours(const QPalette& palette) {
    DiagramColours c;
    c.background = palette.color(QPalette::Active, QPalette::Base);
    c.text = palette.color(QPalette::Active, QPalette::Text);
    c.mark = c.text;
    // The palette's base colour chooses the set: a base with luminance under 0.2 counts as dark.
    const bool dark = luminance(c.background) < 0.2;
    // Blue, vermilion, grey and bluish green on light; sky blue, orange,
    // grey and yellow on dark: apart for red-, green- and blue-blind eyes.
    c.figure = QColor(dark ? 0x56b4e9 : 0x0072b2);
    c.second = QColor(dark ? 0xe69f00 : 0xd55e00);
    c.guide = QColor(dark ? 0x9a9a9a : 0x767676);
    c.angle = QColor(dark ? 0xf0e442 : 0x009e73);
    c.area = QColor(dark ? 0x0072b2 : 0x56b4e9);
    c.area.setAlphaF(dark ? 0.6F : 0.45F);
    c.part = QColor(dark ? 0xcc79a7 : 0xe69f00);
    c.highlight = QColor(dark ? 0xcc79a7 : 0xe69f00);
    c.highlight.setAlphaF(dark ? 0.45F : 0.55F);
    // A theme whose base these do not stand out from gets its own colours.
    for (QColor* line : {&c.figure, &c.second, &c.guide, &c.angle})
        if (contrast(*line, c.background) < 3) *line = c.text;
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    for (QColor* fill : {&c.area, &c.part, &c.highlight}) {
        QColor opaque = *fill;
        opaque.setAlphaF(1);
        // Fills are tested without their transparency; one too close to the background becomes the
        // palette's highlight. The area and highlight keep the alpha they had, while the part is
        // made fully opaque.
        if (contrast(opaque, c.background) < 1.5) {
            const float alpha = fill->alphaF();
            *fill = highlight;
            fill->setAlphaF(fill == &c.part ? 1.0F : alpha);
        }
    }
    return c;
}

// A white base with black text always takes the light set, so exported pictures look the same
// under any theme.
DiagramColours paper_colours() {
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    return diagram_colours(paper);
}

void paint_scene(QPainter& p, const diagram::Scene& scene, const DiagramColours& colours) {
    // Saves and restores the painter, so the clip, font, pen and layout direction set here do not
    // leak into the caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(QRectF(0, 0, scene.width, scene.height));
    // Shapes are drawn before labels, so text always lies on top of the lines and fills.
    for (const diagram::Shape& s : scene.shapes) paint_shape(p, scene, s, colours);
    QFont font(qstr(diagram::kFontFamily));
    // The pixel size is rounded and held to at least 1, so a tiny or zero font_px still gives a
    // usable font.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(scene.font_px))));
    p.setFont(font);
    p.setPen(colours.text);
    // A label reads left to right in every language ("a = 7", "α = 70°"), as
    // its box was measured: under a right-to-left application the painter
    // would start each label's paragraph from the right and show "7 = a".
    p.setLayoutDirection(Qt::LeftToRight);
    for (const diagram::Label& l : scene.labels)
        p.drawText(QPointF(l.box.x + 2, l.baseline), qstr(l.text));
    p.restore();
}

QImage scene_image(const diagram::Scene& scene, double scale) {
    // The image is sized in device pixels, rounded up: a width of 301.5 at scale 2 gives 603. The
    // device pixel ratio then lets painting use scene units.
    QImage image(static_cast<int>(std::ceil(scene.width * scale)),
                 static_cast<int>(std::ceil(scene.height * scale)), QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    const DiagramColours colours = paper_colours();
    image.fill(colours.background);
    QPainter p(&image);
    paint_scene(p, scene, colours);
    return image;
}

// Strong focus lets the keyboard reach the view, and with it the menu key and the focus frame
// drawn in paintEvent.
DiagramView::DiagramView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("diagram"));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(message(N_("Diagram")));
}

void DiagramView::set_source(Source source, const QString& reason) {
    m_source = std::move(source);
    m_reason = reason;
    // Clearing the scene and the remembered size forces the next rebuild to call the new source. A
    // hidden view waits for showEvent to build.
    m_scene.reset();
    m_built_for = {};
    if (isVisible())
        rebuild();
    else
        invalidate();
    update();
}

const diagram::Scene* DiagramView::scene() const { return m_scene ? &*m_scene : nullptr; }

void DiagramView::invalidate() { m_built_for = {}; }

void DiagramView::rebuild() {
    const QSize size = this->size();
    // Skips the work when the size is unchanged since the last build; an empty size is always
    // rebuilt.
    if (m_built_for == size && !m_built_for.isEmpty()) return;
    m_built_for = size;
    m_scene.reset();
    QString description = m_reason;
    if (m_source) {
        diagram::Options options;
        options.width = size.width();
        options.height = size.height();
        options.font_px = QFontInfo(font()).pixelSize();
        // The source lays out the diagram for this exact size and font. On failure its reason
        // replaces the stored one and is shown as text in place of a picture.
        diagram::Diagram d = m_source(options);
        if (d.scene) {
            m_scene = std::move(d.scene);
            description = qstr(m_scene->description);
            setAccessibleName(qstr(m_scene->title));
        } else {
            m_reason = qstr(d.reason);
            description = m_reason;
        }
    }
    if (!m_scene) setAccessibleName(message(N_("Diagram")));
    // Screen readers are told only when the description really changed, and only while
    // accessibility is active.
    if (description != m_description) {
        m_description = description;
        setAccessibleDescription(description);
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void DiagramView::showEvent(QShowEvent* event) {
    rebuild();
    QWidget::showEvent(event);
}

void DiagramView::resizeEvent(QResizeEvent* event) {
    // A hidden view is not rebuilt on resize; showEvent builds it for the size it appears at.
    if (isVisible()) rebuild();
    QWidget::resizeEvent(event);
}

void DiagramView::changeEvent(QEvent* event) {
    // A new font changes the labels' size; a new palette only the colours.
    if (event->type() == QEvent::FontChange) {
        // The size has not changed, so without invalidating it first rebuild would return early
        // and keep labels measured for the old font.
        invalidate();
        if (isVisible()) rebuild();
    }
    QWidget::changeEvent(event);
}

void DiagramView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Colours are taken from the current palette on every paint, which is why a palette change
    // needs no rebuild.
    const DiagramColours colours = diagram_colours(palette());
    if (m_scene) {
        // The scene is built for the view's size; a view smaller than the
        // smallest picture shows it scaled down.
        const double scale = std::min({1.0, width() / m_scene->width, height() / m_scene->height});
        p.translate((width() - m_scene->width * scale) / 2,
                    (height() - m_scene->height * scale) / 2);
        p.scale(scale, scale);
        paint_scene(p, *m_scene, colours);
        p.resetTransform();
    } else if (!m_reason.isEmpty()) {
        p.setPen(colours.text);
        p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, m_reason);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = colours.background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void DiagramView::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard appears at the view's centre rather than at the mouse
    // pointer.
    show_menu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                          : mapToGlobal(rect().center()));
    event->accept();
}

void DiagramView::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 counts only with Shift alone; any other modifier held with it passes the key on.
    const bool menu = event->key() == Qt::Key_Menu ||
                      (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menu) {
        show_menu(mapToGlobal(rect().center()));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DiagramView::show_menu(const QPoint& global) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("diagram_menu"));
    // The menu deletes itself when closed, and popup does not block, so nothing here waits on the
    // user's choice.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool drawn = m_scene.has_value();
    QAction* copy = menu->addAction(message(N_("&Copy")), this, &DiagramView::copy);
    copy->setObjectName(QStringLiteral("diagram_copy"));
    QAction* svg = menu->addAction(message(N_("Save as &SVG...")), this, [this] { save_as(true); });
    svg->setObjectName(QStringLiteral("diagram_save_svg"));
    QAction* png =
        menu->addAction(message(N_("Save as &PNG...")), this, [this] { save_as(false); });
    png->setObjectName(QStringLiteral("diagram_save_png"));
    // Without a drawn scene the actions are shown but disabled.
    for (QAction* a : {copy, svg, png}) a->setEnabled(drawn);
    menu->popup(global);
}

void DiagramView::copy() const {
    if (!m_scene) return;
    // Offers the picture both as PNG and as SVG, so each receiving program can take the format it
    // reads; the clipboard takes ownership of the data.
    auto* mime = new QMimeData;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    scene_image(*m_scene).save(&buffer, "PNG");
    mime->setData(QStringLiteral("image/png"), png);
    mime->setData(QStringLiteral("image/svg+xml"),
                  QByteArray::fromStdString(diagram::svg(*m_scene)));
    QApplication::clipboard()->setMimeData(mime);
}

namespace {

QString write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // A short write counts as a failure just as an open or commit error does. The direct-write
    // fallback lets saving go ahead where no temporary file can be made beside the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    // An empty string means success, both here and in save_svg and save_png.
    return {};
}

}  // namespace

QString DiagramView::save_svg(const QString& path) const {
    if (!m_scene) return message(N_("There is no diagram to save."));
    return write(path, QByteArray::fromStdString(diagram::svg(*m_scene)));
}

QString DiagramView::save_png(const QString& path) const {
    if (!m_scene) return message(N_("There is no diagram to save."));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    scene_image(*m_scene).save(&buffer, "PNG");
    return write(path, png);
}

void DiagramView::save_as(bool svg) {
    if (!m_scene) return;
    // The suggested file name is the diagram's title with the chosen extension.
    const QString name =
        qstr(m_scene->title) + (svg ? QStringLiteral(".svg") : QStringLiteral(".png"));
    const QString path = QFileDialog::getSaveFileName(
        this, svg ? message(N_("Save the Diagram as SVG")) : message(N_("Save the Diagram as PNG")),
        name, svg ? message(N_("SVG pictures (*.svg)")) : message(N_("PNG pictures (*.png)")));
    // An empty path means the dialog was cancelled, which is not an error.
    if (path.isEmpty()) return;
    const QString failed = svg ? save_svg(path) : save_png(path);
    if (!failed.isEmpty())
        QMessageBox::warning(
            this, message(N_("Save the Diagram")),
            qstr(i18n::fill(i18n::tr(N_("The diagram could not be saved as {file}: {reason}")),
                            {{"file", path.toStdString()}, {"reason", failed.toStdString()}})));
}

}  // namespace zentory::shell
