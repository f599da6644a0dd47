// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/diagram.h"

#include "diagram/figure.h"
#include "panels/panel.h"

namespace zentory::diagram {

// A panel counts as having a diagram exactly when its diagram function is set, so this agrees with
// build's first check.
bool has_diagram(const panels::Panel& panel) { return panel.diagram != nullptr; }

Diagram build(const panels::Panel& panel, const eval::FieldAccess& texts,
              const eval::NumberFormat& fmt, const Options& options) {
    // A panel without a diagram function gets a reason, not a scene, so build may be called for
    // any panel.
    if (panel.diagram == nullptr) return {std::nullopt, say(N_("This panel has no diagram."))};
    // The panel's function builds everything; build only bundles its arguments into one Input.
    return panel.diagram(Input{panel, texts, fmt, options});
}

}  // namespace zentory::diagram
