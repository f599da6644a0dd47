// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/caption_fit.h"

namespace zentory::panels {

namespace {
// Narrows limit to a thing in the box's rows that starts right of the box's
// start. A thing starting further left (a frame around the caption, a line
// under a title) is one the caption already stands on.
void narrow(int& limit, const Rect& box, int x, int y, int right, int bottom) {
    if (bottom <= box.y || y >= box.y + box.h) return;
    if (x <= box.x || right <= x) return;
    limit = std::min(limit, x - kFitGapTwips);
}
}  // namespace

Rect caption_room(const Panel& panel, std::size_t label) {
    const Rect box = panel.labels[label].box;
    int limit = panel.width - kFitGapTwips;
    for (std::size_t i = 0; i < panel.labels.size(); ++i) {
        if (i == label) continue;
        const Rect& r = panel.labels[i].box;
        narrow(limit, box, r.x, r.y, r.x + r.w, r.y + r.h);
    }
    for (const Field& f : panel.fields)
        narrow(limit, box, f.box.x, f.box.y, f.box.x + f.box.w, f.box.y + f.box.h);
    for (const Picture& p : panel.pictures)
        narrow(limit, box, p.box.x, p.box.y, p.box.x + p.box.w, p.box.y + p.box.h);
    // A rectangle is its outline: a caption may stand inside it.
    for (const Shape& s : panel.shapes) {
        const int right = s.box.x + s.box.w;
        const int bottom = s.box.y + s.box.h;
        if (s.kind == ShapeKind::Circle) {
            narrow(limit, box, s.box.x, s.box.y, right, bottom);
            continue;
        }
        narrow(limit, box, s.box.x, s.box.y, s.box.x + 1, bottom);
        narrow(limit, box, right - 1, s.box.y, right, bottom);
        narrow(limit, box, s.box.x, s.box.y, right, s.box.y + 1);
        narrow(limit, box, s.box.x, bottom - 1, right, bottom);
    }
    for (const Line& l : panel.lines)
        narrow(limit, box, std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2) + 1,
               std::max(l.y1, l.y2) + 1);
    return {box.x, box.y, std::max(1, limit - box.x), box.h};
}

}  // namespace zentory::panels
