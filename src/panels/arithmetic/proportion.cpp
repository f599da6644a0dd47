// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture6: three proportions between workers, works and time, each a
// sentence whose blanks are both inputs and results. Enter runs only the case
// the field belongs to; its steps run in order, each reading the texts left by
// the steps before it, so a freshly written result feeds the next step.
#include "panels/diagrams.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::Run;

// Indices into kFields, in Tab order; the letter is the blank's name in the
// sentences.
enum Fld : int {
    kG,
    kH,
    kI,
    kJ,  // case 1: g workers do h works, i workers do j works
    kK,
    kL,
    kM,
    kN,  // case 2: k workers take l time, m workers take n time
    kA,
    kB,
    kC,
    kD,
    kE,
    kF,  // case 3: a workers do b works in c time, d do e in f
};

constexpr int kFieldW = 1575;
constexpr int kFieldH12 = 375;  // cases 1 and 2
constexpr int kFieldH3 = 360;   // case 3
constexpr int kLabelH = 255;

constexpr Field kFields[] = {
    {.name = "ap9g",
     .box = {720, 1320, kFieldW, kFieldH12},
     .label = "z1(169)",
     // TRANSLATORS: the names of the fields in the working: case 1 of the panel, a number of
     // workers; "g" is the letter of the field: keep it.
     .quantity = N_("case 1 workers g"),
     // TRANSLATORS: the names of the fields as a screen reader reads them: case 1 of the panel,
     // the first number of workers.
     .spoken = N_("case 1, first number of workers")},
    {.name = "ap9h",
     .box = {3840, 1320, kFieldW, kFieldH12},
     .label = "z1(170)",
     // TRANSLATORS: a field's name in the working: case 1, an amount of work (a number of tasks
     // done); keep the letter.
     .quantity = N_("case 1 works h"),
     .spoken = N_("case 1, first number of works")},
    {.name = "ap9i",
     .box = {720, 1680, kFieldW, kFieldH12},
     .label = "z1(173)",
     .quantity = N_("case 1 workers i"),
     .spoken = N_("case 1, second number of workers")},
    {.name = "ap9j",
     .box = {3840, 1680, kFieldW, kFieldH12},
     .label = "z1(92)",
     .quantity = N_("case 1 works j"),
     .spoken = N_("case 1, second number of works")},
    {.name = "ap9k",
     .box = {720, 2280, kFieldW, kFieldH12},
     .label = "z1(177)",
     .quantity = N_("case 2 workers k"),
     .spoken = N_("case 2, first number of workers")},
    {.name = "ap9l",
     .box = {3840, 2280, kFieldW, kFieldH12},
     .label = "z1(178)",
     // TRANSLATORS: a field's name in the working: case 2, a length of time; keep the letter.
     .quantity = N_("case 2 time l"),
     .spoken = N_("case 2, first time")},
    {.name = "ap9m",
     .box = {720, 2640, kFieldW, kFieldH12},
     .label = "z1(180)",
     .quantity = N_("case 2 workers m"),
     .spoken = N_("case 2, second number of workers")},
    {.name = "ap9n",
     .box = {3840, 2640, kFieldW, kFieldH12},
     .label = "z1(156)",
     .quantity = N_("case 2 time n"),
     .spoken = N_("case 2, second time")},
    {.name = "ap9a",
     .box = {720, 3240, kFieldW, kFieldH3},
     .label = "z1(185)",
     .quantity = N_("case 3 workers a"),
     .spoken = N_("case 3, first number of workers")},
    {.name = "ap9b",
     .box = {3840, 3240, kFieldW, kFieldH3},
     .label = "z1(186)",
     .quantity = N_("case 3 works b"),
     .spoken = N_("case 3, first number of works")},
    {.name = "ap9c",
     .box = {2280, 3600, kFieldW, kFieldH3},
     .label = "z1(187)",
     .quantity = N_("case 3 time c"),
     .spoken = N_("case 3, first time")},
    {.name = "ap9d",
     .box = {720, 4080, kFieldW, kFieldH3},
     .label = "z1(189)",
     .quantity = N_("case 3 workers d"),
     .spoken = N_("case 3, second number of workers")},
    {.name = "ap9e",
     .box = {3840, 4080, kFieldW, kFieldH3},
     .label = "z1(158)",
     .quantity = N_("case 3 works e"),
     .spoken = N_("case 3, second number of works")},
    {.name = "ap9f",
     .box = {2280, 4440, kFieldW, kFieldH3},
     .label = "z1(159)",
     .quantity = N_("case 3 time f"),
     .spoken = N_("case 3, second time")},
};

