// Busy pointer, centring and trimmed dialog frames.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/window_services.h"

namespace staffora {
namespace {

TEST(Cursor, NormalAlwaysReturnsToTheArrowAfterSeveralBusyCalls) {
    set_busy_cursor();
    set_busy_cursor();
    set_busy_cursor();
    EXPECT_TRUE(busy_cursor_shown());
    set_normal_cursor();
    EXPECT_FALSE(busy_cursor_shown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    set_normal_cursor();  // a normal call without a busy one is harmless
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Centring, OnScreenAndHorizontally) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget window;
    window.resize(300, 200);

    centre_on_screen(&window);
    EXPECT_EQ(window.pos(), QPoint(screen.x() + (screen.width() - 300) / 2,
                                   screen.y() + (screen.height() - 200) / 2));

    window.move(5, 77);
    centre_horizontally(&window);
    EXPECT_EQ(window.pos(), QPoint(screen.x() + (screen.width() - 300) / 2, 77));
}

TEST(TrimSystemMenu, LeavesAFixedDialogWithoutMinimiseAndMaximise) {
    for (const bool remove_close : {false, true}) {
        SCOPED_TRACE(remove_close ? "close removed" : "close kept");
        QWidget window;
        window.resize(240, 120);
        trim_system_menu(&window, remove_close);
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), !remove_close);
        EXPECT_EQ(window.minimumSize(), QSize(240, 120));
        EXPECT_EQ(window.maximumSize(), QSize(240, 120));
    }
}

}  // namespace
}  // namespace staffora
