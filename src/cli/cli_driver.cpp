// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_driver.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <vector>

#include "panels/workspace.h"

namespace zentory::cli {
namespace {

using panels::Panel;

constexpr std::string_view kUsage =
    "Usage: zentory-cli [ACTION ...]\n"
    "Actions run left to right:\n"
    "  FIELD=TEXT      set the text of a field (control name, case-sensitive)\n"
    "  --enter FIELD   press Enter in a field\n"
    "  --reset         empty every field of every panel\n"
    "Output, after all actions:\n"
    "  (default)       every field of each panel named above, as FIELD=TEXT\n"
    "  --all           every field of every calculator panel\n"
    "  --list          the panels with their fields and captions\n"
    "  --working       after the fields, a blank line and the working of every\n"
    "                  Enter pressed: each block starts with a line 'Enter in FIELD'\n"
    "  --help          this text\n"
    "Numbers are read and written in the user's regional format.\n"
    "Exit status: 0 on success, 2 on an unknown field or a malformed argument.\n";

struct Failure {
    std::string message;
};

void print_panel(std::ostream& out, const Panel& panel, panels::Workspace& ws) {
    const auto& texts = *ws.texts(panel);
    for (std::size_t i = 0; i < panel.fields.size(); ++i)
        out << panel.fields[i].name << '=' << texts.text(static_cast<int>(i)) << '\n';
}

std::string strip_access_key(std::string_view caption) {
    std::string out;
    for (char c : caption)
        if (c != '&') out.push_back(c);
    return out;
}

void print_list(std::ostream& out) {
    for (const Panel* panel : panels::calculator_panels()) {
        out << strip_access_key(panel->menu_caption) << " (" << panel->name << ")\n";
        for (const auto& field : panel->fields) {
            out << "  " << field.name;
            if (const panels::Label* label = panels::find_label(panel->labels, field.label))
                out << " \"" << label->caption << '"';
            if (!field.quantity.empty()) out << " (" << field.quantity << ')';
            out << '\n';
        }
    }
}

panels::FieldRef field_named(std::string_view name) {
    const auto ref = panels::find_field(name);
    if (!ref) throw Failure{"unknown field: " + std::string(name)};
    return *ref;
}

}  // namespace

int run(std::span<const std::string> args, const eval::NumberFormat& fmt, std::ostream& out,
        std::ostream& err) {
    panels::Workspace ws;
    std::vector<const Panel*> named;
    bool all = false;
    bool list = false;
    bool help = false;
    // The working is recorded for every Enter when asked for anywhere.
    const bool working = std::find(args.begin(), args.end(), "--working") != args.end();
    std::vector<std::pair<std::string, eval::EnterWorking>> workings;
    const auto name_panel = [&named](const Panel* p) {
        if (std::find(named.begin(), named.end(), p) == named.end()) named.push_back(p);
    };

    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg == "--enter") {
                if (i + 1 >= args.size()) throw Failure{"--enter needs a field name"};
                const auto ref = field_named(args[++i]);
                name_panel(ref.panel);
                if (working)
                    workings.emplace_back(
                        args[i],
                        panels::enter_explained(*ref.panel, *ws.texts(*ref.panel), fmt, ref.index));
                else
                    panels::key_press(*ref.panel, *ws.texts(*ref.panel), fmt, ref.index,
                                      eval::kEnterKey);
            } else if (arg == "--reset") {
                ws.reset();
            } else if (arg == "--all") {
                all = true;
            } else if (arg == "--list") {
                list = true;
            } else if (arg == "--working") {
                // Read before the actions run.
            } else if (arg == "--help") {
                help = true;
            } else if (arg.starts_with("-")) {
                throw Failure{"unknown option: " + arg};
            } else {
                const auto eq = arg.find('=');
                if (eq == std::string::npos || eq == 0)
                    throw Failure{"expected FIELD=TEXT, got: " + arg};
                const auto ref = field_named(std::string_view(arg).substr(0, eq));
                std::string text = arg.substr(eq + 1);
                if (text.find_first_of("\r\n") != std::string::npos)
                    throw Failure{"a field text cannot hold a line break: " + arg.substr(0, eq)};
                name_panel(ref.panel);
                ws.texts(*ref.panel)->set_text(ref.index, text);
            }
        }
    } catch (const Failure& f) {
        std::string message = f.message;
        std::replace_if(
            message.begin(), message.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        err << "zentory-cli: " << message << '\n';
        return kUsageError;
    }

    std::ostringstream result;
    if (help) {
        result << kUsage;
    } else if (list) {
        print_list(result);
    } else if (all) {
        for (const Panel* p : panels::calculator_panels()) print_panel(result, *p, ws);
    } else {
        for (const Panel* p : named) print_panel(result, *p, ws);
    }
    if (working && !help && !list) {
        result << '\n';
        for (const auto& [field, w] : workings) {
            result << "Enter in " << field << '\n';
            for (const std::string& line : w.lines) result << line << '\n';
        }
    }
    out << result.str();
    return kOk;
}

}  // namespace zentory::cli
