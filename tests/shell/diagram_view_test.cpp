// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include "diagram/diagram.h"
#include "shell/diagram_view.h"
#include "shell/field_edit.h"
#include "shell/main_window.h"
#include "shell/working_window.h"

namespace zentory::shell {
namespace {

// Each test gets a freshly shown window with "." and "," as separators, plus helpers that pick
// panels, type into fields and open the Working window whose diagram view is tested.
class DiagramViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(eval::NumberFormat{".", ","});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // A context menu that a test leaves open is closed so it cannot take input during the next
        // test.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void choose(const char* item) const { window->menu_action(item)->trigger(); }
    // The field is focused and its text selected before typing, so the new text replaces the old.
    // The final key, Return by default, runs the Enter.
    void type(const char* name, const char* text, Qt::Key key = Qt::Key_Return) const {
        auto* edit = window->findChild<FieldEdit*>(QString::fromUtf8(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, key);
    }
    // Opens the Working window and lets its text and diagram follow.
    DiagramView* open() const {
        choose("mnuwork");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->working_window()));
        // Processing events lets queued updates reach the Working window's text and diagram before
        // the view is returned.
        QCoreApplication::processEvents();
        return window->working_window()->diagram_view();
    }
    // Returns the first shape with the given id. A missing shape records a non-fatal failure and
    // yields null for the caller to assert on.
    const diagram::Shape* shape(const diagram::Scene& scene, const char* id) const {
        for (const diagram::Shape& s : scene.shapes)
            if (s.id == id) return &s;
        ADD_FAILURE() << "no shape " << id;
        return nullptr;
    }

    std::unique_ptr<MainWindow> window;
};

// The widget as it paints itself, at a device pixel ratio.
QImage grab(DiagramView* view, double ratio) {
    // The image is sized in device pixels, the view size times the ratio. The magenta fill makes
    // pixels the view leaves unpainted stand out from any colour the diagram uses.
    QImage image(view->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    view->render(&image);
    return image;
}

// Where the view paints a point of the scene, in its own pixels.
QPointF on_view(const DiagramView* view, const diagram::Scene& scene, const diagram::Shape& s,
                diagram::Point p) {
    // A scene point goes to pixels through the view of its shape, then is shifted by half the
    // spare room so the scene sits centred in the widget. A widget 400 wide showing a scene 300
    // wide adds 50 to x.
    const diagram::Point q = scene.views.at(static_cast<std::size_t>(s.view)).to_px(p);
    return {q.x + (view->width() - scene.width) / 2, q.y + (view->height() - scene.height) / 2};
}

// Whether some device pixel within `radius` of the point has that colour.
bool colour_near(const QImage& image, QPointF at, QColor colour, int radius = 2) {
    const double ratio = image.devicePixelRatio();
    // Scaling by the image's ratio turns widget pixels into device pixels, so the same point is
    // checked at 1x and 2x.
    const QPoint c = (at * ratio).toPoint();
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QColor p = image.pixelColor(c + QPoint(dx, dy));
            // A pixel in the (2·radius+1)-square counts as a match when its red, green and blue
            // differences add up to less than 60, which tolerates antialiased edges.
            if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                    std::abs(p.blue() - colour.blue()) <
                60)
                return true;
        }
    return false;
}

