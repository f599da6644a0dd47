// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture5: two converters, temperature (Celsius, Fahrenheit, Kelvin) and
// time (second to year, a year being 365.25 days). Enter in a field rewrites
// the other fields of its own group from it.
#include <array>
#include <initializer_list>

#include "panels/conversions/conversions.h"

namespace zentory::panels {
namespace {

enum F : int { C, Fahr, Ke, Sec, Min, Hour, Day, Year };

constexpr Field kFields[] = {
    {.name = "con5C", .box = {1200, 480, 1575, 360}, .label = 2},
    {.name = "con5F", .box = {1200, 840, 1575, 360}, .label = 3},
    {.name = "con5Ke", .box = {1200, 1200, 1575, 360}, .label = 4},
    {.name = "con6s", .box = {1200, 2160, 1575, 360}, .label = 5},
    {.name = "con6m", .box = {1200, 2520, 1575, 360}, .label = 6},
    {.name = "con6h", .box = {1200, 2880, 1575, 360}, .label = 7},
    {.name = "con6d", .box = {1200, 3240, 1575, 360}, .label = 8},
    {.name = "con6y", .box = {1200, 3600, 1575, 360}, .label = 9},
};

constexpr Label kLabels[] = {
    {.control = "z1(41)",
     .caption = "Temperature Conversions",
     .box = {360, 0, 2775, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(45)",
     .caption = "Time Conversions",
     .box = {720, 1680, 2055, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(42)", .caption = "Celsius", .box = {120, 480, 855, 255}},
    {.control = "z1(43)", .caption = "Fahrenheit", .box = {120, 840, 1095, 255}},
    {.control = "z1(44)", .caption = "Kelvin", .box = {120, 1200, 855, 255}},
    {.control = "z1(134)", .caption = "Second", .box = {120, 2160, 975, 255}},
    {.control = "z1(135)", .caption = "Minute", .box = {120, 2520, 1095, 255}},
    {.control = "z1(136)", .caption = "Hour", .box = {120, 2880, 975, 255}},
    {.control = "z1(137)", .caption = "Day", .box = {120, 3240, 855, 255}},
    {.control = "z1(140)", .caption = "Year", .box = {120, 3600, 1215, 255}},
};

// One statement of a conversion: start from the number in field `from`, apply
// the operations left to right, write the 7-digit form into `target`.
struct Op {
    char op;
    double operand;
};

struct Cell {
    int target;
    int from;  // kSource: the field that received Enter
    std::array<Op, 4> ops;
    int op_count;
};

constexpr int kSource = -1;

constexpr Cell cell(int target, std::initializer_list<Op> ops, int from = kSource) {
    Cell c{target, from, {}, 0};
    for (const Op& o : ops) c.ops[static_cast<std::size_t>(c.op_count++)] = o;
    return c;
}

struct Row {
    int source;
    std::array<Cell, 4> cells;  // in write order
    int cell_count;
};

// 160 / 9 is computed first; 160 / 9 × 1.8 is exactly 32 in double precision.
constexpr double kNinth160 = 160.0 / 9;
// The three time factors are used as written, not as exact fractions.
constexpr double kPerMinute = 0.01666666666667;
constexpr double kPerHour = 0.000277777777778;
constexpr double kPerDay = 1.15740741E-5;

// Fahrenheit to Kelvin reads back the Celsius text the row's first statement
// wrote, already rounded.
constexpr Row kRows[] = {
    {C, {cell(Fahr, {{'+', kNinth160}, {'*', 1.8}}), cell(Ke, {{'+', 273}})}, 2},
    {Fahr, {cell(C, {{'-', 32}, {'*', 5}, {'/', 9}}), cell(Ke, {{'+', 273}}, C)}, 2},
    {Ke, {cell(C, {{'-', 273}}), cell(Fahr, {{'-', 273}, {'*', 1.8}, {'+', kNinth160 * 1.8}})}, 2},
    {Sec,
     {cell(Min, {{'*', kPerMinute}}), cell(Hour, {{'*', kPerHour}}), cell(Day, {{'*', kPerDay}}),
      cell(Year, {{'/', 365.25}, {'/', 24}, {'/', 60}, {'/', 60}})},
     4},
    {Min,
     {cell(Sec, {{'*', 60}}), cell(Hour, {{'*', kPerHour}, {'*', 60}}),
      cell(Day, {{'*', kPerDay}, {'*', 60}}), cell(Year, {{'/', 365.25}, {'/', 24}, {'/', 60}})},
     4},
    {Hour,
     {cell(Sec, {{'*', 60}, {'*', 60}}), cell(Min, {{'*', 60}}),
      cell(Day, {{'*', kPerDay}, {'*', 60}, {'*', 60}}), cell(Year, {{'/', 365.25}, {'/', 24}})},
     4},
    {Day,
     {cell(Sec, {{'*', 60}, {'*', 60}, {'*', 24}}), cell(Min, {{'*', 60}, {'*', 24}}),
      cell(Hour, {{'*', 24}}), cell(Year, {{'/', 365.25}})},
     4},
    {Year,
     {cell(Sec, {{'*', 60}, {'*', 60}, {'*', 24}, {'*', 365.25}}),
      cell(Min, {{'*', 60}, {'*', 24}, {'*', 365.25}}), cell(Hour, {{'*', 24}, {'*', 365.25}}),
      cell(Day, {{'*', 365.25}})},
     4},
};

// Products are exact whichever operand comes first, so "24 × x" is written
// here as x × 24.
eval::Value apply(eval::Value v, const Op& o) {
    switch (o.op) {
    case '+': return v + o.operand;
    case '-': return v - o.operand;
    case '*': return v * o.operand;
    default: return v / o.operand;
    }
}

void enter(eval::Run& r, int field) {
    if (r.empty(field)) return;
    for (const Row& row : kRows) {
        if (row.source != field) continue;
        for (int i = 0; i < row.cell_count; ++i) {
            const Cell& c = row.cells[static_cast<std::size_t>(i)];
            eval::Value v = r.num(c.from == kSource ? field : c.from);
            for (int k = 0; k < c.op_count; ++k) v = apply(v, c.ops[static_cast<std::size_t>(k)]);
            r.put7(c.target, v);
        }
    }
}

}  // namespace

const Panel temperature_time_panel = {
    .name = "Picture5",
    .menu_item = "mc",
    .menu_caption = "&More Converions",
    .width = 2895,
    .height = 4095,
    .font = kSansFont,
    .window_width = 3270,
    .window_height = 5025,
    .fields = kFields,
    .labels = kLabels,
    .enter = enter,
};

}  // namespace zentory::panels
