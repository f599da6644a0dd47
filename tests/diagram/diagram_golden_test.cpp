// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG of every diagram sample (diagram_samples.h) against a golden copy
// (golden/samples.txt): a label, a sentence of the description, a mark or a
// length changed shows as a changed line. The style sheet, the same in every
// picture, is left out. Its coordinates come from the C library's
// mathematics, whose last bit can depend on the CPU's code path: the test runs
// on the path without FMA, as the working's golden test does. After a
// deliberate change of the diagrams, ZENTORY_UPDATE_GOLDEN=1 rewrites the
// copy; review its diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "diagram_samples.h"
#include "golden_blocks.h"
#include "panels/registry.h"
#include "panels/workspace.h"

namespace zentory::testing {
namespace {

const char* const kGolden = ZENTORY_TESTS_DIR "/diagram/golden/samples.txt";

// One block per sample: "== NAME", then the picture's lines (or the reason
// there is none).
std::vector<std::string> all_samples() {
    std::vector<std::string> blocks;
    for (const DiagramSample& sample : diagram_samples()) {
        panels::Workspace ws;
        const eval::NumberFormat fmt{sample.decimal, sample.group};
        for (const auto& [field, text] : sample.typed) ws.set_text(field, text);
        for (int i = 0; i < sample.presses; ++i) ws.enter(sample.enter_in, fmt);
        const auto ref = panels::find_field(sample.enter_in);
        EXPECT_TRUE(ref.has_value()) << sample.enter_in;
        if (!ref) continue;
        const auto d = diagram::build(*ref->panel, *ws.texts(*ref->panel), fmt, {});
        std::string block = "== " + sample.name + "\n";
        std::istringstream lines(d.scene ? diagram::svg(*d.scene) : d.reason + "\n");
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("<style>")) block += line + "\n";
        blocks.push_back(std::move(block));
    }
    return blocks;
}

TEST(DiagramGolden, EverySampleIsDrawnAsBefore) {
    expect_golden_blocks(
        kGolden, all_samples(), [](std::string_view line) { return line.starts_with("== "); },
        "samples");
}

}  // namespace
}  // namespace zentory::testing
