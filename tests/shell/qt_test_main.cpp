// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the widget tests headless: the offscreen platform unless another one
// is asked for, one QApplication for all tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/fonts.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    zentory::shell::install_font_substitutions();
    return RUN_ALL_TESTS();
}
