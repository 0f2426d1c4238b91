#pragma once
#include <string>
// The wall clock as the program sees it: local time of day and date.
// Logic takes an IClock so tests can set the time and never wait on it.

namespace staffora {

struct LocalDateTime {
    int year = 2000;   // four digits
    int month = 1;     // 1..12
    int day = 1;       // 1..31
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    double second = 0; // 0..<60, with fractions
};

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since local midnight, 0..<86400, with fractions.
    virtual double seconds_since_midnight() const = 0;
    // Local date and time of day.
    virtual LocalDateTime now() const = 0;
};

// The real clock of the machine.
class SystemClock final : public IClock {
public:
    double seconds_since_midnight() const override;
    LocalDateTime now() const override;
};

// The time of day as "hh:mm:ss" (24-hour clock).
std::string time_of_day_text(const LocalDateTime& t);

}  // namespace staffora
