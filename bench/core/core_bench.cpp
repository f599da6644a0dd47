// SPDX-License-Identifier: GPL-3.0-or-later
// The computation alone, without widgets: the number parse, the 7-digit and
// 15-digit forms, and one Enter on every calculator panel through the
// Workspace, with the kind of values a pupil types; then the diagram of that
// Enter, as a scene and as SVG.
//
//     zentory-bench-core --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram.h"
#include "eval/field_eval.h"
#include "panels/registry.h"
#include "panels/workspace.h"
#include "scenarios.h"

namespace {

using zentory::bench::Scenario;
using zentory::bench::scenarios;
using zentory::eval::NumberFormat;
using zentory::panels::Panel;
using zentory::panels::PanelTexts;
using zentory::panels::Workspace;

const NumberFormat kFormat{".", ","};

// Texts as typed into fields: whole numbers, decimals, signs, group separators,
// exponents and stray blanks.
constexpr std::array<std::string_view, 8> kTexts = {
    "12", "3.14159", "-0.0025", "1,234.5", "6.02E+23", " 42 ", "100000000", "0.5",
};

// Values as the panels compute them: the results of divisions, roots and unit
// factors, tiny and huge ones taking the exponent form.
constexpr std::array<double, 8> kValues = {
    12.0,          2.54 / 3.0,     1.0 / 7.0, 482822.208 / 15840.0,
    6.02214076e23, -0.00012345678, 1e-9,      299792458.0,
};

void BM_ParseNumber(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zentory::eval::parse_number(kTexts[i], kFormat));
        i = (i + 1) % kTexts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseNumber);

void BM_Format7(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zentory::eval::format7(kValues[i], kFormat));
        i = (i + 1) % kValues.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Format7);

void BM_Format15(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zentory::eval::format15(kValues[i], kFormat));
        i = (i + 1) % kValues.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Format15);

// What every statement of a chain does with a field: read it, then write a
// value in the 7-digit form.
void BM_ParseThenFormat7(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const auto value = zentory::eval::parse_number(kTexts[i], kFormat);
        benchmark::DoNotOptimize(zentory::eval::format7(value ? *value : 0.0, kFormat));
        i = (i + 1) % kTexts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseThenFormat7);

zentory::panels::FieldRef field_ref(std::string_view field) {
    const auto ref = zentory::panels::find_field(field);
    if (!ref) {
        std::fprintf(stderr, "no field named %.*s\n", static_cast<int>(field.size()), field.data());
        std::exit(1);
    }
    return *ref;
}

const Panel& panel_of(std::string_view field) { return *field_ref(field).panel; }

// Counts the statements that write, passing every read and write through.
class CountingTexts final : public zentory::eval::FieldAccess {
public:
    explicit CountingTexts(PanelTexts& texts) : texts_(texts) {}
    std::string text(int field) const override { return texts_.text(field); }
    void set_text(int field, const std::string& text) override {
        ++writes;
        texts_.set_text(field, text);
    }
    int writes = 0;

private:
    PanelTexts& texts_;
};

// The scenario's panel texts before Enter, and how many writes one Enter makes.
struct Prepared {
    PanelTexts before;
    int writes = 0;
};

Prepared prepare(const Scenario& s) {
    Workspace ws;
    for (const auto& [field, text] : s.typed) ws.set_text(field, text);
    const zentory::panels::FieldRef ref = field_ref(s.enter_field);
    Prepared p{*ws.texts(*ref.panel), 0};
    CountingTexts counting(*ws.texts(*ref.panel));
    zentory::panels::key_press(*ref.panel, counting, kFormat, ref.index, zentory::eval::kEnterKey);
    p.writes = counting.writes;
    return p;
}

