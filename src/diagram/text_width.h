// SPDX-License-Identifier: GPL-3.0-or-later
// How wide a label is in the diagrams' font, estimated on the safe side so
// that a label placed in its box never overruns it.
#pragma once

#include <string_view>

namespace zentory::diagram {

// The width in pixels of UTF-8 `text` in DejaVu Sans at `font_px`: the font's
// own advance widths for the characters the diagrams write, and more than
// any of them (1.1 em) for a character it lacks or that another font may
// draw wider; the isolate marks of right-to-left sentences take no room.
double text_width(std::string_view text, double font_px);

// The height of a line of text, and where its baseline stands below the top.
inline double line_height(double font_px) { return font_px * 1.25; }
inline double baseline_offset(double font_px) { return font_px * 0.98; }

}  // namespace zentory::diagram
