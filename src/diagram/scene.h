// SPDX-License-Identifier: GPL-3.0-or-later
// A diagram as a small scene that every front-end draws the same way: shapes
// in the panel's own units, each view with the transform that puts them on
// the picture, and labels already placed in picture pixels. Plain C++.
//
// Picture pixels run from the top-left corner, y downwards; the panel's units
// run y upwards. A front-end that draws the picture larger (a screen at 2×)
// scales pixels and fonts together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentory::diagram {

inline constexpr double kPi = 3.141592653589793;

struct Point {
    double x = 0;
    double y = 0;
};

// A rectangle in picture pixels: its top-left corner and its size.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// What a part of the picture is, for the front-end's palette: the front-end
// picks colours by role (distinguishable under the common colour-vision
// deficiencies, and the system's colours in a high-contrast theme), and tells
// Second and Guide apart by their dashes as well as by colour.
enum class Role : std::uint8_t {
    Axis,       // axes, ticks, tick labels and most labels: the text colour
    Figure,     // the object the panel solved: triangle, line, parabola, graph
    Second,     // a second object beside the first (line 2): dashed
    Guide,      // construction lines: projections, axis of symmetry: dotted
    Angle,      // angle arcs and right-angle marks
    Mark,       // marked points: roots, vertex, crossing, the point
    Area,       // a filled region: the displacement under the graph
    Part,       // the filled part of a whole: a percentage's bar
    Highlight,  // a wide pale stroke behind a stretch that is measured (AB)
};

// The transform of one view: data (x, y) goes to picture pixels
// (left + (x − x0) × sx, top + (y1 − y) × sy), so [x0, x1] × [y0, y1] fills
// `plot`. Geometry views have sx == sy (a circle is round), unless the
// scene says it is stretched.
struct View {
    Box plot;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    double sx = 1, sy = 1;
    Point to_px(Point p) const { return {plot.x + (p.x - x0) * sx, plot.y + (y1 - p.y) * sy}; }
};

enum class Kind : std::uint8_t {
    Polyline,    // points, open
    Polygon,     // points, closed, outlined
    Area,        // points, closed, filled without outline
    Circle,      // points[0] the centre, radius in data units
    Arc,         // points[0] the centre, radius in data units; start, sweep
    RightAngle,  // points[0] the corner, radius in data units; start, sweep
    Dot,         // points[0], radius in pixels
    Axis,        // points[0] to points[1]; tick marks at `ticks`
};

// One part of the picture. Arcs and right-angle marks stand in views with
// equal scales; their directions are angles in radians counter-clockwise
// from the +x direction of the data, sweep signed. A right-angle mark is the
// square corner with sides `radius` along both directions.
struct Shape {
    std::string id;  // unique in the scene: "triangle", "root1"
    Kind kind = Kind::Polyline;
    Role role = Role::Figure;
    int view = 0;
    std::vector<Point> points;
    double radius = 0;
    double start = 0;
    double sweep = 0;
    // Axis: the data coordinates along the axis where tick marks stand; the
    // marks point away from the plot, kTickLength pixels long.
    std::vector<double> ticks;
};

inline constexpr double kTickLength = 5;

// A text on the picture, placed: drawn left-aligned from (box.x, baseline).
// Its box is the room the text takes, measured for the scene's font with a
// margin, so that no two boxes overlap and none crosses a line.
struct Label {
    std::string id;
    std::string text;
    Role role = Role::Axis;
    Box box;
    double baseline = 0;
};

// The font every front-end draws the labels in; Debian's fonts-dejavu-core
// has it, and the text widths are measured for it.
inline constexpr std::string_view kFontFamily = "DejaVu Sans";

struct Scene {
    std::string title;        // a few words: "Triangle"
    std::string description;  // the same facts as the picture, in sentences
    double width = 0;         // the picture's size in pixels
    double height = 0;
    double font_px = 12;
    std::vector<View> views;
    std::vector<Shape> shapes;  // in drawing order
    std::vector<Label> labels;
    // Greater than 1 when view 0 is drawn that many times higher than to
    // scale (a very flat triangle); the description says so.
    double stretch = 1;
};

}  // namespace zentory::diagram