// Each iteration puts the typed texts back (a copy of at most fifteen short
// strings, timed alone in BM_RestoreOnly) and presses Enter through the
// Workspace: the field lookup by name, then the panel's computation.
void BM_Enter(benchmark::State& state, const Scenario& s) {
    const Prepared p = prepare(s);
    if (p.writes == 0) {
        state.SkipWithError("Enter writes no field: the scenario does not exercise the panel");
        return;
    }
    Workspace ws;
    PanelTexts& texts = *ws.texts(panel_of(s.enter_field));
    for (auto _ : state) {
        texts = p.before;
        ws.enter(s.enter_field, kFormat);
        benchmark::ClobberMemory();
    }
    state.counters["writes"] = p.writes;
}

// The same Enter with its working recorded, as the Working window and
// `zentory-cli --working` ask for it.
void BM_EnterWorking(benchmark::State& state, const Scenario& s) {
    const Prepared p = prepare(s);
    Workspace ws;
    PanelTexts& texts = *ws.texts(panel_of(s.enter_field));
    std::size_t lines = 0;
    for (auto _ : state) {
        texts = p.before;
        lines = ws.enter_explained(s.enter_field, kFormat)->lines.size();
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// The fields as the scenario's Enter leaves them.
PanelTexts after_enter(const Scenario& s) {
    Workspace ws;
    for (const auto& [field, text] : s.typed) ws.set_text(field, text);
    ws.enter(s.enter_field, kFormat);
    return *ws.texts(panel_of(s.enter_field));
}

// The scene of the diagram after the Enter: what the Working window and the
// page ask for once an Enter has run.
void BM_Diagram(benchmark::State& state, const Scenario& s) {
    const PanelTexts texts = after_enter(s);
    const auto first = zentory::diagram::build(texts.panel(), texts, kFormat);
    if (!first.scene) {
        state.SkipWithError(("no picture: " + first.reason).c_str());
        return;
    }
    for (auto _ : state) {
        auto d = zentory::diagram::build(texts.panel(), texts, kFormat);
        benchmark::DoNotOptimize(d);
    }
    state.counters["shapes"] = static_cast<double>(first.scene->shapes.size());
    state.counters["labels"] = static_cast<double>(first.scene->labels.size());
}

// The same scene written as SVG (zentory-cli --svg, the page).
void BM_DiagramSvg(benchmark::State& state, const Scenario& s) {
    const PanelTexts texts = after_enter(s);
    const auto d = zentory::diagram::build(texts.panel(), texts, kFormat);
    if (!d.scene) {
        state.SkipWithError(("no picture: " + d.reason).c_str());
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = zentory::diagram::svg(*d.scene);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

const Scenario& heaviest() {
    for (const Scenario& s : scenarios())
        if (std::string_view(s.label).starts_with("linear motion/all")) return s;
    return scenarios().front();
}

void BM_RestoreOnly(benchmark::State& state) {
    const Prepared p = prepare(heaviest());
    Workspace ws;
    PanelTexts& texts = *ws.texts(panel_of(heaviest().enter_field));
    for (auto _ : state) {
        texts = p.before;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RestoreOnly);

bool register_enter_benchmarks() {
    for (const Panel* panel : zentory::panels::calculator_panels()) {
        bool covered = false;
        for (const Scenario& s : scenarios()) covered |= &panel_of(s.enter_field) == panel;
        if (!covered) {
            std::fprintf(stderr, "no Enter scenario for panel %.*s\n",
                         static_cast<int>(panel->name.size()), panel->name.data());
            return false;
        }
    }
    for (const Scenario& s : scenarios())
        benchmark::RegisterBenchmark((std::string("BM_Enter/") + s.label).c_str(), BM_Enter, s);
    for (const Scenario& s : scenarios())
        benchmark::RegisterBenchmark((std::string("BM_EnterWorking/") + s.label).c_str(),
                                     BM_EnterWorking, s);
    for (const Scenario& s : scenarios()) {
        if (!zentory::diagram::has_diagram(panel_of(s.enter_field))) continue;
        benchmark::RegisterBenchmark((std::string("BM_Diagram/") + s.label).c_str(), BM_Diagram, s);
        benchmark::RegisterBenchmark((std::string("BM_DiagramSvg/") + s.label).c_str(),
                                     BM_DiagramSvg, s);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!register_enter_benchmarks()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
