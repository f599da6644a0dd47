// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the diagram in the window, headless: for every scenario of the core
// benchmarks whose panel draws a diagram, the Enter is pressed once, then
// rounds time building the scene for the Working window's picture and
// painting it with QPainter into an image of the picture's size, at 1x and at
// a device pixel ratio of 2, as the window paints it after each Enter.
//
//     zentory-bench-diagram [repetitions]
//
// Prints per scenario and scale: "LABEL @Nx min median p99 max" of the
// wall-clock time, then the median and p99 of the thread's CPU time, which
// waiting for a core on a busy machine does not add to, in microseconds.
#include <time.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "../core/scenarios.h"
#include "diagram/diagram.h"
#include "panels/registry.h"
#include "panels/workspace.h"
#include "shell/diagram_view.h"

namespace {

const zentory::eval::NumberFormat kFormat{".", ","};

struct Case {
    std::string label;
    double scale;
    zentory::panels::Workspace ws;
    const zentory::panels::Panel* panel;
    std::vector<double> micros;
    std::vector<double> cpu_micros;
};

double thread_cpu_micros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[at];
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 500;
    if (repetitions < 1) {
        std::fputs("usage: zentory-bench-diagram [repetitions]\n", stderr);
        return 2;
    }
    // The Working window's picture at its first size, and the labels in the
    // window's usual font size.
    zentory::diagram::Options options;
    options.width = 480;
    options.height = 380;
    options.font_px = 13;
    const zentory::shell::DiagramColours colours = zentory::shell::diagram_colours(QPalette());

    std::vector<Case> cases;
    for (const zentory::bench::Scenario& s : zentory::bench::scenarios()) {
        const auto ref = zentory::panels::find_field(s.enter_field);
        if (!ref || !zentory::diagram::has_diagram(*ref->panel)) continue;
        for (double scale : {1.0, 2.0}) {
            Case c{s.label, scale, {}, ref->panel, {}, {}};
            for (const auto& [field, text] : s.typed) c.ws.set_text(field, text);
            c.ws.enter(s.enter_field, kFormat);
            cases.push_back(std::move(c));
        }
    }
    constexpr int kWarmUp = 20;
    for (int rep = 0; rep < kWarmUp + repetitions; ++rep) {
        for (Case& c : cases) {
            QImage image(static_cast<int>(options.width * c.scale),
                         static_cast<int>(options.height * c.scale),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.scale);
            const double cpu_start = thread_cpu_micros();
            const auto start = std::chrono::steady_clock::now();
            const zentory::diagram::Diagram d =
                zentory::diagram::build(*c.panel, *c.ws.texts(*c.panel), kFormat, options);
            image.fill(colours.background);
            if (d.scene) {
                QPainter p(&image);
                zentory::shell::paint_scene(p, *d.scene, colours);
            }
            const auto stop = std::chrono::steady_clock::now();
            const double cpu_stop = thread_cpu_micros();
            if (!d.scene) {
                std::fprintf(stderr, "%s: no diagram: %s\n", c.label.c_str(), d.reason.c_str());
                return 1;
            }
            if (rep >= kWarmUp) {
                c.micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
                c.cpu_micros.push_back(cpu_stop - cpu_start);
            }
        }
    }
    for (const Case& c : cases) {
        std::printf("%-40s @%gx %9.1f %9.1f %9.1f %9.1f   cpu %9.1f %9.1f\n", c.label.c_str(),
                    c.scale, percentile(c.micros, 0), percentile(c.micros, 0.5),
                    percentile(c.micros, 0.99), percentile(c.micros, 1),
                    percentile(c.cpu_micros, 0.5), percentile(c.cpu_micros, 0.99));
    }
    return 0;
}
