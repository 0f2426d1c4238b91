// The persistent drawing surface: what stays, what is wiped, and where logical units land.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "platform/palette.h"
#include "platform/surface.h"

namespace staffora {
namespace {

const Rgb kWhite = palette_rgb(15);
const Rgb kRed = palette_rgb(12);
const Rgb kBlue = palette_rgb(9);

QImage shot(DrawingSurface& surface) { return surface.grab().toImage(); }

Rgb pixel(const QImage& image, int x, int y) { return to_rgb(image.pixelColor(x, y)); }

// Bounding box of every pixel that differs from the background.
QRect drawn_extent(const QImage& image, Rgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (pixel(image, x, y) != background) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(DrawingSurface, DrawingSurvivesRepaints) {
    // given
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(200, 100);
    surface.set_scale(200, 100);
    // when
    surface.filled_rectangle(10, 10, 20, 20, kRed);
    surface.repaint();
    surface.refresh();
    // then
    const QImage image = shot(surface);
    EXPECT_EQ(pixel(image, 15, 15), kRed);
    EXPECT_EQ(pixel(image, 50, 50), kWhite);
}

TEST(DrawingSurface, ClearWipesEverythingToTheNewBackground) {
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(200, 100);
    surface.set_pen_colour(kRed);
    surface.set_pen_width(3);
    surface.line(0, 750, 3000, 750);  // twips: y = 50 pixels
    ASSERT_EQ(pixel(shot(surface), 100, 50), kRed);

    surface.clear(kBlue);

    const QImage image = shot(surface);
    EXPECT_EQ(pixel(image, 100, 50), kBlue);
    EXPECT_EQ(surface.background_colour(), kBlue);
}

TEST(DrawingSurface, DrillScaleReachesTheBottomRightPixel) {
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(320, 223);
    surface.set_scale(9600, 6690);
    EXPECT_EQ(surface.to_device(9600, 6690), QPointF(320, 223));
    EXPECT_EQ(surface.to_logical(QPointF(160, 111.5)), QPointF(4800, 3345));

    // One pixel's worth of units just inside the far corner covers exactly the corner pixel.
    surface.filled_rectangle(9600 - 30, 6690 - 30, 9600, 6690, kRed);

    const QImage image = shot(surface);
    EXPECT_EQ(pixel(image, 319, 222), kRed);
    EXPECT_EQ(pixel(image, 318, 221), kWhite);
}

TEST(DrawingSurface, TwipsFollowTheScreenResolution) {
    DrawingSurface surface;
    surface.resize(300, 200);
    const double dpi = surface.logicalDpiX();
    EXPECT_DOUBLE_EQ(surface.to_device(1440, 0).x(), dpi);
    EXPECT_DOUBLE_EQ(surface.scale_width(), 300 * 1440 / dpi);
}

TEST(DrawingSurface, EllipseAspectIsTheShapeSeenOnScreen) {
    struct Case {
        const char* name;
        double scale_width;  // logical units across the 400-pixel surface
        double radius, aspect;
        int width_px, height_px;
    };
    constexpr Case kCases[] = {
        {"flat", 400, 100, 0.5, 200, 100},
        {"round", 400, 100, 1.0, 200, 200},
        {"tall: radius is the vertical half-axis", 400, 100, 2.0, 100, 200},
        {"wide logical units", 800, 200, 0.5, 200, 100},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(nullptr, kWhite);
        surface.resize(400, 400);
        surface.set_scale(c.scale_width, 400);
        surface.set_pen_colour(kRed);
        surface.set_fill_colour(kRed);
        surface.filled_ellipse(c.scale_width / 2, 200, c.radius, c.aspect);

        const QRect extent = drawn_extent(shot(surface), kWhite);
        EXPECT_NEAR(extent.width(), c.width_px, 3);
        EXPECT_NEAR(extent.height(), c.height_px, 3);
        EXPECT_NEAR(extent.center().x(), 200, 2);
        EXPECT_NEAR(extent.center().y(), 200, 2);
    }
}

TEST(DrawingSurface, PassingDrawingVanishesAtTheNextRepaint) {
    // given: a persistent square, then a passing one
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(200, 100);
    surface.set_scale(200, 100);
    surface.filled_rectangle(10, 10, 20, 20, kBlue);
    surface.set_persistent(false);
    surface.filled_rectangle(50, 10, 60, 20, kRed);
    EXPECT_EQ(pixel(shot(surface), 55, 15), kRed);
    // when
    surface.repaint();
    // then
    const QImage image = shot(surface);
    EXPECT_EQ(pixel(image, 55, 15), kWhite);
    EXPECT_EQ(pixel(image, 15, 15), kBlue);
}

TEST(DrawingSurface, PassingDrawingsAddUpUntilRefreshed) {
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(200, 100);
    surface.set_scale(200, 100);
    surface.set_persistent(false);
    surface.filled_rectangle(10, 10, 20, 20, kRed);
    surface.filled_rectangle(50, 10, 60, 20, kBlue);
    const QImage both = shot(surface);
    EXPECT_EQ(pixel(both, 15, 15), kRed);
    EXPECT_EQ(pixel(both, 55, 15), kBlue);

    surface.refresh();

    EXPECT_EQ(drawn_extent(shot(surface), kWhite), QRect());
}

TEST(DrawingSurface, GrowingKeepsTheDrawingAndFillsTheNewArea) {
    DrawingSurface surface(nullptr, kBlue);
    surface.resize(100, 100);
    surface.filled_rectangle(0, 0, 300, 300, kRed);  // twips: 20 x 20 pixels at 96 dpi
    surface.resize(300, 200);
    const QImage image = shot(surface);
    EXPECT_EQ(pixel(image, 5, 5), kRed);
    EXPECT_EQ(pixel(image, 250, 150), kBlue);
}

TEST(DrawingSurface, OpaqueTextPaintsItsBoxAndAdvances) {
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(300, 100);
    surface.clear(kBlue);
    surface.set_pen_colour(kWhite);
    surface.set_font({.name = "Arial", .size_points = 12, .bold = true});
    surface.set_text_background(TextBackground::Opaque);
    surface.filled_rectangle(0, 0, 3000, 1500, kRed);
    surface.set_current_position(0, 0);

    surface.print_text("Timer: 5");

    const double width = surface.text_width("Timer: 5");
    EXPECT_GT(width, 0);
    EXPECT_DOUBLE_EQ(surface.current_x(), width);
    EXPECT_GT(surface.text_height(), 0);
    // The box is painted in the background, the text itself in the pen colour.
    const QImage image = shot(surface);
    const QPointF box_end = surface.to_device(width, surface.text_height());
    const QRect box(0, 0, static_cast<int>(box_end.x()), static_cast<int>(box_end.y()));
    EXPECT_EQ(pixel(image, box.right() - 1, box.bottom() - 1), kBlue);
    EXPECT_EQ(pixel(image, box.right() + 3, 3), kRed);
    EXPECT_FALSE(drawn_extent(image.copy(box), kBlue).isEmpty());
}

TEST(DrawingSurface, PictureFilesAreReadByContentAndStretched) {
    // given: a PNG picture under a name without a known extension
    QTemporaryDir folder;
    const QString file = folder.filePath("nft.7");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file, "PNG"));
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(100, 100);
    surface.set_scale(100, 100);
    // when
    EXPECT_TRUE(surface.draw_picture(file.toStdString(), 10, 20, 40, 30));
    // then
    EXPECT_EQ(drawn_extent(shot(surface), kWhite), QRect(10, 20, 40, 30));
}

TEST(DrawingSurface, MissingPictureIsSkipped) {
    DrawingSurface surface(nullptr, kWhite);
    surface.resize(100, 100);
    EXPECT_FALSE(surface.draw_picture("/nonexistent/face_l.grf", 0, 0, 500, 500));
    EXPECT_EQ(drawn_extent(shot(surface), kWhite), QRect());
}

}  // namespace
}  // namespace staffora
