// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#ifdef __unix__
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

#include <QApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QStringList>

#include "i18n/messages.h"
#include "i18n/startup.h"
#include "regional/regional.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/qt_language.h"

namespace {

using zentory::i18n::fill;
using zentory::i18n::tr;

// --help, in the language in use.
std::string usage() {
    std::string text;
    // TRANSLATORS: the first line of "zentory --help"; keep "zentory" and
    // "[OPTION] [LINK]" or translate OPTION and LINK only.
    text += tr("Usage: zentory [OPTION] [LINK]\n");
    // TRANSLATORS: zentory --help: {version} is the version number; lines of
    // at most 80 characters.
    text += fill(tr("Zentory {version}, a study aid for school mathematics and physics: sixteen "
                    "calculators\nfor formula problems and a picture of the periodic table, in one "
                    "window.\n"),
                 {{"version", ZENTORY_VERSION}});
    text +=
        // TRANSLATORS: zentory --help: keep the options as they are and the
        // descriptions aligned in a column.
        tr("\n  -h, --help     show this text and exit\n"
           "  -v, --version  show the version and exit\n\n");
    text +=
        // TRANSLATORS: zentory --help: keep zentory-cli --link and the example
        // line as they are.
        tr("A LINK opens a panel with numbers in its fields, and presses Enter where it\n"
           "asks; the web edition's links and zentory-cli --link write such links. Give\n"
           "the whole address or the part after '#', in quotes:\n"
           "  zentory '#Picture9&ap3a=7&ap3b=5&ap3x=70&enter=ap3a'\n\n");
    text +=
        // TRANSLATORS: zentory --help: keep -reverse, -platform and zentory-cli.
        tr("Qt's own options work too, for example -reverse or -platform NAME.\n"
           "For scripts, zentory-cli runs the same calculators from the command line.\n");
    return text;
}

// The lines that say memory ran out, written before it can: none can be
// made once it has. Until they are, the English reason stands alone.
enum Shortage : std::size_t { AllocationFailed, ThreadNotStarted, NoHeadroom };
constexpr const char* kShortageReasons[] = {
    // TRANSLATORS: the reason in "out of memory ({reason})".
    N_("an allocation failed"),
    // TRANSLATORS: the reason in "out of memory ({reason})".
    N_("a thread could not start"),
    // TRANSLATORS: the reason in "out of memory ({reason})".
    N_("less than 64 MB left under the address-space limit"),
};
std::string g_shortage_lines[std::size(kShortageReasons)];

void prepare_shortage_lines() {
    // TRANSLATORS: a line on the terminal when memory ran out; {reason}
    // says what happened. Keep "zentory:".
    const std::string_view pattern = tr("zentory: out of memory ({reason})\n");
    for (std::size_t i = 0; i < std::size(kShortageReasons); ++i)
        g_shortage_lines[i] = fill(pattern, {{"reason", tr(kShortageReasons[i])}});
}

// Memory runs out: one line instead of an abort (or, worse, a thread that
// never starts and a window that never comes).
[[noreturn]] void out_of_memory(Shortage what) {
    const std::string& line = g_shortage_lines[what];
    if (line.empty())
        std::fprintf(stderr, "zentory: out of memory (%s)\n", kShortageReasons[what]);
    else
        std::fwrite(line.data(), 1, line.size(), stderr);
    std::_Exit(1);
}

void on_new_failure() { out_of_memory(AllocationFailed); }

[[noreturn]] void on_terminate() {
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            out_of_memory(AllocationFailed);
        } catch (...) {}
    }
    std::abort();
}

// What the platform plugins reported while the window was being opened, for
// the one line that names the platform that failed.
struct Attempt {
    QString plugin;  // "xcb", "wayland"
    QString reason;
};
QList<Attempt> g_attempts;
bool g_starting = true;
QtMessageHandler g_default = nullptr;

QString platform_name(const QString& plugin) {
    if (plugin == QLatin1String("xcb")) return QStringLiteral("X11");
    if (plugin.startsWith(QLatin1String("wayland"))) return QStringLiteral("Wayland");
    return plugin;
}

void note_platform_message(const char* category, const QString& message) {
    const std::string_view cat = category ? category : "";
    if (cat == "qt.qpa.plugin") {
        // 'Could not load the Qt platform plugin "xcb" in "" even though it
        // was found.' or 'Could not find the Qt platform plugin "wayland"'.
        static const QRegularExpression quoted(QStringLiteral("platform plugin \"([^\"]+)\""));
        const auto match = quoted.match(message);
        if (!match.hasMatch()) return;
        const QString plugin = match.captured(1);
        for (const Attempt& a : g_attempts)
            if (a.plugin == plugin) return;
        g_attempts.append({plugin, message.contains(QLatin1String("Could not find"))
                                       // TRANSLATORS: why no window could be
                                       // opened on a display.
                                       ? QString::fromUtf8(tr("its Qt plugin is not installed"))
                                       : QString()});
    } else if (cat == "qt.qpa.xcb" || cat.starts_with("qt.qpa.wayland")) {
        const QString plugin =
            cat == "qt.qpa.xcb" ? QStringLiteral("xcb") : QStringLiteral("wayland");
        for (Attempt& a : g_attempts) {
            if (a.plugin == plugin) {
                if (a.reason.isEmpty()) a.reason = message;
                return;
            }
        }
        g_attempts.append({plugin, message});
    }
}

