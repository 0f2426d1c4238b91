// Controls placed in logical units follow their window.
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/logical_layout.h"
#include "platform/surface.h"

namespace staffora {
namespace {

TEST(LogicalLayout, ScaledPlacementFollowsTheHostSize) {
    // given
    QWidget host;
    host.resize(400, 300);
    host.show();
    LogicalLayout layout(&host);
    // An 800 x 600 area on a 400 x 300 host halves every value, so (400, 300, 80, 60) becomes
    // (200, 150, 40, 30). Resizing the host to 800 x 600 reapplies the placement at one to one.
    layout.set_scale(LogicalScale::area(0, 0, 800, 600));
    QPushButton button("&Quit", &host);
    // when
    layout.place(&button, 400, 300, 80, 60);
    const QRect before = button.geometry();
    host.resize(800, 600);
    // then
    EXPECT_EQ(before, QRect(200, 150, 40, 30));
    EXPECT_EQ(button.geometry(), QRect(400, 300, 80, 60));
}

TEST(LogicalLayout, TwipsUseTheScreenResolution) {
    QWidget host;
    host.resize(400, 300);
    // With no scale set, the layout places in twips. twips_per_pixel_x is 1440 / DPI, which is 15
    // at 96 DPI, so 100 * tpp lands on pixel 100.
    LogicalLayout layout(&host);
    QPushButton button(&host);
    const double tpp = twips_per_pixel_x(&host);
    EXPECT_DOUBLE_EQ(tpp, 1440.0 / host.logicalDpiX());

    layout.place(&button, 100 * tpp, 50 * tpp, 625, 885);

    EXPECT_EQ(button.pos(), QPoint(100, 50));
    EXPECT_EQ(button.width(), qRound(625 / tpp));
}

TEST(LogicalLayout, PlacementsKeepTheScaleTheyWereMadeIn) {
    QWidget host;
    host.resize(960, 669);
    host.show();
    LogicalLayout layout(&host);
    QPushButton key(&host);
    QPushButton answer(&host);
    // Each placement keeps the scale in force when it was made. 72 points is one inch, so the key
    // stays at logicalDpiX pixels whatever the host size. The area placement scales by 1920 / 9600
    // = 0.2, giving 960, 192, and 669 x 0.2 = 133.8 rounded to 134.
    layout.set_scale(LogicalScale::points());
    layout.place(&key, 72, 0, 36, 72);
    layout.set_scale(LogicalScale::area(0, 0, 9600, 6690));
    layout.place(&answer, 4800, 0, 960, 669);

    host.resize(1920, 1338);

    EXPECT_EQ(key.geometry().left(), host.logicalDpiX());   // points stay put
    EXPECT_EQ(answer.geometry(), QRect(960, 0, 192, 134));  // the area scales
}

TEST(LogicalLayout, MoveKeepsTheLogicalSize) {
    QWidget host;
    host.resize(960, 669);
    LogicalLayout layout(&host);
    layout.set_scale(LogicalScale::area(0, 0, 9600, 6690));
    QPushButton picture(&host);
    layout.place(&picture, 0, 6200, 1000, 400);

    // Moving changes only the position. The 1000 x 400 logical size recorded by place is kept.
    layout.move(&picture, 835, 0);

    EXPECT_EQ(picture.geometry(), layout.to_device(835, 0, 1000, 400));
}

TEST(LogicalLayout, FontsScaleWithTheHostWhenAsked) {
    QWidget host;
    host.resize(400, 300);
    host.show();
    LogicalLayout layout(&host);
    QPushButton button(&host);
    QFont font = button.font();
    font.setPointSizeF(10);
    button.setFont(font);
    layout.place(&button, 0, 0, 1000, 500);

    // With a reference of 400, doubling the host's width from 400 to 800 while its height stays
    // 300 doubles the 10-point font to 20.
    layout.set_font_scaling(400);
    host.resize(800, 300);

    EXPECT_DOUBLE_EQ(button.font().pointSizeF(), 20);
}

TEST(LogicalLayout, SurfaceControlsFollowTheSurfaceScale) {
    DrawingSurface surface;
    surface.resize(960, 669);
    surface.show();
    surface.set_scale(9600, 6690);
    QPushButton button("&Skip", &surface);

    // The surface's 9600 x 6690 scale on a 1920 x 1338 surface is a factor of 0.2: 3625 becomes
    // 725, 735 becomes 147, and 495 becomes 99.
    surface.logical_layout().place(&button, 0, 3625, 735, 495);
    surface.resize(1920, 1338);

    EXPECT_EQ(button.geometry(), QRect(0, 725, 147, 99));
}

TEST(LogicalLayout, DestroyedControlsAreDropped) {
    QWidget host;
    host.resize(400, 300);
    LogicalLayout layout(&host);
    auto* button = new QPushButton(&host);
    layout.place(button, 0, 0, 100, 100);
    delete button;
    // The layout must have dropped its entry for the deleted button, otherwise apply would resize
    // a freed widget.
    layout.apply();  // must not touch the deleted control
    SUCCEED();
}

}  // namespace
}  // namespace staffora
