// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram of an Enter in the window: the core's scene drawn with
// QPainter, or the one-line reason there is none where the picture would be.
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

#include "diagram/diagram.h"

class QMenu;

namespace zentory::shell {

// The colours of a scene's parts, by role, and of its background and texts.
struct DiagramColours {
    QColor background;
    QColor text;
    QColor figure, second, guide, angle, mark, area, part, highlight;
};

// Colours for a palette: hues that stay apart under the common colour-vision
// deficiencies, lighter ones on a dark background; any that would not stand
// out from the palette's base by 3:1 give way to its text and highlight
// colours, as in a high-contrast theme.
DiagramColours diagram_colours(const QPalette& palette);
// The colours of a picture copied or saved: dark on white, as the SVG.
DiagramColours paper_colours();

// Draws the scene with its top-left corner at the painter's origin, in the
// scene's pixels (scale the painter to draw it larger).
void paint_scene(QPainter& painter, const diagram::Scene& scene, const DiagramColours& colours);

// The scene as a picture `scale` times its size, on paper colours.
QImage scene_image(const diagram::Scene& scene, double scale = 2);

class DiagramView : public QWidget {
    Q_OBJECT

public:
    // What the view draws from: a function that builds the diagram for a
    // picture of the given size, called when the view shows and when its
    // size changes; none while there is nothing to draw.
    using Source = std::function<diagram::Diagram(const diagram::Options&)>;

    explicit DiagramView(QWidget* parent);

    // Draws from `source` from now on, or shows `reason` alone without one.
    void set_source(Source source, const QString& reason = {});
    // The scene drawn, if there is one.
    const diagram::Scene* scene() const;
    // The reason shown when there is no scene.
    QString reason() const { return m_reason; }

    // What the context menu's items do; each returns an error to show, empty
    // when it worked.
    void copy() const;
    QString save_svg(const QString& path) const;
    QString save_png(const QString& path) const;

    QSize sizeHint() const override { return {420, 300}; }
    QSize minimumSizeHint() const override { return {120, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Builds the scene for the view's size if it is out of date.
    void rebuild();
    void invalidate();
    // The menu of Copy, Save as SVG and Save as PNG, shown at `at`.
    void show_menu(const QPoint& global);
    void save_as(bool svg);

    Source m_source;
    std::optional<diagram::Scene> m_scene;
    QString m_reason;
    QSize m_built_for;  // the size the scene was built for; empty when stale
    QString m_description;
};

}  // namespace zentory::shell
