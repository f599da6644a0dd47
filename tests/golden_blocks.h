// SPDX-License-Identifier: GPL-3.0-or-later
// A golden copy made of blocks (one per sample, Enter or picture), each
// starting at a line `starts_block` knows: the text a test makes now is
// compared block by block with the copy, the first three changed blocks shown
// whole. ZENTORY_UPDATE_GOLDEN=1 rewrites the copy instead; review its diff.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace zentory::testing {

inline std::vector<std::string> read_golden_blocks(const char* path,
                                                   bool (*starts_block)(std::string_view)) {
    std::ifstream in(path);
    std::vector<std::string> blocks;
    std::string line;
    while (std::getline(in, line)) {
        if (starts_block(line)) blocks.emplace_back();
        if (!blocks.empty()) blocks.back() += line + "\n";
    }
    return blocks;
}

// `what` names a block in the failure messages ("samples", "Enters").
inline void expect_golden_blocks(const char* path, const std::vector<std::string>& now,
                                 bool (*starts_block)(std::string_view), std::string_view what) {
    if (const char* update = std::getenv("ZENTORY_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream out(path);
        for (const std::string& block : now) out << block;
        GTEST_SKIP() << "rewrote " << path;
    }
    const std::vector<std::string> golden = read_golden_blocks(path, starts_block);
    ASSERT_FALSE(golden.empty()) << "cannot read " << path;
    ASSERT_EQ(now.size(), golden.size())
        << what << " were added or removed: rewrite " << path << " with ZENTORY_UPDATE_GOLDEN=1";
    int differ = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == golden[i]) continue;
        if (++differ <= 3) ADD_FAILURE() << "now:\n" << now[i] << "golden copy:\n" << golden[i];
    }
    EXPECT_EQ(differ, 0) << what << " that changed";
}

}  // namespace zentory::testing
