#pragma once
// Fakes of the side effects that logic receives as parameters.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/dialogs.h"
#include "platform/core/random.h"

namespace staffora::testing {

// A clock that stands still until a test moves it.
class FakeClock final : public IClock {
public:
    LocalDateTime time{2026, 12, 13, 10, 0, 0};
    double seconds_since_midnight() const override {
        return time.hour * 3600.0 + time.minute * 60.0 + time.second;
    }
    LocalDateTime now() const override { return time; }
    void set_seconds_since_midnight(double s);
    void advance(double seconds) { set_seconds_since_midnight(seconds_since_midnight() + seconds); }
};

// Returns the queued values in turn, then repeats the last one.
class FakeRandom final : public IRandom {
public:
    std::deque<double> values{0.0};
    std::uint32_t last_seed = 0;
    void seed(std::uint32_t value) override { last_seed = value; }
    double next() override;
};

// Answers message boxes from a script and records what was asked.
class ScriptedDialogs final : public IDialogs {
public:
    struct Shown {
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
        std::string title;
    };
    std::deque<MessageAnswer> answers;  // when empty: Ok / Yes
    std::vector<Shown> shown;
    MessageAnswer message(const std::string& text, MessageButtons buttons, MessageIcon icon,
                          const std::string& title) override;
};

}  // namespace staffora::testing
