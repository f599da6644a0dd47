// SPDX-License-Identifier: GPL-3.0-or-later
// The Enters the computation benchmarks press: at least one per calculator
// panel, with the values a pupil types. Plain data, so that the instruction
// count (count_enters.cpp) can be built against an earlier revision's core.
#pragma once

#include <utility>
#include <vector>

namespace zentory::bench {

// One Enter: the texts a pupil has typed into a panel and the field where
// Enter is pressed.
struct Scenario {
    const char* label;
    const char* enter_field;
    std::vector<std::pair<const char*, const char*>> typed;
};

// At least one scenario per calculator panel; checked at start-up.
inline const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = {
        {"length/centimetres", "con1Ce", {{"con1Ce", "100"}}},
        {"weight/kilograms", "con2K", {{"con2K", "2.5"}}},
        {"area/acres", "con3Ac", {{"con3Ac", "3"}}},
        {"volume/litres", "con4Li", {{"con4Li", "2"}}},
        {"temperature/celsius", "con5C", {{"con5C", "37"}}},
        {"time/hours", "con6h", {{"con6h", "36"}}},
        {"triangle/three sides", "ap3a", {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}}},
        {"triangle/two sides one angle", "ap3b", {{"ap3a", "2"}, {"ap3b", "1"}, {"ap3y", "30"}}},
        {"line/two points",
         "ap10x1",
         {{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}}},
        {"analytic/cartesian", "ap5x", {{"ap5x", "3"}, {"ap5y", "4"}}},
        {"circle/radius", "ap4r", {{"ap4r", "2.5"}}},
        {"two variables",
         "ap2b",
         {{"ap2a1", "2"},
          {"ap2b1", "3"},
          {"ap2a", "8"},
          {"ap2a2", "1"},
          {"ap2b2", "-1"},
          {"ap2b", "-1"}}},
        {"three variables",
         "ap8c",
         {{"ap8a1", "1"},
          {"ap8b1", "1"},
          {"ap8c1", "1"},
          {"ap8a", "6"},
          {"ap8a2", "2"},
          {"ap8b2", "-1"},
          {"ap8c2", "1"},
          {"ap8b", "3"},
          {"ap8a3", "1"},
          {"ap8b3", "2"},
          {"ap8c3", "-1"},
          {"ap8c", "2"}}},
        {"quadratic", "ap1c", {{"ap1a", "1"}, {"ap1b", "-3"}, {"ap1c", "2"}}},
        {"percentage/three questions",
         "ap7a",
         {{"ap7a", "15"},
          {"ap7b", "80"},
          {"ap7d", "30"},
          {"ap7e", "12"},
          {"ap7g", "12"},
          {"ap7h", "48"}}},
        {"proportion/workers", "ap9i", {{"ap9g", "4"}, {"ap9h", "12"}, {"ap9i", "6"}}},
        {"linear motion/four known",
         "q1vi",
         {{"q1vi", "0"}, {"q1a", "3"}, {"q1t", "4"}, {"q1m", "2"}}},
        // Every field filled, as after a few Enters: every one of the 30 steps
        // passes its guard, reads all twelve fields and writes.
        {"linear motion/all 12 known (30 steps)",
         "q1vi",
         {{"q1vi", "0"},
          {"q1vf", "12"},
          {"q1a", "3"},
          {"q1t", "4"},
          {"q1d", "24"},
          {"q1av", "6"},
          {"q1f", "6"},
          {"q1m", "2"},
          {"q1mt", "12"},
          {"q1w", "144"},
          {"q1p", "36"},
          {"q1k", "36"}}},
        {"relativity/rest mass and speed", "q2mr", {{"q2mr", "1"}, {"q2v", "100000000"}}},
    };
    return all;
}

}  // namespace zentory::bench
