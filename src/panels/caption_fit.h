// SPDX-License-Identifier: GPL-3.0-or-later
// How a caption shows whole in its box, in every language, the same way in
// every front-end. The panels are laid out in fixed twips for the English
// captions; a translation can be longer. Each caption goes through these
// steps, measured with the font it is drawn in, and takes the first that fits:
//
//   1. As laid out: word-wrapped in its own box at its own size. A caption
//      showing its English text (every caption in English, and letters,
//      symbols and "=" in every language) always takes this step, so it is
//      drawn exactly as the panel was laid out.
//   2. In its room: word-wrapped in its room (caption_room) at its own size,
//      then at each smaller whole pixel size down to kFitFloorPercent of it.
//   3. Leading: the same in its room together with the free space before its
//      box (caption_lead), the text set against the room's far side, so it
//      still ends beside what it names: a one-word box such as "If" before a
//      field can take a longer word.
//   4. Elided: at the floor size in its room, on as many lines as the room
//      holds, the last ending in "…"; the full text is the caption's tooltip,
//      and a screen reader reads the full text as its name.
//
// A text fits when no line is wider than its room and its lines are no taller
// than its room, which always holds one line of its font (a line with taller
// glyphs from a fallback font must shrink).
// The room is the box widened towards the side the text runs to, into space
// where nothing else stands, or narrowed where a field or another caption
// stands inside the box (some boxes reach under the field they name); it is
// computed from the panel's table alone, so every front-end finds the same
// room for the same caption.
#pragma once

#include <algorithm>

#include "panels/panel.h"

namespace zentory::panels {

// The smallest size a caption is shrunk to, in percent of its own size.
inline constexpr int kFitFloorPercent = 80;
// The space kept free between a widened caption and the next thing to its
// side, or the panel's edge, in twips (2 pixels).
inline constexpr int kFitGapTwips = 30;

// The box labels[label] may use: its own box, widened to the right up to the
// nearest caption, field, picture, shape (a rectangle's outline) or line that
// shares any of its rows and starts right of the box's left edge, or up to the
// panel's right edge; and cut short above a thing that starts under the box,
// lower than its top, or, where nothing does, reaching down to the next thing
// under its width or the panel's bottom edge. kFitGapTwips is kept free
// before each. Wider than the
// box where there is space, narrower or shorter where something stands inside
// it (some boxes reach under the field they name), and at least one twip
// each way. (A right-to-left form, mirrored, takes its room to the left by
// the same amount.)
Rect caption_room(const Panel& panel, std::size_t label);

// The free width before labels[label]'s box, in twips: up to the nearest
// caption, field, picture, shape outline or line in its rows that lies wholly
// before the box, or the panel's left edge, less kFitGapTwips; 0 when
// something overlaps the start of the box. (Mirrored, after the box.)
int caption_lead(const Panel& panel, std::size_t label);

enum class FitStep : std::uint8_t { AsLaidOut, InRoom, Leading, Elided };

struct CaptionFit {
    FitStep step = FitStep::AsLaidOut;
    int pixel_size = 0;  // the font's size in pixels
};

// The smallest pixel size a caption of full_size pixels is shrunk to.
constexpr int fit_floor(int full_size) {
    return std::max(1, (full_size * kFitFloorPercent + 99) / 100);
}

// The step a caption takes. Sizes are in pixels. measure(size, width) gives the
// size of the text word-wrapped in width at that font size (its widest line,
// and the height of its lines); line_height(size) the height of one line of
// the font. A caption that is not translated keeps its layout.
// lead_w is the free width before the room (caption_lead).
template <class Measure, class LineHeight>
CaptionFit fit_caption(bool translated, int box_w, int room_w, int lead_w, int room_h,
                       int full_size, Measure measure, LineHeight line_height) {
    if (!translated) return {FitStep::AsLaidOut, full_size};
    const auto fits = [&](int size, int width, int within) {
        const auto [w, h] = measure(size, width);
        return w <= within && h <= std::max(room_h, line_height(size));
    };
    if (fits(full_size, box_w, room_w)) return {FitStep::AsLaidOut, full_size};
    const int floor = fit_floor(full_size);
    for (int size = full_size; size >= floor; --size)
        if (fits(size, room_w, room_w)) return {FitStep::InRoom, size};
    if (lead_w > 0)
        for (int size = full_size; size >= floor; --size)
            if (fits(size, room_w + lead_w, room_w + lead_w)) return {FitStep::Leading, size};
    return {FitStep::Elided, floor};
}

}  // namespace zentory::panels
