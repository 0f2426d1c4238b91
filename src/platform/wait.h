#pragma once
// Short pauses that keep windows painting while user input is held off.
#include "platform/core/clock.h"

namespace staffora {

// Waits until the seconds-since-midnight clock has moved by `seconds` (across midnight it ends
// as soon as the clock restarts at 0). Meanwhile windows repaint and timers run, but mouse and
// keyboard input and window-close requests from the desktop are discarded.
void wait_seconds(double seconds);
// The same against a given clock (tests hand in a clock that moves on its own).
void wait_seconds(double seconds, const IClock& clock);

}  // namespace staffora