// "the X11 display ":0" (could not connect to display :0)".
std::string describe(const Attempt& a) {
    QString display;
    if (a.plugin == QLatin1String("xcb"))
        display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    else if (a.plugin.startsWith(QLatin1String("wayland")))
        display = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    const std::string platform = platform_name(a.plugin).toStdString();
    const std::string reason = a.reason.isEmpty()
                                   // TRANSLATORS: why no window could be opened on a display.
                                   ? std::string(tr("its Qt plugin could not be loaded"))
                                   : a.reason.section(QLatin1Char('\n'), 0, 0).toStdString();
    if (display.isEmpty())
        // TRANSLATORS: a display that was tried: {platform} is "X11" or
        // "Wayland", {reason} says why it failed.
        return fill(tr("{platform} ({reason})"), {{"platform", platform}, {"reason", reason}});
    // TRANSLATORS: a display that was tried: {platform} is "X11" or
    // "Wayland", {display} its name (":0"), {reason} says why it failed.
    return fill(tr("the {platform} display \"{display}\" ({reason})"),
                {{"platform", platform}, {"display", display.toStdString()}, {"reason", reason}});
}

void message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt waits forever for a thread that did not start (the display's event
    // reader, the accessibility bus): that only happens when memory or
    // threads have run out, so end with one line rather than hang.
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        out_of_memory(ThreadNotStarted);
    if (!g_starting) {
        if (g_default) g_default(type, context, message);
        return;
    }
    // Until the window is up, the platform's messages only make up the one
    // line below, instead of Qt's advice to reinstall and an abort.
    note_platform_message(context.category, message);
    if (type != QtFatalMsg) return;
    std::string tried;
    for (const Attempt& a : g_attempts)
        tried = tried.empty()
                    ? describe(a)
                    // TRANSLATORS: joins the displays tried: "the X11 display ":0" (...),
                    // nor on the Wayland display ...". {items} holds those so far.
                    : fill(tr("{items}, nor on {next}"), {{"items", tried}, {"next", describe(a)}});
    if (tried.empty())
        // TRANSLATORS: the display that was tried: {display} is its name
        // (":0"), {reason} says why it failed.
        tried = fill(tr("the display \"{display}\" ({reason})"),
                     {{"display", QString::fromLocal8Bit(qgetenv("DISPLAY")).toStdString()},
                      {"reason", message.section(QLatin1Char('\n'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toStdString()}});
    const std::string line =
        // TRANSLATORS: the one line "zentory" writes when it cannot open its
        // window; {displays} names the displays tried and why each failed.
        fill(tr("zentory: cannot open a window on {displays}\n"), {{"displays", tried}});
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::_Exit(1);
}

#ifdef __unix__
// Under an address-space limit (ulimit -v) memory can run out inside Qt or the
// C libraries below it (fontconfig, GLib), which then crash or abort without
// a word. There, and only there, a fatal signal first says so in one line;
// the signal then ends the program as usual.
char g_crash_line[160];
std::size_t g_crash_line_size = 0;

void on_fatal_signal(int sig) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, g_crash_line, g_crash_line_size);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Returns whether an address-space limit is set; if so, arranges the line
// above and checks that room is left for drawing the window: lacking it,
// the program ends with the one line of out_of_memory instead of a crash.
void prepare_for_memory_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    // TRANSLATORS: a line on the terminal when the program crashed under a
    // memory limit; {megabytes} is the limit.
    const std::string line = fill(tr("zentory: stopped by a fatal signal: memory probably ran "
                                     "out under the address-space limit of {megabytes} MB\n"),
                                  {{"megabytes", std::to_string(limit.rlim_cur >> 20)}});
    g_crash_line_size = std::min(line.size(), sizeof g_crash_line);
    std::memcpy(g_crash_line, line.data(), g_crash_line_size);
    for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) std::signal(sig, on_fatal_signal);
}

void check_headroom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    constexpr std::size_t kHeadroom = std::size_t{64} << 20;
    void* room =
        mmap(nullptr, kHeadroom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) out_of_memory(NoHeadroom);
    munmap(room, kHeadroom);
}
#else
void prepare_for_memory_limit() {}
void check_headroom() {}
#endif

bool display_available() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::set_new_handler(on_new_failure);
    std::set_terminate(on_terminate);
    zentory::i18n::use_environment_language(argc > 0 ? argv[0] : nullptr);
    prepare_shortage_lines();
    // Answered before anything needs a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            const std::string text = usage();
            std::fwrite(text.data(), 1, text.size(), stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (arg == "--version" || arg == "-v") {
            std::fputs("zentory " ZENTORY_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
    }
    prepare_for_memory_limit();
    if (!display_available()) {
        const std::string_view line =
            // TRANSLATORS: the one line "zentory" writes when started without a
            // display; keep DISPLAY and WAYLAND_DISPLAY.
            tr("zentory: no display found (DISPLAY and WAYLAND_DISPLAY "
               "are not set); start it from a desktop session\n");
        std::fwrite(line.data(), 1, line.size(), stderr);
        return 1;
    }
    g_default = qInstallMessageHandler(message_handler);
    QApplication app(argc, argv);
    g_starting = false;

    QApplication::setApplicationName(QStringLiteral("Zentory"));
    QApplication::setApplicationVersion(QStringLiteral(ZENTORY_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.zentory.Zentory"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon-32.png")));
    zentory::shell::install_font_substitutions();
    zentory::shell::use_language_in_qt(app);

    zentory::shell::MainWindow window(zentory::number_format());
    check_headroom();
    window.show();
    // The arguments Qt has not taken: the first that is no option is a link.
    QStringList links = QApplication::arguments().mid(1);
    links.removeIf([](const QString& arg) { return arg.startsWith(QLatin1Char('-')); });
    if (!links.isEmpty()) window.open_link(links.front().toStdString());
    if (links.size() > 1)
        std::fprintf(stderr, "zentory: only the first link is opened; %lld more ignored\n",
                     static_cast<long long>(links.size() - 1));
    return QApplication::exec();
}
