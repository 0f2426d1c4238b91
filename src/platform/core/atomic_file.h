#pragma once
// Whole-file reads and safe whole-file writes for the program's text files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace staffora {

// Reads a whole file as raw bytes; nullopt when it cannot be opened or read.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

// Writes bytes to a temporary file beside `path`, flushes it and renames it into place,
// so a failure at any point leaves the previous file as it was.
// Returns an empty string on success, otherwise a short description of the failure.
std::string write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace staffora
