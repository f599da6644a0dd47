// SPDX-License-Identifier: GPL-3.0-or-later
// Typical, extreme and degenerate inputs of every panel with a diagram: the
// picture tool writes them, the tests check their SVG with xmllint.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zentory::testing {

// One problem for a panel with a diagram. The golden test types each pair into a fresh workspace,
// presses Enter, then draws the panel that holds enter_in. The picture tool and the xmllint checks
// read the same list.
struct DiagramSample {
    std::string name;  // a file name
    // Pairs of field name and text, typed in this order with set_text before any Enter; a field
    // left out stays empty.
    std::vector<std::pair<std::string, std::string>> typed;
    // The field in which Enter is pressed; find_field on it also picks the panel to draw, and a
    // name no panel holds fails the golden test and skips the sample.
    std::string enter_in;
    // Enter is pressed this many times in the same field. motion-two-presses and motion-one-press
    // type the same values and differ only here, so they catch what a second press changes.
    int presses = 1;
    // decimal and group make the eval::NumberFormat {decimal, group} used for Enter and for the
    // drawing. triangle-comma sets "," and "." so that "2,5" and "3,5" are typed as the user of
    // that format would type them.
    std::string decimal = ".";
    std::string group = ",";
};

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller sees the same list. The golden test writes one "== NAME" block per entry in this order,
// so reordering, renaming or adding an entry changes the golden copy.
inline const std::vector<DiagramSample>& diagram_samples() {
    // Entries are aggregates in member order: name, typed, enter_in, then optionally presses,
    // decimal and group. A fourth value alone sets only presses; a different format needs presses
    // written as well, as in triangle-comma. Each group covers ordinary, extreme, degenerate and
    // impossible values of one panel. Refusals (triangle-no-triangle, circle-zero,
    // relativity-faster) are kept because the golden block then holds the reason text instead of
    // the picture.
    static const std::vector<DiagramSample> all = {
        // Triangle.
        {"triangle-3-4-5", {{"ap3a", "3"}, {"ap3b", "4"}, {"ap3c", "5"}}, "ap3a"},
        {"triangle-obtuse", {{"ap3a", "1"}, {"ap3b", "1.5"}, {"ap3x", "30"}}, "ap3a"},
        {"triangle-equilateral", {{"ap3a", "1"}, {"ap3b", "1"}, {"ap3c", "1"}}, "ap3a"},
        {"triangle-sas", {{"ap3a", "7"}, {"ap3b", "5"}, {"ap3z", "70"}}, "ap3a"},
        {"triangle-needle", {{"ap3a", "1"}, {"ap3b", "1000000"}, {"ap3c", "1000000"}}, "ap3a"},
        {"triangle-flat", {{"ap3a", "1"}, {"ap3b", "1"}, {"ap3c", "1.99"}}, "ap3a"},
        {"triangle-tiny", {{"ap3a", "3E-20"}, {"ap3b", "4E-20"}, {"ap3c", "5E-20"}}, "ap3a"},
        {"triangle-huge", {{"ap3a", "3E+30"}, {"ap3b", "4E+30"}, {"ap3c", "5E+30"}}, "ap3a"},
        {"triangle-comma", {{"ap3a", "2,5"}, {"ap3b", "3,5"}, {"ap3c", "4"}}, "ap3a", 1, ",", "."},
        {"triangle-degenerate", {{"ap3a", "1"}, {"ap3b", "2"}, {"ap3c", "3"}}, "ap3a"},
        {"triangle-no-triangle", {{"ap3a", "1"}, {"ap3b", "5"}, {"ap3x", "60"}}, "ap3a"},
        {"triangle-angles-only", {{"ap3x", "50"}, {"ap3y", "60"}}, "ap3x"},
        {"triangle-negative", {{"ap3a", "-3"}, {"ap3b", "-4"}, {"ap3c", "-5"}}, "ap3a"},
        // Line equation.
        {"line-two-points",
         {{"ap10x1", "0"}, {"ap10y1", "1"}, {"ap10x2", "2"}, {"ap10y2", "5"}},
         "ap10x1"},
        {"line-coefficients", {{"ap10a", "1"}, {"ap10b", "2"}, {"ap10c", "-4"}}, "ap10a"},
        {"line-intercepts", {{"ap10xi", "4"}, {"ap10yi", "2"}}, "ap10xi"},
        {"line-slope-point", {{"ap10m", "2"}, {"ap10x1", "1"}, {"ap10y1", "3"}}, "ap10m"},
        {"line-theta-point", {{"ap10te", "135"}, {"ap10x1", "1"}, {"ap10y1", "3"}}, "ap10te"},
        {"line-vertical",
         {{"ap10x1", "1"}, {"ap10y1", "2"}, {"ap10x2", "1"}, {"ap10y2", "5"}},
         "ap10x1"},
        {"line-horizontal",
         {{"ap10x1", "1"}, {"ap10y1", "2"}, {"ap10x2", "4"}, {"ap10y2", "2"}},
         "ap10x1"},
        {"line-vertical-coefficients", {{"ap10a", "1"}, {"ap10b", "0"}, {"ap10c", "-2"}}, "ap10a"},
        {"line-steep", {{"ap10te", "90"}, {"ap10x1", "1"}, {"ap10y1", "1"}}, "ap10te"},
        {"line-far",
         {{"ap10x1", "1000"}, {"ap10y1", "1000"}, {"ap10x2", "1001"}, {"ap10y2", "1003"}},
         "ap10x1"},
        {"line-slope-only", {{"ap10m", "2"}}, "ap10m"},
        // Analytic geometry.
        {"point-3-4", {{"ap5x", "3"}, {"ap5y", "4"}}, "ap5x"},
        {"point-r-theta-120", {{"ap5r", "2"}, {"ap5te", "120"}}, "ap5r"},
        {"point-negative-r", {{"ap5x", "1"}, {"ap5te", "135"}}, "ap5x"},
        {"point-on-y-axis", {{"ap5x", "0"}, {"ap5y", "1"}}, "ap5x"},
        {"point-theta-90", {{"ap5x", "1"}, {"ap5te", "90"}}, "ap5x"},
        {"point-origin", {{"ap5x", "0"}, {"ap5y", "0"}}, "ap5x"},
        {"point-third-quadrant", {{"ap5r", "2"}, {"ap5te", "225"}}, "ap5r"},
        {"point-impossible", {{"ap5r", "1"}, {"ap5y", "2"}}, "ap5r"},
        // Circle.
        {"circle-radius-2", {{"ap4r", "2"}}, "ap4r"},
        {"circle-diameter-10", {{"ap4d", "10"}}, "ap4d"},
        {"circle-tiny", {{"ap4r", "1E-30"}}, "ap4r"},
        {"circle-huge", {{"ap4r", "1E+13"}}, "ap4r"},
        {"circle-zero", {{"ap4r", "0"}}, "ap4r"},
        {"circle-negative-area", {{"ap4a", "-1"}}, "ap4a"},
        // Two variable equations.
        {"two-lines-cross",
         {{"ap2a1", "2"},
          {"ap2b1", "3"},
          {"ap2a", "8"},
          {"ap2a2", "1"},
          {"ap2b2", "-1"},
          {"ap2b", "-1"}},
         "ap2a1"},
        {"two-lines-parallel",
         {{"ap2a1", "1"},
          {"ap2b1", "1"},
          {"ap2a", "1"},
          {"ap2a2", "2"},
          {"ap2b2", "2"},
          {"ap2b", "3"}},
         "ap2a1"},
        {"two-lines-same",
         {{"ap2a1", "1"},
          {"ap2b1", "1"},
          {"ap2a", "1"},
          {"ap2a2", "2"},
          {"ap2b2", "2"},
          {"ap2b", "2"}},
         "ap2a1"},
        {"two-lines-far",
         {{"ap2a1", "1"},
          {"ap2b1", "1"},
          {"ap2a", "2000001"},
          {"ap2a2", "1"},
          {"ap2b2", "-1"},
          {"ap2b", "-1"}},
         "ap2a1"},
        {"two-lines-axis",
         {{"ap2a1", "1"},
          {"ap2b1", "0"},
          {"ap2a", "0"},
          {"ap2a2", "0"},
          {"ap2b2", "1"},
          {"ap2b", "0"}},
         "ap2a1"},
        {"two-lines-beyond",
         {{"ap2a1", "1E-30"},
          {"ap2b1", "0"},
          {"ap2a", "1E+10"},
          {"ap2a2", "0"},
          {"ap2b2", "1"},
          {"ap2b", "1"}},
         "ap2a1"},
        // Quadratic equation.
        {"quadratic-two-roots", {{"ap1a", "1"}, {"ap1b", "-3"}, {"ap1c", "2"}}, "ap1a"},
        {"quadratic-downwards", {{"ap1a", "-1"}, {"ap1b", "0"}, {"ap1c", "4"}}, "ap1a"},
        {"quadratic-double-root", {{"ap1a", "1"}, {"ap1b", "2"}, {"ap1c", "1"}}, "ap1a"},
        {"quadratic-no-roots", {{"ap1a", "1"}, {"ap1b", "-3"}, {"ap1c", "5"}}, "ap1a"},
        {"quadratic-wide", {{"ap1a", "2"}, {"ap1b", "3"}, {"ap1c", "-5"}}, "ap1a"},
        {"quadratic-steep", {{"ap1a", "1000"}, {"ap1b", "1"}, {"ap1c", "-1"}}, "ap1a"},
        {"quadratic-close-roots",
         {{"ap1a", "1"}, {"ap1b", "-2000.001"}, {"ap1c", "1000001"}},
         "ap1a"},
        {"quadratic-cancelled", {{"ap1a", "1E-40"}, {"ap1b", "1"}, {"ap1c", "1"}}, "ap1a"},
        {"quadratic-linear", {{"ap1a", "0"}, {"ap1b", "1"}, {"ap1c", "1"}}, "ap1a"},
        // Percentage problems.
        {"percent-all-three",
         {{"ap7a", "15"},
          {"ap7b", "80"},
          {"ap7d", "5"},
          {"ap7e", "10"},
          {"ap7g", "5"},
          {"ap7h", "20"}},
         "ap7a"},
        {"percent-over-100", {{"ap7g", "30"}, {"ap7h", "20"}}, "ap7g"},
        {"percent-negative", {{"ap7a", "-50"}, {"ap7b", "8"}}, "ap7a"},
        {"percent-zero", {{"ap7d", "5"}, {"ap7e", "0"}}, "ap7d"},
        {"percent-huge", {{"ap7g", "1"}, {"ap7h", "0.0001"}}, "ap7g"},
        // Proportionality problems.
        {"proportion-both",
         {{"ap9g", "4"},
          {"ap9h", "12"},
          {"ap9i", "6"},
          {"ap9k", "4"},
          {"ap9l", "6"},
          {"ap9m", "3"}},
         "ap9g",
         1},
        {"proportion-inverse", {{"ap9k", "4"}, {"ap9l", "6"}, {"ap9n", "8"}}, "ap9k"},
        {"proportion-third",
         {{"ap9a", "10"}, {"ap9b", "20"}, {"ap9c", "5"}, {"ap9e", "16"}, {"ap9f", "5"}},
         "ap9a"},
        // Linear motion.
        {"motion-accelerating", {{"q1vi", "0"}, {"q1a", "3"}, {"q1t", "4"}, {"q1m", "2"}}, "q1vi"},
        {"motion-backwards", {{"q1vi", "5"}, {"q1a", "-2"}, {"q1t", "4"}}, "q1vi"},
        {"motion-steady", {{"q1vi", "5"}, {"q1vf", "5"}, {"q1t", "10"}}, "q1vi", 2},
        {"motion-negative-time", {{"q1vi", "5"}, {"q1vf", "1"}, {"q1a", "2"}}, "q1vi"},
        {"motion-two-presses", {{"q1a", "2"}, {"q1t", "3"}, {"q1d", "12"}}, "q1a", 2},
        {"motion-one-press", {{"q1a", "2"}, {"q1t", "3"}, {"q1d", "12"}}, "q1a"},
        {"motion-huge", {{"q1vi", "1E+30"}, {"q1a", "1E+30"}, {"q1t", "1000"}}, "q1vi"},
        // Relativity.
        {"relativity-mass", {{"q2mr", "1"}, {"q2v", "100000000"}}, "q2mr"},
        {"relativity-all-pairs",
         {{"q2mr", "1"}, {"q2tr", "1"}, {"q2lr", "1"}, {"q2v", "200000000"}},
         "q2mr"},
        {"relativity-near-light", {{"q2tr", "1"}, {"q2v", "299792457.9"}}, "q2tr"},
        {"relativity-slow", {{"q2lr", "100"}, {"q2v", "30"}}, "q2lr"},
        {"relativity-light", {{"q2mm", "2"}, {"q2v", "299792458"}}, "q2mm"},
        {"relativity-faster", {{"q2mm", "1"}, {"q2v", "300000000"}}, "q2mm"},
        {"relativity-backwards", {{"q2tr", "1"}, {"q2v", "-150000000"}}, "q2tr"},
    };
    // The reference stays valid for the whole program, since the vector has static storage
    // duration.
    return all;
}

}  // namespace zentory::testing
