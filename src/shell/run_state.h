#pragma once
// Run-time values that start-up prepares and every activity reads: who is signed in, which clef a
// window was asked for, the screen, the program folder and the session's start.
#include <array>
#include <filesystem>
#include <string>

#include "platform/core/clock.h"
#include "settings/settings.h"

namespace staffora {

inline constexpr const char* kLineBreak = "\r\n";
inline constexpr const char* kDoubleBreak = "\r\n\r\n";

struct RunState {
    Settings settings;
    std::string current_user = "Anonymous";
    // Indexed by activity code: true = Bass. Set just before a two-clef window is created.
    std::array<bool, 45> clef_request{};
    bool drive_game_bass = false;
    bool note_game_bass = false;
    bool closing_all = false;
    bool wide_screen = false;
    int screen_width_px = 0;
    int screen_height_px = 0;
    bool layout_a = false;
    bool layout_b = false;
    std::filesystem::path program_folder;
    double session_start_seconds = 0;  // whole minutes since midnight, in seconds
    std::string session_start_text;    // "hh:mm"
    std::string os_text;               // shown by the about box
    std::string web_site = "https://staffora.org/";
};

// Fills the session start from the clock, the program folder and the screen size.
void init_run_state(RunState& state, const IClock& clock, const std::filesystem::path& folder,
                    int screen_width_px, int screen_height_px);

}  // namespace staffora
