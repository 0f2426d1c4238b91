#pragma once
// The clock-driven busy wait behind wait_seconds, kept free of Qt so tests drive it with a
// fake clock.
#include <functional>

#include "platform/core/clock.h"

namespace staffora {

// Calls `pump` until the seconds-since-midnight clock differs from its value at entry by at
// least `seconds` (absolute difference, so a wait across midnight ends when the clock restarts
// at 0). Returns at once, without pumping, when `seconds` is zero, negative or not a number.
// Returns the number of times `pump` was called.
long wait_until(const IClock& clock, double seconds, const std::function<void()>& pump);

}  // namespace staffora
