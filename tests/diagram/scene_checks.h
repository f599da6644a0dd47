// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every scene keeps, checked from the outside: finite numbers,
// every label and every marked point inside the picture, no two labels on
// top of each other, no label across a line, unique ids. Shared by the tests
// and the fuzz target.
#pragma once

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "diagram/scene.h"

namespace zentory::testing {

namespace scene_detail {

using diagram::Box;
using diagram::Point;

// A NaN coordinate fails std::isfinite as well as an infinite one, so either makes the point not
// finite.
inline bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Whether the segment passes through the inside of the box: the part of
// it between the box's edges, clipped one pair of edges at a time, is not
// empty.
inline bool crosses(Point a, Point b, const Box& box) {
    // t0 and t1 bound the part of a + t(b - a) still inside the box; starting at 0 and 1 keeps it
    // to the segment itself.
    double t0 = 0, t1 = 1;
    const auto keep = [&](double from, double delta, double lo, double hi) {
        // A segment parallel to this pair of edges keeps all or none of its range: it stays only
        // when its fixed coordinate lies strictly between them, so one running along an edge does
        // not cross.
        if (delta == 0) return from > lo && from < hi;
        double u = (lo - from) / delta, v = (hi - from) / delta;
        // u and v are where the segment meets lo and hi; a negative delta reverses them, e.g. from
        // 10, delta -10, lo 0, hi 5 gives u 1, v 0.5, swapped to 0.5 to 1.
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        // Strict, so a segment that only touches an edge or a corner leaves an empty range and
        // does not cross.
        return t0 < t1;
    };
    // Both calls narrow the same t0 and t1, so the y pair cuts what the x pair left, and && skips
    // it once x has emptied the range.
    return keep(a.x, b.x - a.x, box.x, box.right()) && keep(a.y, b.y - a.y, box.y, box.bottom());
}

// The strokes of a shape as segments in pixels.
inline std::vector<std::pair<Point, Point>> strokes(const diagram::Shape& s,
                                                    const diagram::View& v) {
    std::vector<std::pair<Point, Point>> out;
    std::vector<Point> px;
    // Circles, arcs, right angles and dots use only px[0], as their centre.
    for (const Point& p : s.points) px.push_back(v.to_px(p));
    const auto path = [&](const std::vector<Point>& p, bool closed) {
        for (std::size_t i = 1; i < p.size(); ++i) out.emplace_back(p[i - 1], p[i]);
        // Closing only past two points avoids a second, reversed copy of a two-point shape's one
        // segment.
        if (closed && p.size() > 2) out.emplace_back(p.back(), p.front());
    };
    using diagram::Kind;
    switch (s.kind) {
    case Kind::Polyline: path(px, false); break;
    case Kind::Polygon: path(px, true); break;
    case Kind::Area:
        // A shape of kind Area with role Area gives no strokes, so labels may sit on it; other
        // Area shapes are outlined like polygons.
        if (s.role != diagram::Role::Area) path(px, true);
        break;
    case Kind::Circle:
    case Kind::Arc: {
        const bool circle = s.kind == Kind::Circle;
        // The radius is turned into pixels by v.sx alone, and y subtracts the sine because pixel y
        // grows downward.
        const double r = s.radius * v.sx;
        const double from = circle ? 0 : s.start;
        const double sweep = circle ? 2 * diagram::kPi : s.sweep;
        std::vector<Point> ring;
        // 96 steps give 97 points, so a circle's last point lands back on its first after the full
        // 2π sweep.
        for (int i = 0; i <= 96; ++i) {
            const double a = from + sweep * i / 96;
            ring.push_back({px[0].x + r * std::cos(a), px[0].y - r * std::sin(a)});
        }
        path(ring, false);
        break;
    }
    case Kind::RightAngle: {
        const double r = s.radius * v.sx;
        const auto at = [&](double a, double k) {
            return Point{px[0].x + k * r * std::cos(a), px[0].y - k * r * std::sin(a)};
        };
        // Two points at radius r on the angle's sides and one at r·√2 on its bisector, the far
        // corner of the square for a 90-degree sweep.
        path({at(s.start, 1), at(s.start + s.sweep / 2, std::sqrt(2.0)), at(s.start + s.sweep, 1)},
             false);
        break;
    }
    case Kind::Dot: {
        // A dot's radius is used as pixels as it stands, and its outline is taken as the square
        // around it.
        const double r = s.radius;
        const Point c = px[0];
        path({{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}},
             true);
        break;
    }
    case Kind::Axis: {
        path({px[0], px[1]}, false);
        // The axis counts as horizontal when both ends share y; each tick, a data value along it,
        // goes kTickLength pixels down from a horizontal axis or left of a vertical one.
        const bool horizontal = s.points[0].y == s.points[1].y;
        for (double t : s.ticks) {
            const Point p = horizontal ? v.to_px({t, s.points[0].y}) : v.to_px({s.points[0].x, t});
            out.emplace_back(p, horizontal ? Point{p.x, p.y + diagram::kTickLength}
                                           : Point{p.x - diagram::kTickLength, p.y});
        }
        break;
    }
    }
    return out;
}

}  // namespace scene_detail

// The first rule the scene breaks, or "".
inline std::string scene_problem(const diagram::Scene& scene) {
    using namespace scene_detail;
    const Box picture{0, 0, scene.width, scene.height};
    // Lets b overhang outer by slack pixels on each side.
    const auto within = [&](const Box& b, const Box& outer, double slack) {
        return b.x >= outer.x - slack && b.y >= outer.y - slack &&
               b.right() <= outer.right() + slack && b.bottom() <= outer.bottom() + slack;
    };
    // Written as !(x > 0) so a NaN size fails too.
    if (!(scene.width > 0) || !(scene.height > 0) || !std::isfinite(scene.width) ||
        !std::isfinite(scene.height))
        return "the picture has no size";
    for (const diagram::View& v : scene.views) {
        for (double d : {v.x0, v.x1, v.y0, v.y1, v.sx, v.sy})
            if (!std::isfinite(d)) return "a view's transform is not finite";
        if (!(v.sx > 0) || !(v.sy > 0)) return "a view's scale is not positive";
        if (!within(v.plot, picture, 0.01)) return "a plot lies outside the picture";
    }
    std::set<std::string> ids;
    for (const diagram::Shape& s : scene.shapes) {
        // Shapes and labels share one id set, so a label may not reuse a shape's id.
        if (s.id.empty() || !ids.insert(s.id).second) return "id '" + s.id + "' is not unique";
        // Checked before any indexing of scene.views, here and in the label loop.
        if (s.view < 0 || static_cast<std::size_t>(s.view) >= scene.views.size())
            return s.id + " has no view";
        if (s.points.empty()) return s.id + " has no points";
        const diagram::View& v = scene.views[static_cast<std::size_t>(s.view)];
        for (const Point& p : s.points) {
            if (!finite(p) || !finite(v.to_px(p))) return s.id + " has a point that is not finite";
            const Point q = v.to_px(p);
            // Half a pixel outside the picture is still allowed.
            if (q.x < -0.5 || q.y < -0.5 || q.x > scene.width + 0.5 || q.y > scene.height + 0.5)
                return s.id + " has a point outside the picture";
        }
        if (!std::isfinite(s.radius) || !std::isfinite(s.start) || !std::isfinite(s.sweep))
            return s.id + " has a size that is not finite";
        if (s.kind == diagram::Kind::Dot) {
            const Point q = v.to_px(s.points[0]);
            // The dot's centre, as a box of no size, must lie in its view's plot, give or take
            // half a pixel.
            if (!within({q.x, q.y, 0, 0}, v.plot, 0.5)) return s.id + " is marked outside its plot";
        }
    }
    for (std::size_t i = 0; i < scene.labels.size(); ++i) {
        const diagram::Label& l = scene.labels[i];
        if (l.id.empty() || !ids.insert(l.id).second) return "id '" + l.id + "' is not unique";
        if (l.text.empty()) return l.id + " says nothing";
        if (!std::isfinite(l.box.x) || !std::isfinite(l.box.y) || !std::isfinite(l.box.w) ||
            !std::isfinite(l.box.h) || !std::isfinite(l.baseline))
            return l.id + " is not finite";
        if (!within(l.box, picture, 0.01)) return l.id + " stands outside the picture";
        if (l.baseline < l.box.y || l.baseline > l.box.bottom())
            return l.id + " has its baseline outside its box";
        // Each label is compared only with earlier ones, so each pair once; strict tests let
        // labels that share just an edge pass.
        for (std::size_t j = 0; j < i; ++j) {
            const Box& a = l.box;
            const Box& b = scene.labels[j].box;
            if (a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom())
                return l.id + " overlaps " + scene.labels[j].id;
        }
        // Shrinking the box by half a pixel on each side lets a stroke that only grazes the label
        // pass.
        const Box inner{l.box.x + 0.5, l.box.y + 0.5, l.box.w - 1, l.box.h - 1};
        for (const diagram::Shape& s : scene.shapes)
            for (const auto& [a, b] : strokes(s, scene.views[static_cast<std::size_t>(s.view)]))
                if (crosses(a, b, inner)) return l.id + " lies across " + s.id;
    }
    // An empty string means every rule held.
    return "";
}

}  // namespace zentory::testing
