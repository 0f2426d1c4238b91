#pragma once
// Opening the maker's web page (and help links) in the desktop's browser.
#include <QString>

namespace staffora {

// Opens an http or https address in the browser; any other address is refused.
// Returns true when the desktop accepted the address.
bool open_web_address(const QString& url);

}  // namespace staffora
