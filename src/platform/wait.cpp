#include "platform/wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <thread>

#include "platform/core/wait_logic.h"

namespace staffora {

namespace {

bool is_user_input(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        case QEvent::Close:
            // A window closed from the desktop while its own code waits would be destroyed
            // under that code; the request is dropped like any other input.
            return event.spontaneous();
        default:
            return false;
    }
}

// Swallows user input for the whole application while it exists.
class InputBlocker final : public QObject {
public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return is_user_input(*event) || QObject::eventFilter(watched, event);
    }
};

void pump_without_input() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace

void wait_seconds(double seconds) { wait_seconds(seconds, SystemClock{}); }

void wait_seconds(double seconds, const IClock& clock) {
    if (!QCoreApplication::instance()) {
        wait_until(clock, seconds,
                   [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
        return;
    }
    InputBlocker blocker;
    wait_until(clock, seconds, pump_without_input);
    // Input that arrived during the wait is held back by the platform until now; hand it to
    // the blocker so it is dropped instead of acting after the pause.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace staffora