TEST_F(DiagramViewTest, DrawsTheTriangleAndTheCircleWhereTheSceneHasThemAt1xAnd2x) {
    choose("tr");
    type("ap3a", "7");
    type("ap3b", "5");
    type("ap3z", "70");
    DiagramView* view = open();
    ASSERT_TRUE(view->isVisible());
    ASSERT_NE(view->scene(), nullptr) << view->reason().toStdString();
    const diagram::Scene& triangle = *view->scene();
    // The scene is laid out for the view's own size, so its width equals the widget's.
    EXPECT_EQ(triangle.width, view->width());  // built for the view's size
    const DiagramColours colours = diagram_colours(view->palette());
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = grab(view, ratio);
        EXPECT_EQ(image.width(), std::lround(view->width() * ratio));
        const diagram::Shape* t = shape(triangle, "triangle");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->points.size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            // The midpoint of each edge, and the edge's first corner, must be painted in the
            // figure colour at both ratios.
            const diagram::Point a = t->points[i], b = t->points[(i + 1) % 3];
            const QPointF mid = on_view(view, triangle, *t, {(a.x + b.x) / 2, (a.y + b.y) / 2});
            EXPECT_TRUE(colour_near(image, mid, colours.figure)) << i;
            EXPECT_TRUE(colour_near(image, on_view(view, triangle, *t, a), colours.figure)) << i;
        }
        // The corners of the view are background, nothing spilled there.
        EXPECT_EQ(image.pixelColor(1, image.height() - 2), colours.background);
    }

    choose("cir");
    type("ap4r", "2");
    QCoreApplication::processEvents();
    ASSERT_NE(view->scene(), nullptr) << view->reason().toStdString();
    const diagram::Scene& circle = *view->scene();
    const diagram::Shape* c = shape(circle, "circle");
    ASSERT_NE(c, nullptr);
    for (double ratio : {1.0, 2.0}) {
        const QImage image = grab(view, ratio);
        // points[0] is the centre. Finding the figure colour one radius away along both axes in
        // both directions shows the circle is not stretched.
        const diagram::Point o = c->points[0];
        // Round: the same radius drawn across and up.
        for (const diagram::Point p :
             {diagram::Point{o.x + c->radius, o.y}, diagram::Point{o.x, o.y + c->radius},
              diagram::Point{o.x - c->radius, o.y}, diagram::Point{o.x, o.y - c->radius}})
            EXPECT_TRUE(colour_near(image, on_view(view, circle, *c, p), colours.figure))
                << ratio << " " << p.x << "," << p.y;
    }
}

TEST_F(DiagramViewTest, FollowsPanelSwitchesAndResetAndTellsWhyThereIsNone) {
    DiagramView* view = open();
    // The view is hidden while a panel without diagrams, here About, is shown.
    EXPECT_FALSE(view->isVisible());  // the About panel draws nothing
    choose("tr");
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->isVisible());
    // The triangle panel with nothing entered shows the view, but with no scene and a non-empty
    // reason in its place.
    EXPECT_EQ(view->scene(), nullptr);
    EXPECT_FALSE(view->reason().isEmpty());
    type("ap3a", "3");
    type("ap3b", "4");
    type("ap3c", "5");
    QCoreApplication::processEvents();
    ASSERT_NE(view->scene(), nullptr);
    EXPECT_EQ(view->scene()->title, "Triangle");

    choose("mc");  // a converter: no diagram, no room taken
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->isVisible());
    choose("tr");
    QCoreApplication::processEvents();
    ASSERT_NE(view->scene(), nullptr);

    // Sides that make no triangle: the reason where the picture was.
    type("ap3c", "9");
    QCoreApplication::processEvents();
    EXPECT_EQ(view->scene(), nullptr);
    EXPECT_FALSE(view->reason().isEmpty());

    // After mnure the scene is gone, but the view stays visible because the triangle panel still
    // draws diagrams.
    choose("mnure");
    QCoreApplication::processEvents();
    EXPECT_EQ(view->scene(), nullptr);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(DiagramViewTest, ItsAccessibleDescriptionIsTheScenes) {
    choose("le");
    type("ap10x1", "0");
    type("ap10y1", "1");
    type("ap10x2", "2");
    type("ap10y2", "5");
    DiagramView* view = open();
    ASSERT_NE(view->scene(), nullptr) << view->reason().toStdString();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(a, nullptr);
    // The view's accessible Description and Name are taken from the scene. Once the scene is gone,
    // the Description becomes the reason instead.
    EXPECT_EQ(a->text(QAccessible::Description).toStdString(), view->scene()->description);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), view->scene()->title);
    EXPECT_FALSE(view->scene()->description.empty());
    choose("mnure");
    QCoreApplication::processEvents();
    EXPECT_EQ(a->text(QAccessible::Description), view->reason());
}

