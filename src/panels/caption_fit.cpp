// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/caption_fit.h"

namespace zentory::panels {

namespace {
// What stands near a caption bounds its room: a thing in the box's rows that
// starts lower than the box, under it, ends the room above it; one that
// starts right of the box's start ends the room left of it. A thing starting
// further left and no lower (a frame around the caption, a line under a
// title) is one the caption already stands on.
struct Limits {
    const Rect box;
    int right;
    int bottom;

    void add(int x, int y, int x_end, int y_end) {
        if (y_end <= box.y || y >= box.y + box.h || x_end <= box.x || x_end <= x) return;
        if (y > box.y && x < box.x + box.w) {
            bottom = std::min(bottom, y - kFitGapTwips);
            return;
        }
        // A thing reaching no more than the gap into the box's rows (a
        // title's box a pixel into the line under it) leaves its width alone.
        if (y_end <= box.y + kFitGapTwips || y >= box.y + box.h - kFitGapTwips) return;
        if (x > box.x) right = std::min(right, x - kFitGapTwips);
    }
};

// The lowest the room reaches: above the first thing under its width that
// reaches below the box.
struct Below {
    int left;
    int right;
    int top;  // the box's bottom
    int bottom;

    void add(int x, int y, int x_end, int y_end) {
        if (x_end <= left || x >= right || y_end <= top) return;
        bottom = std::min(bottom, std::max(y, top) - kFitGapTwips);
    }
};

// The furthest left the room may start: after the last thing wholly before
// the box in its rows; a thing overlapping the box's start leaves none.
struct Before {
    const Rect box;
    int left;

    void add(int x, int y, int x_end, int y_end) {
        if (y_end <= box.y + kFitGapTwips || y >= box.y + box.h - kFitGapTwips) return;
        if (x >= box.x) return;
        left = std::max(left, std::min(x_end, box.x) + kFitGapTwips);
    }
};
}  // namespace

Rect caption_room(const Panel& panel, std::size_t label) {
    const Rect box = panel.labels[label].box;
    Limits limits{box, panel.width - kFitGapTwips, box.y + box.h};
    for (std::size_t i = 0; i < panel.labels.size(); ++i) {
        if (i == label) continue;
        const Rect& r = panel.labels[i].box;
        limits.add(r.x, r.y, r.x + r.w, r.y + r.h);
    }
    for (const Field& f : panel.fields)
        limits.add(f.box.x, f.box.y, f.box.x + f.box.w, f.box.y + f.box.h);
    for (const Picture& p : panel.pictures)
        limits.add(p.box.x, p.box.y, p.box.x + p.box.w, p.box.y + p.box.h);
    // A rectangle is its outline: a caption may stand inside it.
    for (const Shape& s : panel.shapes) {
        const int right = s.box.x + s.box.w;
        const int bottom = s.box.y + s.box.h;
        if (s.kind == ShapeKind::Circle) {
            limits.add(s.box.x, s.box.y, right, bottom);
            continue;
        }
        limits.add(s.box.x, s.box.y, s.box.x + 1, bottom);
        limits.add(right - 1, s.box.y, right, bottom);
        limits.add(s.box.x, s.box.y, right, s.box.y + 1);
        limits.add(s.box.x, bottom - 1, right, bottom);
    }
    for (const Line& l : panel.lines)
        limits.add(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2) + 1,
                   std::max(l.y1, l.y2) + 1);
    // Where nothing stood inside the box, the room also reaches down to the
    // next thing under its width, or the panel's bottom edge.
    if (limits.bottom == box.y + box.h) {
        Below below{box.x, std::max(box.x + 1, limits.right), box.y + box.h,
                    panel.height - kFitGapTwips};
        for (std::size_t i = 0; i < panel.labels.size(); ++i) {
            if (i == label) continue;
            const Rect& r = panel.labels[i].box;
            below.add(r.x, r.y, r.x + r.w, r.y + r.h);
        }
        for (const Field& f : panel.fields)
            below.add(f.box.x, f.box.y, f.box.x + f.box.w, f.box.y + f.box.h);
        for (const Picture& p : panel.pictures)
            below.add(p.box.x, p.box.y, p.box.x + p.box.w, p.box.y + p.box.h);
        for (const Shape& s : panel.shapes) {
            const int right = s.box.x + s.box.w;
            const int bottom = s.box.y + s.box.h;
            if (s.kind == ShapeKind::Circle) {
                below.add(s.box.x, s.box.y, right, bottom);
                continue;
            }
            below.add(s.box.x, s.box.y, s.box.x + 1, bottom);
            below.add(right - 1, s.box.y, right, bottom);
            below.add(s.box.x, s.box.y, right, s.box.y + 1);
            below.add(s.box.x, bottom - 1, right, bottom);
        }
        for (const Line& l : panel.lines)
            below.add(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2) + 1,
                      std::max(l.y1, l.y2) + 1);
        limits.bottom = std::max(box.y + box.h, below.bottom);
    }
    return {box.x, box.y, std::max(1, limits.right - box.x), std::max(1, limits.bottom - box.y)};
}

int caption_lead(const Panel& panel, std::size_t label) {
    const Rect box = panel.labels[label].box;
    Before before{box, kFitGapTwips};
    for (std::size_t i = 0; i < panel.labels.size(); ++i) {
        if (i == label) continue;
        const Rect& r = panel.labels[i].box;
        before.add(r.x, r.y, r.x + r.w, r.y + r.h);
    }
    for (const Field& f : panel.fields)
        before.add(f.box.x, f.box.y, f.box.x + f.box.w, f.box.y + f.box.h);
    for (const Picture& p : panel.pictures)
        before.add(p.box.x, p.box.y, p.box.x + p.box.w, p.box.y + p.box.h);
    for (const Shape& s : panel.shapes) {
        const int right = s.box.x + s.box.w;
        const int bottom = s.box.y + s.box.h;
        if (s.kind == ShapeKind::Circle) {
            before.add(s.box.x, s.box.y, right, bottom);
            continue;
        }
        before.add(s.box.x, s.box.y, s.box.x + 1, bottom);
        before.add(right - 1, s.box.y, right, bottom);
    }
    for (const Line& l : panel.lines)
        before.add(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2) + 1,
                   std::max(l.y1, l.y2) + 1);
    return std::max(0, box.x - before.left);
}

}  // namespace zentory::panels
