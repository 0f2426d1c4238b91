/*
 * Converts text between the 8-bit code page and UTF-8 one character at a time. from_codepage sends
 * each byte through code_point_of and appends its UTF-8 form. to_codepage decodes one UTF-8
 * sequence at a time with decode_utf8 and maps the code point back through byte_of, writing '?'
 * whenever either step fails. Only bytes 0x80..0x9F need the lookup table; every other byte value
 * is its own code point.
 */
#include "settings/codepage.h"

#include <array>
#include <cstdint>

namespace staffora {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Indexes the table by byte - 0x80, so 0x80 gives entry 0 and 0x9F gives entry 31; all other bytes
// are returned unchanged.
char32_t code_point_of(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

// The byte for a code point, or '?' when the code page has none.
char byte_of(char32_t cp) {
    // Code points below 0x80 and in 0xA0..0xFF map straight to the same byte; any other one can
    // only come from the table, which is searched linearly.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `at` into `cp` and steps over it; a malformed sequence
// returns false and steps over its first byte only.
bool decode_utf8(std::string_view s, std::size_t& at, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(s[at]);
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        ++at;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1Fu, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0Fu, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07u, min = 0x10000;
    } else {
        ++at;
        return false;
    }
    // The lead must be followed by `extra` more bytes; with the lead at the last position and
    // extra 1, size - at is 1 and the sequence is refused.
    if (s.size() - at <= static_cast<std::size_t>(extra)) {
        ++at;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return false;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below min 0x80), values past U+10FFFF and
    // surrogate halves.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return false;
    }
    at += static_cast<std::size_t>(extra) + 1;
    return true;
}

}  // namespace

std::string from_codepage(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) append_utf8(out, code_point_of(static_cast<unsigned char>(c)));
    return out;
}

std::string to_codepage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t cp = 0;
        out += decode_utf8(utf8, at, cp) ? byte_of(cp) : '?';
    }
    return out;
}

}  // namespace staffora
