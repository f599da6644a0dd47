// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed in the window the way other regions type them, and results
// written in the locale's own digits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "panels/registry.h"
#include "regional/regional.h"
#include "shell/field_edit.h"
#include "shell/main_window.h"

namespace zentory::shell {
namespace {

TEST(RegionalWindow, ArabicDigitsAndKeypadPointAreReadAndResultsWrittenInArabic) {
    MainWindow window(number_format(QLocale(QLocale::Arabic, QLocale::Egypt)));
    window.show_panel(*panels::find_panel("Picture5"));
    auto* celsius = window.findChild<FieldEdit*>("con5C");
    const auto field = [&](const char* name) { return window.findChild<FieldEdit*>(name)->text(); };
    struct Case {
        const char* typed;
        const char* fahrenheit;
        const char* kelvin;
    };
    const Case cases[] = {
        {"\u0661\u0660\u0660", "\u0662\u0661\u0662", "\u0663\u0667\u0663"},     // ١٠٠
        {"0.5", "\u0663\u0662\u066B\u0669", "\u0662\u0667\u0663\u066B\u0665"},  // keypad point
        {"\u2212\u0664\u0660", "-\u0664\u0660", "\u0662\u0663\u0663"},          // minus sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        celsius->clear();
        // Typed as a keyboard of the region sends them: one key event per
        // character, carrying its text.
        for (const QChar ch : QString::fromUtf8(c.typed)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(celsius, &press);
        }
        EXPECT_EQ(celsius->text(), QString::fromUtf8(c.typed));
        QTest::keyClick(celsius, Qt::Key_Return);
        EXPECT_EQ(field("con5F"), QString::fromUtf8(c.fahrenheit));
        EXPECT_EQ(field("con5Ke"), QString::fromUtf8(c.kelvin));
    }
}

}  // namespace
}  // namespace zentory::shell