TEST_F(DiagramViewTest, ContextMenuCopiesPngAndSvgAndSavesFilesAsNamed) {
    choose("tr");
    type("ap3a", "3");
    type("ap3b", "4");
    type("ap3c", "5");
    DiagramView* view = open();
    ASSERT_NE(view->scene(), nullptr);
    const diagram::Scene scene = *view->scene();
    // The SVG expected on the clipboard and in files is generated from the same scene.
    const QByteArray svg = QByteArray::fromStdString(diagram::svg(scene));

    // From the keyboard: Shift+F10 opens the menu on the focused picture.
    view->setFocus();
    // Shift+F10 opens the context menu from the keyboard on the focused view.
    QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions()) {
        items << a->objectName();
        EXPECT_TRUE(a->isEnabled());
    }
    // The menu holds exactly these three actions, in this order, and all are enabled while there
    // is a scene.
    EXPECT_EQ(items, QStringList({"diagram_copy", "diagram_save_svg", "diagram_save_png"}));
    menu->findChild<QAction*>("diagram_copy")->trigger();
    menu->close();

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("image/svg+xml"), svg);
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    // The PNG on the clipboard is rendered at twice the scene's size, rounded to whole pixels.
    EXPECT_EQ(png.size(), QSize(qRound(scene.width * 2), qRound(scene.height * 2)));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name as given: no extension is added.
    const QString svg_path = dir.filePath("worksheet figure");
    EXPECT_EQ(view->save_svg(svg_path), "");
    QFile written(svg_path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), svg);
    const QString png_path = dir.filePath("figure.png");
    EXPECT_EQ(view->save_png(png_path), "");
    EXPECT_EQ(QImage(png_path).size(), png.size());
    // Overwrites what was there.
    EXPECT_EQ(view->save_svg(png_path), "");
    EXPECT_EQ(QFileInfo(png_path).size(), svg.size());
    // A folder that is not there: an error to show, nothing written.
    EXPECT_NE(view->save_svg(dir.filePath("missing/figure.svg")), "");
    EXPECT_NE(view->save_png(dir.path()), "");
}

TEST_F(DiagramViewTest, TheSplitGivesTheDiagramTheTopAndCanBeMoved) {
    choose("tr");
    DiagramView* view = open();
    auto* split = window->working_window()->findChild<QSplitter*>("working_split");
    ASSERT_NE(split, nullptr);
    // The split is vertical with the diagram as its first, upper widget.
    EXPECT_EQ(split->orientation(), Qt::Vertical);
    EXPECT_EQ(split->widget(0), view);
    const QList<int> sizes = split->sizes();
    // The total of the two sizes is kept while 100 pixels go to the lower pane, and the split must
    // honour that.
    split->setSizes({sizes[0] + sizes[1] - 100, 100});
    QCoreApplication::processEvents();
    EXPECT_EQ(split->sizes()[1], 100);
}

