// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel's layout and the menu tree as one JSON document, for the web
// page to build its panels from. Geometry is given in CSS pixels by the
// window's own rule (15 twips to a pixel, truncated), fonts as CSS font
// stacks of the faces the window substitutes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "panels/panel.h"

namespace zentory::web {

// Twips to pixels as the window converts them.
constexpr int px(int twips) { return twips / 15; }

// The window's client area under the menu bar for a window of the given outer
// size in twips, never smaller than the panel shown: the outer size less a
// 3 px border on each side, an 18 px caption and a 19 px menu bar.
struct ClientSize {
    int width = 0;
    int height = 0;
};
ClientSize client_size(int window_width_twips, int window_height_twips, const panels::Panel& shown);

// The CSS font-family list for a face: the named face first, then the faces
// with matching metrics that the window substitutes for it.
std::string_view font_stack(panels::Face face);
// A font's size in CSS pixels: its points at 96 dots per inch, rounded.
int font_px(const panels::Font& font);

// The text a caption shows: in the Symbol face, Latin letters stand for Greek
// ones ("a" alpha, "b" beta, "g" gamma, "q" theta, ...), as UTF-8.
std::string display_text(std::string_view caption, const panels::Font& font);

// The menu tree in display order, as the window has it: the menus and the
// panels' items from the panel data (panels/menu.h), with the page's own
// commands. A panel's item ("panel", or "about" for the About panel) shows
// that panel, under the panel's menu caption.
struct MenuItem {
    std::string_view name;
    std::string_view caption;  // empty for a panel's item
    std::string_view parent;   // empty: the menu bar
    std::string_view command;  // submenu, panel, about, reset, exit, calculator, working, help
};
std::span<const MenuItem> menu_items();

// The whole document:
// {"panels": [{name, menuItem, x, y, width, height, font, client, background,
//              fields, labels, lines, shapes, pictures}, ...],
// with every box's and line point's x also mirrored ("rx", "rx1", "rx2") for
// the form of a right-to-left language (panels/mirror.h),
//  "about": name, "menu": [{name, caption, command, panel?, items?}, ...]}
std::string layout_json();

}  // namespace zentory::web
