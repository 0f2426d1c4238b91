#pragma once
// Canvases over Qt: PainterCanvas draws the primitives with a QPainter on any device (a window's
// backing image, a printer page); DrawingSurface is the persistent drawing area of a window.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "platform/core/canvas_base.h"
#include "platform/logical_layout.h"

namespace staffora {

// Draws every primitive through a QPainter that the subclass supplies. Lines are drawn crisp;
// ellipses, arcs and text antialiased.
class PainterCanvas : public CanvasBase {
public:
    void line(double x1, double y1, double x2, double y2) override;
    void ellipse(double cx, double cy, double radius, double aspect) override;
    void filled_ellipse(double cx, double cy, double radius, double aspect) override;
    void arc(double cx, double cy, double radius, double start, double end, double aspect) override;
    void rectangle(double x1, double y1, double x2, double y2) override;
    void filled_rectangle(double x1, double y1, double x2, double y2, Rgb colour) override;
    bool draw_picture(const std::string& file, double x, double y, double width,
                      double height) override;
    void clear(Rgb background) override;
    double text_width(std::string_view text) const override;
    double text_height() const override;

    // Device position of a logical point.
    QPointF device_point(double x, double y) const;

protected:
    // Runs `draw` with a painter on the device that the next primitive belongs to, in device
    // pixels with the origin at the top-left of the drawable area.
    virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
    // Tells which device area a primitive touched (for repainting).
    virtual void touched(const QRectF& device_area) { (void)device_area; }
    // Fills the whole device with the colour, persistent and passing drawings alike.
    virtual void wipe(const QColor& colour) = 0;
    // The device whose fonts measure text.
    virtual const QPaintDevice* metrics_device() const = 0;
    // Device pixels per pen-width pixel (1 on screen; more on a fine printer).
    virtual double pen_scale() const { return 1.0; }

    void draw_text_at(double x, double y, std::string_view text) override;

private:
    void draw_ellipse(double cx, double cy, double radius, double aspect, bool filled);
    QRectF ellipse_rect(double cx, double cy, double radius, double aspect) const;
    QPen pen() const;
    QFont qfont() const;
    const QImage& picture(const std::string& file);

    std::map<std::string, QImage> pictures_;
};

// A window's drawing area. Everything drawn with persistent drawing on (the default) lands in a
// backing image and stays until cleared; the widget only shows that image. With persistent
// drawing off, drawings land on a passing layer above it: they are shown at once and survive
// the surface's own repaints, but any other repaint of an area (another window passing over it,
// a resize, refresh(), grabbing the window's image) wipes them there, as drawing straight on a
// window would. The celebrations of finished sessions draw this way.
// Pen widths are in screen pixels (device independent, so doubled on a 2x screen).
class DrawingSurface : public QWidget, public PainterCanvas {
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget* parent = nullptr, Rgb background = {255, 255, 255});

    // This surface as a canvas (QWidget and ICanvas share a few names, such as font()).
    ICanvas& canvas() { return *this; }
    // Widget pixel position of a logical point, and the logical point of a widget position.
    QPointF to_device(double x, double y) const { return device_point(x, y); }
    QPointF to_logical(QPointF device) const;
    // Places child controls in this surface's coordinate system (kept in step with set_scale).
    LogicalLayout& logical_layout() { return layout_; }
    // Wipes the passing drawings and repaints now.
    void refresh();

    DeviceFrame device_frame() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void paint(const std::function<void(QPainter&)>& draw) override;
    void touched(const QRectF& device_area) override;
    void wipe(const QColor& colour) override;
    const QPaintDevice* metrics_device() const override { return &image_; }
    void scale_changed() override { layout_.set_scale(scale()); }

private:
    void ensure_backing();
    void wipe_passing(const QRegion& area);

    QImage image_;    // persistent drawing
    QImage passing_;  // drawings made with persistent drawing off
    bool passing_used_ = false;
    QRegion own_updates_;  // areas waiting to show our own drawings
    LogicalLayout layout_;
};

}  // namespace staffora
