/*
 * Tests the text layer beneath the settings files. It covers conversion between UTF-8 and the
 * one-byte code page, number printing, padding to 14-column zones and the cleanup of quoted and
 * plain fields. ItemWriter must build the exact bytes, and ItemReader must read numbers, quoted
 * texts and plain lines whatever separates them. When a read fails, ItemReader keeps that first
 * failure and reports its 1-based line, its item and a problem text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "settings/codepage.h"
#include "settings/text_fields.h"

namespace staffora {
namespace {

TEST(Codepage, ConvertsBothWays) {
    struct Case {
        std::string_view utf8;
        std::string_view bytes;
    };
    // Each case is converted both ways, so the mapping must be one-to-one for these characters.
    constexpr Case kCases[] = {
        {"Plain ASCII, 1 2 3", "Plain ASCII, 1 2 3"},
        {"R\xC3\xA9", "R\xE9"},                      // é is byte 233
        {"\xE2\x82\xAC", "\x80"},                    // euro sign
        {"\xC5\xB8\xC3\xBF", "\x9F\xFF"},            // Ÿ ÿ
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},  // curly quotes
        {"\xC2\x81", "\x81"},                        // an unassigned byte keeps its value
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.utf8));
        EXPECT_EQ(to_codepage(c.utf8), c.bytes);
        EXPECT_EQ(from_codepage(c.bytes), c.utf8);
    }
}

TEST(Codepage, EveryByteSurvivesARoundTrip) {
    std::string all;
    // All 256 byte values, so every byte must decode to a character that encodes back to the same
    // byte, including unassigned ones such as 0x81.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(to_codepage(from_codepage(all)), all);
}

TEST(Codepage, CharactersWithoutAByteBecomeQuestionMarks) {
    struct Case {
        std::string_view utf8;
        std::string_view bytes;
    };
    // A valid character with no byte becomes one '?' (star, CJK character, emoji); invalid UTF-8
    // gives one '?' per byte, so the two-byte overlong form gives two and the three-byte surrogate
    // gives three.
    constexpr Case kCases[] = {
        {"\xE2\x98\x85!", "?!"},                 // star
        {"\xE6\x97\xA5\xF0\x9F\x8E\xB5", "??"},  // CJK and an emoji
        {"a\xC3", "a?"},                         // cut sequence
        {"\xC0\xAF", "??"},                      // overlong form
        {"\xED\xA0\x80", "???"},                 // surrogate
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.bytes));
        EXPECT_EQ(to_codepage(c.utf8), c.bytes);
    }
}

TEST(PrintForm, SignPlaceAndTrailingSpace) {
    struct Case {
        long long value;
        std::string_view with_trailing;
        std::string_view without;
    };
    // Non-negative values get a space where a minus sign would go; both functions differ only in
    // the trailing space.
    constexpr Case kCases[] = {
        {5, " 5 ", " 5"}, {0, " 0 ", " 0"}, {-1, "-1 ", "-1"}, {-32768, "-32768 ", "-32768"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(print_form(c.value), c.with_trailing);
        EXPECT_EQ(print_form_no_trailing(c.value), c.without);
    }
}

TEST(PadToZone, PadsToTheNextZoneOfTheLastLine) {
    struct Case {
        std::string_view before;
        std::size_t added;
    };
    // Zones are 14 columns wide: 3 + 11 = 14, 19 + 9 = 28 and 14 + 14 = 28. Only the text after
    // the last CRLF counts, so "\"x\"" needs 3 + 11.
    constexpr Case kCases[] = {
        {" 5 ", 11},
        {"\"Sight Read Treble\"", 9},
        {"\"Incld. Sharp\"", 14},  // a full zone already: items never touch
        {"0123456789012345678901234567\r\n\"x\"", 11},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.before));
        std::string text(c.before);
        pad_to_zone(text);
        EXPECT_EQ(text, std::string(c.before) + std::string(c.added, ' '));
    }
}

TEST(QuotedField, KeepsTheFileReadable) {
    // Double quotes inside a text become single quotes; the CR and the LF each become a space,
    // giving two spaces here.
    EXPECT_EQ(quoted_field("say \"hi\", then go"), "\"say 'hi', then go\"");
    EXPECT_EQ(quoted_field("two\r\nlines"), "\"two  lines\"");
    EXPECT_EQ(plain_field("a\nb"), "a b");
}

TEST(ItemWriter, WritesTextsInTheCodePage) {
    ItemWriter w;
    w.quoted("R\xC3\xA9");
    w.zone();
    w.number(-1);
    w.end_line();
    w.plain("\xC3\xA9t\xC3\xA9");
    // "R\xC3\xA9" becomes the four bytes "\"R\xE9\"", and the zone pads it to 14; the number
    // writes "-1 ", end_line writes CRLF and plain adds no quotes.
    EXPECT_EQ(w.bytes(), "\"R\xE9\"" + std::string(10, ' ') + "-1 \r\n\xE9t\xE9");
}

TEST(ItemReader, ReadsItemsWhateverSeparatesThem) {
    // Spaces, commas, tabs, CRLF and a lone LF all separate items; "+7" reads as 7, and the empty
    // place between two commas is skipped.
    ItemReader r(" 5 ,-1\r\n\"a, b\"  \"\" \nplain  text \r\n\t+7,,\"x\"\n");
    EXPECT_EQ(r.number(), 5);
    EXPECT_EQ(r.number(), -1);
    EXPECT_EQ(r.quoted(), "a, b");
    EXPECT_EQ(r.quoted(), "");
    // plain reads the next line, keeping its inner and trailing spaces.
    EXPECT_EQ(r.plain(), "plain  text ");
    EXPECT_EQ(r.number(), 7);
    EXPECT_EQ(r.quoted(), "x");
    EXPECT_TRUE(r.at_end());
    EXPECT_TRUE(r.expect_end());
    EXPECT_FALSE(r.failed());
}

TEST(ItemReader, PlainTextOfAnEmptyLineIsEmpty) {
    ItemReader r(" 2 \r\n\r\n  Sol\r\nMC");
    EXPECT_EQ(r.number(), 2);
    EXPECT_EQ(r.plain(), "");
    EXPECT_EQ(r.plain(), "Sol");
    EXPECT_EQ(r.plain(), "MC");
    EXPECT_TRUE(r.at_end());
}

TEST(ItemReader, EndOfFileMarkEndsTheData) {
    // The 0x1a mark ends the data, so the text after it is never read and a further read fails as
    // if the file had ended.
    ItemReader r("\"a\"\r\n\x1a\r\nanything");
    EXPECT_EQ(r.quoted(), "a");
    EXPECT_TRUE(r.at_end());
    EXPECT_FALSE(r.quoted());
    EXPECT_NE(r.failure().problem.find("ends before"), std::string::npos);
}

// Reads items by the letters of `ops` (n number, q quoted, p plain, e end) until one fails.
TEST(ItemReader, NamesTheLineAndItemThatFailed) {
    struct Case {
        std::string_view name;
        std::string_view text;
        std::string_view ops;
        int line;
        int item;
        std::string_view problem;
    };
    constexpr Case kCases[] = {
        {"letters in a number", "12abc", "n", 1, 1, "expected a number but found \"12abc\""},
        {"second line", " 1  2 \r\n 3 x", "nnnn", 2, 2, "expected a number but found \"x\""},
        {"decimal", " 1.5 ", "n", 1, 1, "expected a number"},
        {"huge", "99999999999999999999", "n", 1, 1, "expected a number"},
        {"sign only", " - ", "n", 1, 1, "expected a number"},
        {"unclosed quote", "\"open", "q", 1, 1, "no closing quote"},
        {"quote across lines", "\"a\r\nb\"", "q", 1, 1, "no closing quote"},
        {"number for text", " 5 ", "q", 1, 1, "expected a quoted text but found \"5\""},
        {"nothing left", " 1 \r\n", "nn", 2, 1, "the file ends before this item"},
        {"empty", "", "p", 1, 1, "the file ends before this item"},
        {"trailing text", " 1 \r\n 2 x", "nne", 2, 2, "unexpected text after the last item"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name));
        ItemReader r(c.text);
        for (const char op : c.ops) {
            if (op == 'n') r.number();
            if (op == 'q') r.quoted();
            if (op == 'p') r.plain();
            if (op == 'e') r.expect_end();
        }
        // Every case must fail; the position checked is that of the first failure.
        ASSERT_TRUE(r.failed());
        EXPECT_EQ(r.failure().line, c.line);
        EXPECT_EQ(r.failure().item, c.item);
        EXPECT_NE(r.failure().problem.find(c.problem), std::string::npos) << r.failure().problem;
    }
}

TEST(ItemReader, StaysFailedAfterAFailure) {
    // The second read does not move on to the 5; the failure stays at item 1.
    ItemReader r("x 5");
    EXPECT_FALSE(r.number());
    EXPECT_FALSE(r.number());
    EXPECT_EQ(r.failure().item, 1);
}

}  // namespace
}  // namespace staffora
