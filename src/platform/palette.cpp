/*
 * Converts palette numbers and Rgb values to QColor channel by channel, and converts back dropping
 * alpha.
 */
#include "platform/palette.h"

namespace staffora {

QColor palette_colour(int n) { return to_qcolor(palette_rgb(n)); }

QColor to_qcolor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

Rgb to_rgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace staffora
