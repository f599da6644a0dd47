// SPDX-License-Identifier: GPL-3.0-or-later
// Enter latency in the window, headless: shows a panel, types the values into
// its fields as key events, then times from sending the Enter key press to the
// window until the press has been handled, by which time the computation has
// written every result field (painting comes later, from the event loop).
// The results are checked against the in-memory field store after every press.
// With the Working window open (--working) it also times the press together
// with the window's update that follows on the next turn of the event loop
// (the working's text and the diagram's scene), and the press together with
// that update painted: the window's text and diagram drawn into its backing
// store, which on the offscreen platform is what reaches the screen.
//
//     zentory-bench-enter [--working] [repetitions]
//
// Under callgrind with --collect-atstart=no, the instructions counted are
// those of the timed presses (and with --working, of the Working window's
// update and paint after each), the warm-up included.
#include <time.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "panels/registry.h"
#include "panels/workspace.h"
#include "shell/field_edit.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/panel_view.h"
#include "shell/working_window.h"

namespace {

using zentory::panels::Panel;
using zentory::shell::FieldEdit;
using zentory::shell::MainWindow;
using zentory::shell::PanelView;

const zentory::eval::NumberFormat kFormat{".", ","};

struct Scenario {
    const char* label;
    const char* menu_item;
    const char* enter_field;
    std::vector<std::pair<const char*, const char*>> typed;
    // Every field's text after Enter, from the in-memory field store.
    std::vector<std::string> expected = {};
    std::vector<double> micros = {};
    std::vector<double> cpu_micros = {};  // the thread's CPU time for the same presses
    // With the Working window open: the press and the window's update of its
    // text, which follows on the next turn of the event loop.
    std::vector<double> total_micros = {};
    // The same, and the Working window painted after its update.
    std::vector<double> painted_micros = {};
};

std::vector<Scenario> make_scenarios() {
    return {
        {"linear motion, 4 known",
         "nm",
         "q1vi",
         {{"q1vi", "0"}, {"q1a", "3"}, {"q1t", "4"}, {"q1m", "2"}}},
        {"linear motion, all 12 known",
         "nm",
         "q1vi",
         {{"q1vi", "0"},
          {"q1vf", "12"},
          {"q1a", "3"},
          {"q1t", "4"},
          {"q1d", "24"},
          {"q1av", "6"},
          {"q1f", "6"},
          {"q1m", "2"},
          {"q1mt", "12"},
          {"q1w", "144"},
          {"q1p", "36"},
          {"q1k", "36"}}},
        {"length, centimetres", "lc", "con1Ce", {{"con1Ce", "100"}}},
    };
}

std::vector<std::string> expected_texts(const Scenario& s) {
    zentory::panels::Workspace ws;
    for (const auto& [field, text] : s.typed) ws.set_text(field, text);
    ws.enter(s.enter_field, kFormat);
    const auto ref = zentory::panels::find_field(s.enter_field);
    if (!ref) {
        std::fprintf(stderr, "no field %s\n", s.enter_field);
        std::exit(1);
    }
    const Panel& panel = *ref->panel;
    std::vector<std::string> out;
    for (const auto& field : panel.fields) out.push_back(ws.text(field.name).value_or(""));
    return out;
}

void send_key(QWindow* window, QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &event);
}

// Types text into a field as the keyboard would: one press and release a key.
void type_into(QWindow* window, FieldEdit* edit, const char* text) {
    edit->setFocus(Qt::OtherFocusReason);
    for (const char* c = text; *c; ++c) {
        const QString s{QLatin1Char(*c)};
        const int key = s.toUpper().at(0).unicode();  // Qt's key codes for ASCII keys
        send_key(window, QEvent::KeyPress, key, s);
        send_key(window, QEvent::KeyRelease, key, s);
    }
}

FieldEdit* field(const MainWindow& window, const char* name) {
    auto* edit = window.findChild<FieldEdit*>(QString::fromUtf8(name));
    if (!edit) {
        std::fprintf(stderr, "no field %s\n", name);
        std::exit(1);
    }
    return edit;
}

// The offscreen platform warns on every fixed-size window; the rest passes on.
QtMessageHandler g_default_handler = nullptr;
void quiet_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    g_default_handler(type, context, message);
}

