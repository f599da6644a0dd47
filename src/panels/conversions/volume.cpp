// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture4: volume conversions among eight units.
#include <iterator>
#include <optional>

#include "panels/conversions/factor_converter.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

// The fields in Tab order.
enum Fld : int { Ci, Pi, Li, Qu, Ga, Cf, Cy, Cm, kUnits };

constexpr Field kFields[] = {
    {.name = "con4Ci", .box = {1320, 480, 1575, 360}, .label = "z1(33)"},
    {.name = "con4Pi", .box = {1320, 840, 1575, 360}, .label = "z1(34)"},
    {.name = "con4Li", .box = {1320, 1200, 1575, 360}, .label = "z1(35)"},
    {.name = "con4Qu", .box = {1320, 1560, 1575, 360}, .label = "z1(36)"},
    {.name = "con4Ga", .box = {1320, 1920, 1575, 360}, .label = "z1(37)"},
    {.name = "con4Cf", .box = {1320, 2280, 1575, 360}, .label = "z1(38)"},
    {.name = "con4Cy", .box = {1320, 2640, 1575, 360}, .label = "z1(39)"},
    {.name = "con4Cm", .box = {1320, 3000, 1575, 360}, .label = "z1(40)"},
};
static_assert(std::size(kFields) == kUnits);

constexpr Label kLabels[] = {
    {.control = "z1(69)",
     .caption = N_("Volume Conversions"),
     .box = {600, 0, 2415, 255},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    // TRANSLATORS: the units of volume of the Volume Conversions panel, each beside its field.
    {.control = "z1(33)", .caption = N_("Cubic Inch"), .box = {120, 480, 1215, 255}},
    {.control = "z1(34)", .caption = N_("Pint"), .box = {120, 840, 975, 255}},
    {.control = "z1(35)", .caption = N_("Litre"), .box = {120, 1200, 975, 255}},
    {.control = "z1(36)", .caption = N_("Quart"), .box = {120, 1560, 975, 255}},
    {.control = "z1(37)", .caption = N_("Gallon"), .box = {120, 1920, 975, 255}},
    {.control = "z1(38)", .caption = N_("Cubic Feet"), .box = {120, 2280, 1215, 255}},
    {.control = "z1(39)", .caption = N_("Cubic Yard"), .box = {120, 2640, 1215, 255}},
    {.control = "z1(40)", .caption = N_("Cubic Meter"), .box = {120, 3000, 1215, 255}},
};
static_assert(captions_resolve(kFields, kLabels));

// Units in one cubic meter, the factors of every cell but the listed ones.
constexpr double kFactors[] = {
    /* Ci */ 61016.53713339,
    /* Pi */ 1759.633996129,
    /* Li */ 1000,
    /* Qu */ 879.8944126705,
    /* Ga */ 219.9687644355,
    /* Cf */ 35.31049602627,
    /* Cy */ 1.307796149121,
    /* Cm */ 1,
};
static_assert(std::size(kFactors) == kUnits);

// The cells among pint, quart and gallon and among cubic inch, feet and yard
// use whole-number ratios instead of the factors; the two ways disagree
// slightly, and the converted texts keep that difference.
constexpr RatioCell kExceptions[] = {
    {Ci, Cf, {27, 46656}},
    {Ci, Cy, {1, 46656}},
    {Cf, Ci, {46656, 27}},
    {Cf, Cy, {1, 27}},
    {Cy, Ci, {46656, std::nullopt}},
    {Cy, Cf, {27, std::nullopt}},
    {Pi, Qu, {1, 2}},
    {Pi, Ga, {1, 8}},
    {Qu, Pi, {2, std::nullopt}},
    {Qu, Ga, {1, 4}},
    {Ga, Pi, {8, std::nullopt}},
    {Ga, Qu, {4, std::nullopt}},
};

// Each row: the source, then its targets in write order.
constexpr int kWriteOrders[] = {
    Ci, /* -> */ Cm, Cy, Cf, Li, Pi, Qu, Ga, Pi, /* -> */ Ci, Cy, Cf, Li, Cm, Qu, Ga,
    Li, /* -> */ Ci, Cy, Cf, Cm, Pi, Qu, Ga, Qu, /* -> */ Ci, Cy, Cf, Li, Pi, Cm, Ga,
    Ga, /* -> */ Ci, Cy, Cf, Li, Pi, Qu, Cm, Cf, /* -> */ Ci, Cy, Cm, Li, Pi, Qu, Ga,
    Cy, /* -> */ Ci, Cm, Cf, Li, Pi, Qu, Ga, Cm, /* -> */ Ci, Cy, Cf, Li, Pi, Qu, Ga,
};
static_assert(std::size(kWriteOrders) == kUnits * kUnits);

// Enter in a field converts its value into the seven other units.
void compute(eval::Run& r, int field) { convert(volume_conversion, r, field); }

}  // namespace

constexpr FactorTable volume_conversion = {
    .factors = kFactors,
    .write_orders = kWriteOrders,
    .exceptions = kExceptions,
};

const Panel volume_panel = {
    .name = "Picture4",
    .menu_item = "vc",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("&Volume Converions"),
    .menu = MenuId::Conversions,
    .menu_order = 4,
    .width = 3015,
    .height = 3495,
    .font = kSansFont,
    .window_width = 3390,
    .window_height = 4425,
    .fields = kFields,
    .labels = kLabels,
    .enter = compute,
};

}  // namespace zentory::panels
