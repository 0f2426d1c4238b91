#pragma once
// A canvas that draws nothing and records every primitive with its logical coordinates and the
// drawing state in force, so tests of any drawing routine can check what it drew.
#include <vector>

#include "platform/core/canvas_base.h"

namespace staffora {

enum class PrimitiveKind {
    Line,
    Ellipse,
    FilledEllipse,
    Arc,
    Rectangle,
    FilledRectangle,
    Picture,
    Text,
    Clear,
};

// One recorded call. Which coordinates count depends on the kind:
// Line, Rectangle, FilledRectangle: (x1, y1) and (x2, y2) as given.
// Ellipse, FilledEllipse, Arc: centre (x1, y1) with radius, aspect (and start, end for arcs).
// Text: top-left corner (x1, y1) and text; Picture: top-left (x1, y1), width x2, height y2 and
// the file name in text. Clear: the new background in colour.
struct Primitive {
    PrimitiveKind kind = PrimitiveKind::Line;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double radius = 0;
    double aspect = 1;
    double start = 0;
    double end = 0;
    Rgb colour;  // pen colour; the given colour for FilledRectangle and Clear
    Rgb fill;
    int pen_width = 1;
    std::string text;
    FontSpec font;
    TextBackground text_background = TextBackground::Transparent;
    Rgb background;  // background colour in force (what opaque text paints)
    bool persistent = true;
};

class RecordingCanvas final : public CanvasBase {
public:
    // A device of 640 x 446 pixels at 96 dpi: 9600 x 6690 twips, like a drill window.
    explicit RecordingCanvas(DeviceFrame frame = {640, 446, 96, 96}) : frame_(frame) {}

    // Every primitive drawn since construction or the last forget(), oldest first.
    const std::vector<Primitive>& primitives() const { return primitives_; }
    // The recorded primitives of one kind, oldest first.
    std::vector<Primitive> of_kind(PrimitiveKind kind) const;
    // Empties the record; the drawing state stays as it is.
    void forget() { primitives_.clear(); }
    // What draw_picture answers (false simulates a missing picture file).
    bool pictures_load = true;

    DeviceFrame device_frame() const override { return frame_; }
    void line(double x1, double y1, double x2, double y2) override;
    void ellipse(double cx, double cy, double radius, double aspect) override;
    void filled_ellipse(double cx, double cy, double radius, double aspect) override;
    void arc(double cx, double cy, double radius, double start, double end, double aspect) override;
    void rectangle(double x1, double y1, double x2, double y2) override;
    void filled_rectangle(double x1, double y1, double x2, double y2, Rgb colour) override;
    bool draw_picture(const std::string& file, double x, double y, double width,
                      double height) override;
    void clear(Rgb background) override;
    // Fixed metric: every character is half an em wide and a line is 1.2 em high, the em being
    // the font size in points (20 twips each) turned into logical units.
    double text_width(std::string_view text) const override;
    double text_height() const override;

protected:
    void draw_text_at(double x, double y, std::string_view text) override;

private:
    Primitive with_state(PrimitiveKind kind) const;
    Primitive& record(PrimitiveKind kind, double x1, double y1, double x2, double y2);

    DeviceFrame frame_;
    std::vector<Primitive> primitives_;
};

}  // namespace staffora
