// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the window showing each panel, for looking at the layout:
//   xvfb-run -a zentory-screenshots [--language LANG] OUTPUT_DIR [--working]
//                                   [FIELD=TEXT ... --enter FIELD ...]
// Field texts and Enter presses are applied first, through the real widgets.
// With --language the window is in that language (its catalog po/LANG.po, as
// built) with its region's number format; otherwise as the environment says.
// With --working the Working window is open, and each picture is of the
// whole screen, so that both windows show.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include "i18n/startup.h"
#include "panels/registry.h"
#include "regional/regional.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/panel_view.h"
#include "shell/qt_language.h"

int main(int argc, char** argv) {
    // --language LANG stands for LANGUAGE=LANG LC_ALL=LANG.UTF-8; it is read
    // before Qt reads the locale.
    if (argc > 2 && std::string_view(argv[1]) == "--language") {
        setenv("LANGUAGE", argv[2], 1);
        setenv("LC_ALL", (std::string(argv[2]) + ".UTF-8").c_str(), 1);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    // The language as the window program chooses it.
    zentory::i18n::use_environment_language(argc > 0 ? argv[0] : nullptr);
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs(
            "usage: zentory-screenshots [--language LANG] OUTPUT_DIR [--working] "
            "[FIELD=TEXT | --enter FIELD]...\n",
            stderr);
        return 2;
    }
    zentory::shell::install_font_substitutions();
    zentory::shell::use_language_in_qt(app);
    zentory::shell::MainWindow window(zentory::number_format());
    window.show();
    QApplication::processEvents();

    bool whole_screen = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--working")) {
            whole_screen = true;
            window.show_working();
        } else if (args[i] == QLatin1String("--enter") && i + 1 < args.size()) {
            auto* edit = window.findChild<QLineEdit*>(args[++i]);
            if (!edit) continue;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(edit, &press);
        } else if (const auto eq = args[i].indexOf('='); eq > 0) {
            if (auto* edit = window.findChild<QLineEdit*>(args[i].left(eq)))
                edit->setText(args[i].mid(eq + 1));
        }
    }

    const QDir out(args[0]);
    QDir().mkpath(out.path());
    const auto shoot = [&](const QString& name) {
        // The Working window follows on the next turn of the event loop and
        // paints on the one after; the screen shows it a little later.
        QElapsedTimer settle;
        settle.start();
        do QApplication::processEvents();
        while (whole_screen && settle.elapsed() < 150);
        const QPixmap shot = whole_screen ? window.screen()->grabWindow(0) : window.grab();
        shot.save(out.filePath(name + QStringLiteral(".png")));
    };
    shoot(QStringLiteral("Picture22"));
    for (const zentory::panels::Panel* panel : zentory::panels::all_panels()) {
        if (panel == &zentory::panels::about_panel()) continue;
        window.show_panel(*panel);
        shoot(QString::fromUtf8(panel->name.data(), static_cast<qsizetype>(panel->name.size())));
    }
    return 0;
}