constexpr Label kLabels[] = {
    {.control = "z1(181)",
     .caption = N_("Proportionality Problems"),
     .box = {1920, 0, 2775, kLabelH},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(75)",
     .caption = N_("In the first and second case enter the first two values and one more to get "
                   "the unknown value while in the third case enter the first three values and "
                   "then two more to get the unknown value."),
     .box = {120, 360, 6015, 735},
     .rgb = kInstructionYellow},
    // Case 1.
    // TRANSLATORS: Proportionality Problems, read with the fields between the texts: "If [ ]
    // workers can do [ ] works. Then [ ] workers can do [ ] works." Each text keeps its fixed
    // place beside the fields: choose words that read well in that order.
    {.control = "z1(169)", .caption = N_("If"), .box = {360, 1320, 255, kLabelH}},
    // TRANSLATORS: Proportionality Problems: "If [ ] workers can do [ ] works." ("works":
    // pieces of work, tasks).
    {.control = "z1(170)", .caption = N_("workers can do"), .box = {2400, 1320, 1455, kLabelH}},
    {.control = "z1(172)",
     // TRANSLATORS: Proportionality Problems: the end of the first line, the condition: "If [ ]
     // workers can do [ ] works." ("works": pieces of work). Where your language ends a
     // condition differently from a statement, say it here.
     .caption = NC_("proportionality, end of an If line", "works."),
     .box = {5520, 1320, 615, kLabelH}},
    // TRANSLATORS: Proportionality Problems: begins the sentence with the unknown: "Then [ ]
    // workers can do [ ] works."
    {.control = "z1(173)", .caption = N_("Then"), .box = {240, 1680, 495, kLabelH}},
    {.control = "z1(92)", .caption = N_("workers can do"), .box = {2400, 1680, 1455, kLabelH}},
    {.control = "z1(93)",
     // TRANSLATORS: Proportionality Problems: the end of the second line, what follows: "Then [ ]
     // workers can do [ ] works."
     .caption = NC_("proportionality, end of a Then line", "works."),
     .box = {5520, 1680, 615, kLabelH}},
    // Case 2.
    {.control = "z1(177)", .caption = N_("If"), .box = {360, 2280, 255, kLabelH}},
    // TRANSLATORS: Proportionality Problems, case 2: "If [ ] workers work in [ ] time. Then [ ]
    // workers work in [ ] time."
    {.control = "z1(178)", .caption = N_("workers work in"), .box = {2400, 2280, 1455, kLabelH}},
    {.control = "z1(179)",
     // TRANSLATORS: Proportionality Problems: the end of a first line, the condition: "If [ ]
     // workers work in [ ] time." and (case 3) "If [ ] workers can do [ ] works in [ ] time."
     .caption = NC_("proportionality, end of an If line", "time."),
     .box = {5520, 2280, 495, kLabelH}},
    {.control = "z1(180)", .caption = N_("Then"), .box = {240, 2640, 495, kLabelH}},
    {.control = "z1(156)", .caption = N_("workers work in"), .box = {2400, 2640, 1455, kLabelH}},
    {.control = "z1(157)",
     // TRANSLATORS: Proportionality Problems: the end of a second line, what follows: "Then [ ]
     // workers work in [ ] time." and (case 3) "Then ... works in [ ] time."
     .caption = NC_("proportionality, end of a Then line", "time."),
     .box = {5520, 2640, 495, kLabelH}},
    // Case 3.
    {.control = "z1(185)", .caption = N_("If"), .box = {480, 3240, 255, kLabelH}},
    {.control = "z1(186)", .caption = N_("workers can do"), .box = {2400, 3240, 1455, kLabelH}},
    // TRANSLATORS: Proportionality Problems, case 3: "If [ ] workers can do [ ] works in [ ]
    // time."
    {.control = "z1(187)", .caption = N_("works in"), .box = {1440, 3600, 855, kLabelH}},
    {.control = "z1(188)",
     .caption = NC_("proportionality, end of an If line", "time."),
     .box = {3960, 3600, 495, kLabelH}},
    {.control = "z1(189)", .caption = N_("Then"), .box = {240, 4080, 495, kLabelH}},
    {.control = "z1(158)", .caption = N_("workers can do"), .box = {2400, 4080, 1455, kLabelH}},
    {.control = "z1(159)", .caption = N_("works in"), .box = {1440, 4440, 855, kLabelH}},
    {.control = "z1(160)",
     .caption = NC_("proportionality, end of a Then line", "time."),
     .box = {3960, 4440, 495, kLabelH}},
};
static_assert(captions_resolve(kFields, kLabels));

