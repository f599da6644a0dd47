// SPDX-License-Identifier: GPL-3.0-or-later
// A panel's form in a right-to-left language: the mirror image of its
// left-to-right layout, so that a caption stands right of the field it names
// and the form reads from the right. Every front-end places the form by this
// rule; the web page reads its results from the layout export.
//
// Mirrored: the fields, the captions and the rooms they may grow into
// (panels/caption_fit.h), the lines, the shapes, the pictures' boxes, and the
// panel's own place in the window's client area. The mirror is taken in the
// pixels the front-ends draw (15 twips to a pixel, truncated), so that the
// mirrored form is the left-to-right one drawn in a mirror, pixel for pixel:
// a box from x to x + w lands from width - x - w to width - x, and a line's
// point, one pixel wide, at width - 1 - x.
//
// Not mirrored: what reads left to right in every language. A picture is
// placed in its mirrored box but drawn as it is (the books, the periodic
// table, which fills its panel as the background does); a field's text keeps
// the left-to-right order of its digits and signs, set against the field's
// right edge, beside its caption, where a right-to-left reader starts; the
// diagrams of results are drawn as in every other language, and so is a form
// whose lines draw a graph on axes or whose rows of fields are equations: it
// keeps its left-to-right layout. A caption runs
// right to left from the right edge of its box; its room reaches to the left
// by as much as it reaches to the right unmirrored, and the free space before
// it (caption_lead) lies to its right.
#pragma once

#include "panels/panel.h"

namespace zentory::panels {

// Whether a panel's form is mirrored in a language of that direction: every
// form but one that reads left to right (Panel::keeps_left_to_right).
constexpr bool mirrors(const Panel& panel, bool right_to_left) {
    return right_to_left && !panel.keeps_left_to_right;
}

// The left edge, in pixels, of a box from x to x + w once mirrored inside a
// width of `width` pixels (a panel's, or the client area's for a panel).
constexpr int mirrored_x(int x, int w, int width) { return width - x - w; }

// A line's point x, in pixels: the pixel column it is drawn in, mirrored.
constexpr int mirrored_point(int x, int width) { return mirrored_x(x, 1, width); }

}  // namespace zentory::panels
