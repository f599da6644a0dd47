// SPDX-License-Identifier: GPL-3.0-or-later
// Each answered question as a bar: the whole is 100 %, the filled part is
// the percent, on one scale of per cent for all the bars.
#include <cmath>
#include <string>
#include <vector>

#include "diagram/figure.h"
#include "panels/diagrams.h"

namespace zentory::panels {

using diagram::Point;
using diagram::Role;
using diagram::say;
using diagram::Value;

namespace {

// The three fields of one question in screen order: the two blanks, then the locked answer. The
// number is used in element ids and in the messages.
struct Question {
    int number;
    Value first, second, answer;
};

}  // namespace

// Only questions whose answers can be recomputed from their blanks become bars; the rest are
// reported in the text. With no bars, the result is diagram::none with a hint that depends on
// whether any question was filled in.
diagram::Diagram percentage_diagram(const diagram::Input& in) {
    const diagram::Reader read(in);
    const Question questions[3] = {
        {1, read("ap7a"), read("ap7b"), read("ap7c")},  // p % of n is the answer
        {2, read("ap7d"), read("ap7e"), read("ap7f")},  // v is p % of the answer
        {3, read("ap7g"), read("ap7h"), read("ap7i")},  // v is the answer % of n
    };
    using diagram::num;

    struct Bar {
        int number;
        double percent;
        std::string title, sentence, percent_text;
    };
    std::vector<Bar> bars;
    std::string skipped;
    bool asked = false;
    for (const Question& q : questions) {
        // A question with either blank empty is neither drawn nor reported as skipped, and it
        // leaves `asked` unchanged.
        if (q.first.state == Value::Empty || q.second.state == Value::Empty) continue;
        asked = true;
        // `fits` starts true only when all three values are usable numbers. The branch for the
        // question's number then also requires the answer to agree with a fresh computation.
        bool fits = q.first.ok() && q.second.ok() && q.answer.ok();
        Bar bar{q.number, 0, {}, {}, {}};
        // Question 1: p=20, n=50 gives 20·0.01·50 = 10, so an answer of 10 fits. The bar's percent
        // is always the question's percent, whichever field holds it, so every bar shares the 0 to
        // 100 scale.
        if (fits && q.number == 1) {
            fits = diagram::agrees(q.answer.v, q.first.v * 0.01 * q.second.v, 1e-5, 1e-37);
            bar.percent = q.first.v;
            bar.percent_text = num(q.first);
            bar.title = say(N_("{p} % of {n} is {part}"),
                            {{"p", num(q.first)}, {"n", num(q.second)}, {"part", num(q.answer)}});
        } else if (fits && q.number == 2) {
            // A zero percent is rejected before dividing. Question 2: v=15, p=30 gives 15/30·100 =
            // 50 as the whole.
            fits = q.second.v != 0 &&
                   diagram::agrees(q.answer.v, q.first.v / q.second.v * 100, 1e-5, 1e-37);
            bar.percent = q.second.v;
            bar.percent_text = num(q.second);
            bar.title = say(N_("{v} is {p} % of {whole}"),
                            {{"v", num(q.first)}, {"p", num(q.second)}, {"whole", num(q.answer)}});
        } else if (fits) {
            // Question 3 has the same formula as question 2, but the percent is the answer: v=15,
            // n=60 gives 25 %.
            fits = q.second.v != 0 &&
                   diagram::agrees(q.answer.v, q.first.v / q.second.v * 100, 1e-5, 1e-37);
            bar.percent = q.answer.v;
            bar.percent_text = num(q.answer);
            bar.title = say(N_("{v} is {p} % of {n}"),
                            {{"v", num(q.first)}, {"p", num(q.answer)}, {"n", num(q.second)}});
        }
        if (!fits) {
            // Each skipped note starts with a space, so the notes join the description after the
            // bars' sentences.
            skipped += ' ';
            skipped += say(N_("Question {number} is not drawn: its answer does not follow from its "
                              "values."),
                           {{"number", std::to_string(q.number)}});
            continue;
        }
        bar.sentence = say(N_("Question {number}: {question}."),
                           {{"number", std::to_string(q.number)}, {"question", bar.title}});
        bars.push_back(std::move(bar));
    }
    // `asked` separates "values given but no answer fits" from "nothing filled in".
    if (bars.empty())
        return diagram::none(asked ? say(N_("No question has an answer that follows from its "
                                            "values: press Enter to answer them."))
                                   : say(N_("Answer a question to see it as a bar: fill in its two "
                                            "values and press Enter.")));

    diagram::Figure fig(in);
    // Rows are bar positions, not values, so the y axis gets no ticks, and the x axis is named in
    // per cent.
    const int view = fig.add_view({.y_ticks = false, .zero_lines = false, .x_name = "%"});
    const double thick = 0.32;
    std::string text = say(N_("Each bar is a whole, 100 %, and its filled part is the percent."));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        // Bars stack downward, bar i centred at y = −i with thickness 0.32. The second bar spans
        // −1.16 to −0.84.
        const double row = -static_cast<double>(i);
        const double top = row + thick / 2, bottom = row - thick / 2;
        const std::string n = std::to_string(bar.number);
        // The marks lie half a row above and below the bar at x = 0.
        fig.mark(view, {0, row - 0.5});
        fig.mark(view, {0, row + 0.5});
        // The filled part runs from 0 to the percent, and the outline from 0 to 100. A percent
        // above 100 reaches past the outline, and a negative one reaches left of 0.
        fig.add("part" + n, diagram::Kind::Area, Role::Part,
                {{0, bottom}, {bar.percent, bottom}, {bar.percent, top}, {0, top}});
        fig.add("whole" + n, diagram::Kind::Polygon, Role::Figure,
                {{0, bottom}, {100, bottom}, {100, top}, {0, top}});
        // The title sits on the left half of the bar's top edge, and the percent label sits under
        // the end of the filled part.
        fig.label("label-question" + n, bar.title, {{0, top}, {50, top}},
                  {.toward = {0.3, 1}, .gap = 2});
        fig.label("label-percent" + n, say(N_("{p} %"), {{"p", bar.percent_text}}),
                  {{bar.percent, bottom}}, {.toward = {0, -1}, .gap = 2});
        text += ' ';
        text += bar.sentence;
    }
    // Notes on skipped questions come after the sentences of all drawn bars.
    text += skipped;
    return fig.finish(say(N_("Percentages")), std::move(text));
}

}  // namespace zentory::panels
