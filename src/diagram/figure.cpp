// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "diagram/text_width.h"
#include "panels/panel.h"

namespace zentory::diagram {

// --- Reading fields.

Value Reader::operator()(std::string_view control) const {
    // out keeps its default state when the control is not on the panel or its field is empty, so
    // these two cases look alike to the caller.
    Value out;
    const int index = in_.panel.field_index(control);
    if (index < 0) return out;
    const std::string text = in_.texts.text(index);
    if (text.empty()) return out;
    // From here on the field holds text, so a text that does not parse, or parses to an infinity
    // or NaN, is reported as NotNumber rather than as missing.
    out.state = Value::NotNumber;
    const auto parsed = eval::parse_number(text, in_.fmt);
    if (!parsed || !std::isfinite(*parsed)) return out;
    out.state = Value::Number;
    out.v = *parsed;
    // Only blanks and tabs are trimmed, and only for the text shown; the parse above was given the
    // untrimmed text.
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.remove_suffix(1);
    // Any text the panel writes fits; a long typed one is shown as the panel
    // would write its value.
    constexpr std::size_t kLongest = 24;
    // A typed "  3.50 " is shown as "3.50", keeping the user's digits; a text over 24 characters
    // is replaced by the value formatted through form.
    out.shown = trimmed.size() <= kLongest ? std::string(trimmed) : form(out.v);
    out.isolated = i18n::ltr(out.shown);
    return out;
}

// With digits_ equal to 7, eval::format7 is tried first. Any other setting, or a format7 failure,
// falls to eval::format15, and "?" is used when that fails too.
std::string Reader::form(double v) const {
    if (digits_ == 7)
        if (auto t = eval::format7(v, in_.fmt)) return *t;
    if (auto t = eval::format15(v, in_.fmt)) return *t;
    return "?";
}

// shown agrees when it lies within rel times exact's magnitude plus abs: shown 3.14, exact
// 3.14159, rel 1e-3 and abs 0 give 0.00159 <= 0.00314, so they agree. A non-finite value on either
// side never agrees.
bool agrees(double shown, double exact, double rel, double abs) {
    if (!std::isfinite(shown) || !std::isfinite(exact)) return false;
    return std::fabs(shown - exact) <= rel * std::fabs(exact) + abs;
}

// The message is translated first and filled afterwards, so a translation can place the arguments
// where its own grammar needs them.
std::string say(std::string_view msgid, std::initializer_list<i18n::Arg> args) {
    return i18n::fill(i18n::tr(msgid), args);
}

// Coefficients {"2", "-1", "3"} with names {"x", "y"} give "2x − y + 3": the -1 is turned into a
// minus sign and the unit is dropped before "y", and "3" has no name left, so it stays a constant.
std::string linear_terms(std::initializer_list<std::string_view> coefficients,
                         std::initializer_list<std::string_view> names) {
    std::string out;
    auto name = names.begin();
    for (std::string_view c : coefficients) {
        // Names pair with coefficients in order; once they run out, each further term gets an
        // empty name and is written as a constant.
        const std::string_view unknown = name != names.end() ? *name++ : std::string_view();
        bool negative = false;
        if (c.starts_with("-")) {
            negative = true;
            c.remove_prefix(1);
        } else if (c.starts_with("\u2212")) {
            negative = true;
            c.remove_prefix(3);
        } else if (c.starts_with("+")) {
            c.remove_prefix(1);
        }
        // A coefficient whose digits are all zero drops its term.
        if (c.find_first_not_of("0.,") == std::string_view::npos && !c.empty() &&
            c.find_first_of("0") != std::string_view::npos)
            continue;
        // A coefficient of 1 in front of a name is written as the bare name, but a constant 1 is
        // kept. "1.0" is not caught here and stays as written.
        if (!unknown.empty() && c == "1") c = {};
        // The first term carries its sign with no spaces ("−2x"); later terms get a spaced
        // operator (" − ", " + ").
        if (out.empty())
            out += negative ? "\u2212" : "";
        else
            out += negative ? " \u2212 " : " + ";
        out += c;
        out += unknown;
    }
    // When every term was dropped as zero, or there were no coefficients, the result is "0" rather
    // than an empty string.
    return out.empty() ? std::string("0") : out;
}

// --- Geometry in pixels.

namespace {

using Segment = std::pair<Point, Point>;

// Two boxes overlap when they come closer than pad on both axes. The tests are strict, so with pad
// 0 boxes that only touch do not overlap.
bool overlaps(const Box& a, const Box& b, double pad) {
    return a.x < b.right() + pad && b.x < a.right() + pad && a.y < b.bottom() + pad &&
           b.y < a.bottom() + pad;
}

// Edges may coincide: a box exactly the size of outer counts as inside.
bool inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Whether the segment meets the box (Liang–Barsky).
bool hits(const Segment& s, const Box& b) {
    // Liang–Barsky: t runs from 0 to 1 along the segment, each of the box's four sides narrows
    // [t0, t1], and the segment meets the box if anything is left.
    const double dx = s.second.x - s.first.x;
    const double dy = s.second.y - s.first.y;
    double t0 = 0, t1 = 1;
    const auto clip = [&](double p, double q) {
        // A segment parallel to this side lies wholly on one side of it: inside when q >= 0,
        // otherwise a miss.
        if (p == 0) return q >= 0;
        const double r = q / p;
        // p < 0 means the segment enters across this side, so r can only raise t0; p > 0 means it
        // leaves, so r can only lower t1. An entry after the exit is a miss.
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    // The comparisons are non-strict, so a segment that only touches the box counts as a hit. &&
    // stops at the first side that rules the segment out.
    return clip(-dx, s.first.x - b.x) && clip(dx, b.right() - s.first.x) &&
           clip(-dy, s.first.y - b.y) && clip(dy, b.bottom() - s.first.y) && t0 <= t1;
}

// The part of the line p + t·d (t ≥ 0 for a ray) inside the rectangle.
std::optional<Segment> clip_line(Point p, Point d, bool ray, double x0, double x1, double y0,
                                 double y1) {
    // A full line starts at t = −∞; a ray starts at its point p (t = 0).
    double t0 = ray ? 0.0 : -HUGE_VAL, t1 = HUGE_VAL;
    const auto clip = [&](double dp, double lo, double hi, double at) {
        // A line parallel to this axis is kept only if it lies between lo and hi.
        if (dp == 0) return at >= lo && at <= hi;
        // a and b are the parameters where the line crosses lo and hi; the swap makes a the entry,
        // whatever the sign of dp.
        double a = (lo - at) / dp, b = (hi - at) / dp;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    // A zero direction defines no line, so nothing is drawn.
    if (d.x == 0 && d.y == 0) return std::nullopt;
    if (!clip(d.x, x0, x1, p.x) || !clip(d.y, y0, y1, p.y)) return std::nullopt;
    // A single point (t0 == t1), as when the line only touches a corner of the range, gives no
    // segment.
    if (!std::isfinite(t0) || !std::isfinite(t1) || t0 == t1) return std::nullopt;
    return Segment{{p.x + t0 * d.x, p.y + t0 * d.y}, {p.x + t1 * d.x, p.y + t1 * d.y}};
}

// Unit vectors every 22.5°, counter-clockwise from +x, in pixel orientation
// (y down); the circle's outline is approximated by every other one halved.
constexpr std::array<Point, 16> kDirections = {{
    {1, 0},
    {0.9238795325112867, -0.3826834323650898},
    {0.7071067811865476, -0.7071067811865476},
    {0.3826834323650898, -0.9238795325112867},
    {0, -1},
    {-0.3826834323650898, -0.9238795325112867},
    {-0.7071067811865476, -0.7071067811865476},
    {-0.9238795325112867, -0.3826834323650898},
    {-1, 0},
    {-0.9238795325112867, 0.3826834323650898},
    {-0.7071067811865476, 0.7071067811865476},
    {-0.3826834323650898, 0.9238795325112867},
    {0, 1},
    {0.3826834323650898, 0.9238795325112867},
    {0.7071067811865476, 0.7071067811865476},
    {0.9238795325112867, 0.3826834323650898},
}};

// 10^k, exact up to 10^22; below 1 as one correctly rounded division.
double pow10(int k) {
    double p = 1;
    // The loop runs |k| times, so the size of an exponent costs that many multiplications;
    // step_at_least keeps its exponents between −330 and 310.
    for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10;
    return k < 0 ? 1 / p : p;
}

// A step of 1, 2 or 5 times a power of ten: mantissa × 10^exponent.
struct Step {
    int mantissa = 1;
    int exponent = 0;
    double value() const {
        // A negative exponent divides by a power of ten instead of multiplying by a rounded 0.1,
        // so 2 × 10^-1 gives 2 / 10, the double nearest 0.2.
        return exponent < 0 ? mantissa / pow10(-exponent) : mantissa * pow10(exponent);
    }
    // The tick k × step, exact where k × mantissa and the power are.
    double tick(std::int64_t k) const {
        // k × mantissa is multiplied in integers before the single scaling, so tick 3 of step 0.2
        // is 6 / 10 = 0.6, not 3 × 0.2 = 0.6000000000000001.
        const double n = static_cast<double>(k * mantissa);
        return exponent < 0 ? n / pow10(-exponent) : n * pow10(exponent);
    }
    // The steps cycle 1, 2, 5, 10, 20, 50, … as each call moves up one.
    Step next() const {
        if (mantissa == 1) return {2, exponent};
        if (mantissa == 2) return {5, exponent};
        return {1, exponent + 1};
    }
};

// The least step of 1, 2 or 5 times a power of ten not below raw (> 0).
Step step_at_least(double raw) {
    // For raw 0.037, e falls to −2 because 0.01 is not above raw. The mantissa then climbs from
    // 0.01 to 0.02 to 0.05, and 0.05 is returned. The ±330 and 310 caps end the loops for extreme
    // or non-finite raw values.
    int e = 0;
    while (pow10(e) > raw && e > -330) --e;
    while (pow10(e + 1) <= raw && e < 310) ++e;
    Step s{1, e};
    while (s.value() < raw && s.exponent < 310) s = s.next();
    return s;
}

// at, text and width run in parallel, one entry per tick; a width includes 4 pixels of padding,
// and widest is the largest of them.
struct Ticks {
    std::vector<double> at;
    std::vector<std::string> text;
    std::vector<double> width;
    double widest = 0;
};

// Where a view's range ends and what its plot looks like once laid out.
struct Range {
    double lo = 0, hi = 1;
};

// The spread of [lo, hi] made usable: a single value gets room around it,
// and no range is narrower than a billionth of its size, so that ticks stay
// apart; then the margin on each side.
Range widen(double lo, double hi, double fallback, double margin) {
    // lo = hi = 5 with fallback 0 and margin 0.1 gives span 2.5 (half the size), centre 5, and the
    // range 3.5 to 6.5.
    double span = hi - lo;
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    // !(span > 0) also catches NaN. A zero span takes the fallback, then half the larger
    // magnitude, then 1 for a range sitting at 0.
    if (!(span > 0)) span = fallback > 0 ? fallback : size > 0 ? size * 0.5 : 1.0;
    span = std::max(span, size * 1e-9);
    const double centre = lo + (hi - lo) / 2;
    lo = centre - span / 2 - span * margin;
    hi = centre + span / 2 + span * margin;
    return {lo, hi};
}

// Holds references to the options and format it is built with, so it must not outlive them; finish
// keeps it local to the call.
class Layout {
public:
    Layout(const Options& o, const eval::NumberFormat& fmt) : o_(o), fmt_(fmt) {
        lh_ = line_height(o.font_px);
    }

    // Ticks for [lo, hi] over `pixels`, labels not closer than they can be
    // read; none when the range is too narrow for two.
    Ticks ticks(double lo, double hi, double pixels, bool horizontal, double left = 0) const {
        Ticks best;
        // Horizontal labels want at least 44 pixels between ticks, vertical ones a line height
        // plus 8.
        const double least = horizontal ? 44.0 : lh_ + 8;
        if (!(pixels > 0) || !(hi > lo)) return best;
        // A range of 0 to 100 over 440 pixels on the horizontal axis gives raw 100 × 44 / 440 =
        // 10, so the search starts at step 10.
        Step step = step_at_least((hi - lo) * least / pixels);
        // Up to 24 ever coarser steps are tried; each rejected step moves on to the next.
        for (int attempt = 0; attempt < 24; ++attempt, step = step.next()) {
            const double s = step.value();
            if (!(s > 0) || !std::isfinite(s)) break;
            const double first = std::ceil(lo / s), last = std::floor(hi / s);
            // More than 40 ticks is skipped before any label is formatted; written as !(… < 40),
            // the test also skips a NaN count.
            if (!(last - first < 40)) continue;
            Ticks t;
            for (double k = first; k <= last; ++k) {
                t.at.push_back(step.tick(static_cast<std::int64_t>(k)));
                t.text.push_back(number(t.at.back(), 7));
            }
            // Neighbours that read the same need more digits.
            bool same = false;
            for (std::size_t i = 1; i < t.text.size(); ++i) same |= t.text[i] == t.text[i - 1];
            // If any two neighbouring labels read alike, every label is reformatted with format15
            // together, so the whole scale uses one precision.
            if (same)
                for (std::size_t i = 0; i < t.at.size(); ++i) t.text[i] = number(t.at[i], 15);
            for (const std::string& text : t.text) {
                t.width.push_back(text_width(text, o_.font_px) + 4);
                t.widest = std::max(t.widest, t.width.back());
            }
            if (horizontal) {
                // Where the labels stand, kept inside the picture, at least
                // 8 pixels apart.
                bool fits = true;
                // Labels are checked left to right at the places tick_left gives. Because that
                // clamps them into the picture, edge labels can crowd their neighbours and force a
                // coarser step.
                double last_right = -HUGE_VAL;
                for (std::size_t i = 0; i < t.at.size(); ++i) {
                    const double x = tick_left(t.at[i], t.width[i], lo, hi, pixels, left);
                    fits &= x >= last_right + 8;
                    last_right = x + t.width[i];
                }
                // Vertical scales skip this check; their spacing comes only from the least
                // distance above.
                if (!fits) continue;
            }
            return t;
        }
        // No step fitted within 24 tries, so the scale is drawn without ticks.
        return best;
    }

    // The left edge of a tick's label under the horizontal axis.
    double tick_left(double at, double width, double lo, double hi, double pixels,
                     double left) const {
        const double centre = left + (at - lo) * pixels / (hi - lo);
        // The label is centred on its tick but kept within the picture's width: a tick at x = 2
        // with a 30-pixel label starts at 0, not at −13.
        return std::clamp(centre - width / 2, 0.0, o_.width - width);
    }

    std::string number(double v, int digits) const {
        if (digits == 7)
            if (auto t = eval::format7(v, fmt_)) return *t;
        if (auto t = eval::format15(v, fmt_)) return *t;
        return "?";
    }

    double lh() const { return lh_; }

private:
    const Options& o_;
    const eval::NumberFormat& fmt_;
    double lh_;
};

// The segments every label keeps clear of, cut into pieces no longer than
// a cell of a grid over the picture and filed by cell, so that a box is
// tested against its neighbourhood only. Filled with add(), then sealed.
class Obstacles {
public:
    Obstacles(double width, double height) {
        // The picture is cut into 24-pixel cells, with at least one column and one row.
        columns_ = std::max(1, static_cast<int>(std::ceil(width / kCell)));
        rows_ = std::max(1, static_cast<int>(std::ceil(height / kCell)));
        pieces_.reserve(512);
    }
    void add(Point a, Point b) {
        const double reach = std::fmax(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        // A segment longer than a cell on its longer axis is cut into equal pieces: 60 pixels
        // gives ceil(2.5) = 3 pieces of 20.
        const int n = reach > kCell ? static_cast<int>(std::ceil(reach / kCell)) : 1;
        Point from = a;
        for (int i = 1; i <= n; ++i) {
            const Point to =
                i == n ? b : Point{a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n};
            pieces_.push_back({from, to});
            from = to;
        }
    }
    void add_polyline(const std::vector<Point>& p, bool closed) {
        for (std::size_t i = 1; i < p.size(); ++i) add(p[i - 1], p[i]);
        if (closed && p.size() > 2) add(p.back(), p.front());
    }
    void add_box(const Box& b) {
        add({b.x, b.y}, {b.right(), b.y});
        add({b.right(), b.y}, {b.right(), b.bottom()});
        add({b.right(), b.bottom()}, {b.x, b.bottom()});
        add({b.x, b.bottom()}, {b.x, b.y});
    }
    // Files every piece under the cells its bounds touch.
    void seal() {
        // A counting sort: pieces are counted per cell (shifted one place), the counts are summed
        // into start offsets, and piece indices are then written into filed_.
        start_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
        for (const Segment& piece : pieces_)
            visit(bounds(piece), [&](std::size_t cell) { ++start_[cell + 1]; });
        for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        // A piece is filed under every cell its bounds touch, so filed_ can hold more entries than
        // there are pieces.
        filed_.resize(start_.back());
        // next is each cell's write cursor, starting at that cell's start offset.
        std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
        for (std::size_t i = 0; i < pieces_.size(); ++i)
            visit(bounds(pieces_[i]),
                  [&](std::size_t cell) { filed_[next[cell]++] = static_cast<std::uint32_t>(i); });
    }
    // Only valid after seal(); before it start_ is empty.
    bool hit(const Box& box) const {
        bool any = false;
        visit(box, [&](std::size_t cell) {
            // A hit stops the scan of the current cell. The remaining cells are still visited, but
            // their loops end at once because `any` is already set.
            for (std::uint32_t k = start_[cell]; k < start_[cell + 1] && !any; ++k)
                any = hits(pieces_[filed_[k]], box);
        });
        return any;
    }

private:
    static constexpr double kCell = 24;
    static Box bounds(const Segment& s) {
        return {std::min(s.first.x, s.second.x), std::min(s.first.y, s.second.y),
                std::fabs(s.first.x - s.second.x), std::fabs(s.first.y - s.second.y)};
    }
    template <class F>
    void visit(const Box& b, F&& f) const {
        // Coordinates at or below 0, and NaN, go to cell 0, and those past the grid go to the last
        // cell, so shapes outside the picture are filed in the border cells.
        const auto cell = [](double v, int n) {
            if (!(v > 0)) return 0;
            return std::min(static_cast<int>(v / kCell), n - 1);
        };
        const int c0 = cell(b.x, columns_), c1 = cell(b.right(), columns_);
        const int r0 = cell(b.y, rows_), r1 = cell(b.bottom(), rows_);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) f(static_cast<std::size_t>(r * columns_ + c));
    }
    int columns_, rows_;
    std::vector<Segment> pieces_;
    std::vector<std::uint32_t> start_, filed_;
};

// The room a shape's strokes take, in pixels.
void add_obstacles(Obstacles& o, const Shape& s, const View& v) {
    // A filled shape in the Area role leaves no obstacle, so labels may sit on it. An Area shape
    // in another role still counts by its outline.
    if (s.kind == Kind::Area && s.role == Role::Area) return;
    std::vector<Point> px;
    px.reserve(s.points.size());
    for (const Point& p : s.points) px.push_back(v.to_px(p));
    switch (s.kind) {
    case Kind::Polyline: o.add_polyline(px, false); break;
    case Kind::Polygon:
    case Kind::Area: o.add_polyline(px, true); break;
    case Kind::Circle: {
        std::vector<Point> ring;
        // The circle is traced as 64 chords, with a radius scaled by the horizontal scale sx.
        const double r = s.radius * v.sx;
        for (int i = 0; i < 64; ++i) {
            const double a = 2 * kPi * i / 64;
            ring.push_back({px[0].x + r * std::cos(a), px[0].y + r * std::sin(a)});
        }
        o.add_polyline(ring, true);
        break;
    }
    case Kind::Arc:
    case Kind::RightAngle: {
        std::vector<Point> path;
        // An arc gets one piece per 0.06 radians of sweep, at least 2: a sweep of π/2 gives
        // ceil(26.2) = 27 pieces.
        const int n = s.kind == Kind::Arc
                          ? std::max(2, static_cast<int>(std::ceil(std::fabs(s.sweep) / 0.06)))
                          : 2;
        const Point c = px[0];
        const double r = s.radius * v.sx;
        const auto at = [&](double a, double scale) {
            // The minus on sin turns the counter-clockwise angle into pixel orientation, where y
            // grows downward.
            return Point{c.x + scale * r * std::cos(a), c.y - scale * r * std::sin(a)};
        };
        if (s.kind == Kind::Arc) {
            for (int i = 0; i <= n; ++i) path.push_back(at(s.start + s.sweep * i / n, 1));
        } else {
            // A right-angle mark is two sides of a square, whose corner lies at √2 · r along the
            // bisector of the angle.
            path = {at(s.start, 1), at(s.start + s.sweep / 2, std::sqrt(2.0)),
                    at(s.start + s.sweep, 1)};
        }
        o.add_polyline(path, false);
        break;
    }
    case Kind::Dot:
        // A dot's keep-out is a square one pixel larger than its radius; a dot radius is already
        // in pixels, so it is not scaled.
        o.add_box(
            {px[0].x - s.radius - 1, px[0].y - s.radius - 1, 2 * s.radius + 2, 2 * s.radius + 2});
        break;
    case Kind::Axis: {
        o.add(px[0], px[1]);
        // The axis counts as horizontal when its two ends share a pixel row. Its ticks then point
        // down, otherwise left, each kTickLength long.
        const bool horizontal = px[0].y == px[1].y;
        for (double t : s.ticks) {
            const Point p = horizontal ? v.to_px({t, s.points[0].y}) : v.to_px({s.points[0].x, t});
            if (horizontal)
                o.add(p, {p.x, p.y + kTickLength});
            else
                o.add(p, {p.x - kTickLength, p.y});
        }
        break;
    }
    }
}

// The drawing order runs from fills at the bottom, through guides and axes, to the figure, then
// marks on top. stable_sort keeps the order shapes were added in within a layer.
int layer(Role r) {
    switch (r) {
    case Role::Area: return 0;
    case Role::Part: return 1;
    case Role::Highlight: return 2;
    case Role::Guide: return 3;
    case Role::Axis: return 4;
    case Role::Figure: return 5;
    case Role::Second: return 6;
    case Role::Angle: return 7;
    case Role::Mark: return 8;
    }
    // A value outside the listed roles is drawn with the axes.
    return 4;
}

bool finite(const Box& b) {
    return std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.w) && std::isfinite(b.h);
}

// Splits a note into lines no wider than `width`, at blanks where it can.
std::vector<std::string> wrap(const std::string& text, double width, double font) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    // Words are split at single blanks only. `at` passes the text's size only after the last word
    // has been taken.
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string joined = line.empty() ? word : line + " " + word;
        // A word joins the current line if the line still fits with its 4 pixels of padding, or if
        // the line is empty, so an over-wide word starts a line of its own.
        if (text_width(joined, font) + 4 <= width || line.empty()) {
            line = joined;
        } else {
            lines.push_back(line);
            line = word;
        }
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    // A word wider than the line is cut between characters.
    std::vector<std::string> out;
    for (std::string& l : lines) {
        // The cut moves back over UTF-8 continuation bytes (10xxxxxx), so a multibyte character is
        // never split.
        while (text_width(l, font) + 4 > width && l.size() > 1) {
            std::size_t cut = l.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(l[cut]) & 0xC0) == 0x80) --cut;
            std::size_t keep = cut;
            while (keep > 1 && text_width(l.substr(0, keep), font) + 4 > width) {
                --keep;
                while (keep > 0 && (static_cast<unsigned char>(l[keep]) & 0xC0) == 0x80) --keep;
            }
            // If no prefix of one or more characters can be found, the rest of the line is kept
            // whole, however wide.
            if (keep == 0) break;
            out.push_back(l.substr(0, keep));
            l = l.substr(keep);
        }
        out.push_back(std::move(l));
    }
    return out;
}

