/*
 * Gives the test fakes their behaviour. The clock wraps any seconds value into a single day. The
 * random source replays queued values. The dialogs record each message and answer it from a
 * script.
 */
#include "support/fakes.h"

#include <cmath>

namespace staffora::testing {

void FakeClock::set_seconds_since_midnight(double s) {
    // fmod keeps the sign of its input, so a negative value gets a day added: -60 becomes 86340,
    // which is 23:59:00.
    s = std::fmod(s, 86400.0);
    if (s < 0) s += 86400.0;
    time.hour = static_cast<int>(s / 3600);
    time.minute = static_cast<int>(std::fmod(s, 3600.0) / 60);
    time.second = std::fmod(s, 60.0);
}

double FakeRandom::next() {
    const double v = values.front();
    // The last value is never removed, so it repeats on every later call.
    if (values.size() > 1) values.pop_front();
    return v;
}

MessageAnswer ScriptedDialogs::message(const std::string& text, MessageButtons buttons,
                                       MessageIcon icon, const std::string& title) {
    shown.push_back({text, buttons, icon, title});
    if (!answers.empty()) {
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // With no script left, YesNo boxes get Yes and all others get Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

}  // namespace staffora::testing
