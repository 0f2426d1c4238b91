#pragma once
// The folders the program keeps beside itself, and the sample logs put in place at start.
#include <filesystem>

namespace staffora {

inline constexpr const char* kMidiFolder = "midi_tmp";  // scratch space for generated MIDI
inline constexpr const char* kLogFolder = "zk_log";     // one activity log per user

// Creates "midi_tmp" and "zk_log" and copies the shipped sample logs "Anon.log" and
// "Pavo.log" to "zk_log/Anonymous.log" and "zk_log/Pavo (example).log" when those cannot be
// opened for reading. Never overwrites a file; every error is ignored.
void prepare_data_folders(const std::filesystem::path& program_folder);

}  // namespace staffora