// The roles' colours, on light, dark and high-contrast palettes: each line
// stands out from the background (3:1), and no two lines or fills run
// together for eyes without red, green or blue cones (simulated as by
// Machado, Oliveira and Fernandes, 2009, at full severity).
// The Working window's painter takes the application's direction, right to
// left in Arabic and Persian.
TEST(DiagramLabelsTest, ReadLeftToRightUnderARightToLeftPainter) {
    // Labels in Latin, Greek, and Arabic-Indic digits are painted once under each layout
    // direction, and the two images must be identical pixel for pixel.
    diagram::Scene scene;
    scene.width = 120;
    scene.height = 30;
    for (const char* text : {"a = 7", "\u03b1 = 70\u00b0", "c = \u0666\u066b\u0668\u0669"}) {
        scene.labels = {{.id = "l", .text = text, .box = {10, 5, 100, 20}, .baseline = 20}};
        const auto painted = [&](Qt::LayoutDirection direction) {
            QImage image(120, 30, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setLayoutDirection(direction);
            paint_scene(p, scene, paper_colours());
            return image;
        };
        EXPECT_EQ(painted(Qt::RightToLeft), painted(Qt::LeftToRight)) << text;
    }
}

TEST(DiagramColoursTest, StandOutAndStayApartUnderColourVisionDeficiencies) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    // The first matrix is the identity, for full colour vision; the others follow their comments.
    const std::array<Matrix, 4> sights = {{
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{0.152286, 1.052583, -0.204868},
          {0.114503, 0.786281, 0.099216},
          {-0.003882, -0.048116, 1.051998}}},  // protanopia
        {{{0.367322, 0.860646, -0.227968},
          {0.280085, 0.672501, 0.047413},
          {-0.011820, 0.042940, 0.968881}}},  // deuteranopia
        {{{1.255528, -0.076749, -0.178779},
          {-0.078411, 0.930809, 0.147602},
          {0.004733, 0.691367, 0.303900}}},  // tritanopia
    }};
    const auto linear = [](double v) {
        // The standard sRGB transfer curve turns a 0–1 channel into linear light.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Seen through a deficiency, on the background: linear RGB.
    const auto seen = [&](const Matrix& m, QColor c, const QColor& under) {
        // The colour is blended over the background in linear light by its alpha, and the sight's
        // matrix is then applied to the result.
        const double a = c.alphaF();
        const std::array<double, 3> rgb = {
            linear(c.redF()) * a + linear(under.redF()) * (1 - a),
            linear(c.greenF()) * a + linear(under.greenF()) * (1 - a),
            linear(c.blueF()) * a + linear(under.blueF()) * (1 - a)};
        std::array<double, 3> out{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) out[i] += m[i][j] * rgb[j];
        return out;
    };
    struct Theme {
        const char* name;
        QColor base, text, highlight;
    };
    const Theme themes[] = {
        {"light", Qt::white, Qt::black, QColor(0x308cc6)},
        {"dark", QColor(0x2a2a2a), QColor(0xf0f0f0), QColor(0x2a82da)},
        {"high contrast black", Qt::black, Qt::white, QColor(0x00ffff)},
        {"high contrast white", Qt::white, Qt::black, QColor(0x800080)},
        {"blue", QColor(0x1a5fb4), Qt::white, QColor(0xffd700)},
    };
    for (const Theme& t : themes) {
        SCOPED_TRACE(t.name);
        QPalette palette;
        palette.setColor(QPalette::Base, t.base);
        palette.setColor(QPalette::Text, t.text);
        palette.setColor(QPalette::Highlight, t.highlight);
        const DiagramColours c = diagram_colours(palette);
        // The background and text colours are taken unchanged from the palette's Base and Text.
        EXPECT_EQ(c.background, t.base);
        EXPECT_EQ(c.text, t.text);
        const auto lum = [&](const QColor& x) {
            const auto l = seen(sights[0], x, t.base);
            // With the identity sight this is relative luminance, using the Rec. 709 weights for
            // linear red, green and blue.
            return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
        };
        const double lb = lum(t.base);
        for (const QColor& line : {c.figure, c.second, c.guide, c.angle}) {
            const double l = lum(line);
            // The contrast ratio is (lighter + 0.05) / (darker + 0.05). Black on white gives 1.05
            // / 0.05 = 21; each line must reach at least 3.
            EXPECT_GE((std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05), 3)
                << line.name().toStdString();
        }
        // The parts that carry meaning by colour alone: the figure, the second
        // line, the angles and the filled area.
        const std::array<QColor, 4> parts = {c.figure, c.second, c.angle, c.area};
        for (const Matrix& m : sights)
            for (std::size_t i = 0; i < parts.size(); ++i)
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    // Two parts that are both drawn in the text colour are not compared by colour.
                    if (parts[i] == t.text && parts[j] == t.text) continue;  // dashes tell
                    const auto a = seen(m, parts[i], t.base), b = seen(m, parts[j], t.base);
                    double d = 0;
                    // The distance adds up the absolute differences of the cube roots of each
                    // channel, and under every sight it must stay above 0.12 for every compared
                    // pair.
                    for (int k = 0; k < 3; ++k) d += std::abs(std::cbrt(a[k]) - std::cbrt(b[k]));
                    EXPECT_GT(d, 0.12)
                        << parts[i].name().toStdString() << " " << parts[j].name().toStdString();
                }
    }
}

}  // namespace
}  // namespace zentory::shell
