// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "diagram/diagram.h"
#include "i18n/messages.h"
#include "panels/link.h"
#include "panels/workspace.h"

namespace zentory::cli {
namespace {

using i18n::fill;
using i18n::tr;
using panels::Panel;

// --help, in the language in use.
std::string usage() {
    std::string text;
    // TRANSLATORS: the first line of "zentory-cli --help"; keep "zentory-cli"
    // and "[ACTION ...]" or translate ACTION only.
    text += tr("Usage: zentory-cli [ACTION ...]\n");
    text +=
        // TRANSLATORS: zentory-cli --help: keep the options (--enter, --reset,
        // --all, --list, --working, --help) as they are, and the descriptions
        // aligned in a column; FIELD and TEXT may be translated, the same way
        // everywhere. The line 'Enter in FIELD' is the working's first line
        // ("Enter in {field}").
        tr("Actions run left to right:\n"
           "  FIELD=TEXT      set the text of a field (control name, case-sensitive)\n"
           "  --enter FIELD   press Enter in a field\n"
           "  --reset         empty every field of every panel\n"
           "Output, after all actions:\n"
           "  (default)       every field of each panel named above, as FIELD=TEXT\n"
           "  --all           every field of every calculator panel\n"
           "  --list          the panels with their fields and captions\n"
           "  --link          after the fields, the link to each panel printed: its\n"
           "                  numbers in a form for every reader ('.' decimal separator,\n"
           "                  no grouping), #Picture9&ap3a=3&ap3b=4; zentory opens it\n"
           "  --working       after the fields, a blank line and the working of every\n"
           "                  Enter pressed: each block starts with a line 'Enter in FIELD'\n"
           "  --svg FILE      write the diagram of the last Enter to FILE as SVG; with\n"
           "                  nothing to draw, write no file and say why on standard error\n"
           "  --help          this text\n");
    text +=
        // TRANSLATORS: the end of zentory-cli --help.
        tr("Numbers are read and written in the user's regional format.\n"
           "Exit status: 0 on success, 1 when the output or the SVG file cannot be\n"
           "written, 2 on an unknown field or a malformed argument.\n");
    return text;
}

struct Failure {
    std::string message;
};

// A text quoted in an error line, safe to print on a terminal: control
// characters (C0, DEL, C1) and bytes that are not UTF-8 as escapes, and the
// backslash doubled so that an escape cannot be mistaken for typed text.
std::string printable(std::string_view text) {
    std::string out;
    const auto hex = [&out](unsigned value, int digits) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
            out.push_back(kDigits[(value >> shift) & 0xF]);
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (byte == '\n') {
            out += "\\n";
            ++i;
        } else if (byte == '\r') {
            out += "\\r";
            ++i;
        } else if (byte == '\t') {
            out += "\\t";
            ++i;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            hex(byte, 2);
            ++i;
        } else if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
            ++i;
        } else {
            // A well-formed UTF-8 sequence passes whole, but for the C1
            // controls U+0080 to U+009F; anything else is escaped bytewise.
            std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
            if (byte > 0xF4 || i + length > text.size()) length = 0;
            unsigned cp = length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) length = 0;
                cp = (cp << 6) | (next & 0x3F);
            }
            const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
            if (length == 0 || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                out += "\\x";
                hex(byte, 2);
                ++i;
            } else if (cp <= 0x9F) {
                out += "\\u";
                hex(cp, 4);
                i += length;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
        }
    }
    return out;
}

void print_panel(std::ostream& out, const Panel& panel, panels::Workspace& ws) {
    const auto& texts = *ws.texts(panel);
    for (std::size_t i = 0; i < panel.fields.size(); ++i)
        out << panel.fields[i].name << '=' << texts.text(static_cast<int>(i)) << '\n';
}

void print_list(std::ostream& out) {
    for (const Panel* panel : panels::calculator_panels()) {
        out << panels::without_access_key(tr(panel->menu_caption)) << " (" << panel->name << ")\n";
        for (const auto& field : panel->fields) {
            out << "  " << field.name;
            if (const panels::Label* label = panels::find_label(panel->labels, field.label))
                out << " \"" << panels::caption_text(*label) << '"';
            if (!field.quantity.empty()) out << " (" << tr(field.quantity) << ')';
            out << '\n';
        }
    }
}

