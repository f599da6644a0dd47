// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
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

#include "regional/regional.h"
#include "shell/fonts.h"
#include "shell/main_window.h"

namespace {

constexpr const char* kUsage =
    "Usage: zentory [OPTION] [LINK]\n"
    "Zentory " ZENTORY_VERSION
    ", a study aid for school mathematics and physics: sixteen calculators\n"
    "for formula problems and a picture of the periodic table, in one window.\n"
    "\n"
    "  -h, --help     show this text and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "A LINK opens a panel with numbers in its fields, and presses Enter where it\n"
    "asks; the web edition's links and zentory-cli --link write such links. Give\n"
    "the whole address or the part after '#', in quotes:\n"
    "  zentory '#Picture9&ap3a=7&ap3b=5&ap3x=70&enter=ap3a'\n"
    "\n"
    "Qt's own options work too, for example -reverse or -platform NAME.\n"
    "For scripts, zentory-cli runs the same calculators from the command line.\n";

// Memory runs out: one line instead of an abort (or, worse, a thread that
// never starts and a window that never comes).
[[noreturn]] void out_of_memory(const char* what) {
    std::fprintf(stderr, "zentory: out of memory (%s)\n", what);
    std::_Exit(1);
}

void on_new_failure() { out_of_memory("an allocation failed"); }

[[noreturn]] void on_terminate() {
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            out_of_memory("an allocation failed");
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
                                       ? QStringLiteral("its Qt plugin is not installed")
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
QString describe(const Attempt& a) {
    QString display;
    if (a.plugin == QLatin1String("xcb"))
        display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    else if (a.plugin.startsWith(QLatin1String("wayland")))
        display = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    QString out = platform_name(a.plugin);
    if (!display.isEmpty()) out = QStringLiteral("the %1 display \"%2\"").arg(out, display);
    const QString reason =
        a.reason.isEmpty() ? QStringLiteral("its Qt plugin could not be loaded") : a.reason;
    return out + QStringLiteral(" (") + reason.section(QLatin1Char('\n'), 0, 0) + QLatin1Char(')');
}

void message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt waits forever for a thread that did not start (the display's event
    // reader, the accessibility bus): that only happens when memory or
    // threads have run out, so end with one line rather than hang.
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        out_of_memory("a thread could not start");
    if (!g_starting) {
        if (g_default) g_default(type, context, message);
        return;
    }
    // Until the window is up, the platform's messages only make up the one
    // line below, instead of Qt's advice to reinstall and an abort.
    note_platform_message(context.category, message);
    if (type != QtFatalMsg) return;
    QStringList tried;
    for (const Attempt& a : g_attempts) tried << describe(a);
    if (tried.isEmpty())
        tried << QStringLiteral("the display \"%1\" (%2)")
                     .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")),
                          message.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('.'), 0, 0));
    std::fprintf(stderr, "zentory: cannot open a window on %s\n",
                 qPrintable(tried.join(QStringLiteral(", nor on "))));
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
    const int n = std::snprintf(g_crash_line, sizeof g_crash_line,
                                "zentory: stopped by a fatal signal: memory probably ran out "
                                "under the address-space limit of %llu MB\n",
                                static_cast<unsigned long long>(limit.rlim_cur >> 20));
    g_crash_line_size = n > 0 ? std::min(static_cast<std::size_t>(n), sizeof g_crash_line - 1) : 0;
    for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) std::signal(sig, on_fatal_signal);
}

void check_headroom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    constexpr std::size_t kHeadroom = std::size_t{64} << 20;
    void* room =
        mmap(nullptr, kHeadroom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) out_of_memory("less than 64 MB left under the address-space limit");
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
    // Answered before anything needs a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (arg == "--version" || arg == "-v") {
            std::fputs("zentory " ZENTORY_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
    }
    std::set_new_handler(on_new_failure);
    std::set_terminate(on_terminate);
    prepare_for_memory_limit();
    if (!display_available()) {
        std::fputs(
            "zentory: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
            "start it from a desktop session\n",
            stderr);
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
