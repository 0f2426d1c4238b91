/*
 * Looks up palette colours and computes the ellipse half-axes and arc sweeps that canvases share.
 */
#include "platform/core/canvas.h"

#include <array>
#include <cmath>
#include <numbers>

namespace staffora {

namespace {
// The classic 16-colour table; index 1 is blue and 4 red, as in the program's numbering.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
}  // namespace

Rgb palette_rgb(int n) {
    // The double modulo makes negative numbers wrap too: n = -1 gives ((-1 % 16) + 16) % 16 = 15,
    // white.
    const int index = ((n % 16) + 16) % 16;
    return rgb_from_hex(kPalette[static_cast<std::size_t>(index)]);
}

HalfAxes ellipse_half_axes(double radius, double aspect) {
    radius = std::abs(radius);
    // An aspect of zero or below yields zero half-axes, so nothing visible is drawn.
    if (aspect <= 0) return {};
    // For example, radius 10 with aspect 0.5 gives {10, 5}, and with aspect 2 gives {5, 10}.
    if (aspect <= 1) return {radius, radius * aspect};
    return {radius / aspect, radius};
}

double arc_sweep(double start, double end) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // Example: start 3*pi/2, end pi/2 gives -pi, which becomes pi after adding a full turn; equal
    // angles give 0, not a full circle.
    const double sweep = std::fmod(std::abs(end), kTurn) - std::fmod(std::abs(start), kTurn);
    return sweep < 0 ? sweep + kTurn : sweep;
}

}  // namespace staffora