// Writes the whole text to the file, created or emptied as named; the reason
// it could not, or nothing.
std::optional<std::string> write_file(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return std::string(std::strerror(errno));
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int cause = n < 0 ? errno : 0;
            // TRANSLATORS: zentory-cli's reason a file could not be written,
            // when the system wrote none of it and gave no reason of its own.
            const std::string reason(cause != 0 ? std::strerror(cause) : tr("nothing written"));
            ::close(fd);
            return reason;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

panels::FieldRef field_named(std::string_view name) {
    const auto ref = panels::find_field(name);
    // TRANSLATORS: zentory-cli's error for a field name it does not know;
    // {field} is the name given.
    if (!ref) throw Failure{fill(tr("unknown field: {field}"), {{"field", printable(name)}})};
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
    bool link = false;
    // The working is recorded for every Enter when asked for anywhere.
    const bool working = std::find(args.begin(), args.end(), "--working") != args.end();
    std::vector<std::pair<std::string, eval::EnterWorking>> workings;
    // The file --svg names, and the texts of the last Enter's panel as that
    // Enter left them.
    std::optional<std::string> svg_path;
    std::optional<panels::PanelTexts> entered;
    const auto name_panel = [&named](const Panel* p) {
        if (std::find(named.begin(), named.end(), p) == named.end()) named.push_back(p);
    };

    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg == "--enter") {
                if (i + 1 >= args.size())
                    // TRANSLATORS: zentory-cli's error for --enter at the end of the
                    // arguments; keep "--enter".
                    throw Failure{std::string(tr("--enter needs a field name"))};
                const auto ref = field_named(args[++i]);
                name_panel(ref.panel);
                if (working)
                    workings.emplace_back(
                        args[i],
                        panels::enter_explained(*ref.panel, *ws.texts(*ref.panel), fmt, ref.index));
                else
                    panels::key_press(*ref.panel, *ws.texts(*ref.panel), fmt, ref.index,
                                      eval::kEnterKey);
                entered = *ws.texts(*ref.panel);
            } else if (arg == "--reset") {
                ws.reset();
                entered.reset();
            } else if (arg == "--svg") {
                if (i + 1 >= args.size())
                    // TRANSLATORS: zentory-cli's error for --svg at the end of the
                    // arguments; keep "--svg".
                    throw Failure{std::string(tr("--svg needs a file name"))};
                svg_path = args[++i];
            } else if (arg == "--all") {
                all = true;
            } else if (arg == "--list") {
                list = true;
            } else if (arg == "--link") {
                link = true;
            } else if (arg == "--working") {
                // Read before the actions run.
            } else if (arg == "--help") {
                help = true;
            } else if (arg.starts_with("-")) {
                // TRANSLATORS: zentory-cli's error; {option} is the option given.
                throw Failure{fill(tr("unknown option: {option}"), {{"option", printable(arg)}})};
            } else {
                const auto eq = arg.find('=');
                if (eq == std::string::npos || eq == 0)
                    // TRANSLATORS: zentory-cli's error for a malformed argument,
                    // {argument}; FIELD=TEXT as in --help.
                    throw Failure{fill(tr("expected FIELD=TEXT, got: {argument}"),
                                       {{"argument", printable(arg)}})};
                const auto ref = field_named(std::string_view(arg).substr(0, eq));
                std::string text = arg.substr(eq + 1);
                if (text.find_first_of("\r\n") != std::string::npos)
                    throw Failure{
                        // TRANSLATORS: zentory-cli's error; {field} is the field's name.
                        fill(tr("a field text cannot hold a line break: {field}"),
                             {{"field", printable(std::string_view(arg).substr(0, eq))}})};
                name_panel(ref.panel);
                ws.texts(*ref.panel)->set_text(ref.index, text);
            }
        }
    } catch (const Failure& f) {
        err << "zentory-cli: " << f.message << '\n';
        return kUsageError;
    }

    std::ostringstream result;
    if (help) {
        result << usage();
    } else if (list) {
        print_list(result);
    } else {
        const std::span<const Panel* const> printed =
            all ? panels::calculator_panels() : std::span<const Panel* const>(named);
        for (const Panel* p : printed) print_panel(result, *p, ws);
        if (link)
            for (const Panel* p : printed)
                result << panels::write_link(*p, *ws.texts(*p), fmt) << '\n';
    }
    if (working && !help && !list) {
        result << '\n';
        for (const auto& [field, w] : workings) {
            // TRANSLATORS: the first line of each Enter's working in
            // zentory-cli's output; {field} is the control name ("q1m").
            result << fill(tr("Enter in {field}"), {{"field", field}}) << '\n';
            for (const std::string& line : w.lines) result << line << '\n';
        }
    }
    errno = 0;
    out << result.str() << std::flush;
    if (!out) {
        const int cause = errno;
        err << "zentory-cli: "
            // TRANSLATORS: zentory-cli's error when its output could not be
            // written (a full disk); {reason} is the system's reason.
            << (cause != 0 ? fill(tr("cannot write the output: {reason}"),
                                  {{"reason", std::strerror(cause)}})
                           : std::string(tr("cannot write the output")))
            << '\n';
        return kOutputError;
    }
    if (svg_path && !help && !list) {
        if (!entered) {
            // TRANSLATORS: zentory-cli's message for --svg when no Enter ran
            // (or --reset came after the last); "Enter" is the key.
            err << "zentory-cli: " << tr("no diagram: no Enter to draw") << '\n';
            return kOk;
        }
        const diagram::Diagram d = diagram::build(entered->panel(), *entered, fmt);
        if (!d.scene) {
            err << "zentory-cli: "
                // TRANSLATORS: zentory-cli's message for --svg when the last
                // Enter's panel has nothing to draw; {reason} is the
                // diagram's own sentence, already translated.
                << fill(tr("no diagram: {reason}"), {{"reason", printable(d.reason)}}) << '\n';
            return kOk;
        }
        if (const auto failed = write_file(*svg_path, diagram::svg(*d.scene))) {
            err << "zentory-cli: "
                // TRANSLATORS: zentory-cli's error when the file --svg names
                // cannot be written; {file} is its name, {reason} the
                // system's reason.
                << fill(tr("cannot write {file}: {reason}"),
                        {{"file", printable(*svg_path)}, {"reason", *failed}})
                << '\n';
            return kOutputError;
        }
    }
    return kOk;
}

}  // namespace zentory::cli
