/*
 * Fills a RunState at start-up: takes the clock's current time of day, rounds it down to a whole
 * minute, and stores the program folder, the screen size and whether that size counts as wide.
 */
#include "shell/run_state.h"

#include <cmath>

#include "shell/launcher_model.h"

namespace staffora {

void init_run_state(RunState& state, const IClock& clock, const std::filesystem::path& folder,
                    int screen_width_px, int screen_height_px) {
    const LocalDateTime now = clock.now();
    const double seconds = now.hour * 3600.0 + now.minute * 60.0 + now.second;
    // Drops the seconds, so for example 10:25:37 gives 37537 seconds, then 625 whole minutes, then
    // 37500.
    state.session_start_seconds = std::floor(seconds / 60) * 60;
    state.session_start_text = time_of_day_text(now).substr(0, 5);
    state.program_folder = folder;
    state.screen_width_px = screen_width_px;
    state.screen_height_px = screen_height_px;
    state.wide_screen = is_wide_screen(screen_width_px, screen_height_px);
}

}  // namespace staffora