constexpr Line kLines[] = {
    {.control = "l9(196)", .x1 = 6120, .y1 = 2160, .x2 = 120, .y2 = 2160},
    {.control = "l9(195)", .x1 = 6120, .y1 = 3120, .x2 = 120, .y2 = 3120},
};

constexpr Shape kShapes[] = {
    {.control = "c4(1)", .kind = ShapeKind::Rectangle, .box = {120, 1200, 6015, 3735}},
};

// Every step is its own guarded statement and reads its fields afresh, so a
// result written by one step reaches the next as its rounded text.
void workers_and_works(Run& r) {
    const auto q = [&r](Fld f) { return r.num(f); };
    r.step7(kI, {kG, kJ, kH}, [&] { return q(kG) * q(kJ) / q(kH); });
    r.step7(kJ, {kG, kI, kH}, [&] { return q(kI) * q(kH) / q(kG); });
}

void workers_and_time(Run& r) {
    const auto q = [&r](Fld f) { return r.num(f); };
    r.step7(kM, {kK, kL, kN}, [&] { return q(kK) * q(kL) / q(kN); });
    r.step7(kN, {kK, kL, kM}, [&] { return q(kK) * q(kL) / q(kM); });
}

// a, b and c are never written here, so each step checking them again finds
// them as the first did.
void workers_works_and_time(Run& r) {
    const auto q = [&r](Fld f) { return r.num(f); };
    r.step7(kF, {kA, kB, kC, kD, kE}, [&] { return q(kA) * q(kE) * q(kC) / q(kB) / q(kD); });
    r.step7(kE, {kA, kB, kC, kD, kF}, [&] { return q(kF) * q(kB) * q(kD) / q(kA) / q(kC); });
    r.step7(kD, {kA, kB, kC, kE, kF}, [&] { return q(kA) * q(kC) * q(kE) / q(kB) / q(kF); });
}

// Enter runs only the case its field belongs to.
void compute(Run& r, int field) {
    if (field <= kJ)
        workers_and_works(r);
    else if (field <= kN)
        workers_and_time(r);
    else
        workers_works_and_time(r);
}

}  // namespace

const Panel proportion_panel = {
    .name = "Picture6",
    .menu_item = "pp",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("Proportio&nality Problems"),
    .menu = MenuId::Arithmetic,
    .menu_order = 2,
    .width = 6255,
    .height = 5175,
    .font = kSansFont,
    .window_width = 6595,
    .window_height = 5965,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .shapes = kShapes,
    .enter = compute,
    .diagram = proportion_diagram,
};

}  // namespace zentory::panels
