#pragma once
// Which addresses the program may hand to the desktop's web browser.
#include <string_view>

namespace staffora {

// True for a plain "http://" or "https://" address (scheme in any letter case) that names a
// host, optionally with a numeric port, and holds no spaces, control characters, backslashes
// or user name ("user@host"). Anything else is never opened.
bool is_web_address_allowed(std::string_view url);

}  // namespace staffora
