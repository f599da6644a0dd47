// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window, through Qt's accessibility API:
// panels named and described, every caption readable in reading order, each
// field labelled by its caption, the periodic table described.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QTest>

#include "panels/registry.h"
#include "shell/field_edit.h"
#include "shell/main_window.h"
#include "shell/panel_view.h"
#include "shell/pictures.h"

namespace zentory::shell {
namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Each test gets its own freshly shown window using "." as decimal point and "," as group
// separator. The helpers reach panels and fields through Qt's accessibility interfaces, as a
// screen reader would, rather than through the widgets' own API.
class Accessibility : public ::testing::Test {
protected:
    // Accessibility queries are only meaningful once the window is exposed, so a window that never
    // appears stops the test here instead of failing later in confusing ways.
    void SetUp() override {
        window = std::make_unique<MainWindow>(eval::NumberFormat{".", ","});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The panel view is looked up by its object name. A missing view records a non-fatal failure
    // naming the panel and yields null, which the calling test then asserts on.
    QAccessibleInterface* panel(const char* name) const {
        PanelView* view = window->panel_view(name);
        EXPECT_NE(view, nullptr) << name;
        return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    }
    // The search covers every FieldEdit under the window by object name, so it also reaches fields
    // on panels that are not currently shown.
    QAccessibleInterface* field(const char* name) const {
        auto* edit = window->findChild<FieldEdit*>(QString::fromUtf8(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit ? QAccessible::queryAccessibleInterface(edit) : nullptr;
    }
    // The children are collected by index in the order the interface reports them, which is the
    // order a reader walks them in.
    static QList<QAccessibleInterface*> children(QAccessibleInterface* iface) {
        QList<QAccessibleInterface*> out;
        for (int i = 0; i < iface->childCount(); ++i) out.append(iface->child(i));
        return out;
    }
    // A caption is returned only when exactly one Label relation exists. None or several give
    // null, so a field labelled twice fails any comparison with its caption.
    static QAccessibleInterface* label_of(QAccessibleInterface* field) {
        const auto labels = field->relations(QAccessible::Label);
        return labels.size() == 1 ? labels.front().first : nullptr;
    }

    // The fixture owns the window, so it is destroyed with each test and no state carries over to
    // the next.
    std::unique_ptr<MainWindow> window;
};

// Each case pairs a panel's object name with the title it must announce as its Name and the
// instructions it must give as its Description; the Description is empty for panels without
// instructions.
TEST_F(Accessibility, PanelsAreNamedByTitleAndDescribedByInstructions) {
    struct Case {
        const char* panel;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {"Picture22", "About", "Click on the Subjects menu and start your venture with Zentory."},
        {"Picture2", "Length Conversions", ""},
        {"Picture5", "Temperature Conversions and Time Conversions", ""},
        {"Picture9", "Trignometry", "Enter any three values (except Area) and get all the other."},
        {"Picture18", "Periodic Table", ""},
        // The equations between two instructions belong to them.
        {"Picture15", "Line Equation",
         "Consider a line whose equation is given as follows :- a x + b y + c = 0. Then enter the "
         "known values and press the enter key, if no result appears then it means that the data "
         "entered is insufficient for calculation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        QAccessibleInterface* iface = panel(c.panel);
        ASSERT_NE(iface, nullptr);
        // Panels are Panes, so a reader treats them as grouping containers.
        EXPECT_EQ(iface->role(), QAccessible::Pane);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_EQ(iface->text(QAccessible::Description), c.description);
    }
    // Every panel in the registry, not just the listed cases, must announce some non-empty name.
    for (const panels::Panel* p : panels::all_panels())
        EXPECT_FALSE(panel(std::string(p->name).c_str())->text(QAccessible::Name).isEmpty());
}

// For each panel the child list must agree with the panel model. Every spoken caption appears as a
// StaticText child and every field as an EditableText child, with as many of these as the model
// has fields.
TEST_F(Accessibility, EveryCaptionAndFieldIsAChildOnceInReadingOrder) {
    for (const panels::Panel* p : panels::all_panels()) {
        SCOPED_TRACE(std::string(p->name));
        QAccessibleInterface* iface = panel(std::string(p->name).c_str());
        const auto kids = children(iface);
        QStringList captions;
        QList<QAccessibleInterface*> fields;
        for (int i = 0; i < kids.size(); ++i) {
            ASSERT_NE(kids[i], nullptr);
            // indexOfChild and parent must agree with the list in both directions; otherwise
            // navigating up and back down would land on a different child.
            EXPECT_EQ(iface->indexOfChild(kids[i]), i);
            EXPECT_EQ(kids[i]->parent(), iface);
            // Children with other roles, such as pictures, are not counted as captions or fields
            // here.
            if (kids[i]->role() == QAccessible::StaticText)
                captions << kids[i]->text(QAccessible::Name);
            if (kids[i]->role() == QAccessible::EditableText) fields << kids[i];
        }
        QStringList expected;
        for (const panels::Label& label : p->labels)
            expected << qstr(panels::spoken_caption(label));
        // Sorting both lists turns the comparison into one between multisets. Each caption must be
        // present exactly as often as the model has it, whatever the order; order is checked by
        // the loop below.
        std::sort(expected.begin(), expected.end());
        std::sort(captions.begin(), captions.end());
        EXPECT_EQ(captions, expected);
        // There is exactly one editable child per field in the panel model, so no field is missing
        // or exposed twice.
        ASSERT_EQ(fields.size(), static_cast<qsizetype>(p->fields.size()));
        // A caption left of its field is read before it ("Ans." follows its field).
        for (const panels::Field& f : p->fields) {
            const panels::Label* caption = panels::find_label(p->labels, f.label);
            // Only a caption that sits strictly left of its field must be read before it. Fields
            // without a caption, or whose caption is level with or right of them, are skipped.
            if (caption == nullptr || caption->box.x >= f.box.x) continue;
            QAccessibleInterface* edit = field(std::string(f.name).c_str());
            EXPECT_LT(kids.indexOf(label_of(edit)), kids.indexOf(edit)) << f.name;
        }
    }
    // Another panel's field is no child of this one.
    EXPECT_EQ(panel("Picture2")->indexOfChild(field("con5C")), -1);
}

// The first five children of Picture2 must be the title, then caption, field, caption, field. A
// field's accessible Name repeats its caption's text, so the same word appears twice in a row.
TEST_F(Accessibility, ReadingOrderGoesLineByLine) {
    const auto kids = children(panel("Picture2"));
    ASSERT_GE(kids.size(), 5);
    const QStringList first = {kids[0]->text(QAccessible::Name), kids[1]->text(QAccessible::Name),
                               kids[2]->text(QAccessible::Name), kids[3]->text(QAccessible::Name),
                               kids[4]->text(QAccessible::Name)};
    // The title, then the first line: a caption, its field, the next caption, its field.
    EXPECT_EQ(first,
              QStringList({"Length Conversions", "Centimeter", "Centimeter", "Chain", "Chain"}));
    // The roles tell which of the two "Centimeter" entries is the caption and which is the field.
    EXPECT_EQ(kids[1]->role(), QAccessible::StaticText);
    EXPECT_EQ(kids[2]->role(), QAccessible::EditableText);
}

// On every calculator panel, a field whose model names a caption must have exactly one Label
// relation pointing to that StaticText, carrying the spoken caption. A field without a caption
// must have none.
TEST_F(Accessibility, EachFieldIsLabelledByItsCaption) {
    for (const panels::Panel* p : panels::calculator_panels()) {
        for (const panels::Field& f : p->fields) {
            SCOPED_TRACE(std::string(f.name));
            QAccessibleInterface* iface = field(std::string(f.name).c_str());
            QAccessibleInterface* caption = label_of(iface);
            const panels::Label* named = panels::find_label(p->labels, f.label);
            if (named == nullptr) {
                EXPECT_EQ(caption, nullptr);
                continue;
            }
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->role(), QAccessible::StaticText);
            EXPECT_EQ(caption->text(QAccessible::Name), qstr(panels::spoken_caption(*named)));
            // The link must also run back from the caption. OR-ing over all Labelled relations
            // lets one caption label several fields, as long as this field is among them.
            bool labels_back = false;
            for (const auto& [target, relation] : caption->relations(QAccessible::Labelled))
                labels_back |= target == iface && relation == QAccessible::Labelled;
            EXPECT_TRUE(labels_back);
        }
    }
    // The caption's spoken text and the field's own Name differ here: the caption carries " =",
    // the field name does not.
    EXPECT_EQ(label_of(field("ap3x"))->text(QAccessible::Name), "alpha =");
    EXPECT_EQ(field("ap3x")->text(QAccessible::Name), "alpha");
}

// Field names are spoken as phrases, not read out as their object names.
TEST_F(Accessibility, FieldNamesReadAsWords) {
    EXPECT_EQ(field("ap9g")->text(QAccessible::Name), "case 1, first number of workers");
    EXPECT_EQ(field("ap9n")->text(QAccessible::Name), "case 2, second time");
    EXPECT_EQ(field("ap9e")->text(QAccessible::Name), "case 3, second number of works");
}

TEST_F(Accessibility, FieldsGiveTheirTextAndLockedOnesRefuseEdits) {
    // The panel that holds ap1a and ap1x1 is shown before the edits are made through their
    // interfaces.
    window->menu_action("qe")->trigger();
    QAccessibleInterface* a = field("ap1a");
    ASSERT_NE(a->textInterface(), nullptr);
    ASSERT_NE(a->editableTextInterface(), nullptr);
    // Text inserted through the editable-text interface must reach the field, as a reader's typing
    // would.
    a->editableTextInterface()->insertText(0, "12.5");
    EXPECT_EQ(a->text(QAccessible::Value), "12.5");
    EXPECT_EQ(a->textInterface()->characterCount(), 4);
    // text(1, 3) covers the half-open range of characters 1 and 2 of "12.5", which is "2.".
    EXPECT_EQ(a->textInterface()->text(1, 3), "2.");
    // Selection 0 is set to [1, 3) and must read back as exactly that pair.
    a->textInterface()->setSelection(0, 1, 3);
    int start = 0;
    int end = 0;
    a->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    EXPECT_FALSE(a->state().readOnly);
    EXPECT_TRUE(a->state().editable);

    // ap1x1 is reported read-only, and an insert through the accessibility interface leaves its
    // value empty.
    QAccessibleInterface* root = field("ap1x1");
    EXPECT_TRUE(root->state().readOnly);
    root->editableTextInterface()->insertText(0, "9");
    EXPECT_EQ(root->text(QAccessible::Value), "");
}

// A field an Enter wrote is described by the step that wrote it, as a reader
// asks for it; a field the Enter left alone has no description.
TEST_F(Accessibility, FieldsAnEnterWroteAreDescribedByTheirStep) {
    // Switches to the panel holding con5C and con5Ke, so the Enter below runs there.
    window->menu_action("mc")->trigger();
    auto* celsius = window->findChild<FieldEdit*>("con5C");
    celsius->setText("100");
    // Return in the field runs the Enter. For 100 Celsius the step that wrote con5Ke reads 100 +
    // 273 = 373, with continuation lines indented by four spaces.
    QTest::keyClick(celsius, Qt::Key_Return);
    EXPECT_EQ(field("con5Ke")->text(QAccessible::Description),
              "Kelvin = Celsius + 273\n    = 100 + 273\n    = 373");
    // con5C was typed in, not written by the Enter, so it has no step to describe it.
    EXPECT_EQ(field("con5C")->text(QAccessible::Description), "");
    // Once mnure is triggered, con5Ke is no longer described by the earlier Enter's step.
    window->menu_action("mnure")->trigger();
    EXPECT_EQ(field("con5Ke")->text(QAccessible::Description), "");
}

// The periodic table panel has a single Graphic child whose description walks the table by period
// and group and ends with element 118. The About panel's last child is its picture of books.
TEST_F(Accessibility, PicturesAreNamedAndThePeriodicTableDescribed) {
    const auto table = children(panel("Picture18"));
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table[0]->role(), QAccessible::Graphic);
    EXPECT_EQ(table[0]->text(QAccessible::Name), "Periodic table of the elements");
    const QString description = table[0]->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("7 periods")) << description.toStdString();
    EXPECT_TRUE(
        description.contains("Period 6, groups 1 and 2: 55 Cs Caesium, 56 Ba Barium; "
                             "group 3: the lanthanoids, 57 La Lanthanum"));
    EXPECT_TRUE(description.contains("118 Og Oganesson."));

    const auto about = children(panel("Picture22"));
    ASSERT_FALSE(about.isEmpty());
    EXPECT_EQ(about.back()->role(), QAccessible::Graphic);
    EXPECT_EQ(about.back()->text(QAccessible::Name), "A stack of books");
}

TEST_F(Accessibility, PanelsWithoutFieldsTakeTheFocusSoTheyAreAnnounced) {
    // At start-up the About panel has no field to focus, so the panel view itself takes the focus.
    // Switching panels must move the focus to the new view so that it is announced.
    EXPECT_EQ(QApplication::focusWidget(), window->panel_view("Picture22"));
    window->menu_action("mnuperiod")->trigger();
    EXPECT_EQ(QApplication::focusWidget(), window->panel_view("Picture18"));
    window->menu_action("mnuab")->trigger();
    EXPECT_EQ(QApplication::focusWidget(), window->panel_view("Picture22"));
}

// For each asset, the 2x pixmap has twice the pixels but the same device-independent size as the
// 1x one. A ratio of 1.5 is answered with the very same 2x object, compared by address, so picture
// hands out references to stored pixmaps.
TEST(Pictures, TwiceTheSizeCoverTheSamePlace) {
    for (const panels::Asset asset :
         {panels::Asset::Texture, panels::Asset::Books, panels::Asset::PeriodicTable}) {
        const QPixmap& normal = picture(asset, 1.0);
        const QPixmap& sharp = picture(asset, 2.0);
        ASSERT_FALSE(normal.isNull());
        ASSERT_FALSE(sharp.isNull());
        EXPECT_EQ(normal.devicePixelRatio(), 1.0);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(sharp.size(), normal.size() * 2);
        EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(normal.size()));
        EXPECT_EQ(&picture(asset, 1.5), &sharp);
    }
}

}  // namespace
}  // namespace zentory::shell
