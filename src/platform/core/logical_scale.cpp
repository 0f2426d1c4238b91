/*
 * Maps logical units to device pixels and back. A custom system spreads the device's pixels over
 * its stated extent, while a fixed system divides the device's dpi by its units per inch. Device
 * coordinates are measured from the logical origin, which only custom systems move away from zero.
 * A zero extent or zero resolution makes the factor 0, and converting back then returns just the
 * origin.
 */
#include "platform/core/logical_scale.h"

namespace staffora {

namespace {
double per_unit(bool custom, double units_per_inch, double extent, double pixels, double dpi) {
    // For example, 800 pixels over a custom width of 100 give 8 pixels per unit, and twips at 96
    // dpi give 96 / 1440, about 0.067.
    if (custom) return extent != 0 ? pixels / extent : 0;
    return units_per_inch > 0 ? dpi / units_per_inch : 0;
}
}  // namespace

double pixels_per_unit_x(const LogicalScale& scale, const DeviceFrame& frame) {
    return per_unit(scale.custom, scale.units_per_inch, scale.width, frame.width_px, frame.dpi_x);
}

double pixels_per_unit_y(const LogicalScale& scale, const DeviceFrame& frame) {
    return per_unit(scale.custom, scale.units_per_inch, scale.height, frame.height_px, frame.dpi_y);
}

double to_device_x(const LogicalScale& scale, const DeviceFrame& frame, double x) {
    return (x - logical_left(scale)) * pixels_per_unit_x(scale, frame);
}

double to_device_y(const LogicalScale& scale, const DeviceFrame& frame, double y) {
    return (y - logical_top(scale)) * pixels_per_unit_y(scale, frame);
}

double to_logical_x(const LogicalScale& scale, const DeviceFrame& frame, double px) {
    const double ppu = pixels_per_unit_x(scale, frame);
    // When the factor is 0 the division is skipped, so every pixel maps to the left edge.
    return logical_left(scale) + (ppu != 0 ? px / ppu : 0);
}

double to_logical_y(const LogicalScale& scale, const DeviceFrame& frame, double py) {
    const double ppu = pixels_per_unit_y(scale, frame);
    return logical_top(scale) + (ppu != 0 ? py / ppu : 0);
}

double logical_width(const LogicalScale& scale, const DeviceFrame& frame) {
    // A custom system states its extent directly; a fixed one converts the device size, so 960
    // pixels at 96 dpi are 14400 twips.
    if (scale.custom) return scale.width;
    return to_logical_x(scale, frame, frame.width_px);
}

double logical_height(const LogicalScale& scale, const DeviceFrame& frame) {
    if (scale.custom) return scale.height;
    return to_logical_y(scale, frame, frame.height_px);
}

}  // namespace staffora
