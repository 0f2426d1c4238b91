#pragma once
// Logical coordinate systems of windows and printed pages, and their mapping to device pixels.
// Drawing routines and layouts work in logical units; only the surface underneath knows pixels.

namespace staffora {

// A coordinate system: either a fixed number of units per inch (twips, points) counted from the
// top-left corner, or a custom system in which the whole area is `width` x `height` units with
// (left, top) at its top-left corner. y grows downwards in both.
struct LogicalScale {
    bool custom = false;
    double units_per_inch = 1440;  // fixed systems only
    double left = 0;               // custom systems only
    double top = 0;
    double width = 0;
    double height = 0;

    // 1440 units per inch: the default of every window and of the printed page.
    static LogicalScale twips() { return {}; }
    // 72 units per inch.
    static LogicalScale points() { return {false, 72, 0, 0, 0, 0}; }
    // The whole area is width x height units, its top-left corner at (left, top).
    static LogicalScale area(double left, double top, double width, double height) {
        return {true, 0, left, top, width, height};
    }
    bool operator==(const LogicalScale&) const = default;
};

// The device under a coordinate system: its size in pixels and its resolution in dots per inch.
struct DeviceFrame {
    double width_px = 0;
    double height_px = 0;
    double dpi_x = 96;
    double dpi_y = 96;
};

// Device pixels per logical unit, horizontally and vertically (0 for an empty area).
double pixels_per_unit_x(const LogicalScale& scale, const DeviceFrame& frame);
double pixels_per_unit_y(const LogicalScale& scale, const DeviceFrame& frame);

// Device x / y (pixels from the device's top-left, fractional) of a logical x / y.
double to_device_x(const LogicalScale& scale, const DeviceFrame& frame, double x);
double to_device_y(const LogicalScale& scale, const DeviceFrame& frame, double y);

// Logical x / y of a device x / y; the scale's left / top edge for an empty device.
double to_logical_x(const LogicalScale& scale, const DeviceFrame& frame, double px);
double to_logical_y(const LogicalScale& scale, const DeviceFrame& frame, double py);

// Width / height of the whole device in logical units.
double logical_width(const LogicalScale& scale, const DeviceFrame& frame);
double logical_height(const LogicalScale& scale, const DeviceFrame& frame);

// Left / top edge of the device in logical units (0 for fixed systems).
inline double logical_left(const LogicalScale& scale) { return scale.custom ? scale.left : 0; }
inline double logical_top(const LogicalScale& scale) { return scale.custom ? scale.top : 0; }

}  // namespace staffora
