// SPDX-License-Identifier: GPL-3.0-or-later
// What the panels' diagram builders share: reading the fields as the panel
// reads them, and a Figure that turns shapes in the panel's units into a
// scene: ranges that hold every marked point with a margin, ticks in steps of
// 1, 2 or 5, lines clipped to the view, and labels placed where they overlap
// no other label and no line, inside the picture.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram.h"
#include "i18n/messages.h"

namespace zentory::diagram {

// A field as a diagram reads it: by the number parse in the user's format.
struct Value {
    enum State : std::uint8_t { Empty, NotNumber, Number };
    State state = Empty;
    double v = 0;
    // How a label writes it: the field's text without its blanks, as the
    // field shows it; a text too long for a label in the panel's text form.
    std::string shown;
    // The same, marked to keep its order inside a right-to-left sentence.
    std::string isolated;
    bool ok() const { return state == Number; }
};

class Reader {
public:
    // `digits` is 7 or 15: the text form the panel writes its results in.
    explicit Reader(const Input& in, int digits = 7) : in_(in), digits_(digits) {}
    // The field of that control name; Empty for a name the panel lacks.
    Value operator()(std::string_view control) const;
    // A value the diagram computed (a vertex, a tick), in the panel's text
    // form and the user's format.
    std::string form(double v) const;
    const Input& input() const { return in_; }

private:
    const Input& in_;
    int digits_;
};

// Whether a value read from a field is `exact`, as far as the text forms and
// the chain's reading back of rounded texts allow: within rel × |exact| +
// abs. Stale texts from an earlier Enter, and results of other values, fail.
bool agrees(double shown, double exact, double rel, double abs = 0);

// A whole sentence of the message catalog with its placeholders filled.
std::string say(std::string_view msgid, std::initializer_list<i18n::Arg> args = {});

// The left side of a linear equation from the texts of its coefficients,
// as a student writes it: "2x − y + 1", "−x + 3y"; a coefficient "1" or "-1"
// loses its digit, a "0" loses its term. `names` are the unknowns ("x",
// "y", or "" for the constant), `coefficients` the field texts.
std::string linear_terms(std::initializer_list<std::string_view> coefficients,
                         std::initializer_list<std::string_view> names);

// No diagram, and why.
inline Diagram none(std::string reason) { return {std::nullopt, std::move(reason)}; }

// Degrees in a radian, for the diagrams' own checks and directions (the
// panels convert with their own factors).
inline constexpr double kDegree = 57.29577951308232;

// A number as a label shows it, in a right-to-left sentence too.
inline const std::string& num(const Value& v) { return v.isolated; }

struct ViewPlan {
    // Where the view stands, as fractions of the picture above its notes.
    double left = 0, top = 0, width = 1, height = 1;
    bool equal_scales = false;
    // Ticks along the bottom and the left of the plot, and the lines x = 0
    // and y = 0 where they fall inside it.
    bool x_ticks = true;
    bool y_ticks = true;
    bool zero_lines = true;
    // Names at the ends of the axes ("t", "v").
    std::string x_name, y_name;
    // The room around the marked points, as a fraction of their spread.
    double margin = 0.08;
};

// Where a label may stand: beside its anchors, best in the direction
// `toward` (data units, y up; none when both are 0), at least `gap` pixels
// away; `centred` tries the box centred on the anchor first (inside an area).
struct Place {
    Point toward;
    double gap = 3;
    int view = 0;
    bool centred = false;
};

class Figure {
public:
    explicit Figure(const Input& in);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    int add_view(const ViewPlan& plan);
    // The view's range must hold p.
    void mark(int view, Point p);
    // A shape in data units; the view's range holds all of it.
    void add(std::string_view id, Kind kind, Role role, std::initializer_list<Point> points,
             int view = 0);
    void add(std::string_view id, Kind kind, Role role, std::vector<Point> points, int view = 0);
    // A marked point, a dot `radius` pixels wide.
    void dot(std::string_view id, Point at, int view = 0, double radius = 3.5);
    // A circle, an arc or a right-angle mark (kind) of `radius` data units
    // about `centre`, from the direction `start` turning by `sweep`.
    void arc(std::string_view id, Kind kind, Role role, Point centre, double radius,
             double start = 0, double sweep = 0, int view = 0);
    // The line through p in direction d, clipped to the view's range (a ray
    // from p when `ray`). Gives no shape when the range misses it.
    void line(std::string_view id, Role role, int view, Point p, Point d, bool ray = false);
    // A label beside one of its anchors (data points, tried in turn).
    void label(std::string_view id, std::string text, std::initializer_list<Point> anchors,
               const Place& place = {});
    // A label beside a line shape, anywhere along it as clipped, on either
    // side.
    void label_along(std::string_view id, std::string text, std::string_view line, double gap = 4,
                     int view = 0);
    // A line under the picture, for what the picture says beside itself.
    void note(std::string id, std::string text);
    // View 0 is drawn `factor` times higher than to scale (see Scene).
    void set_stretch(double factor) { stretch_ = factor; }

    // Lays the figure out. Fails, with a reason, only for values too large
    // or too small to draw.
    Diagram finish(std::string title, std::string description);

private:
    struct LabelSpec {
        std::string id;
        std::string text;
        std::vector<Point> anchors;
        std::string along;  // the id of the line it names, or empty
        Place place;
    };
    struct Line {
        std::string id;
        Role role;
        int view;
        Point p, d;
        bool ray;
    };
    struct Bounds {
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        bool any = false;
    };
    Options options_;
    eval::NumberFormat fmt_;
    std::vector<ViewPlan> plans_;
    std::vector<Bounds> bounds_;
    std::vector<Shape> shapes_;
    std::vector<Line> lines_;
    std::vector<LabelSpec> labels_;
    std::vector<std::pair<std::string, std::string>> notes_;
    double stretch_ = 1;
};

}  // namespace zentory::diagram
