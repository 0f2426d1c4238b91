/*
 * Checks a URL in three steps: no forbidden bytes anywhere, an http or https scheme, then a host
 * part cut off at the first '/', '?' or '#'.
 */
#include "platform/core/web_address.h"

#include <algorithm>
#include <cctype>

namespace staffora {

namespace {

// The prefix must be given in lower case, since only the text's characters are folded.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return std::tolower(static_cast<unsigned char>(t)) == p;
    });
}

bool has_forbidden_char(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '\\';
    });
}

bool all_digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Checks "host", "host:port", "[v6]" or "[v6]:port".
bool valid_authority(std::string_view authority) {
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view port;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        // close == 1 is an empty "[]".
        if (close == std::string_view::npos || close == 1) return false;
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
        if (!rest.empty()) port = rest.substr(1);
        if (!rest.empty() && port.empty()) return false;
    } else {
        const auto colon = authority.find(':');
        // A port with no host, such as ":80", fails. With no colon the port stays empty, which
        // all_digits accepts.
        if (colon == 0) return false;
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
    }
    // Example: "[::1]:8080" gives close 4, rest ":8080" and port "8080", which passes.
    return all_digits(port) && port.size() <= 5;
}

}  // namespace

bool is_web_address_allowed(std::string_view url) {
    if (has_forbidden_char(url)) return false;
    std::string_view rest;
    if (starts_with_nocase(url, "http://")) {
        rest = url.substr(7);
    } else if (starts_with_nocase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    return valid_authority(rest.substr(0, rest.find_first_of("/?#")));
}

}  // namespace staffora
