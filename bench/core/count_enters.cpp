// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed number of Enters of one benchmark scenario, for counting their
// instructions under callgrind: bench/core/compare.sh builds it against this
// tree's core and an earlier revision's, so it uses only what both have (the
// panel lookup, the in-memory field texts and the key-press event).
//
//     count_enters                 lists the scenarios, one a line
//     count_enters INDEX PRESSES   presses Enter PRESSES times in scenario INDEX
#include <cstdio>
#include <cstdlib>
#include <string>

#include "panels/registry.h"
#include "panels/workspace.h"
#include "scenarios.h"

int main(int argc, char** argv) {
    using namespace zentory;
    const auto& all = bench::scenarios();
    if (argc < 3) {
        for (const bench::Scenario& s : all) std::puts(s.label);
        return 0;
    }
    const auto index = static_cast<std::size_t>(std::atoi(argv[1]));
    const int presses = std::atoi(argv[2]);
    if (index >= all.size() || presses < 1) return 2;
    const bench::Scenario& s = all[index];
    const eval::NumberFormat fmt{".", ","};
    const auto ref = panels::find_field(s.enter_field);
    if (!ref) return 1;
    panels::PanelTexts typed(*ref->panel);
    for (const auto& [field, text] : s.typed) typed.set_text(ref->panel->field_index(field), text);
    panels::PanelTexts texts(*ref->panel);
    for (int i = 0; i < presses; ++i) {
        texts = typed;
        panels::key_press(*ref->panel, texts, fmt, ref->index, eval::kEnterKey);
    }
    // Something of the result, so that nothing is left out as unused.
    std::printf("%zu\n", texts.text(ref->index).size());
    return 0;
}
