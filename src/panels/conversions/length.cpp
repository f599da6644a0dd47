// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture2: length conversions among fourteen units.
#include <iterator>
#include <optional>

#include "panels/conversions/factor_converter.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

// The fields in Tab order.
enum Fld : int { Ce, I, F, Y, M, Fa, R, C, Ca, Fu, Km, Mi, Kn, L, kUnits };

constexpr Field kFields[] = {
    {.name = "con1Ce", .box = {1200, 480, 1575, 360}, .label = "z1(0)"},
    {.name = "Con1I", .box = {1200, 840, 1575, 360}, .label = "z1(1)"},
    {.name = "Con1F", .box = {1200, 1200, 1575, 360}, .label = "z1(2)"},
    {.name = "Con1Y", .box = {1200, 1560, 1575, 360}, .label = "z1(3)"},
    {.name = "Con1M", .box = {1200, 1920, 1575, 360}, .label = "z1(4)"},
    {.name = "Con1Fa", .box = {1200, 2280, 1575, 360}, .label = "z1(5)"},
    {.name = "Con1R", .box = {1200, 2640, 1575, 360}, .label = "z1(6)"},
    {.name = "Con1C", .box = {4080, 480, 1575, 360}, .label = "z1(7)"},
    {.name = "con1Ca", .box = {4080, 840, 1575, 360}, .label = "z1(91)"},
    {.name = "Con1Fu", .box = {4080, 1200, 1575, 360}, .label = "z1(8)"},
    {.name = "Con1Km", .box = {4080, 1560, 1575, 360}, .label = "z1(9)"},
    {.name = "Con1Mi", .box = {4080, 1920, 1575, 360}, .label = "z1(10)"},
    {.name = "Con1Kn", .box = {4080, 2280, 1575, 360}, .label = "z1(11)"},
    {.name = "Con1L", .box = {4080, 2640, 1575, 360}, .label = "z1(12)"},
};
static_assert(std::size(kFields) == kUnits);

