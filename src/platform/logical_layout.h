#pragma once
// Places Qt controls in the logical units of their host window, so a window is laid out with the
// numbers of its drawing (twips, or a W x H area such as 9600 x 6690) and follows its size.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

#include "platform/core/logical_scale.h"

namespace staffora {

class LogicalLayout : public QObject {
    Q_OBJECT

public:
    // Lays out children of `host` (which must outlive the layout) and watches its resizes.
    explicit LogicalLayout(QWidget* host, QObject* parent = nullptr);

    // The coordinate system for placements made from now on (twips until changed). Earlier
    // placements keep the system they were made in, as controls do when a window changes scale.
    void set_scale(const LogicalScale& scale) { scale_ = scale; }
    const LogicalScale& scale() const { return scale_; }

    // Puts `widget` at the logical rectangle and keeps it there whenever the host is resized.
    void place(QWidget* widget, double x, double y, double width, double height);
    // Moves `widget` to the logical point, keeping the logical size it has.
    void move(QWidget* widget, double x, double y);
    // Stops following `widget` (its geometry stays as it is).
    void forget(QWidget* widget);

    // With a reference width above 0, every placed control's font grows and shrinks with the
    // host: point size = its size when first placed x host width / reference width (pixels).
    // 0 (the default) leaves fonts alone.
    void set_font_scaling(double reference_host_width);

    // Re-applies every placement to the host's present size.
    void apply();
    // Host pixel rectangle of a logical rectangle under the present scale.
    QRect to_device(double x, double y, double width, double height) const;
    // The host's device frame: its size in pixels and its logical resolution.
    DeviceFrame host_frame() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        QPointer<QWidget> widget;
        LogicalScale scale;
        double x, y, width, height;
        double base_points;  // font size when first placed; <= 0 when not in points
    };

    Placement* find(const QWidget* widget);
    void apply(Placement& placement) const;

    QWidget* host_;
    LogicalScale scale_ = LogicalScale::twips();
    double font_reference_width_ = 0;
    std::vector<Placement> placements_;
};

// Twips per pixel of the widget's screen (or the primary screen): 1440 / logical dpi,
// 15 at 96 dpi.
double twips_per_pixel_x(const QWidget* widget = nullptr);
double twips_per_pixel_y(const QWidget* widget = nullptr);

}  // namespace staffora
