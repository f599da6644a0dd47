// SPDX-License-Identifier: GPL-3.0-or-later
// The web page and the window place, size and letter every panel alike: the
// export's pixels, font sizes, font families and caption texts are the
// window's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "panels/registry.h"
#include "shell/fonts.h"
#include "shell/geometry.h"
#include "shell/main_window.h"
#include "web/layout_export.h"

namespace zentory::web {
namespace {

// Builds a QRect from the export's px of each member, so it compares directly with the window's
// shell::px of the same rect.
QRect web_px(const panels::Rect& r) { return {px(r.x), px(r.y), px(r.w), px(r.h)}; }

// Every registered panel is checked, and SCOPED_TRACE puts its name on any failure. Both sides
// compute the client size from the same window width and height.
TEST(LayoutMatchesWindow, PixelsAndClientSizes) {
    for (const panels::Panel* p : panels::all_panels()) {
        SCOPED_TRACE(std::string(p->name));
        EXPECT_EQ(px(p->left), shell::px(p->left));
        for (const auto& f : p->fields) EXPECT_EQ(web_px(f.box), shell::px(f.box)) << f.name;
        for (const auto& l : p->labels) EXPECT_EQ(web_px(l.box), shell::px(l.box)) << l.control;
        const ClientSize mine = client_size(p->window_width, p->window_height, *p);
        EXPECT_EQ(QSize(mine.width, mine.height),
                  shell::client_size(p->window_width, p->window_height, *p));
    }
}

TEST(LayoutMatchesWindow, FontsAndCaptions) {
    // The substitutions are installed first, so that QFont::substitutes below returns the window's
    // list of fallbacks.
    shell::install_font_substitutions();
    for (const panels::Panel* p : panels::all_panels()) {
        for (const auto& l : p->labels) {
            // A label without its own font uses the panel's font.
            const panels::Font& font = l.has_font ? l.font : p->font;
            const QFont q = shell::qfont(font);
            EXPECT_EQ(font_px(font), q.pixelSize()) << l.control;
            EXPECT_EQ(font.bold, q.bold()) << l.control;
            // The stack names the window's family first, then its substitutes
            // in order.
            QStringList families{q.family()};
            families += QFont::substitutes(q.family());
            const QString stack = QString::fromUtf8(
                font_stack(font.face).data(), static_cast<qsizetype>(font_stack(font.face).size()));
            // `at` moves past each family found, so each family must come after the one before it.
            // A family that is not found fails and leaves `at` where it was, so the rest are still
            // checked in order.
            qsizetype at = 0;
            for (const QString& family : families) {
                const qsizetype found = stack.indexOf(family, at, Qt::CaseInsensitive);
                EXPECT_GE(found, at) << family.toStdString() << " in " << stack.toStdString();
                at = found < 0 ? at : found + family.size();
            }
            EXPECT_EQ(display_text(l.caption, font),
                      shell::display_text(l.caption, font).toStdString())
                << l.control;
        }
    }
}

// The page's menu tree is the window's: names, captions and order.
TEST(LayoutMatchesWindow, MenuTree) {
    // QApplication needs argc and argv to stay valid while it lives, so they are static. The
    // application is static too, so it is made once and outlives the window built next.
    static int argc = 1;
    static char name[] = "test_web_export";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    const shell::MainWindow window(eval::NumberFormat{});

    std::vector<std::string> windows;
    // Visits the menu bar depth first, recording each action as parent > name "text", with a
    // submenu's actions right after it. The recursive lambda passes itself as `self`, and
    // top-level actions have an empty parent.
    const auto walk = [&windows](const auto& self, const QList<QAction*>& actions,
                                 const std::string& parent) -> void {
        for (const QAction* a : actions) {
            windows.push_back(parent + " > " + a->objectName().toStdString() + " \"" +
                              a->text().toStdString() + '"');
            if (a->menu() != nullptr)
                self(self, a->menu()->actions(), a->objectName().toStdString());
        }
    };
    walk(walk, window.menuBar()->actions(), "");

    // The export lists items by parent; put them in the window's order.
    std::vector<std::string> mine;
    // menu_items() is a flat list in which each item names its parent. Scanning it once per parent
    // and descending at each "submenu" gives the same depth-first order as walk, provided the
    // items of one parent are listed in window order. An item with no caption takes the menu
    // caption of the panel it opens.
    const auto add = [&mine](const auto& self, std::string_view parent) -> void {
        for (const MenuItem& item : menu_items()) {
            if (item.parent != parent) continue;
            std::string_view caption = item.caption;
            if (item.caption.empty())
                caption = panels::find_panel_by_menu_item(item.name)->menu_caption;
            mine.push_back(std::string(item.parent) + " > " + std::string(item.name) + " \"" +
                           std::string(caption) + '"');
            if (item.command == "submenu") self(self, item.name);
        }
    };
    add(add, "");
    EXPECT_EQ(mine, windows);
}

}  // namespace
}  // namespace zentory::web
