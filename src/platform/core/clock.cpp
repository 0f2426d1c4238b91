/*
 * Reads the system clock once, converts its whole seconds to local broken-down time and adds the
 * sub-second remainder to the seconds field. Both IClock queries come from that single reading.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace staffora {

namespace {
LocalDateTime local_now(double* since_midnight) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    // The fraction is the time elapsed since the whole second that to_time_t returned.
    const auto fraction =
        duration<double>(now - system_clock::from_time_t(whole)).count();
    std::tm parts{};
    localtime_r(&whole, &parts);
    LocalDateTime t;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec + fraction;
    // For example, 13:05:07.25 gives 13*3600 + 5*60 + 7.25 = 47107.25 seconds.
    if (since_midnight) *since_midnight = t.hour * 3600.0 + t.minute * 60.0 + t.second;
    return t;
}
}  // namespace

double SystemClock::seconds_since_midnight() const {
    double seconds = 0;
    local_now(&seconds);
    return seconds;
}

LocalDateTime SystemClock::now() const { return local_now(nullptr); }

std::string time_of_day_text(const LocalDateTime& t) {
    char text[16];
    // The cast truncates the seconds, so 59.9 prints as 59; the 16-byte buffer holds the eight
    // characters plus the terminator.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, static_cast<int>(t.second));
    return text;
}

}  // namespace staffora
