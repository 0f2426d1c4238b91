/*
 * Keeps a list of placements, each holding a widget's logical rectangle together with the scale in
 * force when it was placed, and maps them to host pixels through the LogicalScale conversions. An
 * event filter on the host re-applies every placement on each resize, so controls keep their
 * logical positions as the window changes size. With font scaling on, each font is recomputed from
 * the point size captured at the first placement, so repeated resizes never compound. Placements
 * whose widget has been destroyed are dropped at the next full apply.
 */
#include "platform/logical_layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace staffora {

namespace {
// For example, if x maps to 10.4 px and x + width to 20.6 px, the control spans 10 to 21; a
// neighbour starting at 20.6 also starts at 21, so no gap or overlap appears.
QRect device_rect(const LogicalScale& scale, const DeviceFrame& frame, double x, double y,
                  double width, double height) {
    // Round the edges, not the size, so controls placed edge to edge stay edge to edge.
    const int left = static_cast<int>(std::lround(to_device_x(scale, frame, x)));
    const int top = static_cast<int>(std::lround(to_device_y(scale, frame, y)));
    const int right = static_cast<int>(std::lround(to_device_x(scale, frame, x + width)));
    const int bottom = static_cast<int>(std::lround(to_device_y(scale, frame, y + height)));
    // max(0, …) keeps a negative logical size from turning into a negative pixel size.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

double screen_dpi(const QWidget* widget, bool horizontal) {
    if (widget) return horizontal ? widget->logicalDpiX() : widget->logicalDpiY();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 96 dpi when there is neither a widget nor a primary screen.
    if (!screen) return 96;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}
}  // namespace

LogicalLayout::LogicalLayout(QWidget* host, QObject* parent) : QObject(parent), host_(host) {
    host_->installEventFilter(this);
}

void LogicalLayout::place(QWidget* widget, double x, double y, double width, double height) {
    if (!widget) return;
    Placement* existing = find(widget);
    // Only the first placement records the font size as the base; a repeated placement keeps the
    // old base, so an already scaled font never becomes the new base.
    if (!existing) {
        const double points = widget->font().pointSizeF();
        placements_.push_back({widget, scale_, x, y, width, height, points});
        // The pointer is used at once, because a later push_back could move the vector's elements.
        existing = &placements_.back();
    } else {
        *existing = {widget, scale_, x, y, width, height, existing->base_points};
    }
    apply(*existing);
}

void LogicalLayout::move(QWidget* widget, double x, double y) {
    if (!widget) return;
    const Placement* placed = find(widget);
    // Under the same scale, the stored logical size can be reused as it is.
    if (placed && placed->scale == scale_) {
        place(widget, x, y, placed->width, placed->height);
        return;
    }
    // Not placed, or placed in another system: keep the size it has on screen.
    const DeviceFrame frame = host_frame();
    // A pixel length is converted as if it were a coordinate, so the scale's logical left edge is
    // subtracted to turn the result back into a length.
    const double width = to_logical_x(scale_, frame, widget->width()) - logical_left(scale_);
    const double height = to_logical_y(scale_, frame, widget->height()) - logical_top(scale_);
    place(widget, x, y, width, height);
}

void LogicalLayout::forget(QWidget* widget) {
    // Only the record is removed; the widget's geometry and font stay as they are.
    std::erase_if(placements_, [widget](const Placement& p) { return p.widget == widget; });
}

void LogicalLayout::set_font_scaling(double reference_host_width) {
    font_reference_width_ = reference_host_width;
    // Applied at once, so existing placements take the new font sizes without waiting for a
    // resize.
    apply();
}

void LogicalLayout::apply() {
    // A QPointer reads null once its widget is destroyed, so such placements are dropped here
    // before anything is applied.
    std::erase_if(placements_, [](const Placement& p) { return p.widget.isNull(); });
    for (Placement& placement : placements_) apply(placement);
}

QRect LogicalLayout::to_device(double x, double y, double width, double height) const {
    return device_rect(scale_, host_frame(), x, y, width, height);
}

DeviceFrame LogicalLayout::host_frame() const {
    return {static_cast<double>(host_->width()), static_cast<double>(host_->height()),
            screen_dpi(host_, true), screen_dpi(host_, false)};
}

bool LogicalLayout::eventFilter(QObject* watched, QEvent* event) {
    // The event is always passed on, so the host still handles its own resize.
    if (watched == host_ && event->type() == QEvent::Resize) apply();
    return QObject::eventFilter(watched, event);
}

LogicalLayout::Placement* LogicalLayout::find(const QWidget* widget) {
    const auto it = std::find_if(placements_.begin(), placements_.end(),
                                 [widget](const Placement& p) { return p.widget == widget; });
    return it == placements_.end() ? nullptr : &*it;
}

void LogicalLayout::apply(Placement& placement) const {
    if (!placement.widget) return;
    const DeviceFrame frame = host_frame();
    placement.widget->setGeometry(device_rect(placement.scale, frame, placement.x, placement.y,
                                              placement.width, placement.height));
    // For example, a 10 pt base with a reference width of 640 and a host 960 px wide gives 15 pt;
    // fonts with a base of 0 or less, and a host of zero width, are left alone.
    if (font_reference_width_ > 0 && placement.base_points > 0 && frame.width_px > 0) {
        QFont font = placement.widget->font();
        font.setPointSizeF(placement.base_points * frame.width_px / font_reference_width_);
        placement.widget->setFont(font);
    }
}

// 1440 twips make an inch, so 96 dpi gives 15 twips per pixel and 120 dpi gives 12.
double twips_per_pixel_x(const QWidget* widget) { return 1440.0 / screen_dpi(widget, true); }

double twips_per_pixel_y(const QWidget* widget) { return 1440.0 / screen_dpi(widget, false); }

}  // namespace staffora
