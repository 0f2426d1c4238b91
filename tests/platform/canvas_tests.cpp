// The plain drawing core: palette, ellipse and arc rules, logical scales, the recording canvas
// and the printout file names.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/core/canvas.h"
#include "platform/core/logical_scale.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_canvas.h"

namespace staffora {
namespace {

TEST(CanvasPalette, NumbersGiveTheClassicColours) {
    struct Case {
        int number;
        std::uint32_t hex;
    };
    // Numbers 0 to 15 give the sixteen classic colours. The cases expect 16 and 17 to repeat 0 and
    // 1, and -1 to give white.
    constexpr Case kCases[] = {
        {0, 0x000000},  {1, 0x000080},  {2, 0x008000},  {3, 0x008080},  {4, 0x800000},
        {5, 0x800080},  {6, 0x808000},  {7, 0xC0C0C0},  {8, 0x808080},  {9, 0x0000FF},
        {10, 0x00FF00}, {11, 0x00FFFF}, {12, 0xFF0000}, {13, 0xFF00FF}, {14, 0xFFFF00},
        {15, 0xFFFFFF}, {16, 0x000000}, {17, 0x000080}, {-1, 0xFFFFFF},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(palette_rgb(c.number), rgb_from_hex(c.hex));
    }
}

TEST(CanvasEllipse, RadiusIsTheLongerHalfAxisAcrossOrUp) {
    struct Case {
        const char* name;
        double radius, aspect, horizontal, vertical;
    };
    // With an aspect below 1, the radius is the horizontal half-axis and the vertical one is
    // radius times aspect (390 x 0.5 = 195). With an aspect above 1, the radius is vertical and
    // the horizontal one is radius / aspect (100 / 2 = 50). A negative radius uses its magnitude,
    // and an aspect of 0 collapses both axes to 0.
    constexpr Case kCases[] = {
        {"note head", 390, 0.5, 390, 195}, {"circle", 100, 1.0, 100, 100},
        {"tall", 100, 2.0, 50, 100},       {"negative radius", -100, 0.75, 100, 75},
        {"no aspect", 100, 0.0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const HalfAxes axes = ellipse_half_axes(c.radius, c.aspect);
        EXPECT_DOUBLE_EQ(axes.horizontal, c.horizontal);
        EXPECT_DOUBLE_EQ(axes.vertical, c.vertical);
    }
}

TEST(CanvasArc, SweepRunsCounterClockwiseFromStartToEnd) {
    constexpr double kPi = std::numbers::pi;
    struct Case {
        const char* name;
        double start, end, sweep;
    };
    // The sweep is measured counter-clockwise from start to end. Starting at 1.5 pi and ending at
    // 0.5 pi wraps past zero: 2 pi - 1.5 pi + 0.5 pi = pi. Negative angles are taken by their
    // magnitude, and equal angles sweep nothing rather than a full turn.
    constexpr Case kCases[] = {
        {"smile", 3.4, 6.0, 2.6},
        {"across three o'clock", 1.5 * kPi, 0.5 * kPi, kPi},
        {"signs ignored", -3.4, -6.0, 2.6},
        {"empty", 1.0, 1.0, 0.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(arc_sweep(c.start, c.end), c.sweep, 1e-12);
    }
}

TEST(CanvasScale, MapsLogicalUnitsToDevicePixels) {
    // A 1280 x 892 pixel device at 96 dots per inch in both directions.
    const DeviceFrame frame{1280, 892, 96, 96};
    struct Case {
        const char* name;
        LogicalScale scale;
        double x, y, px, py;
    };
    // Twips are 1440 per inch, so 1440 maps to 96 pixels. Points are 72 per inch, so 72 maps to 96
    // pixels. An area scale stretches its logical width over the device, so 9600 units over 1280
    // pixels is 7.5 units per pixel, and 4800 lands at 640. The area's left edge, here -1, maps to
    // pixel 0.
    const Case kCases[] = {
        {"twips", LogicalScale::twips(), 1440, 720, 96, 48},
        {"points", LogicalScale::points(), 72, 36, 96, 48},
        {"drill window corner", LogicalScale::area(0, 0, 9600, 6690), 9600, 6690, 1280, 892},
        {"drill window middle", LogicalScale::area(0, 0, 9600, 6690), 4800, 3345, 640, 446},
        {"chord window left edge", LogicalScale::area(-1, 0, 642, 479), -1, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(to_device_x(c.scale, frame, c.x), c.px);
        EXPECT_DOUBLE_EQ(to_device_y(c.scale, frame, c.y), c.py);
        // Each case must also map back exactly from pixels to logical units.
        EXPECT_DOUBLE_EQ(to_logical_x(c.scale, frame, c.px), c.x);
        EXPECT_DOUBLE_EQ(to_logical_y(c.scale, frame, c.py), c.y);
    }
    // 1280 pixels at 15 twips per pixel is 19200 twips. An area scale reports its own height,
    // whatever the device size.
    EXPECT_DOUBLE_EQ(logical_width(LogicalScale::twips(), frame), 19200);
    EXPECT_DOUBLE_EQ(logical_height(LogicalScale::area(0, 0, 9600, 6690), frame), 6690);
}

// With a zero-sized device every logical point lands on pixel 0, and every pixel maps back to the
// area's left edge instead of dividing by zero.
TEST(CanvasScale, EmptyDeviceMapsEverythingToTheOrigin) {
    const DeviceFrame empty{0, 0, 96, 96};
    const LogicalScale scale = LogicalScale::area(-1, 0, 642, 479);
    EXPECT_DOUBLE_EQ(to_device_x(scale, empty, 600), 0);
    EXPECT_DOUBLE_EQ(to_logical_x(scale, empty, 10), -1);
}

TEST(RecordingCanvas, RecordsPrimitivesWithTheirStateInLogicalUnits) {
    // given
    RecordingCanvas canvas;
    // Each primitive records the pen, fill, width and persistence in force when it is drawn, so
    // later setter calls do not change earlier entries.
    canvas.set_scale(9600, 6690);
    canvas.set_pen_colour(palette_rgb(4));
    canvas.set_fill_colour(palette_rgb(9));
    canvas.set_pen_width(2);
    // when
    canvas.line(0, 1470, 9585, 1470);
    canvas.filled_ellipse(1250, 2310, 390, 0.5);
    // Turns off persistence only for what follows: the ellipse above stays persistent and the arc
    // below does not.
    canvas.set_persistent(false);
    canvas.arc(100, 200, 150, 3.4, 6, 0.7);
    // The rectangle carries its own colour argument, which is recorded in the colour field.
    canvas.filled_rectangle(1, 2, 3, 4, palette_rgb(14));
    // then
    const auto& drawn = canvas.primitives();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::Line);
    EXPECT_EQ(drawn[0].x2, 9585);
    EXPECT_EQ(drawn[0].colour, palette_rgb(4));
    EXPECT_EQ(drawn[0].pen_width, 2);
    EXPECT_EQ(drawn[1].kind, PrimitiveKind::FilledEllipse);
    EXPECT_EQ(drawn[1].x1, 1250);
    EXPECT_EQ(drawn[1].y1, 2310);
    EXPECT_EQ(drawn[1].radius, 390);
    EXPECT_EQ(drawn[1].aspect, 0.5);
    EXPECT_EQ(drawn[1].fill, palette_rgb(9));
    EXPECT_TRUE(drawn[1].persistent);
    EXPECT_EQ(drawn[2].start, 3.4);
    EXPECT_EQ(drawn[2].end, 6);
    EXPECT_FALSE(drawn[2].persistent);
    EXPECT_EQ(drawn[3].colour, palette_rgb(14));
    // of_kind filters the recorded list by primitive kind.
    EXPECT_EQ(canvas.of_kind(PrimitiveKind::Line).size(), 1u);
}

// The default font is 12 points, which is a 240-twip em. Each character advances half an em, 120
// twips, so "Name:" is 600 wide. The new line returns x to 0 and moves y down 288 twips, 1.2 times
// the em.
TEST(RecordingCanvas, TextAdvancesTheCurrentPositionByAFixedMetric) {
    // given: 12 points at 96 dpi is a 16-pixel em, 240 twips
    RecordingCanvas canvas;
    canvas.set_current_position(500, 200);
    // when
    canvas.print_text("Name:");
    const double after_text = canvas.current_x();
    canvas.new_line();
    // then
    EXPECT_EQ(canvas.primitives().at(0).text, "Name:");
    EXPECT_EQ(canvas.primitives().at(0).x1, 500);
    EXPECT_DOUBLE_EQ(canvas.text_width("Name:"), 5 * 120);
    EXPECT_DOUBLE_EQ(after_text, 500 + 600);
    EXPECT_DOUBLE_EQ(canvas.current_x(), 0);
    EXPECT_DOUBLE_EQ(canvas.current_y(), 200 + 288);
}

TEST(RecordingCanvas, ClearSetsTheBackgroundThatOpaqueTextUses) {
    RecordingCanvas canvas;
    // The clear colour is recorded as a Clear primitive and becomes the background that later
    // opaque text is stamped with.
    canvas.clear(palette_rgb(13));
    canvas.set_text_background(TextBackground::Opaque);
    canvas.print_text("Timer: 9    ");
    const Primitive& text = canvas.primitives().back();
    EXPECT_EQ(canvas.primitives().front().kind, PrimitiveKind::Clear);
    EXPECT_EQ(text.background, palette_rgb(13));
    EXPECT_EQ(text.text_background, TextBackground::Opaque);
}

TEST(PrintJob, PdfNamesStayInsideThePrintoutsFolder) {
    // The fractional seconds are dropped in the name, so 4.75 seconds appears as 04.
    const LocalDateTime when{2026, 3, 7, 9, 5, 4.75};
    struct Case {
        const char* name;
        const char* expected;
    };
    // Spaces become underscores. Runs of slashes, backslashes, colons and dots collapse to a
    // single underscore, and leading ones are removed, so "../../etc/passwd" becomes "etc_passwd".
    // Names left empty become "printout". Hyphens and underscores are kept, and over-long names
    // are shortened.
    constexpr Case kCases[] = {
        {"Empty Staff", "printouts/Empty_Staff-20260307-090504.pdf"},
        {"../../etc/passwd", "printouts/etc_passwd-20260307-090504.pdf"},
        {"C:\\x\\..\\y", "printouts/C_x_y-20260307-090504.pdf"},
        {"", "printouts/printout-20260307-090504.pdf"},
        {"...", "printouts/printout-20260307-090504.pdf"},
        {"Scale-A_m", "printouts/Scale-A_m-20260307-090504.pdf"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "printouts/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa-20260307-090504.pdf"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printout_file_name(c.name, when), c.expected);
    }
}

TEST(PrintJob, RecordingPrinterKeepsPagesInTwips) {
    RecordingPrinter printer;
    printer.set_landscape(true);
    ASSERT_TRUE(printer.begin_document("Fun Paper"));
    // Pages are recorded in twips, so this 10100-twip line is stored unscaled.
    printer.canvas().line(500, 500, 10100, 500);
    printer.new_page();
    printer.canvas().print_text("Printed using");
    EXPECT_TRUE(printer.end_document().ok);
    // A second end_document has no open document and reports failure.
    EXPECT_FALSE(printer.end_document().ok);

    const auto& document = printer.documents().at(0);
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_TRUE(document.landscape);
    EXPECT_EQ(document.pages[0]->primitives().at(0).x2, 10100);
    EXPECT_EQ(document.pages[1]->primitives().at(0).text, "Printed using");
    // A landscape page is wider than it is tall.
    EXPECT_GT(document.pages[0]->scale_width(), document.pages[0]->scale_height());
}

}  // namespace
}  // namespace staffora
