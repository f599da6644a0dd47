// SPDX-License-Identifier: GPL-3.0-or-later
// The working of random Enters on every calculator panel: recording it changes
// no field text, every field an Enter changed shows in its working with the
// text written, and an Enter that changed nothing says why. An Enter kept and
// recorded later records the same working, whatever happened in between.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "panels/registry.h"
#include "panels/replay.h"
#include "panels/workspace.h"

namespace zentory::testing {
namespace {

std::string random_text(std::mt19937_64& rng) {
    static const char* const odd[] = {"",  " ",  "abc",   "1,5",   "-",       "1e400",
                                      "0", "-0", "1E+39", "1e-50", "3.4E+38", "7"};
    const auto pick = [&rng](auto n) { return static_cast<std::size_t>(rng() % n); };
    switch (pick(4)) {
    case 0: return odd[pick(std::size(odd))];
    case 1: return std::to_string(static_cast<int>(pick(21)) - 10);
    default: {
        std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
        const int exponent = static_cast<int>(pick(81)) - 40;
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.*g", static_cast<int>(pick(12)) + 1,
                      mantissa(rng) * std::pow(10.0, pick(3) == 0 ? exponent : exponent % 4));
        return buf;
    }
    }
}

std::vector<std::string> texts_of(const panels::PanelTexts& t) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.panel().fields.size(); ++i)
        out.push_back(t.text(static_cast<int>(i)));
    return out;
}

// Random texts into about half of a panel's fields, the same into both stores.
void type_into_both(std::mt19937_64& rng, panels::PanelTexts& a, panels::PanelTexts& b) {
    for (std::size_t f = 0; f < a.panel().fields.size(); ++f) {
        if (rng() % 2 == 0) continue;
        const std::string t = random_text(rng);
        a.set_text(static_cast<int>(f), t);
        b.set_text(static_cast<int>(f), t);
    }
}

TEST(WorkingProperty, RandomEntersOnEveryPanelExplainEveryChange) {
    const eval::NumberFormat formats[] = {{".", ","}, {",", "."}};
    std::mt19937_64 rng(20261213);
    for (const panels::Panel* panel : panels::calculator_panels()) {
        SCOPED_TRACE(std::string(panel->name));
        const auto n = panel->fields.size();
        for (int scenario = 0; scenario < 300; ++scenario) {
            const eval::NumberFormat& fmt = formats[scenario % 2];
            panels::Workspace plain, recorded;
            auto& a = *plain.texts(*panel);
            auto& b = *recorded.texts(*panel);
            type_into_both(rng, a, b);
            for (int press = 0; press < 3; ++press) {
                const int field = static_cast<int>(rng() % n);
                const auto before = texts_of(b);
                panels::key_press(*panel, a, fmt, field, eval::kEnterKey);
                const eval::EnterWorking w = panels::enter_explained(*panel, b, fmt, field);
                const auto after = texts_of(b);
                ASSERT_EQ(texts_of(a), after) << "recording the working changed a result";
                ASSERT_FALSE(w.lines.empty());
                bool changed = false;
                for (std::size_t f = 0; f < n; ++f) {
                    if (after[f] == before[f]) continue;
                    changed = true;
                    const std::string& step = w.steps[f];
                    ASSERT_FALSE(step.empty()) << panel->fields[f].name << " changed unexplained";
                    const std::string last = step.substr(step.rfind('\n') + 1);
                    EXPECT_TRUE(last.ends_with(after[f]))
                        << panel->fields[f].name << ": " << step << "\nwrote " << after[f];
                }
                if (!changed) {
                    EXPECT_TRUE(w.lines.front().starts_with("Nothing")) << w.lines.front();
                }
            }
        }
    }
}

// The window and the web page run an Enter without recording and keep it; its
// working is recorded when asked for, after the student may have typed, pressed
// Enter again or changed the number format.
TEST(WorkingProperty, AKeptEnterRecordsWhatTheEnterDidWhateverCameAfter) {
    std::mt19937_64 rng(20261214);
    for (const panels::Panel* panel : panels::calculator_panels()) {
        SCOPED_TRACE(std::string(panel->name));
        const auto n = panel->fields.size();
        for (int scenario = 0; scenario < 100; ++scenario) {
            eval::NumberFormat fmt =
                scenario % 2 ? eval::NumberFormat{",", "."} : eval::NumberFormat{".", ","};
            panels::Workspace live, recorded;
            auto& a = *live.texts(*panel);
            auto& b = *recorded.texts(*panel);
            type_into_both(rng, a, b);
            const int field = static_cast<int>(rng() % n);
            const panels::EnterReplay kept(*panel, field, fmt, texts_of(a));
            panels::key_press(*panel, a, fmt, field, eval::kEnterKey);
            const eval::EnterWorking expected = panels::enter_explained(*panel, b, fmt, field);

            // What may come before anybody asks: an edit, another Enter, a
            // Reset, another number format.
            a.set_text(field, random_text(rng));
            panels::key_press(*panel, a, fmt, static_cast<int>(rng() % n), eval::kEnterKey);
            if (scenario % 3 == 0) a.clear();
            fmt = eval::NumberFormat{"\u066B", "\u066C", eval::kArabicIndicZero};

            const eval::EnterWorking& w = kept.working();
            ASSERT_EQ(w.field, expected.field);
            ASSERT_EQ(w.lines, expected.lines);
            ASSERT_EQ(w.steps, expected.steps);
            ASSERT_EQ(w.wrote, expected.wrote);
            ASSERT_EQ(texts_of(kept.after()), texts_of(b));
        }
    }
}

}  // namespace
}  // namespace zentory::testing
