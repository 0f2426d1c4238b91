#include "settings/data_folders.h"

#include <fstream>
#include <system_error>

namespace staffora {
namespace {

bool can_open_for_reading(const std::filesystem::path& path) {
    return std::ifstream(path, std::ios::binary).is_open();
}

// Copies a sample log unless its destination can be read; copy_file refuses to replace
// a file that exists but cannot be read, so nothing is ever overwritten.
void put_sample_log(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (can_open_for_reading(to)) return;
    std::error_code ignored;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ignored);
}

}  // namespace

void prepare_data_folders(const std::filesystem::path& program_folder) {
    std::error_code ignored;
    std::filesystem::create_directory(program_folder / kMidiFolder, ignored);
    std::filesystem::create_directory(program_folder / kLogFolder, ignored);
    const std::filesystem::path logs = program_folder / kLogFolder;
    put_sample_log(program_folder / "Anon.log", logs / "Anonymous.log");
    put_sample_log(program_folder / "Pavo.log", logs / "Pavo (example).log");
}

}  // namespace staffora
