#pragma once
// Screen colours for Qt widgets from the program's palette numbers and colour values.
#include <QColor>

#include "platform/core/canvas.h"

namespace staffora {

// The Qt colour of palette number n (0..15, other numbers wrap round as in palette_rgb).
QColor palette_colour(int n);

// The Qt colour of a colour value, and back.
QColor to_qcolor(Rgb colour);
Rgb to_rgb(const QColor& colour);

}  // namespace staffora
