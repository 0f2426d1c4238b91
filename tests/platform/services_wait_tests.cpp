// The busy wait: the clock rule with a fake clock, and input held off by the Qt wrapper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "platform/core/wait_logic.h"
#include "platform/wait.h"
#include "support/fakes.h"

namespace staffora {
namespace {

using testing::FakeClock;

struct WaitCase {
    const char* name;
    double start;    // seconds since midnight at entry
    double seconds;  // asked for
    double step;     // how far each pump moves the clock
    long pumps;      // pumps until the wait ends
};

constexpr WaitCase kWaitCases[] = {
    {"ends exactly on the boundary", 100.0, 1.0, 0.25, 4},
    {"ends on the first step past it", 100.0, 1.0, 0.375, 3},
    {"zero returns at once", 100.0, 0.0, 0.25, 0},
    {"negative returns at once", 100.0, -2.0, 0.25, 0},
    {"across midnight ends when the clock restarts", 86399.5, 2.0, 0.25, 2},
    {"a long wait", 3600.0, 30.0, 0.5, 60},
};

TEST(WaitUntil, EndsWhenTheClockHasMovedFarEnough) {
    for (const WaitCase& c : kWaitCases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        clock.set_seconds_since_midnight(c.start);
        const long pumps = wait_until(clock, c.seconds, [&] { clock.advance(c.step); });
        EXPECT_EQ(pumps, c.pumps);
    }
}

TEST(WaitUntil, NotANumberReturnsAtOnce) {
    FakeClock clock;
    EXPECT_EQ(wait_until(clock, std::nan(""), [&] { clock.advance(1); }), 0);
}

// A clock that moves on by itself each time it is read, so real waits stay short.
class SteppingClock final : public IClock {
public:
    double seconds_since_midnight() const override { return now_ += 0.01; }
    LocalDateTime now() const override { return {}; }

private:
    mutable double now_ = 500.0;
};

class KeyCounter final : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

TEST(WaitSeconds, DropsInputButKeepsTimersRunning) {
    // given
    KeyCounter widget;
    bool timer_fired = false;
    QTimer::singleShot(0, &widget, [&] { timer_fired = true; });
    QCoreApplication::postEvent(&widget,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    // when
    wait_seconds(0.2, SteppingClock{});
    // then
    EXPECT_TRUE(timer_fired);
    EXPECT_EQ(widget.keys, 0);

    // and input reaches the window again once the wait is over
    QCoreApplication::postEvent(&widget,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.keys, 1);
}

}  // namespace
}  // namespace staffora
