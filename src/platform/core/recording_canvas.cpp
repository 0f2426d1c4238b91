/*
 * Records each drawing call as a Primitive carrying a snapshot of the pen, fill, font and
 * background state, and answers text metrics from a fixed formula instead of real fonts. Every
 * drawing method goes through record(), which appends a Primitive built by with_state() and hands
 * it back for the kind-specific fields.
 */
#include "platform/core/recording_canvas.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace staffora {

namespace {
// Number of characters in UTF-8 text (continuation bytes do not count).
double character_count(std::string_view text) {
    // A byte starts a character unless its top two bits are 10, so "é", stored as the bytes 0xC3
    // 0xA9, counts once.
    const auto is_lead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return static_cast<double>(std::count_if(text.begin(), text.end(), is_lead));
}
}  // namespace

std::vector<Primitive> RecordingCanvas::of_kind(PrimitiveKind kind) const {
    std::vector<Primitive> found;
    std::copy_if(primitives_.begin(), primitives_.end(), std::back_inserter(found),
                 [kind](const Primitive& p) { return p.kind == kind; });
    return found;
}

Primitive RecordingCanvas::with_state(PrimitiveKind kind) const {
    Primitive p;
    p.kind = kind;
    p.colour = pen_colour();
    p.fill = fill_colour();
    p.pen_width = pen_width();
    p.font = font();
    p.text_background = text_background();
    p.background = background_colour();
    p.persistent = persistent();
    return p;
}

// The returned reference points into primitives_ and holds only until the next push_back may
// reallocate, so callers fill in their extra fields at once.
Primitive& RecordingCanvas::record(PrimitiveKind kind, double x1, double y1, double x2, double y2) {
    Primitive p = with_state(kind);
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    primitives_.push_back(std::move(p));
    return primitives_.back();
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2) {
    record(PrimitiveKind::Line, x1, y1, x2, y2);
}

void RecordingCanvas::ellipse(double cx, double cy, double radius, double aspect) {
    Primitive& p = record(PrimitiveKind::Ellipse, cx, cy, 0, 0);
    p.radius = radius;
    p.aspect = aspect;
}

void RecordingCanvas::filled_ellipse(double cx, double cy, double radius, double aspect) {
    Primitive& p = record(PrimitiveKind::FilledEllipse, cx, cy, 0, 0);
    p.radius = radius;
    p.aspect = aspect;
}

void RecordingCanvas::arc(double cx, double cy, double radius, double start, double end,
                          double aspect) {
    Primitive& p = record(PrimitiveKind::Arc, cx, cy, 0, 0);
    p.radius = radius;
    p.aspect = aspect;
    p.start = start;
    p.end = end;
}

void RecordingCanvas::rectangle(double x1, double y1, double x2, double y2) {
    record(PrimitiveKind::Rectangle, x1, y1, x2, y2);
}

void RecordingCanvas::filled_rectangle(double x1, double y1, double x2, double y2, Rgb colour) {
    // The given colour replaces the pen colour copied from the state, so tests find the fill
    // colour in colour.
    record(PrimitiveKind::FilledRectangle, x1, y1, x2, y2).colour = colour;
}

bool RecordingCanvas::draw_picture(const std::string& file, double x, double y, double width,
                                   double height) {
    record(PrimitiveKind::Picture, x, y, width, height).text = file;
    return pictures_load;
}

void RecordingCanvas::clear(Rgb background) {
    // Setting the background first means the Clear primitive's background field already holds the
    // new colour too.
    set_background(background);
    record(PrimitiveKind::Clear, 0, 0, 0, 0).colour = background;
}

double RecordingCanvas::text_width(std::string_view text) const {
    // Example: a 12-point font at 96 dpi is 16 pixels to the em. When a logical unit is a twip
    // (1/15 pixel at 96 dpi), "abc" measures 3 x 0.5 x 16 x 15 = 360 twips. A zero pixels-per-unit
    // answers 0.
    const double em_px = font().size_points / 72.0 * frame_.dpi_x;
    const double ppu = pixels_per_unit_x(scale(), frame_);
    return ppu != 0 ? character_count(text) * 0.5 * em_px / ppu : 0;
}

double RecordingCanvas::text_height() const {
    const double em_px = font().size_points / 72.0 * frame_.dpi_y;
    const double ppu = pixels_per_unit_y(scale(), frame_);
    return ppu != 0 ? 1.2 * em_px / ppu : 0;
}

void RecordingCanvas::draw_text_at(double x, double y, std::string_view text) {
    record(PrimitiveKind::Text, x, y, 0, 0).text = std::string(text);
}

}  // namespace staffora
