#pragma once
// The bookkeeping every canvas shares: drawing state, current position and coordinate system.
// Implementations add the primitives and say how large their device is.
#include "platform/core/canvas.h"
#include "platform/core/logical_scale.h"

namespace staffora {

class CanvasBase : public ICanvas {
public:
    void set_scale_twips() override { change_scale(LogicalScale::twips()); }
    void set_scale_points() override { change_scale(LogicalScale::points()); }
    void set_scale(double width, double height) override { set_scale(0, 0, width, height); }
    void set_scale(double left, double top, double width, double height) override {
        change_scale(LogicalScale::area(left, top, width, height));
    }
    double scale_left() const override { return logical_left(scale_); }
    double scale_top() const override { return logical_top(scale_); }
    double scale_width() const override { return logical_width(scale_, device_frame()); }
    double scale_height() const override { return logical_height(scale_, device_frame()); }

    void set_pen_colour(Rgb colour) override { pen_colour_ = colour; }
    Rgb pen_colour() const override { return pen_colour_; }
    void set_fill_colour(Rgb colour) override { fill_colour_ = colour; }
    Rgb fill_colour() const override { return fill_colour_; }
    void set_pen_width(int pixels) override { pen_width_ = pixels < 1 ? 1 : pixels; }
    int pen_width() const override { return pen_width_; }
    void set_font(const FontSpec& font) override { font_ = font; }
    const FontSpec& font() const override { return font_; }
    void set_text_background(TextBackground mode) override { text_background_ = mode; }
    TextBackground text_background() const override { return text_background_; }
    Rgb background_colour() const override { return background_; }
    void set_persistent(bool on) override { persistent_ = on; }
    bool persistent() const override { return persistent_; }

    void set_current_position(double x, double y) override {
        x_ = x;
        y_ = y;
    }
    double current_x() const override { return x_; }
    double current_y() const override { return y_; }
    void print_text(std::string_view text) override {
        draw_text_at(x_, y_, text);
        x_ += text_width(text);
    }
    void new_line() override {
        x_ = scale_left();
        y_ += text_height();
    }

    // The coordinate system now in force.
    const LogicalScale& scale() const { return scale_; }
    // The device under the coordinate system: its pixel size and resolution.
    virtual DeviceFrame device_frame() const = 0;

protected:
    // Draws text with its top-left corner at (x, y); print_text moves the position afterwards.
    virtual void draw_text_at(double x, double y, std::string_view text) = 0;
    // Records a new background colour (for clear implementations).
    void set_background(Rgb colour) { background_ = colour; }
    // Called after every change of the coordinate system.
    virtual void scale_changed() {}

private:
    void change_scale(const LogicalScale& scale) {
        scale_ = scale;
        scale_changed();
    }

    LogicalScale scale_ = LogicalScale::twips();
    Rgb pen_colour_{};
    Rgb fill_colour_{};
    Rgb background_{255, 255, 255};
    int pen_width_ = 1;
    FontSpec font_;
    TextBackground text_background_ = TextBackground::Transparent;
    bool persistent_ = true;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace staffora
