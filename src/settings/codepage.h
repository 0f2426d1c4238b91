#pragma once
// Conversion between UTF-8 (every text in memory) and the 8-bit Western European code page
// (Windows-1252) in which the program's text files are stored.
#include <string>
#include <string_view>

namespace staffora {

// Decodes code-page bytes to UTF-8; every byte has a form, so nothing is lost
// (the five unassigned bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D become U+0081 and so on).
std::string from_codepage(std::string_view bytes);

// Encodes UTF-8 to code-page bytes; a character without an 8-bit form, or a malformed
// UTF-8 sequence, becomes '?'.
std::string to_codepage(std::string_view utf8);

}  // namespace staffora
