#include "shell/launcher_model.h"

#include <gtest/gtest.h>

namespace staffora {
namespace {

// 1280 x 960 pixels at 15 twips per pixel; the tip label is 300 twips high.
LauncherLayout square_layout() { return compute_launcher_layout(19200, 14400, 19200, 300); }

TEST(LauncherLayout, PlacesEveryColumnAndRowByTheEdgeRules) {
    const LauncherLayout L = square_layout();
    // c = 192; f = round(1303.5) = 1304 (halfway goes to even); g = 18383; l = round(674.36) = 674.
    struct Case {
        int slot;
        Point at;
    };
    constexpr Case cases[] = {
        {0, {192, 192}},       {1, {192, 2381}},      {6, {192, 13326}},
        {7, {18383, 192}},     {13, {18383, 13326}},  {14, {1491, 192}},
        {15, {2790, 192}},     {26, {17079, 192}},    {27, {1491, 13326}},
        {39, {17079, 13326}},  {25, {15780, 192}},    {40, {15780, 2381}},
        {44, {15780, 11137}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(L.buttons[static_cast<std::size_t>(c.slot)], c.at);
    }
}

TEST(LauncherLayout, TipGeometryAndPlacementFollowTheButton) {
    const LauncherLayout L = square_layout();
    EXPECT_EQ(L.tips.gap, 125);
    EXPECT_EQ(L.tips.margin, 62);  // 62.5 rounds to even
    EXPECT_EQ(L.tips.tip_lift, 375);
    struct Case {
        int slot;
        Point at;
    };
    constexpr double tip_w = 2000;
    constexpr Case cases[] = {
        {0, {879, 1202}},          // below the first left button
        {3, {879, 6384}},          // beside, lifted
        {6, {879, 12951}},         // above the last left button
        {7, {16321, 1202}},        // right column: right-aligned to the margin
        {10, {16321, 6384}},
        {13, {16321, 12951}},
        {20, {9285, 1202}},        // top row: under the row
        {30, {5388, 12951}},       // bottom row: above the row
        {42, {16467.5, 6384}},     // studio column: to the right of the button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(tip_position(L, c.slot, tip_w), c.at);
    }
}

TEST(LauncherLayout, WideWindowKeepsColumnsOnTheEdgesAndRowsEvenlySpaced) {
    // 1920 x 1080 with menu and title bars: a panel of 28800 x 14400 in a window 28800 wide.
    const LauncherLayout L = compute_launcher_layout(28800, 14400, 28800, 300);
    const auto& b = L.buttons;
    EXPECT_EQ(b[0].x, 288);
    EXPECT_EQ(b[7].x + L.button_width + b[0].x, 28800);
    const double row_step = b[1].y - b[0].y;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(b[i].y - b[i - 1].y, row_step);
    const double column_step = b[15].x - b[14].x;
    for (int i = 15; i <= 26; ++i) EXPECT_EQ(b[i].x - b[i - 1].x, column_step);
    for (int i = 27; i <= 39; ++i) EXPECT_EQ(b[i], (Point{b[i - 13].x, b[6].y}));
    // c = 288; f = round(1271.5) = 1272; g = 27887; l = round(1346.36) = 1346.
    struct Case {
        int slot;
        Point button;
        Point tip;  // for a tip 2000 wide
    };
    constexpr Case cases[] = {
        {0, {288, 288}, {975, 1298}},
        {1, {288, 2445}, {975, 2070}},
        {13, {27887, 13230}, {25825, 12855}},
        {20, {14085, 288}, {14085, 1298}},
        {33, {14085, 13230}, {14085, 12855}},
        {44, {23940, 11073}, {24627.5, 10698}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(b[static_cast<std::size_t>(c.slot)], c.button);
        EXPECT_EQ(tip_position(L, c.slot, 2000), c.tip);
    }
}

TEST(LauncherModel, SlotsCopyIconsAndEmptySlotHasNoButton) {
    EXPECT_EQ(icon_source(35), 34);
    EXPECT_EQ(icon_source(36), 34);
    EXPECT_EQ(icon_source(37), 33);
    EXPECT_EQ(icon_source(38), 26);
    EXPECT_EQ(icon_source(12), 12);
    EXPECT_STREQ(launcher_slots()[25].caption, "");
    EXPECT_EQ(launcher_slots()[14].tip, "Exit \"Staffora\"");
    EXPECT_EQ(launcher_slots()[6].tip, "BassSight Read Drill");
    EXPECT_STREQ(launcher_slots()[2].caption, "Key ");
}

TEST(LauncherModel, PianoPictureIsTheFirstLowerThanTheFreeHeight) {
    // free height a = round(14400 - 2.5 * 885 - 2 * 192) = 11803.5 -> 11804
    const std::array<std::optional<double>, 5> heights = {13500, 11100, 7500, 5100, 3300};
    EXPECT_EQ(choose_piano_picture(14400, 885, 192, heights), 1);
    EXPECT_EQ(choose_piano_picture(30000, 885, 192, heights), 0);
    EXPECT_EQ(choose_piano_picture(2000, 885, 192, heights), 4);  // none fits: the smallest
    const std::array<std::optional<double>, 5> unreadable = {std::nullopt, std::nullopt, 7500,
                                                             5100, 3300};
    EXPECT_EQ(choose_piano_picture(14400, 885, 192, unreadable), 2);
    // Exactly the free height does not fit.
    EXPECT_EQ(choose_piano_picture(14400, 885, 192, {11804, 11804, 11803, 0, 0}), 2);
}

TEST(LauncherModel, WideScreenAndLayoutFlags) {
    struct Case {
        int w, h;
        bool wide;
    };
    constexpr Case cases[] = {{1024, 768, false}, {1280, 1024, false}, {1280, 960, false},
                              {1152, 864, false}, {1600, 1200, false}, {1400, 1050, false},
                              {1280, 720, true},  {1920, 1080, true},  {1366, 768, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(is_wide_screen(c.w, c.h), c.wide);
    }
    EXPECT_TRUE(is_layout_b(12120));
    EXPECT_TRUE(is_layout_b(15480));
    EXPECT_TRUE(is_layout_b(12384));
    EXPECT_FALSE(is_layout_b(19200));
}

TEST(Rounding, HalfwayGoesToEven) {
    EXPECT_EQ(round_half_even(0.5), 0);
    EXPECT_EQ(round_half_even(1.5), 2);
    EXPECT_EQ(round_half_even(2.5), 2);
    EXPECT_EQ(round_half_even(-2.5), -2);
    EXPECT_EQ(round_half_even(2.4999), 2);
}

}  // namespace
}  // namespace staffora
