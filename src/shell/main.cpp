// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QIcon>

#include "regional/regional.h"
#include "shell/fonts.h"
#include "shell/main_window.h"

namespace {

// Until the window is up, a fatal message from Qt (no display to connect to,
// no usable platform plugin) ends the program with one clear line instead of
// an abort.
void startup_message_handler(QtMsgType type, const QMessageLogContext& /*context*/,
                             const QString& message) {
    if (type != QtFatalMsg) return;
    // Qt's own text suggests reinstalling; the usual cause is the display.
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(
        stderr, "zentory: cannot open a window on display \"%s\" (%s)\n", display.constData(),
        qPrintable(message.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('.'), 0, 0)));
    std::_Exit(1);
}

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
    if (!display_available()) {
        std::fputs(
            "zentory: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
            "start it from a desktop session\n",
            stderr);
        return 1;
    }
    const QtMessageHandler previous = qInstallMessageHandler(startup_message_handler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

    QApplication::setApplicationName(QStringLiteral("Zentory"));
    QApplication::setApplicationVersion(QStringLiteral(ZENTORY_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.zentory.Zentory"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon-32.png")));
    zentory::shell::install_font_substitutions();

    zentory::shell::MainWindow window(zentory::number_format());
    window.show();
    return QApplication::exec();
}
