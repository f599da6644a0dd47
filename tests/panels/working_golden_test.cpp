// SPDX-License-Identifier: GPL-3.0-or-later
// The working of an Enter in each field of each calculator panel, with every
// field holding 2 so that every guard holds and every step runs, against a
// golden copy (golden/working_all_twos.txt). A step moved, dropped or
// computed differently shows as a changed line, also where a later step
// overwrites its field. The working's numbers have 15 digits, whose last may
// depend on the C library's code path for the CPU: the test runs on its path
// without FMA (see CMakeLists.txt). After a deliberate change of the working,
// ZENTORY_UPDATE_GOLDEN=1 rewrites the copy; review its diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "golden_blocks.h"
#include "panels/registry.h"
#include "panels/workspace.h"

namespace zentory::panels {
namespace {

const char* const kGolden = ZENTORY_TESTS_DIR "/panels/golden/working_all_twos.txt";

// One block per Enter: "Picture5 con6s", then a line per step of its
// working, indented by two blanks: the step's first line and, after two
// blanks, its last (the result written, or why it was not), leaving out the
// numbers put into the formula between them.
std::string compact(const std::vector<std::string>& lines) {
    std::string out;
    std::string tail;
    const auto flush = [&] {
        if (!tail.empty()) out += "  " + tail;
        tail.clear();
    };
    for (const std::string& line : lines) {
        if (line.starts_with(' ')) {
            tail = line.substr(line.find_first_not_of(' '));
            continue;
        }
        if (!out.empty()) {
            flush();
            out += "\n";
        }
        out += "  " + line;
    }
    flush();
    return out + "\n";
}

std::vector<std::string> all_workings() {
    std::vector<std::string> blocks;
    for (const Panel* panel : all_panels()) {
        for (std::size_t enter = 0; enter < panel->fields.size(); ++enter) {
            PanelTexts texts(*panel);
            for (std::size_t i = 0; i < panel->fields.size(); ++i)
                texts.set_text(static_cast<int>(i), "2");
            const eval::EnterWorking w =
                enter_explained(*panel, texts, {".", ","}, static_cast<int>(enter));
            const std::string block =
                std::string(panel->name) + " " + std::string(panel->fields[enter].name) + "\n";
            blocks.push_back(block + compact(w.lines));
        }
    }
    return blocks;
}

TEST(WorkingGolden, EveryEnterWithEveryFieldFilledShowsItsStepsAsBefore) {
    testing::expect_golden_blocks(
        kGolden, all_workings(), [](std::string_view line) { return !line.starts_with(' '); },
        "Enters");
}

}  // namespace
}  // namespace zentory::panels
