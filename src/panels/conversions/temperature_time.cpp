// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture5: two converters, temperature (Celsius, Fahrenheit, Kelvin) and
// time (second to year, a year being 365.25 days). Enter in a field rewrites
// the other fields of its own group from it.
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::Run;

enum Fld : int { C, Fahr, Ke, Sec, Min, Hour, Day, Year };

constexpr Field kFields[] = {
    {.name = "con5C", .box = {1200, 480, 1575, 360}, .label = "z1(42)"},
    {.name = "con5F", .box = {1200, 840, 1575, 360}, .label = "z1(43)"},
    {.name = "con5Ke", .box = {1200, 1200, 1575, 360}, .label = "z1(44)"},
    {.name = "con6s", .box = {1200, 2160, 1575, 360}, .label = "z1(134)"},
    {.name = "con6m", .box = {1200, 2520, 1575, 360}, .label = "z1(135)"},
    {.name = "con6h", .box = {1200, 2880, 1575, 360}, .label = "z1(136)"},
    {.name = "con6d", .box = {1200, 3240, 1575, 360}, .label = "z1(137)"},
    {.name = "con6y", .box = {1200, 3600, 1575, 360}, .label = "z1(140)"},
};

constexpr Label kLabels[] = {
    {.control = "z1(41)",
     .caption = N_("Temperature Conversions"),
     .box = {360, 0, 2775, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(45)",
     .caption = N_("Time Conversions"),
     .box = {720, 1680, 2055, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(42)", .caption = N_("Celsius"), .box = {120, 480, 855, 255}},
    {.control = "z1(43)", .caption = N_("Fahrenheit"), .box = {120, 840, 1095, 255}},
    {.control = "z1(44)", .caption = N_("Kelvin"), .box = {120, 1200, 855, 255}},
    // TRANSLATORS: the units of time of the Time Conversions part of the panel.
    {.control = "z1(134)", .caption = N_("Second"), .box = {120, 2160, 975, 255}},
    {.control = "z1(135)", .caption = N_("Minute"), .box = {120, 2520, 1095, 255}},
    {.control = "z1(136)", .caption = N_("Hour"), .box = {120, 2880, 975, 255}},
    {.control = "z1(137)", .caption = N_("Day"), .box = {120, 3240, 855, 255}},
    // TRANSLATORS: a unit of time: a year of 365.25 days.
    {.control = "z1(140)", .caption = N_("Year"), .box = {120, 3600, 1215, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// The three time factors are these rounded decimals, not exact fractions; the
// converted texts depend on their last digits.
constexpr double kPerMinute = 0.01666666666667;
constexpr double kPerHour = 0.000277777777778;
constexpr double kPerDay = 1.15740741E-5;

// Enter in a field rewrites the other fields of its group from it, each
// statement parsing the source afresh; an empty source writes nothing.
// A product of two numbers does not depend on their order, so every formula
// starts from the source.
void compute(Run& r, int field) {
    const auto q = [&r](Fld f) { return r.num(f); };
    // 160 / 9, divided when used: 160 / 9 × 1.8 is exactly 32 in double
    // precision.
    const auto ninth_of_160 = [&r] { return r.constant("160", 160.0) / 9.0; };
    switch (field) {
    case C:
        if (!r.guard({C}, {Fahr, Ke})) return;
        r.put7(Fahr, (q(C) + ninth_of_160()) * 1.8);
        r.put7(Ke, q(C) + 273);
        return;
    case Fahr:
        if (!r.guard({Fahr}, {C, Ke})) return;
        r.put7(C, (q(Fahr) - 32) * 5 / 9);
        // Reads back the Celsius text just written, already rounded.
        r.put7(Ke, q(C) + 273);
        return;
    case Ke:
        if (!r.guard({Ke}, {C, Fahr})) return;
        r.put7(C, q(Ke) - 273);
        r.put7(Fahr, (q(Ke) - 273) * 1.8 + ninth_of_160() * 1.8);
        return;
    case Sec:
        if (!r.guard({Sec}, {Min, Hour, Day, Year})) return;
        r.put7(Min, q(Sec) * kPerMinute);
        r.put7(Hour, q(Sec) * kPerHour);
        r.put7(Day, q(Sec) * kPerDay);
        r.put7(Year, q(Sec) / 365.25 / 24 / 60 / 60);
        return;
    case Min:
        if (!r.guard({Min}, {Sec, Hour, Day, Year})) return;
        r.put7(Sec, q(Min) * 60);
        r.put7(Hour, q(Min) * kPerHour * 60);
        r.put7(Day, q(Min) * kPerDay * 60);
        r.put7(Year, q(Min) / 365.25 / 24 / 60);
        return;
    case Hour:
        if (!r.guard({Hour}, {Sec, Min, Day, Year})) return;
        r.put7(Sec, q(Hour) * 60 * 60);
        r.put7(Min, q(Hour) * 60);
        r.put7(Day, q(Hour) * kPerDay * 60 * 60);
        r.put7(Year, q(Hour) / 365.25 / 24);
        return;
    case Day:
        if (!r.guard({Day}, {Sec, Min, Hour, Year})) return;
        r.put7(Sec, q(Day) * 60 * 60 * 24);
        r.put7(Min, q(Day) * 60 * 24);
        r.put7(Hour, q(Day) * 24);
        r.put7(Year, q(Day) / 365.25);
        return;
    case Year:
        if (!r.guard({Year}, {Sec, Min, Hour, Day})) return;
        r.put7(Sec, q(Year) * 60 * 60 * 24 * 365.25);
        r.put7(Min, q(Year) * 60 * 24 * 365.25);
        r.put7(Hour, q(Year) * 24 * 365.25);
        r.put7(Day, q(Year) * 365.25);
        return;
    default: return;
    }
}

}  // namespace

const Panel temperature_time_panel = {
    .name = "Picture5",
    .menu_item = "mc",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&More Converions"),
    .menu = MenuId::Conversions,
    .menu_order = 5,
    .width = 2895,
    .height = 4095,
    .font = kSansFont,
    .window_width = 3270,
    .window_height = 5025,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
};

}  // namespace zentory::panels
