// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first module computes and exports the layout but draws no
// diagram: the diagrams come with a module of their own, fetched when one is
// first shown. Linked ahead of the core's library, these definitions stand in
// for the panels' diagram builders, so that neither the builders nor the
// drawing code they reach are linked in. Nothing calls them: the module has
// no export that draws.
#include "panels/diagrams.h"

namespace zentory::panels {

diagram::Diagram triangle_diagram(const diagram::Input&) { return {}; }
diagram::Diagram line_equation_diagram(const diagram::Input&) { return {}; }
diagram::Diagram analytic_diagram(const diagram::Input&) { return {}; }
diagram::Diagram circle_diagram(const diagram::Input&) { return {}; }
diagram::Diagram two_variable_diagram(const diagram::Input&) { return {}; }
diagram::Diagram quadratic_diagram(const diagram::Input&) { return {}; }
diagram::Diagram percentage_diagram(const diagram::Input&) { return {}; }
diagram::Diagram proportion_diagram(const diagram::Input&) { return {}; }
diagram::Diagram linear_motion_diagram(const diagram::Input&) { return {}; }
diagram::Diagram relativity_diagram(const diagram::Input&) { return {}; }

}  // namespace zentory::panels
