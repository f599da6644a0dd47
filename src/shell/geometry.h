// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to pixels, and the window frame that the panels' window sizes count.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "panels/panel.h"

namespace zentory::shell {

// 15 twips are one device-independent pixel; Qt scales pixels for high-DPI
// screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }

inline QRect px(const panels::Rect& r) { return {px(r.x), px(r.y), px(r.w), px(r.h)}; }

// A panel's window_width and window_height are outer sizes: a fixed single border
// of 3 px on each side, an 18 px caption and a 19 px menu bar around the
// client area. Here the window manager draws the frame and our own menu bar
// has its own height, so only the client area is derived from those sizes.
inline constexpr int kFramePx = 3;
inline constexpr int kCaptionPx = 18;
inline constexpr int kMenuBarPx = 19;

// The client area under the menu bar for a window of the given outer size in
// twips, never smaller than the panel it shows, so no panel is ever clipped.
QSize client_size(int window_width_twips, int window_height_twips, const panels::Panel& shown);

}  // namespace zentory::shell
