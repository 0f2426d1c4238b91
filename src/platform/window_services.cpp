/*
 * Window helpers over Qt: the application-wide override cursor, centring windows on the screen
 * they are on, fixing a window's title bar buttons and size, loading small pictures, and
 * converting between pixels and twips, at 1440 to the inch, using the primary screen's logical
 * resolution.
 */
#include "platform/window_services.h"

#include <QApplication>
#include <QCursor>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace staffora {

namespace {

QScreen* screen_of(const QWidget* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    // Falls back to the primary screen for a null window or one with no screen.
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The screen position that puts the window's top-left corner at `top_left` (screen coordinates).
void move_to_screen_point(QWidget* window, QPoint top_left) {
    // A child widget's position is in its parent's coordinates, so the screen point is mapped into
    // them first.
    if (!window->isWindow() && window->parentWidget()) {
        top_left = window->parentWidget()->mapFromGlobal(top_left);
    }
    window->move(top_left);
}

QSize outer_size(const QWidget* window) {
    // Once shown, the frame with title bar and borders counts toward the size to centre; a hidden
    // window has only its client size.
    return window->isVisible() ? window->frameGeometry().size() : window->size();
}

}  // namespace

void set_busy_cursor() {
    // An existing override is changed in place rather than pushing another onto Qt's override
    // stack.
    if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

// Pops every stacked override, however many calls pushed them.
void set_normal_cursor() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool busy_cursor_shown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

void centre_on_screen(QWidget* window) {
    if (!window) return;
    const QRect screen = screen_of(window)->geometry();
    const QSize size = outer_size(window);
    move_to_screen_point(window, {screen.x() + (screen.width() - size.width()) / 2,
                                  screen.y() + (screen.height() - size.height()) / 2});
}

void centre_horizontally(QWidget* window) {
    if (!window) return;
    const QRect screen = screen_of(window)->geometry();
    // The window's current top is kept, taken in screen coordinates for a child widget.
    const int top = window->isWindow() ? window->y() : window->mapToGlobal(QPoint(0, 0)).y();
    move_to_screen_point(window,
                         {screen.x() + (screen.width() - outer_size(window).width()) / 2, top});
}

void trim_system_menu(QWidget* window, bool remove_close) {
    if (!window) return;
    const bool was_visible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags() & Qt::WindowType_Mask;
    // A plain widget gets the dialog type so the flags describe a top-level window.
    if (flags == Qt::Widget) flags = Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (!remove_close) flags |= Qt::WindowCloseButtonHint;
    // Changing the flags hides a shown window, hence the show() below.
    window->setWindowFlags(flags);
    // With a layout the fixed size follows the layout's size hint; otherwise the current size is
    // frozen.
    if (window->layout()) {
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(window->size());
    }
    if (was_visible) window->show();
}

QPixmap load_small_picture(const QString& path, int size) {
    const QPixmap picture(path);
    if (picture.isNull()) return picture;
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

double twips_per_pixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // Example: at 96 dpi a pixel is 15 twips; a missing or non-positive resolution counts as 96.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int twips_to_pixels(double twips) {
    // Rounds to the nearest pixel: 100 twips at 15 per pixel give 7.
    return static_cast<int>(std::lround(twips / twips_per_pixel()));
}

int pixels_to_twips(int pixels) {
    return static_cast<int>(std::lround(pixels * twips_per_pixel()));
}

int screen_width_twips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 0 when there is no screen; 1920 pixels at 96 dpi give 28800.
    return screen ? pixels_to_twips(screen->geometry().width()) : 0;
}

int screen_height_twips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixels_to_twips(screen->geometry().height()) : 0;
}

}  // namespace staffora