Options limited(Options o) {
    const auto fix = [](double v, double lo, double hi) {
        // A non-finite size falls to the lower limit: width 100 becomes 240, a NaN font becomes 6,
        // and anything over 4000 pixels becomes 4000.
        return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    };
    o.width = fix(o.width, 240, 4000);
    o.height = fix(o.height, 180, 4000);
    o.font_px = fix(o.font_px, 6, 40);
    return o;
}

}  // namespace

// --- The figure.

Figure::Figure(const Input& in) : options_(limited(in.options)), fmt_(in.fmt) {}

Figure::~Figure() = default;

// Each view gets its plan and an empty range; the index returned is the view number that the
// drawing calls pass on.
int Figure::add_view(const ViewPlan& plan) {
    plans_.push_back(plan);
    bounds_.emplace_back();
    return static_cast<int>(plans_.size()) - 1;
}

void Figure::mark(int view, Point p) {
    // at() throws std::out_of_range for a view that was never added.
    Bounds& b = bounds_.at(static_cast<std::size_t>(view));
    if (!b.any) {
        // The first point marks a range that is a single point.
        b = {p.x, p.x, p.y, p.y, true};
        return;
    }
    b.x0 = std::min(b.x0, p.x);
    b.x1 = std::max(b.x1, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.y1 = std::max(b.y1, p.y);
}

// Only the given points mark the range; arc() marks a curved extent itself before it calls here.
void Figure::add(std::string_view id, Kind kind, Role role, std::vector<Point> points, int view) {
    // The range holds all of every shape: its points, a circle's extent
    // and an arc's path.
    for (const Point& p : points) mark(view, p);
    Shape s;
    s.id = id;
    s.kind = kind;
    s.role = role;
    s.view = view;
    s.points = std::move(points);
    shapes_.push_back(std::move(s));
}

void Figure::add(std::string_view id, Kind kind, Role role, std::initializer_list<Point> points,
                 int view) {
    add(id, kind, role, std::vector<Point>(points), view);
}

void Figure::dot(std::string_view id, Point at, int view, double radius) {
    add(id, Kind::Dot, Role::Mark, {at}, view);
    // The radius is in pixels and is set on the shape just added; it does not widen the range.
    shapes_.back().radius = radius;
}

void Figure::arc(std::string_view id, Kind kind, Role role, Point centre, double radius,
                 double start, double sweep, int view) {
    if (kind == Kind::Circle) {
        // The 16 directions include ±x and ±y, so the circle's extremes, and with them its
        // bounding range, are marked exactly.
        for (const Point& d : kDirections)
            mark(view, {centre.x + radius * d.x, centre.y + radius * d.y});
    } else {
        // A right-angle mark reaches √2 · r at its corner, so its range is marked that far out.
        const double reach = kind == Kind::Arc ? 1 : std::sqrt(2.0);
        // 17 points along the sweep mark the arc's extent, using +sin because data coordinates
        // have y upward.
        for (int i = 0; i <= 16; ++i) {
            const double a = start + sweep * i / 16;
            mark(view, {centre.x + reach * radius * std::cos(a),
                        centre.y + reach * radius * std::sin(a)});
        }
    }
    add(id, kind, role, {centre}, view);
    Shape& s = shapes_.back();
    s.radius = radius;
    s.start = start;
    s.sweep = sweep;
}

void Figure::line(std::string_view id, Role role, int view, Point p, Point d, bool ray) {
    // Lines are kept apart and clipped only in finish, so an unbounded line never widens a view's
    // range.
    lines_.push_back({std::string(id), role, view, p, d, ray});
}

void Figure::label(std::string_view id, std::string text, std::initializer_list<Point> anchors,
                   const Place& place) {
    // Anchors are in the data coordinates of place.view and are converted to pixels when the label
    // is placed.
    labels_.push_back({std::string(id), std::move(text), anchors, {}, place});
}

void Figure::label_along(std::string_view id, std::string text, std::string_view line, double gap,
                         int view) {
    // Anchors along the shape whose id is `line` are found in finish, after the shapes and clipped
    // lines exist.
    labels_.push_back(
        {std::string(id), std::move(text), {}, std::string(line), Place{{}, gap, view, false}});
}

// Notes appear as wrapped lines under the picture, in the order they were added.
void Figure::note(std::string id, std::string text) {
    notes_.emplace_back(std::move(id), std::move(text));
}

namespace {

struct Attempt {
    std::optional<Scene> scene;
    std::vector<std::size_t> failed;  // labels that found no place
    std::string reason;
};

}  // namespace

Diagram Figure::finish(std::string title, std::string description) {
    // Values beyond these cannot be spanned or scaled in double precision.
    constexpr double kLargest = 1e300, kSmallest = 1e-280;
    for (std::size_t v = 0; v < plans_.size(); ++v) {
        Bounds& b = bounds_[v];
        // A view with nothing in it is taken as the single point (0, 0).
        if (!b.any) b = {0, 0, 0, 0, true};
        for (double c : {b.x0, b.x1, b.y0, b.y1})
            if (!std::isfinite(c) || std::fabs(c) > kLargest)
                return {std::nullopt, say(N_("The values are too large to draw."))};
        // A nonzero spread under 1e-280 is refused, because widening and scaling could not resolve
        // it.
        const double spread = std::max(b.x1 - b.x0, b.y1 - b.y0);
        if (spread > 0 && spread < kSmallest)
            return {std::nullopt, say(N_("The values are too small to draw."))};
    }

    const Options& o = options_;
    const double font = o.font_px;
    const double pad = 6;
    const Layout layout(o, fmt_);
    // moved marks labels that an earlier round sent to the notes; attempt skips them.
    std::vector<bool> moved(labels_.size(), false);
    // A local copy, so that labels moved into the notes affect only this call, not notes_.
    std::vector<std::pair<std::string, std::string>> notes = notes_;

    // Each attempt builds the whole scene from scratch, using the current notes and moved flags.
    // It returns a scene, the labels it could not place, or a reason.
    const auto attempt = [&]() -> Attempt {
        Attempt out;
        Scene scene;
        scene.width = o.width;
        scene.height = o.height;
        scene.font_px = font;
        scene.stretch = stretch_;
        const double lh = line_height(font);

        // The notes under the picture.
        std::vector<std::pair<std::string, std::string>> lines;
        for (const auto& [id, text] : notes) {
            const auto parts = wrap(text, o.width - 2 * pad, font);
            for (std::size_t i = 0; i < parts.size(); ++i)
                lines.emplace_back(i == 0 ? id : id + "-" + std::to_string(i + 1), parts[i]);
        }
        // The notes band is one line height per line, plus a 4-pixel gap above it.
        const double notes_height = lines.empty() ? 0 : static_cast<double>(lines.size()) * lh + 4;
        const Box content{pad, pad, o.width - 2 * pad, o.height - 2 * pad - notes_height};
        // Fewer than four lines' height left for the plots means nothing useful can be drawn.
        if (content.h < 4 * lh) {
            out.reason = say(N_("The picture is too small for what it has to show."));
            return out;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double top = content.bottom() + 4 + static_cast<double>(i) * lh;
            const double w = text_width(lines[i].second, font) + 4;
            scene.labels.push_back({lines[i].first, lines[i].second, Role::Axis,
                                    Box{pad, top, w, lh}, top + baseline_offset(font)});
        }

        // Each view's plot, range and ticks.
        std::vector<Ticks> x_ticks(plans_.size()), y_ticks(plans_.size());
        for (std::size_t v = 0; v < plans_.size(); ++v) {
            const ViewPlan& plan = plans_[v];
            const Bounds& b = bounds_[v];
            // A plan gives its view's area as fractions of the content box.
            const Box area{content.x + plan.left * content.w, content.y + plan.top * content.h,
                           plan.width * content.w, plan.height * content.h};
            // With equal scales, a flat x range borrows the y spread as its fallback width, and
            // the y range does the same from x.
            Range xr = widen(b.x0, b.x1, plan.equal_scales ? b.y1 - b.y0 : 0, plan.margin);
            Range yr = widen(b.y0, b.y1, plan.equal_scales ? b.x1 - b.x0 : 0, plan.margin);
            const double x_name = plan.x_name.empty() ? 0 : text_width(plan.x_name, font) + 8;
            // The bottom margin holds one line of tick labels below the tick marks.
            double left = 0, bottom = plan.x_ticks ? lh + kTickLength + 2 : 0;
            Box plot;
            View view;
            // The ticks decide the margins and the margins the ticks: a few
            // rounds settle them.
            for (int round = 0; round < 3; ++round) {
                plot = {area.x + left, area.y + (plan.y_name.empty() ? 0 : lh + 2),
                        area.w - left - x_name, 0};
                plot.h = area.bottom() - bottom - plot.y;
                if (plot.w < 20 || plot.h < 20) {
                    out.reason = say(N_("The picture is too small for what it has to show."));
                    return out;
                }
                view.plot = plot;
                view.x0 = xr.lo;
                view.x1 = xr.hi;
                view.y0 = yr.lo;
                view.y1 = yr.hi;
                if (plan.equal_scales) {
                    // Both axes then share the smaller scale s, and the other range grows about
                    // its centre: a 400 × 200 plot over ranges 10 wide gives s = 20, so x spans 20
                    // units.
                    const double s = std::min(plot.w / (xr.hi - xr.lo), plot.h / (yr.hi - yr.lo));
                    const double xc = xr.lo + (xr.hi - xr.lo) / 2;
                    const double yc = yr.lo + (yr.hi - yr.lo) / 2;
                    view.x0 = xc - plot.w / s / 2;
                    view.x1 = xc + plot.w / s / 2;
                    view.y0 = yc - plot.h / s / 2;
                    view.y1 = yc + plot.h / s / 2;
                }
                view.sx = plot.w / (view.x1 - view.x0);
                view.sy = plot.h / (view.y1 - view.y0);
                // The y range moves with the plot's width only where the
                // scales are equal.
                if (plan.y_ticks && (round == 0 || plan.equal_scales))
                    y_ticks[v] = layout.ticks(view.y0, view.y1, plot.h, false);
                const double need = plan.y_ticks ? y_ticks[v].widest + kTickLength + 3 : 0;
                if (need <= left) break;
                left = need;
            }
            // The x ticks are laid out once, after the left margin and so the plot's width have
            // settled.
            if (plan.x_ticks) x_ticks[v] = layout.ticks(view.x0, view.x1, plot.w, true, plot.x);
            // Any degenerate or non-finite scale or range here comes from values too far apart to
            // draw.
            if (!(view.sx > 0) || !(view.sy > 0) || !std::isfinite(view.sx) ||
                !std::isfinite(view.sy) || !std::isfinite(view.x0) || !std::isfinite(view.x1) ||
                !std::isfinite(view.y0) || !std::isfinite(view.y1)) {
                out.reason = say(N_("The values are too large to draw."));
                return out;
            }
            scene.views.push_back(view);

            // The scales along the plot's bottom and left, and the lines
            // x = 0 and y = 0.
            const std::string suffix = v == 0 ? "" : "-" + std::to_string(v + 1);
            if (plan.x_ticks) {
                Shape axis{.id = "x-scale" + suffix, .kind = Kind::Axis, .role = Role::Axis};
                axis.view = static_cast<int>(v);
                axis.points = {{view.x0, view.y0}, {view.x1, view.y0}};
                axis.ticks = x_ticks[v].at;
                scene.shapes.push_back(std::move(axis));
                const Ticks& t = x_ticks[v];
                for (std::size_t i = 0; i < t.at.size(); ++i) {
                    const double x =
                        layout.tick_left(t.at[i], t.width[i], view.x0, view.x1, plot.w, plot.x);
                    const double top = plot.bottom() + kTickLength + 1;
                    scene.labels.push_back({"x-tick" + suffix + "-" + std::to_string(i + 1),
                                            t.text[i], Role::Axis, Box{x, top, t.width[i], lh},
                                            top + baseline_offset(font)});
                }
            }
            if (plan.y_ticks) {
                Shape axis{.id = "y-scale" + suffix, .kind = Kind::Axis, .role = Role::Axis};
                axis.view = static_cast<int>(v);
                axis.points = {{view.x0, view.y0}, {view.x0, view.y1}};
                axis.ticks = y_ticks[v].at;
                scene.shapes.push_back(std::move(axis));
                const Ticks& t = y_ticks[v];
                for (std::size_t i = 0; i < t.at.size(); ++i) {
                    const double cy = view.to_px({view.x0, t.at[i]}).y;
                    // A y label is centred on its tick but kept within the picture's height.
                    const double top = std::clamp(cy - lh / 2, 0.0, o.height - lh);
                    const double x = std::max(0.0, plot.x - kTickLength - 2 - t.width[i]);
                    const Box box{x, top, t.width[i], lh};
                    // The lowest may meet the first x tick's label: the tick
                    // stays, its label goes.
                    bool clear = true;
                    for (const Label& placed : scene.labels) clear &= !overlaps(box, placed.box, 1);
                    if (!clear) continue;
                    scene.labels.push_back({"y-tick" + suffix + "-" + std::to_string(i + 1),
                                            t.text[i], Role::Axis, box,
                                            top + baseline_offset(font)});
                }
            }
            // edge and side are one pixel in data units. A zero line is drawn only when 0 lies at
            // least a pixel inside the view's range.
            const double edge = 1 / view.sy, side = 1 / view.sx;
            if (plan.zero_lines && view.y0 + edge < 0 && 0 < view.y1 - edge)
                scene.shapes.push_back({.id = "x-axis" + suffix,
                                        .kind = Kind::Polyline,
                                        .role = Role::Axis,
                                        .view = static_cast<int>(v),
                                        .points = {{view.x0, 0}, {view.x1, 0}}});
            if (plan.zero_lines && view.x0 + side < 0 && 0 < view.x1 - side)
                scene.shapes.push_back({.id = "y-axis" + suffix,
                                        .kind = Kind::Polyline,
                                        .role = Role::Axis,
                                        .view = static_cast<int>(v),
                                        .points = {{0, view.y0}, {0, view.y1}}});
            if (!plan.x_name.empty()) {
                const double w = text_width(plan.x_name, font) + 4;
                // The x axis name sits right of the plot just above its bottom, in the room x_name
                // reserved.
                const double top = plot.bottom() - lh - 2;
                scene.labels.push_back({"x-name" + suffix, plan.x_name, Role::Axis,
                                        Box{plot.right() + 3, top, w, lh},
                                        top + baseline_offset(font)});
            }
            if (!plan.y_name.empty()) {
                const double w = text_width(plan.y_name, font) + 4;
                scene.labels.push_back({"y-name" + suffix, plan.y_name, Role::Axis,
                                        Box{plot.x + 4, plot.y - lh - 2, w, lh},
                                        plot.y - lh - 2 + baseline_offset(font)});
            }
        }

        // The figure's own shapes, and its lines clipped to their views.
        for (const Shape& s : shapes_) scene.shapes.push_back(s);
        for (const Line& l : lines_) {
            // at() throws if a line names a view that was never added.
            const View& v = scene.views.at(static_cast<std::size_t>(l.view));
            // Each line becomes a two-point polyline clipped to its view's data range; a line that
            // misses the range is dropped.
            const auto seg = clip_line(l.p, l.d, l.ray, v.x0, v.x1, v.y0, v.y1);
            if (!seg) continue;
            scene.shapes.push_back({.id = l.id,
                                    .kind = Kind::Polyline,
                                    .role = l.role,
                                    .view = l.view,
                                    .points = {seg->first, seg->second}});
        }
        std::stable_sort(
            scene.shapes.begin(), scene.shapes.end(),
            [](const Shape& a, const Shape& b) { return layer(a.role) < layer(b.role); });

        // Every drawn shape, axes and zero lines included, becomes an obstacle; labels already
        // placed are checked separately through `nearby`.
        Obstacles obstacles(o.width, o.height);
        for (const Shape& s : scene.shapes)
            add_obstacles(obstacles, s, scene.views.at(static_cast<std::size_t>(s.view)));
        obstacles.seal();

        // The labels, in the order given: each at the first place near its
        // anchor that is inside its plot and clear of lines and labels.
        scene.labels.reserve(scene.labels.size() + labels_.size());
        std::vector<Box> nearby;
        // Reserving the capacity of scene.labels covers every label box this loop can collect.
        nearby.reserve(scene.labels.capacity());
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            // A label moved to the notes in an earlier round is not placed again.
            if (moved[i]) continue;
            const LabelSpec& plan = labels_[i];
            const View& view = scene.views.at(static_cast<std::size_t>(plan.place.view));
            // Labels stay one pixel inside their view's plot.
            const Box region{view.plot.x + 1, view.plot.y + 1, view.plot.w - 2, view.plot.h - 2};
            const double w = text_width(plan.text, font) + 4, h = lh;

            std::vector<Point> anchors;
            // The preferred side is scaled into pixels, with y negated because pixel y grows
            // downward.
            Point prefer{plan.place.toward.x * view.sx, -plan.place.toward.y * view.sy};
            bool either_side = false;
            // Every shape with the given id adds anchors at seven fractions along its end-to-end
            // chord, middle first, and prefers the side perpendicular to it.
            if (!plan.along.empty()) {
                for (const Shape& s : scene.shapes) {
                    if (s.id != plan.along || s.points.size() < 2) continue;
                    const Point a = view.to_px(s.points.front()), b = view.to_px(s.points.back());
                    for (double t : {0.5, 0.35, 0.65, 0.2, 0.8, 0.1, 0.9})
                        anchors.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
                    // (a.y − b.y, b.x − a.x) is perpendicular to the direction from a to b.
                    prefer = {a.y - b.y, b.x - a.x};
                    either_side = true;
                }
            }
            for (const Point& p : plan.anchors) anchors.push_back(view.to_px(p));
            // With nothing to anchor to, the label fails and ends up in the notes.
            if (anchors.empty()) {
                out.failed.push_back(i);
                continue;
            }
            const double norm = std::hypot(prefer.x, prefer.y);
            if (norm > 0)
                prefer = {prefer.x / norm, prefer.y / norm};
            else
                prefer = {0.7071067811865476, -0.7071067811865476};
            std::array<int, 16> order{};
            for (int k = 0; k < 16; ++k) order[static_cast<std::size_t>(k)] = k;
            const auto score = [&](int k) {
                const Point& d = kDirections[static_cast<std::size_t>(k)];
                const double dot = d.x * prefer.x + d.y * prefer.y;
                // For labels along a line, both perpendicular sides score alike.
                return either_side ? std::fabs(dot) : dot;
            };
            std::array<double, 16> scores{};
            for (int k = 0; k < 16; ++k) scores[static_cast<std::size_t>(k)] = score(k);
            // Best first; equal scores keep their turn.
            for (std::size_t a = 1; a < order.size(); ++a)
                for (std::size_t b = a; b > 0 && scores[static_cast<std::size_t>(order[b])] >
                                                     scores[static_cast<std::size_t>(order[b - 1])];
                     --b)
                    std::swap(order[b], order[b - 1]);

            // Only the labels that reach into the region can be in the way.
            nearby.clear();
            // Only labels already placed that come near the region can block this one.
            for (const Label& placed : scene.labels)
                if (overlaps(placed.box, region, 2)) nearby.push_back(placed.box);
            const auto fits = [&](const Box& box) {
                if (!inside(box, region)) return false;
                for (const Box& placed : nearby)
                    if (overlaps(box, placed, 2)) return false;
                // The box must clear every obstacle by a pixel on each side.
                const Box clear{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
                return !obstacles.hit(clear);
            };
            std::optional<Box> found;
            // A centred label tries each anchor's own position before any offset ones.
            if (plan.place.centred)
                for (const Point& a : anchors) {
                    const Box box{a.x - w / 2, a.y - h / 2, w, h};
                    if (fits(box)) {
                        found = box;
                        break;
                    }
                }
            // Each ring of gaps tries every anchor, and for each anchor the directions best first,
            // before a wider gap is tried.
            for (double extra : {0.0, 6.0, 14.0, 26.0, 42.0, 64.0, 96.0}) {
                if (found) break;
                const double gap = plan.place.gap + extra;
                for (const Point& a : anchors) {
                    if (found) break;
                    for (int k : order) {
                        const Point& d = kDirections[static_cast<std::size_t>(k)];
                        // reach sets the box's near edge gap pixels from the anchor along d: for d
                        // = (1, 0) and w = 40, reach = gap + 20, so the box starts at a.x + gap.
                        const double reach = gap + std::fabs(d.x) * w / 2 + std::fabs(d.y) * h / 2;
                        const Box box{a.x + d.x * reach - w / 2, a.y + d.y * reach - h / 2, w, h};
                        if (fits(box)) {
                            found = box;
                            break;
                        }
                    }
                }
            }
            if (!found) {
                out.failed.push_back(i);
                continue;
            }
            scene.labels.push_back(
                {plan.id, plan.text, Role::Axis, *found, found->y + baseline_offset(font)});
        }

        // A last check that every label box and baseline is finite.
        for (const Label& l : scene.labels)
            if (!finite(l.box) || !std::isfinite(l.baseline)) {
                out.reason = say(N_("The values are too large to draw."));
                return out;
            }
        out.scene = std::move(scene);
        return out;
    };

    // A label with no room joins the notes, which shrinks the plot; the
    // others are placed again.
    for (std::size_t round = 0; round <= labels_.size(); ++round) {
        // Each failing round moves at least one new label to the notes, because moved labels are
        // skipped. The growing notes band can itself make the next attempt fail with a reason.
        Attempt a = attempt();
        if (!a.scene) return {std::nullopt, a.reason};
        if (a.failed.empty()) {
            a.scene->title = std::move(title);
            a.scene->description = std::move(description);
            return {std::move(a.scene), {}};
        }
        // Failed labels join the notes in the order they were given.
        for (std::size_t i : a.failed) {
            moved[i] = true;
            notes.emplace_back(labels_[i].id, labels_[i].text);
        }
    }
    // Reached only if the rounds run out while labels still fail.
    return {std::nullopt, say(N_("The picture is too small for what it has to show."))};
}

}  // namespace zentory::diagram
