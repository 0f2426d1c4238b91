#pragma once
// The drawing interface of the whole program. Staves, notes, clefs, keyboards, celebrations and
// printed worksheets are drawn through ICanvas in logical units; a window's drawing surface, the
// printer and the recording canvas of the tests sit behind it.
#include <cstdint>
#include <string>
#include <string_view>

namespace staffora {

// A screen colour, 8 bits per channel.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// Colour from 0xRRGGBB.
constexpr Rgb rgb_from_hex(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

// Screen colour of palette number n of the standard 16-colour palette (0 black, 1 blue, 2 green,
// 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green,
// 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white). Numbers outside 0..15
// wrap round (n mod 16) rather than fail.
Rgb palette_rgb(int n);

// The face of printed text. Sizes are in points (1/72 inch) whatever the coordinate system.
struct FontSpec {
    std::string name = "Arial";
    double size_points = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// Whether text leaves what lies under it (transparent) or first paints its box in the
// canvas's background colour (opaque), so a shorter text overwrites a longer one.
enum class TextBackground { Transparent, Opaque };

// Half-axes of an ellipse given by radius and aspect (height / width), in the radius' units.
// With aspect <= 1 the radius is the horizontal half-axis; with aspect > 1 it is the vertical
// half-axis. Both are measured in horizontal units, so the aspect is the ratio seen on screen.
struct HalfAxes {
    double horizontal = 0;
    double vertical = 0;
};
HalfAxes ellipse_half_axes(double radius, double aspect);

// Counter-clockwise sweep in radians, in [0, 2*pi), of an arc from `start` to `end`.
// Angles are counted counter-clockwise from 3 o'clock as seen on screen; signs are ignored.
double arc_sweep(double start, double end);

// A drawing target in logical units. Colours are screen colours (use palette_rgb for palette
// numbers); the pen width is in device pixels; every other length is in logical units.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    // --- coordinate system (twips until changed) ---
    // 1440 units per inch from the top-left corner.
    virtual void set_scale_twips() = 0;
    // 72 units per inch from the top-left corner.
    virtual void set_scale_points() = 0;
    // The whole area becomes width x height units with (0, 0) at its top-left corner.
    virtual void set_scale(double width, double height) = 0;
    // The whole area becomes width x height units with (left, top) at its top-left corner.
    virtual void set_scale(double left, double top, double width, double height) = 0;
    // Left / top edge and width / height of the whole area in logical units.
    virtual double scale_left() const = 0;
    virtual double scale_top() const = 0;
    virtual double scale_width() const = 0;
    virtual double scale_height() const = 0;

    // --- drawing state ---
    // Colour of lines, outlines and text.
    virtual void set_pen_colour(Rgb colour) = 0;
    virtual Rgb pen_colour() const = 0;
    // Colour inside filled ellipses and circles.
    virtual void set_fill_colour(Rgb colour) = 0;
    virtual Rgb fill_colour() const = 0;
    // Width of lines and outlines in device pixels (values below 1 count as 1).
    virtual void set_pen_width(int pixels) = 0;
    virtual int pen_width() const = 0;
    virtual void set_font(const FontSpec& font) = 0;
    virtual const FontSpec& font() const = 0;
    virtual void set_text_background(TextBackground mode) = 0;
    virtual TextBackground text_background() const = 0;
    // The colour of the last clear (what opaque text paints under itself).
    virtual Rgb background_colour() const = 0;
    // Persistent drawing (the default) stays until cleared; with it off, what is drawn is shown
    // but wiped by the next repaint of the window. Pages on paper ignore it.
    virtual void set_persistent(bool on) = 0;
    virtual bool persistent() const = 0;

    // --- primitives ---
    // Straight line between two points, in the pen colour and width.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // Ellipse outline around (cx, cy); see ellipse_half_axes for radius and aspect.
    virtual void ellipse(double cx, double cy, double radius, double aspect) = 0;
    // Ellipse filled with the fill colour and outlined with the pen.
    virtual void filled_ellipse(double cx, double cy, double radius, double aspect) = 0;
    // Part of an ellipse outline from angle `start` to `end` (radians, see arc_sweep).
    virtual void arc(double cx, double cy, double radius, double start, double end,
                     double aspect) = 0;
    // Rectangle outline with corners (x1, y1) and (x2, y2), in the pen colour and width.
    virtual void rectangle(double x1, double y1, double x2, double y2) = 0;
    // Solid rectangle with corners (x1, y1) and (x2, y2) in the given colour, no outline.
    virtual void filled_rectangle(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Draws the picture file stretched into the rectangle; a width or height of 0 or less takes
    // the picture's own size. Returns false (drawing nothing) when the file cannot be loaded.
    virtual bool draw_picture(const std::string& file, double x, double y, double width,
                              double height) = 0;
    // Wipes everything drawn (persistent or not) to the colour, which becomes the background.
    virtual void clear(Rgb background) = 0;

    // --- text at the current position ---
    virtual void set_current_position(double x, double y) = 0;
    virtual double current_x() const = 0;
    virtual double current_y() const = 0;
    // Prints UTF-8 text with its top-left corner at the current position in the pen colour and
    // moves the current position to the end of the text on the same line.
    virtual void print_text(std::string_view text) = 0;
    // Moves the current position to the left edge, one text height further down.
    virtual void new_line() = 0;
    // Width of the text and height of one line in the current font, in logical units.
    virtual double text_width(std::string_view text) const = 0;
    virtual double text_height() const = 0;

    // --- shorthands ---
    void circle(double cx, double cy, double radius) { ellipse(cx, cy, radius, 1.0); }
    void filled_circle(double cx, double cy, double radius) { filled_ellipse(cx, cy, radius, 1.0); }
};

}  // namespace staffora
