// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every panel shows whole in every language, measured with
// the fonts the window draws it in: inside its panel, overlapping no field
// and no other caption; a caption cut off with an ellipsis has its whole text
// as its tooltip and its accessible name. English is drawn as laid out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "shell/field_edit.h"
#include "shell/main_window.h"
#include "shell/panel_view.h"

namespace zentory::shell {
namespace {

std::string describe(const PanelView* view, const panels::Label& label) {
    return view->objectName().toStdString() + " " + std::string(label.control) + " \"" +
           std::string(panels::caption_text(label)) + "\"";
}

// The accessible name of labels[label] as the panel presents it to a screen
// reader: the child of that caption among the panel's captions.
QString accessible_caption(PanelView* view, const QString& full) {
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        if (child->role() == QAccessible::StaticText &&
            child->text(QAccessible::Name).simplified() == full.simplified())
            return child->text(QAccessible::Name);
    }
    return {};
}

// What a caption covers: its text as drawn.
void expect_whole_and_apart(MainWindow& window, const std::string& language) {
    for (PanelView* view : window.findChildren<PanelView*>()) {
        const auto labels = view->panel().labels;
        std::vector<QRect> bounds;
        for (const panels::Label& label : labels) bounds.push_back(view->caption_bounds(label));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(language + ": " + describe(view, labels[i]) + " step " +
                         std::to_string(int(view->caption_step(i))) + " at " +
                         std::to_string(bounds[i].x()) + "," + std::to_string(bounds[i].y()) + " " +
                         std::to_string(bounds[i].width()) + "x" +
                         std::to_string(bounds[i].height()));
            const QRect text = bounds[i];
            EXPECT_TRUE(view->rect().contains(text))
                << "outside the panel: " << text.right() << "," << text.bottom();
            for (FieldEdit* field : view->fields())
                EXPECT_FALSE(text.intersects(field->geometry()))
                    << "overlaps the field " << field->objectName().toStdString();
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (j == i || panels::caption_text(labels[j]).empty()) continue;
                EXPECT_FALSE(text.intersects(bounds[j]))
                    << "overlaps the caption " << describe(view, labels[j]);
            }
            if (view->caption_step(i) != panels::FitStep::Elided) continue;
            // Cut off: the whole text is its tooltip and its accessible name.
            const QString full = view->caption_tooltip(i);
            EXPECT_FALSE(full.isEmpty());
            QHelpEvent help(QEvent::ToolTip, text.center(), view->mapToGlobal(text.center()));
            QApplication::sendEvent(view, &help);
            EXPECT_EQ(QToolTip::text(), full);
            EXPECT_FALSE(accessible_caption(view, full).isEmpty());
        }
    }
}

TEST(TextFit, EnglishIsWholeAsLaidOut) {
    MainWindow window({".", ","});
    expect_whole_and_apart(window, "en");
}

class TextFitIn : public testing::TestWithParam<std::string> {};

TEST_P(TextFitIn, EveryCaptionShowsWhole) {
    const std::string& language = GetParam();
    ASSERT_TRUE(
        i18n::use_catalog_file(language, i18n::catalog_path(ZENTORY_BUILD_LOCALE_DIR, language)));
    {
        MainWindow window({".", ","});
        expect_whole_and_apart(window, language);
    }
    i18n::use_english();
}

std::vector<std::string> languages() {
    std::vector<std::string> out;
    for (const QString& code : QStringLiteral(ZENTORY_FIT_LANGUAGES).split(QLatin1Char(',')))
        out.push_back(code.toStdString());
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitIn, testing::ValuesIn(languages()),
                         [](const testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

}  // namespace
}  // namespace zentory::shell
