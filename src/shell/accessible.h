// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers find on a panel. Captions, diagrams and pictures are
// painted rather than made of widgets (that keeps start-up quick), so a
// panel's accessible interface presents its captions and pictures as children
// of their own, in reading order among its fields, named by their text; the
// panel is named by its title and described by its instructions, and each
// field is labelled by its caption. None of it is built until an assistive
// technology (or a test) asks for it.
#pragma once

#include <QRect>
#include <vector>

#include "panels/panel.h"

namespace zentory::shell {

// Registers the accessible interfaces of panels and fields with Qt. Once per
// process; later calls do nothing.
void install_accessibility();

// One thing a panel shows, as a reader meets it.
struct ReadingItem {
    enum class Kind { Caption, Field, Picture, Background };
    Kind kind;
    int index;  // into the panel's labels, fields or pictures; 0 for the background
    QRect box;  // in pixels, relative to the panel
};

// The panel's captions, fields and pictures line by line from the top, each
// line from left to right: things whose boxes share their middle height are
// on one line. The background counts only where it is a picture of its own
// (the periodic table), not the texture behind the calculators.
std::vector<ReadingItem> reading_order(const panels::Panel& panel);

}  // namespace zentory::shell
