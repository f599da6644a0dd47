// SPDX-License-Identifier: GPL-3.0-or-later
// The panels keep their fixed left-to-right layout when the application runs
// right to left (-reverse).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "panels/registry.h"
#include "shell/field_edit.h"
#include "shell/geometry.h"
#include "shell/main_window.h"
#include "shell/panel_view.h"

namespace zentory::shell {
namespace {

// Every panel as drawn under the application's layout direction, with the
// field geometry checked on the way.
std::vector<QImage> draw_panels(Qt::LayoutDirection direction) {
    QApplication::setLayoutDirection(direction);
    std::vector<QImage> images;
    MainWindow window(eval::NumberFormat{".", ","});
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const panels::Panel* panel : panels::all_panels()) {
        SCOPED_TRACE(std::string(panel->name));
        window.show_panel(*panel);
        PanelView* view = window.panel_view(panel->name);
        EXPECT_EQ(view->geometry(),
                  QRect(px(panel->left), px(panel->top), px(panel->width), px(panel->height)));
        for (std::size_t i = 0; i < panel->fields.size(); ++i) {
            EXPECT_EQ(view->fields()[i]->geometry(), px(panel->fields[i].box));
            EXPECT_EQ(view->fields()[i]->layoutDirection(), Qt::LeftToRight);
        }
        // No blinking cursor in the picture.
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        images.push_back(view->grab().toImage());
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    return images;
}

TEST(RightToLeft, PanelsLookTheSameAsLeftToRight) {
    const std::vector<QImage> reversed = draw_panels(Qt::RightToLeft);
    const std::vector<QImage> normal = draw_panels(Qt::LeftToRight);
    ASSERT_EQ(reversed.size(), normal.size());
    for (std::size_t i = 0; i < normal.size(); ++i)
        EXPECT_TRUE(reversed[i] == normal[i]) << panels::all_panels()[i]->name;
}

}  // namespace
}  // namespace zentory::shell
