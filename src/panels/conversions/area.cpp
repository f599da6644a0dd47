// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture3: area conversions among eight units.
#include <iterator>

#include "panels/conversions/factor_converter.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

// The fields in Tab order.
enum Fld : int { Si, Sf, Sy, Sm, Sc, Ac, He, Smi, kUnits };

constexpr Field kFields[] = {
    {.name = "con3Si", .box = {1080, 480, 1575, 360}, .label = "z1(25)"},
    {.name = "con3Sf", .box = {1080, 840, 1575, 360}, .label = "z1(26)"},
    {.name = "con3Sy", .box = {1080, 1200, 1575, 360}, .label = "z1(27)"},
    {.name = "con3sm", .box = {1080, 1560, 1575, 360}, .label = "z1(28)"},
    {.name = "con3Sc", .box = {1080, 1920, 1575, 360}, .label = "z1(29)"},
    {.name = "con3Ac", .box = {1080, 2280, 1575, 360}, .label = "z1(30)"},
    {.name = "con3He", .box = {1080, 2640, 1575, 360}, .label = "z1(31)"},
    {.name = "con3Smi", .box = {1080, 3000, 1575, 360}, .label = "z1(32)"},
};
static_assert(std::size(kFields) == kUnits);

constexpr Label kLabels[] = {
    {.control = "z1(168)",
     .caption = N_("Area Conversions"),
     .box = {600, 0, 1935, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    // TRANSLATORS: the units of area of the Area Conversions panel; "Sq." is short for
    // "square": square inch.
    {.control = "z1(25)", .caption = N_("Sq. Inch"), .box = {120, 480, 855, 255}},
    {.control = "z1(26)", .caption = N_("Sq. Foot"), .box = {120, 840, 855, 255}},
    {.control = "z1(27)", .caption = N_("Sq. Yard"), .box = {120, 1200, 975, 255}},
    {.control = "z1(28)", .caption = N_("Sq. Meter"), .box = {120, 1560, 975, 255}},
    // TRANSLATORS: a unit of area: a square chain (a chain is 22 yards).
    {.control = "z1(29)", .caption = N_("Sq.Chain"), .box = {120, 1920, 975, 255}},
    {.control = "z1(30)", .caption = N_("Acre"), .box = {120, 2280, 855, 255}},
    {.control = "z1(31)", .caption = N_("Hectare"), .box = {120, 2640, 855, 255}},
    {.control = "z1(32)", .caption = N_("Sq. Mile"), .box = {120, 3000, 855, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// Units in one square mile, kept to the digit since every converted text
// depends on them (an acre is 4047.175 square meters by these).
constexpr double kFactors[] = {
    /* Si  */ 4014489600,
    /* Sf  */ 27878400,
    /* Sy  */ 3097600,
    /* Sm  */ 2590192.050422,
    /* Sc  */ 6400,
    /* Ac  */ 640,
    /* He  */ 259.0192050422,
    /* Smi */ 1,
};
static_assert(std::size(kFactors) == kUnits);

// Each row: the source, then its targets in write order.
constexpr int kWriteOrders[] = {
    Si, /* -> */ Ac, Sm, Sy,  Sc, Sf, Smi, He, Sf,  /* -> */ Si, Sm,  Sy, Sc, Ac, Smi, He,
    Sy, /* -> */ Si, Sm, Smi, Sc, Sf, Ac,  He, Sm,  /* -> */ Si, Smi, Sy, Sc, Sf, Ac,  He,
    Sc, /* -> */ Si, Sm, Sy,  Ac, Sf, Smi, He, Ac,  /* -> */ Si, Sm,  Sy, Sc, Sf, Smi, He,
    He, /* -> */ Si, Sm, Sy,  Sc, Sf, Smi, Ac, Smi, /* -> */ Si, Sm,  Sy, Sc, Sf, Ac,  He,
};
static_assert(std::size(kWriteOrders) == kUnits * kUnits);

// Enter in a field converts its value into the seven other units.
void compute(eval::Run& r, int field) { convert(area_conversion, r, field); }

}  // namespace

// Every pair follows the factor rule.
constexpr FactorTable area_conversion = {
    .factors = kFactors,
    .write_orders = kWriteOrders,
};

const Panel area_panel = {
    .name = "Picture3",
    .menu_item = "ac",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Area Conversions"),
    .menu = MenuId::Conversions,
    .menu_order = 3,
    .width = 2775,
    .height = 3495,
    .font = kSansFont,
    .window_width = 3150,
    .window_height = 4425,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
};

}  // namespace zentory::panels
