// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture1: weight conversions among twelve units.
#include <iterator>

#include "panels/conversions/factor_converter.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

// The fields in Tab order: milligram, grain, gram, dram, ounce, pound,
// kilogram, stone, quarter, hundredweight, short ton, long ton.
enum Fld : int { Mg, Gr, G, D, O, P, K, S, Q, H, St, Lt, kUnits };

constexpr Field kFields[] = {
    {.name = "con2m", .box = {960, 480, 1575, 360}, .label = "z1(13)"},
    {.name = "con2Gr", .box = {960, 840, 1575, 360}, .label = "z1(14)"},
    {.name = "con2G", .box = {960, 1200, 1575, 360}, .label = "z1(15)"},
    {.name = "con2D", .box = {960, 1560, 1575, 360}, .label = "z1(16)"},
    {.name = "con2O", .box = {960, 1920, 1575, 360}, .label = "z1(17)"},
    {.name = "con2P", .box = {960, 2280, 1575, 360}, .label = "z1(18)"},
    {.name = "con2K", .box = {4320, 480, 1575, 360}, .label = "z1(19)"},
    {.name = "con2S", .box = {4320, 840, 1575, 360}, .label = "z1(20)"},
    {.name = "con2Q", .box = {4320, 1200, 1575, 360}, .label = "z1(21)"},
    {.name = "con2H", .box = {4320, 1560, 1575, 360}, .label = "z1(22)"},
    {.name = "con2St", .box = {4320, 1920, 1575, 360}, .label = "z1(23)"},
    {.name = "con2t", .box = {4320, 2280, 1575, 360}, .label = "z1(24)"},
};
static_assert(std::size(kFields) == kUnits);

constexpr Label kLabels[] = {
    {.control = "z1(171)",
     .caption = N_("Weight Conversions"),
     .box = {2160, 0, 2415, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    // TRANSLATORS: the units of mass (weight) of the Weight Conversions panel, each beside its
    // field.
    {.control = "z1(13)", .caption = N_("Milligram"), .box = {120, 480, 975, 255}},
    // TRANSLATORS: a unit of mass: 1/7000 of a pound.
    {.control = "z1(14)", .caption = N_("Grain"), .box = {120, 840, 855, 255}},
    {.control = "z1(15)", .caption = N_("Gram"), .box = {120, 1200, 855, 255}},
    // TRANSLATORS: a unit of mass: 1/16 of an ounce.
    {.control = "z1(16)", .caption = N_("Dram"), .box = {120, 1560, 855, 255}},
    {.control = "z1(17)", .caption = N_("Ounce"), .box = {120, 1920, 855, 255}},
    // TRANSLATORS: a unit of mass (not money).
    {.control = "z1(18)", .caption = N_("Pound"), .box = {120, 2280, 855, 255}},
    {.control = "z1(19)", .caption = N_("Kilogram"), .box = {2880, 480, 1095, 255}},
    // TRANSLATORS: a unit of mass: 14 pounds.
    {.control = "z1(20)", .caption = N_("Stone"), .box = {2880, 840, 1095, 255}},
    // TRANSLATORS: a unit of mass: 28 pounds (not a fourth).
    {.control = "z1(21)", .caption = N_("Quarter"), .box = {2880, 1200, 1095, 255}},
    // TRANSLATORS: a unit of mass: 112 pounds.
    {.control = "z1(22)", .caption = N_("Hundredweight"), .box = {2880, 1560, 1455, 255}},
    // TRANSLATORS: a unit of mass: 2000 pounds.
    {.control = "z1(23)", .caption = N_("Short Ton"), .box = {2880, 1920, 1095, 255}},
    // TRANSLATORS: a unit of mass: 2240 pounds.
    {.control = "z1(24)", .caption = N_("Long Ton"), .box = {2880, 2280, 1095, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// Units in one long ton, kept to the digit since every converted text depends
// on them: 1016.057335 kilograms, and the "Short Ton" field holds tonnes.
constexpr double kFactors[] = {
    /* Mg */ 1016057335,
    /* Gr */ 15631651.3,
    /* G  */ 1016057.335,
    /* D  */ 571671.8191,
    /* O  */ 35840,
    /* P  */ 2240,
    /* K  */ 1016.057335,
    /* S  */ 160,
    /* Q  */ 80,
    /* H  */ 20,
    /* St */ 1.016057335,
    /* Lt */ 1,
};
static_assert(std::size(kFactors) == kUnits);

// Each row: the source, then its targets in write order.
constexpr int kWriteOrders[] = {
    Mg, /* -> */ G,  H,  O, P,  S,  Q,  Gr,          K,  D, Lt, St, Gr, /* -> */ G, Mg, O, P,  S,
    Q,  H,           K,  D, Lt, St, G,  /* -> */ Gr, Mg, O, P,  S,  Q,  H,          K,  D, Lt, St,
    D,  /* -> */ Gr, Mg, O, P,  G,  S,  Q,           H,  K, Lt, St, O,  /* -> */ G, Mg, H, P,  S,
    Q,  Gr,          K,  D, Lt, St, P,  /* -> */ G,  Mg, O, H,  S,  Q,  Gr,         K,  D, Lt, St,
    K,  /* -> */ G,  Mg, O, P,  S,  Q,  Gr,          H,  D, Lt, St, S,  /* -> */ G, Mg, O, P,  H,
    Q,  Gr,          K,  D, Lt, St, Q,  /* -> */ G,  Mg, O, P,  S,  H,  Gr,         K,  D, Lt, St,
    H,  /* -> */ G,  Mg, O, P,  S,  Q,  Gr,          K,  D, Lt, St, St, /* -> */ G, Mg, O, P,  S,
    Q,  Gr,          K,  D, Lt, H,  Lt, /* -> */ Gr, Mg, O, P,  G,  S,  Q,          H,  K, D,  St,
};
static_assert(std::size(kWriteOrders) == kUnits * kUnits);

// Enter in a field converts its value into the eleven other units.
void compute(eval::Run& r, int field) { convert(weight_conversion, r, field); }

}  // namespace

// Every pair follows the factor rule.
constexpr FactorTable weight_conversion = {
    .factors = kFactors,
    .write_orders = kWriteOrders,
};

const Panel weight_panel = {
    .name = "Picture1",
    .menu_item = "wc",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Weight Conversions"),
    .menu = MenuId::Conversions,
    .menu_order = 2,
    .width = 6015,
    .height = 2775,
    .font = kSansFont,
    .window_width = 6375,
    .window_height = 3705,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
};

}  // namespace zentory::panels
