#pragma once
// Small services every window uses: the busy pointer, centring, trimmed dialog frames and the
// twip/pixel conversions of the program's window coordinates.
#include <QPixmap>
#include <QString>

#include "platform/wait.h"

class QWidget;

namespace staffora {

// The application's pointer becomes the busy pointer (repeated calls keep it busy).
void set_busy_cursor();
// The application's pointer becomes the normal arrow, however many busy calls came before.
void set_normal_cursor();
// True while the busy pointer is shown.
bool busy_cursor_shown();

// Moves a window so that it is centred on its screen.
void centre_on_screen(QWidget* window);
// Centres a window horizontally on its screen; its top stays where it is.
void centre_horizontally(QWidget* window);
// Makes a window a fixed-size dialog without minimise and maximise buttons, and without the
// close button when `remove_close` is true.
void trim_system_menu(QWidget* window, bool remove_close = false);

// A picture (file or ":/" resource) scaled to fit `size` x `size` pixels; null when it cannot
// be loaded, so callers simply show nothing.
QPixmap load_small_picture(const QString& path, int size);

// Twips (1/1440 inch) per screen pixel at the primary screen's logical resolution (15 at 96 dpi).
double twips_per_pixel();
// Converts twips to whole pixels (rounded) and back.
int twips_to_pixels(double twips);
int pixels_to_twips(int pixels);
// The primary screen's width and height in twips.
int screen_width_twips();
int screen_height_twips();

}  // namespace staffora
