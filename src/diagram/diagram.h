// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram of a panel: what an Enter's results look like, drawn to scale.
// The one entry point for the window, the page and zentory-cli.
//
// After an Enter, a front-end that shows the diagram asks for it with the
// panel and its field texts as the Enter left them:
//
//     const diagram::Diagram d = diagram::build(panel, texts, fmt);
//     if (d.scene) draw(*d.scene);              // or diagram::svg(*d.scene)
//     else show(d.reason);                      // one line, for the Working
//
// The diagram reads nothing but the field texts (with the number parse and
// the user's format), so it needs no recording of the working and costs
// nothing until asked for. Values that do not belong together, such as a
// result a failed step left from an earlier Enter, give no diagram but a
// reason, never a misleading picture.
//
// Drawing a scene: fill the picture with the background; for each shape in
// order, map its points through its view (View::to_px) and stroke or fill it
// in its role's colour (Second dashed, Guide dotted, Area and Part filled,
// Highlight wide and pale; Arc and RightAngle radii and Dot radii are in
// pixels); draw each label's text in kFontFamily at font_px, from
// (box.x, baseline). Nothing needs measuring or placing: labels are placed.
// Scene::description is the picture's accessible description.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "diagram/scene.h"
#include "eval/field_eval.h"

namespace zentory::panels {
struct Panel;
}

namespace zentory::diagram {

// The picture's size in pixels and the labels' font size. Sizes below
// 240 × 180 and fonts below 6 or above 40 pixels are taken as those limits.
struct Options {
    double width = 560;
    double height = 420;
    double font_px = 12;
};

// What a panel's diagram is built from.
struct Input {
    const panels::Panel& panel;
    const eval::FieldAccess& texts;
    const eval::NumberFormat& fmt;
    Options options;
};

// A scene, or why there is none (one sentence, no line break).
struct Diagram {
    std::optional<Scene> scene;
    std::string reason;
};

// Whether the panel has a diagram at all.
bool has_diagram(const panels::Panel& panel);

// The diagram of the panel's fields as they stand. Never throws but for lack
// of memory; every coordinate of the scene is finite.
Diagram build(const panels::Panel& panel, const eval::FieldAccess& texts,
              const eval::NumberFormat& fmt, const Options& options = {});

// The scene as an SVG document: role="img", <title> and <desc>, each part
// named by its id, classes by role. The same scene gives the same bytes on
// every machine. `id_prefix` goes before every id (and class), for pages
// that show the picture inline beside other ids.
std::string svg(const Scene& scene, std::string_view id_prefix = {});

}  // namespace zentory::diagram