constexpr Label kLabels[] = {
    {.control = "z1(174)",
     // TRANSLATORS: the title of the panel that converts units of length.
     .caption = N_("Length Conversions"),
     .box = {1920, 0, 2415, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    // TRANSLATORS: the units of length of the Length Conversions panel, each beside its field:
    // use the names your schools use, the same in every panel.
    {.control = "z1(0)", .caption = N_("Centimeter"), .box = {120, 480, 975, 255}},
    {.control = "z1(1)", .caption = N_("Inch"), .box = {120, 840, 975, 255}},
    {.control = "z1(2)", .caption = N_("Foot"), .box = {120, 1200, 975, 255}},
    {.control = "z1(3)", .caption = N_("Yard"), .box = {120, 1560, 975, 255}},
    {.control = "z1(4)", .caption = N_("Meter"), .box = {120, 1920, 975, 255}},
    // TRANSLATORS: a unit of length: 6 feet, used for the depth of water.
    {.control = "z1(5)", .caption = N_("Fathom"), .box = {120, 2280, 975, 255}},
    // TRANSLATORS: a unit of length: 5.5 yards; "pole" is its other English name.
    {.control = "z1(6)", .caption = N_("Rod (Pole)"), .box = {120, 2640, 1095, 255}},
    // TRANSLATORS: a unit of length: 22 yards.
    {.control = "z1(7)", .caption = N_("Chain"), .box = {3120, 480, 975, 255}},
    // TRANSLATORS: a unit of length at sea, the cable's length: a tenth of a nautical mile.
    {.control = "z1(91)", .caption = N_("Cable"), .box = {3120, 840, 975, 255}},
    // TRANSLATORS: a unit of length: 220 yards.
    {.control = "z1(8)", .caption = N_("Furlong"), .box = {3120, 1200, 975, 255}},
    {.control = "z1(9)", .caption = N_("Kilometer"), .box = {3120, 1560, 975, 255}},
    {.control = "z1(10)", .caption = N_("Mile"), .box = {3120, 1920, 975, 255}},
    // TRANSLATORS: a unit of length here: the nautical mile, the distance a ship makes in an
    // hour at one knot.
    {.control = "z1(11)", .caption = N_("Knot"), .box = {3120, 2280, 975, 255}},
    // TRANSLATORS: a unit of length: 3 miles.
    {.control = "z1(12)", .caption = N_("League"), .box = {3120, 2640, 975, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// Units in one league, kept to the digit since every converted text depends
// on them: 2.5401 centimeters per inch, and a knot cut short in its last
// digits.
constexpr double kFactors[] = {
    /* Ce */ 482822.208,
    /* I  */ 190080,
    /* F  */ 15840,
    /* Y  */ 5280,
    /* M  */ 4828.22208,
    /* Fa */ 2640,
    /* R  */ 960,
    /* C  */ 240,
    /* Ca */ 22,
    /* Fu */ 24,
    /* Km */ 4.82822208,
    /* Mi */ 3,
    /* Kn */ 2.6052631578936,
    /* L  */ 1,
};
static_assert(std::size(kFactors) == kUnits);

// The three pairs that use a single factor instead of the rule.
constexpr RatioCell kExceptions[] = {
    {F, I, {12, std::nullopt}},
    {Ce, Km, {0.00001, std::nullopt}},
    {Ce, M, {0.01, std::nullopt}},
};

// Each row: the source, then its targets in write order.
constexpr int kWriteOrders[] = {
    Ce, /* -> */ I,  F, Y, R, C, Fu, L, Km, Mi, M,  Kn, Fa, Ca,
    I,  /* -> */ Fa, M, Y, R, C, Fu, L, Km, Mi, Ce, F,  Kn, Ca,
    F,  /* -> */ I,  M, Y, R, C, Fu, L, Km, Mi, Ce, Kn, Fa, Ca,
    Y,  /* -> */ Fa, M, R, I, C, Fu, L, Km, Mi, Ce, F,  Kn, Ca,
    M,  /* -> */ Fa, I, Y, R, C, Fu, L, Km, Mi, Ce, F,  Kn, Ca,
    Fa, /* -> */ I,  M, Y, R, C, Fu, L, Km, Mi, Ce, F,  Kn, Ca,
    R,  /* -> */ Fa, M, Y, I, C, Fu, L, Km, Mi, Ce, F,  Kn, Ca,
    C,  /* -> */ I,  F, Y, R, M, Fu, L, Km, Mi, Ce, Kn, Fa, Ca,
    Ca, /* -> */ I,  M, Y, R, C, Fu, L, Km, Mi, Ce, F,  Kn, Fa,
    Fu, /* -> */ I,  M, Y, R, C, Fa, L, Km, Mi, Ce, F,  Kn, Ca,
    Km, /* -> */ Fa, M, Y, R, C, Fu, L, I,  Mi, Ce, F,  Kn, Ca,
    Mi, /* -> */ Fa, M, Y, R, C, Fu, L, Km, I,  Ce, F,  Kn, Ca,
    Kn, /* -> */ Fa, M, Y, R, C, Fu, L, I,  Mi, Ce, F,  Km, Ca,
    L,  /* -> */ Fa, M, Y, R, C, Fu, I, Km, Mi, Ce, F,  Kn, Ca,
};
static_assert(std::size(kWriteOrders) == kUnits * kUnits);

// Enter in a field converts its value into the thirteen other units.
void compute(eval::Run& r, int field) { convert(length_conversion, r, field); }

}  // namespace

constexpr FactorTable length_conversion = {
    .factors = kFactors,
    .write_orders = kWriteOrders,
    .exceptions = kExceptions,
};

const Panel length_panel = {
    .name = "Picture2",
    .menu_item = "lc",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Length Conversions"),
    .menu = MenuId::Conversions,
    .menu_order = 1,
    .width = 5775,
    .height = 3135,
    .font = kSansFont,
    .window_width = 6135,
    .window_height = 4065,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
};

}  // namespace zentory::panels
