// SPDX-License-Identifier: GPL-3.0-or-later
// Links to problems opened in the window. The cases of tests/links.json are
// shared with the page's tests (tests/web/page.test.mjs): the same link gives
// the same panel, the same field texts and the same note in both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTest>

#include "shell/field_edit.h"
#include "shell/main_window.h"
#include "shell/panel_view.h"

namespace zentory::shell {
namespace {

// The page's number formats by the id its selector gives them.
eval::NumberFormat format_named(const QString& id) {
    // Only "comma-point" gives a decimal comma; the other id gives a decimal point. Any other id
    // records a failure here but still returns the decimal-point format, so the case goes on to
    // run. The first string is the decimal mark, as the comma-format tests below show when 7.5 is
    // written as "7,5".
    if (id == QLatin1String("comma-point")) return {",", "."};
    EXPECT_EQ(id, QLatin1String("point-comma"));
    return {".", ","};
}

// If the file cannot be opened, the failure is recorded and readAll gives nothing. The document
// parsed from that has an empty array, so the test then stops at its emptiness check instead of
// passing with no cases.
QJsonArray shared_cases() {
    QFile file(QStringLiteral(ZENTORY_TESTS_DIR "/links.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Each case object holds a link, a format id, the expected panel name, a "fields" object that maps
// object names to texts, and an optional note. Each case gets a new window, so no text or notice
// carries over from the case before.
TEST(LinkWindow, OpensEachSharedLinkAsThePageDoes) {
    const QJsonArray cases = shared_cases();
    ASSERT_FALSE(cases.isEmpty());
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        const std::string link = c[QLatin1String("link")].toString().toStdString();
        SCOPED_TRACE(link);
        MainWindow window(format_named(c[QLatin1String("format")].toString()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.open_link(link);
        PanelView* shown = window.visible_panel();
        ASSERT_NE(shown, nullptr);
        // The panel name is built from its data and length, so it does not need a terminating
        // null.
        EXPECT_EQ(QString::fromUtf8(shown->panel().name.data(),
                                    static_cast<qsizetype>(shown->panel().name.size())),
                  c[QLatin1String("panel")].toString());
        const QJsonObject fields = c[QLatin1String("fields")].toObject();
        // Every field of the shown panel is checked. A name that is missing from the case's
        // "fields" reads as an empty string, so a case only has to list the fields the link fills.
        for (FieldEdit* edit : shown->fields())
            EXPECT_EQ(edit->text(), fields[edit->objectName()].toString())
                << edit->objectName().toStdString();
        const QString note = c[QLatin1String("note")].toString();
        // An absent or empty note means the link must open with no notice at all.
        if (note.isEmpty()) {
            EXPECT_EQ(window.notice(), nullptr);
        } else {
            ASSERT_NE(window.notice(), nullptr);
            EXPECT_EQ(window.notice()->text(), note);
            window.notice()->close();
        }
    }
}

// The window uses the decimal comma, while the link writes 7.5 with a point. It must show as
// "7,5". ap3c is on the same panel but not named in the link, so it keeps "9". con5C is on another
// panel and keeps "typed".
TEST(LinkWindow, EnterFromALinkRecordsItsWorkingAndKeepsOtherPanelsTexts) {
    MainWindow window(eval::NumberFormat{",", "."});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* celsius = window.findChild<FieldEdit*>(QStringLiteral("con5C"));
    auto* side_c = window.findChild<FieldEdit*>(QStringLiteral("ap3c"));
    celsius->setText(QStringLiteral("typed"));
    side_c->setText(QStringLiteral("9"));
    window.open_link("zentory.invalid/#Picture9&ap3a=7.5&ap3b=5&ap3x=70");
    EXPECT_EQ(window.visible_panel()->panel().name, "Picture9");
    EXPECT_EQ(window.findChild<FieldEdit*>(QStringLiteral("ap3a"))->text(), "7,5");
    EXPECT_EQ(side_c->text(), "9");
    EXPECT_EQ(celsius->text(), "typed");
    // A link with no enter key only fills the fields, so no working is recorded.
    EXPECT_EQ(window.panel_view("Picture9")->last_working(), nullptr);
    // There is neither a host nor a '#' here, but the panel and fields are still read. enter=con5C
    // runs the Enter from Celsius: 100 C gives 212 F. The recorded field index is 0 because con5C
    // is Picture5's first field.
    window.open_link("Picture5&con5C=100&enter=con5C");
    EXPECT_EQ(window.findChild<FieldEdit*>(QStringLiteral("con5F"))->text(), "212");
    ASSERT_NE(window.panel_view("Picture5")->last_working(), nullptr);
    EXPECT_EQ(window.panel_view("Picture5")->last_working()->field, 0);
    // A link that names no panel shows the About panel and says so.
    window.open_link("#%E0%A4%A");
    // The link is not readable, so the window falls back to Picture22, the panel it opens on.
    EXPECT_EQ(window.visible_panel()->panel().name, "Picture22");
    ASSERT_NE(window.notice(), nullptr);
    EXPECT_TRUE(window.notice()->text().contains(QStringLiteral("cannot be read")));
    window.notice()->close();
}

}  // namespace
}  // namespace zentory::shell
