#pragma once
// The run-time settings record: everything "zelka.set" keeps between sessions.
// Texts are held as UTF-8; the file stores them in the 8-bit code page.
#include <array>
#include <cstdint>
#include <string>

namespace staffora {

enum class NoteType : std::int16_t { Natural = 0, Flat = 1, Sharp = 2, Mix = 3 };
enum class UserLevel : std::int16_t { Novice = 0, Beginner = 1, Intermediate = 2, Advanced = 3 };

// Colour items of one group, in file order.
enum ColourItem { kBackground = 0, kForeground, kNote, kStaff, kClef, kClefIndicator };
using ColourGroup = std::array<std::int16_t, 6>;  // palette numbers 0..15

struct HallEntry {
    std::string name;
    std::int16_t score = 0;
    bool operator==(const HallEntry&) const = default;
};
using HallTable = std::array<HallEntry, 10>;  // rank 0 (best) first

inline constexpr int kUserNameSlots = 150;

struct Settings {
    NoteType note_type = NoteType::Natural;
    UserLevel user_level = UserLevel::Novice;
    bool optional_sound = true;
    bool show_title_page = true;
    std::string print_string;
    bool display_piano_flag = true;
    // Groups 1..6 at 0..5: bass / treble sight reading, bass / treble piano keys,
    // bass / treble chord dictionary and chord read.
    std::array<ColourGroup, 6> colours{};
    std::int16_t best_drill_treble = 0;
    std::int16_t best_drill_bass = 0;
    std::int16_t drive_movement_speed = 1000;  // ms
    std::int16_t drive_note_speed = 500;       // ms
    std::int16_t drive_obstacles = 5;
    std::int16_t note_game_interval = 600;     // ms
    bool sign_in_enabled = false;
    std::int16_t note_name_language = 0;  // 0 English, 1 French, 2 Other
    std::array<std::string, 8> note_names{"A", "B", "C", "D", "E", "F", "G", "MC"};
    HallTable hall_note_treble, hall_note_bass, hall_piano, hall_drive_treble, hall_drive_bass;
    std::array<std::string, kUserNameSlots> user_names{};
    std::array<bool, 12> interval_choices{};
    std::array<bool, 3> interval_options{};  // Up, Down, Mix
    std::array<std::int16_t, 12> password_record{};  // all zero: no studio password
    std::int16_t protect_track_progress = 0;        // 0 / 1
    std::int16_t protect_sign_in = 0;               // 0 / 1

    bool operator==(const Settings&) const = default;
};

// The program's own reset colours: groups 1..6, items background .. clef indicator.
Settings default_settings();

}  // namespace staffora
