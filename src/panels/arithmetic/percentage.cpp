// SPDX-License-Identifier: GPL-3.0-or-later
// Panel Picture14: three percentage questions, each a sentence with two blanks
// and a locked answer field below it. Enter in any of the nine fields answers
// every question whose two blanks are filled.
#include "panels/diagrams.h"
#include "panels/registry.h"

namespace zentory::panels {
namespace {

using eval::Run;

// Indices into kFields, in Tab order: the two blanks and the answer of each
// question.
enum Fld : int { kP1, kN1, kPart, kV2, kP2, kWhole, kV3, kN3, kRate };

constexpr int kInputW = 1000;
constexpr int kAnswerW = 1575;
constexpr int kFieldH = 360;
constexpr int kLabelH = 255;

constexpr Field kFields[] = {
    {.name = "ap7a",
     .box = {1200, 720, kInputW, kFieldH},
     .label = "z1(143)",
     // TRANSLATORS: the names of the fields in the working and for screen readers: question 1
     // of the panel, the percentage asked for.
     .quantity = N_("question 1 percent")},
    {.name = "ap7b",
     .box = {2760, 720, kInputW, kFieldH},
     .label = "z1(144)",
     .quantity = N_("question 1 number")},
    {.name = "ap7c",
     .box = {1200, 1200, kAnswerW, kFieldH},
     .locked = true,
     .label = "z1(146)",
     .quantity = N_("question 1 answer")},
    {.name = "ap7d",
     .box = {480, 1920, kInputW, kFieldH},
     .label = "z1(147)",
     .quantity = N_("question 2 value")},
    {.name = "ap7e",
     .box = {1800, 1920, kInputW, kFieldH},
     .label = "z1(148)",
     .quantity = N_("question 2 percent")},
    {.name = "ap7f",
     .box = {1200, 2400, kAnswerW, kFieldH},
     .locked = true,
     .label = "z1(151)",
     .quantity = N_("question 2 answer")},
    {.name = "ap7g",
     .box = {480, 3120, kInputW, kFieldH},
     .label = "z1(152)",
     .quantity = N_("question 3 value")},
    {.name = "ap7h",
     .box = {2880, 3120, kInputW, kFieldH},
     .label = "z1(153)",
     .quantity = N_("question 3 number")},
    {.name = "ap7i",
     .box = {1200, 3600, kAnswerW, kFieldH},
     .locked = true,
     .label = "z1(155)",
     .quantity = N_("question 3 answer percent")},
};

constexpr Label kLabels[] = {
    {.control = "z1(138)",
     .caption = N_("Percentage Problems"),
     .box = {1320, 0, 2295, kLabelH},
     .rgb = kTitleGreen,
     .has_font = true,
     .font = kTitleFont},
    {.control = "z1(142)",
     // TRANSLATORS: the instruction of the Percentage Problems panel.
     .caption = N_("Enter first two values in each case to get last value."),
     .box = {240, 240, 4215, kLabelH},
     .rgb = kInstructionYellow},
    // TRANSLATORS: Percentage Problems, question 1, read with the fields between the texts: "1)
    // What is [ ] % of [ ] ?" and under it "Ans. [ ]". Each text keeps its fixed place beside
    // the fields: choose words that read well in that order.
    {.control = "z1(143)", .caption = N_("1) What is"), .box = {240, 720, 975, kLabelH}},
    // TRANSLATORS: Percentage Problems, questions 1 and 3: stands between two fields, "[ ] % of
    // [ ]".
    {.control = "z1(144)", .caption = N_("% of"), .box = {2280, 720, 615, kLabelH}},
    {.control = "z1(145)",
     // TRANSLATORS: ends question 1 of the Percentage Problems panel, "1) What is [ ] % of [ ]
     // ?": your language's question mark, or what ends this question ("what is ... of ...?").
     .caption = NC_("percentage, end of question 1", "?"),
     .box = {3840, 720, 255, kLabelH}},
    // TRANSLATORS: short for "answer", before the field with the answer.
    {.control = "z1(146)", .caption = N_("Ans."), .box = {3000, 1200, 495, kLabelH}},
    {.control = "z1(147)", .caption = "2)", .box = {240, 1920, 255, kLabelH}},
    // TRANSLATORS: Percentage Problems, question 2, read with the fields: "2) [ ] is [ ] % of
    // what ?" and "Ans. [ ]".
    {.control = "z1(148)", .caption = N_("is"), .box = {1560, 1920, 135, kLabelH}},
    // TRANSLATORS: Percentage Problems, question 2, after the second field: "[ ] is [ ] % of
    // what ?". The blanks place the text beside the fields.
    {.control = "z1(149)", .caption = N_(" % of what   ?"), .box = {2880, 1920, 1215, kLabelH}},
    {.control = "z1(151)", .caption = N_("Ans."), .box = {3000, 2400, 375, kLabelH}},
    {.control = "z1(152)", .caption = "3)", .box = {240, 3120, 255, kLabelH}},
    // TRANSLATORS: Percentage Problems, question 3, read with the fields: "3) [ ] is what % of
    // [ ] ?" and "[ ] % Ans.". The blanks place the text beside the fields.
    {.control = "z1(153)", .caption = N_(" is  what  % of"), .box = {1560, 3120, 1335, kLabelH}},
    {.control = "z1(154)",
     // TRANSLATORS: ends question 3 of the Percentage Problems panel, "3) [ ] is what % of [ ]
     // ?": your language's question mark, or what ends this question ("... is what % of ...?").
     .caption = NC_("percentage, end of question 3", "?"),
     .box = {3960, 3120, 255, kLabelH}},
    // TRANSLATORS: Percentage Problems, question 3, after the answer field: "[answer] % Ans.".
    {.control = "z1(155)", .caption = N_("%   Ans."), .box = {2880, 3600, 855, kLabelH}},
};
static_assert(captions_resolve(kFields, kLabels));

constexpr Line kLines[] = {
    {.control = "l9(157)", .x1 = 120, .y1 = 1680, .x2 = 4440, .y2 = 1680},
    {.control = "l9(158)", .x1 = 120, .y1 = 2880, .x2 = 4440, .y2 = 2880},
};

constexpr Shape kShapes[] = {
    {.control = "c4(0)", .kind = ShapeKind::Rectangle, .box = {120, 600, 4335, 3495}},
};

// The same computation for every field: each question is its own guarded
// step, so a blank or bad question never stops the others.
void compute(Run& r, int /*field*/) {
    const auto q = [&r](Fld f) { return r.num(f); };
    // What is p % of n?
    r.step7(kPart, {kP1, kN1}, [&] { return q(kP1) * 0.01 * q(kN1); });
    // v is p % of what?
    r.step7(kWhole, {kV2, kP2}, [&] { return q(kV2) / q(kP2) * 100.0; });
    // v is what % of n?
    r.step7(kRate, {kV3, kN3}, [&] { return q(kV3) / q(kN3) * 100.0; });
}

}  // namespace

const Panel percentage_panel = {
    .name = "Picture14",
    .menu_item = "per",
    // TRANSLATORS: the menu item that shows this panel; "&" marks its access
    // letter, which must differ from the other items' of the same menu.
    .menu_caption = N_("Per&centage Problems"),
    .menu = MenuId::Arithmetic,
    .menu_order = 1,
    .width = 4575,
    .height = 4335,
    .font = kSansFont,
    .window_width = 4930,
    .window_height = 5125,
    .fields = kFields,
    .labels = kLabels,
    .lines = kLines,
    .shapes = kShapes,
    .enter = compute,
    .diagram = percentage_diagram,
};

}  // namespace zentory::panels
