#pragma once
// The settings file "zelka.set": its exact bytes, a tolerant reader and the file layer.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace staffora {

inline constexpr std::string_view kSettingsFileName = "zelka.set";

// Either the settings read, or why they could not be read.
struct SettingsParse {
    std::optional<Settings> settings;
    std::string error;  // empty when `settings` is set
    bool ok() const { return settings.has_value(); }
};
using SettingsLoad = SettingsParse;

// The exact bytes of the file: 49 lines in the code page, CR LF after all but the last,
// reserved slots written as 0 and "".
std::string format_settings(const Settings& settings);

// Reads the file's bytes whatever the spacing, commas or line ends; the error names the line,
// the item and the problem, e.g. "zelka.set line 8, item 3 (drive movement speed): ...".
SettingsParse parse_settings(std::string_view bytes);

// Reads "zelka.set" from the program folder; never writes.
SettingsLoad load_settings(const std::filesystem::path& program_folder);

// Replaces "zelka.set" in the program folder so that a failure leaves the old file intact;
// returns "" or the reason it failed.
std::string save_settings(const std::filesystem::path& program_folder, const Settings& settings);

}  // namespace staffora
