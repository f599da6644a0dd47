// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram builders of the panels that have one, each beside its panel
// (<panel>_diagram.cpp) and reached through Panel::diagram.
#pragma once

#include "diagram/diagram.h"

namespace zentory::panels {

diagram::Diagram triangle_diagram(const diagram::Input& in);
diagram::Diagram line_equation_diagram(const diagram::Input& in);
diagram::Diagram analytic_diagram(const diagram::Input& in);
diagram::Diagram circle_diagram(const diagram::Input& in);
diagram::Diagram two_variable_diagram(const diagram::Input& in);
diagram::Diagram quadratic_diagram(const diagram::Input& in);
diagram::Diagram percentage_diagram(const diagram::Input& in);
diagram::Diagram proportion_diagram(const diagram::Input& in);
diagram::Diagram linear_motion_diagram(const diagram::Input& in);
diagram::Diagram relativity_diagram(const diagram::Input& in);

}  // namespace zentory::panels
