// SPDX-License-Identifier: GPL-3.0-or-later
// The typefaces the panels name, mapped to installed faces with matching
// metrics.
#pragma once

#include <QFont>
#include <QString>

#include "panels/panel.h"

namespace zentory::shell {

// Registers the substitutions once: "Times New Roman" → Liberation Serif,
// "MS Sans Serif" → Liberation Sans, "Comic Sans MS" → Comic Neue, each with
// fallbacks. Call before the first widget is made.
void install_font_substitutions();

// The font for a panel font description, naming the installed family that
// stands in for its face (the face's own name where none is installed, and
// before the application is made). Sizes are set in pixels (points at
// 96 dots per inch), the same scale as the twip layout, so a screen with a
// different font DPI cannot make captions outgrow their boxes.
QFont qfont(const panels::Font& font);

// The text a caption shows: captions in the Symbol face show Greek letters
// for Latin ones ("a" alpha, "b" beta, "g" gamma, "q" theta, ...).
QString display_text(std::string_view caption, const panels::Font& font);

}  // namespace zentory::shell
