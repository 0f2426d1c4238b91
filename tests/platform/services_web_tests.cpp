// Which addresses may be handed to the browser.
#include <gtest/gtest.h>

#include "platform/core/web_address.h"

namespace staffora {
namespace {

struct AddressCase {
    const char* url;
    bool allowed;
};

constexpr AddressCase kAddresses[] = {
    {"http://www.example.com", true},
    {"https://www.example.com/staffora/index.html?from=app#top", true},
    {"HTTPS://Example.COM", true},
    {"http://example.com:8080/path", true},
    {"http://[2001:db8::1]:443/", true},
    {"http://localhost", true},
    {"", false},
    {"www.example.com", false},
    {"ftp://example.com", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {"http://", false},
    {"https:///path-without-host", false},
    {"http://:80/", false},
    {"http://example.com:/", false},
    {"http://example.com:80x/", false},
    {"http://user:secret@example.com/", false},
    {"http://example.com/a b", false},
    {"http://example.com/\tx", false},
    {"http://example.com/\r\nx", false},
    {"http://example.com\\evil", false},
    {"http://[::1", false},
    {" http://example.com", false},
};

TEST(WebAddress, OnlyPlainHttpAndHttpsAddressesWithAHostAreAllowed) {
    for (const AddressCase& c : kAddresses) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(is_web_address_allowed(c.url), c.allowed);
    }
}

TEST(WebAddress, EmbeddedNulIsRefused) {
    using namespace std::string_view_literals;
    EXPECT_FALSE(is_web_address_allowed("http://example.com\0.evil"sv));
}

}  // namespace
}  // namespace staffora