// The CPU time this thread has used, which waiting for a core on a busy
// machine does not add to.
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
    g_default_handler = qInstallMessageHandler(quiet_handler);
    QApplication app(argc, argv);
    int repetitions = 2000;
    bool working = false;  // --working: with the Working window open
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--working")
            working = true;
        else
            repetitions = std::atoi(argv[i]);
    }
    constexpr int kWarmUp = 50;
    if (repetitions < 1) {
        std::fputs("usage: zentory-bench-enter [--working] [repetitions]\n", stderr);
        return 2;
    }
    zentory::shell::install_font_substitutions();
    MainWindow window(kFormat);
    window.show();
    if (working) window.show_working();
    window.activateWindow();
    QCoreApplication::processEvents();
    QWindow* handle = window.windowHandle();

    std::vector<Scenario> scenarios = make_scenarios();
    for (Scenario& s : scenarios) {
        s.expected = expected_texts(s);
        s.micros.reserve(static_cast<std::size_t>(repetitions));
        s.cpu_micros.reserve(static_cast<std::size_t>(repetitions));
    }

    // Round by round through the scenarios, so that a disturbance from other
    // work on the machine falls on all of them alike.
    for (int rep = 0; rep < kWarmUp + repetitions; ++rep) {
        for (Scenario& s : scenarios) {
            window.show_panel(*zentory::panels::find_panel_by_menu_item(s.menu_item));
            PanelView* view = window.visible_panel();
            view->clear_fields();
            for (const auto& [name, text] : s.typed) type_into(handle, field(window, name), text);
            field(window, s.enter_field)->setFocus(Qt::OtherFocusReason);
            // Paint what the typing changed before the clock starts.
            QCoreApplication::processEvents();

            const double cpu_start = thread_cpu_micros();
            CALLGRIND_TOGGLE_COLLECT;
            const auto start = std::chrono::steady_clock::now();
            send_key(handle, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
            const auto stop = std::chrono::steady_clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            const double cpu_stop = thread_cpu_micros();

            for (std::size_t i = 0; i < view->fields().size(); ++i) {
                if (view->fields()[i]->text().toStdString() != s.expected[i]) {
                    std::fprintf(stderr, "%s: field %zu reads \"%s\", expected \"%s\"\n", s.label,
                                 i, qPrintable(view->fields()[i]->text()), s.expected[i].c_str());
                    return 1;
                }
            }
            // The check above is left out of the total.
            CALLGRIND_TOGGLE_COLLECT;
            const auto stop_check = std::chrono::steady_clock::now();
            QCoreApplication::sendPostedEvents(window.working_window(), QEvent::MetaCall);
            const auto shown = std::chrono::steady_clock::now();
            // What the update left for the event loop: the text's scroll bar
            // shown or hidden for its new range (a queued call, which lays
            // the text out again for the new width), then the repaint of
            // what changed.
            if (working) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                QCoreApplication::sendPostedEvents(window.working_window(), QEvent::UpdateRequest);
            }
            const auto painted = std::chrono::steady_clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            send_key(handle, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
            QCoreApplication::processEvents();
            if (rep >= kWarmUp) {
                s.micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
                s.cpu_micros.push_back(cpu_stop - cpu_start);
                s.total_micros.push_back(
                    std::chrono::duration<double, std::micro>(stop - start + (shown - stop_check))
                        .count());
                s.painted_micros.push_back(
                    std::chrono::duration<double, std::micro>(stop - start + (painted - stop_check))
                        .count());
            }
        }
    }

    std::printf("Enter latency, key press to results written, %d repetitions each (%s)%s\n",
                repetitions, qPrintable(QGuiApplication::platformName()),
                working ? ", Working window open" : "");
    std::printf("%-30s %10s %10s %10s %10s\n", "", "min us", "median us", "p99 us", "max us");
    // With the Working window open each Enter also records its working and
    // shows it: a target of its own.
    const double p99_limit = working ? 2000.0 : 1000.0;
    const double median_limit = working ? 500.0 : 1000.0;
    bool met = true;
    for (const Scenario& s : scenarios) {
        const double median = percentile(s.micros, 0.5);
        const double p99 = percentile(s.micros, 0.99);
        std::printf("%-30s %10.1f %10.1f %10.1f %10.1f\n", s.label,
                    *std::min_element(s.micros.begin(), s.micros.end()), median, p99,
                    *std::max_element(s.micros.begin(), s.micros.end()));
        met = met && p99 < p99_limit && median < median_limit;
    }
    if (working)
        std::printf("target: median under 500 us, p99 under 2000 us: %s\n", met ? "met" : "MISSED");
    else
        std::printf("target: p99 under 1000 us: %s\n", met ? "met" : "MISSED");
    std::printf("\nCPU time of the press, the same presses:\n%-30s %10s %10s\n", "", "median us",
                "p99 us");
    for (const Scenario& s : scenarios)
        std::printf("cpu %-26s %10.1f %10.1f\n", s.label, percentile(s.cpu_micros, 0.5),
                    percentile(s.cpu_micros, 0.99));
    if (working) {
        std::printf(
            "\nThe press and the Working window's text updated after it:\n%-30s %10s %10s\n", "",
            "median us", "p99 us");
        for (const Scenario& s : scenarios)
            std::printf("total %-24s %10.1f %10.1f\n", s.label, percentile(s.total_micros, 0.5),
                        percentile(s.total_micros, 0.99));
        std::printf("\nThe press and the Working window updated and painted:\n%-30s %10s %10s\n",
                    "", "median us", "p99 us");
        for (const Scenario& s : scenarios)
            std::printf("painted %-22s %10.1f %10.1f\n", s.label, percentile(s.painted_micros, 0.5),
                        percentile(s.painted_micros, 0.99));
    }
    return 0;
}
