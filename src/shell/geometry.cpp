// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/geometry.h"

#include <algorithm>

namespace zentory::shell {

QSize client_size(int window_width_twips, int window_height_twips, const panels::Panel& shown) {
    const int w = px(window_width_twips) - 2 * kFramePx;
    // Integer division in px truncates; for example, a 3945-twip height gives 263 px, minus 6, 18
    // and 19, leaving 220.
    const int h = px(window_height_twips) - 2 * kFramePx - kCaptionPx - kMenuBarPx;
    // Each side grows to reach the panel's right or bottom edge, whichever is larger.
    return {std::max(w, px(shown.left + shown.width)), std::max(h, px(shown.top + shown.height))};
}

}  // namespace zentory::shell
