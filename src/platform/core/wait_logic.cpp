/*
 * Busy-waits on an injected clock, calling a pump until enough seconds pass.
 */
#include "platform/core/wait_logic.h"

#include <cmath>

namespace staffora {

long wait_until(const IClock& clock, double seconds, const std::function<void()>& pump) {
    long pumps = 0;
    // The negated test also rejects NaN.
    if (!(seconds > 0)) return pumps;
    const double start = clock.seconds_since_midnight();
    while (std::fabs(clock.seconds_since_midnight() - start) < seconds) {
        pump();
        ++pumps;
    }
    return pumps;
}

}  // namespace staffora
