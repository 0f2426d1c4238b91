/*
 * Checks the files shipped in src/data/files against the settings and text code. The settings file
 * must equal the formatted defaults byte for byte and must also parse back to them. The summary
 * file must be sixteen rows of empty quoted fields followed by an end mark. Each activity log is
 * split at CRLF, and every record is rebuilt with ItemWriter and compared with the original bytes.
 * `previous_time` passes each record's time on to the next, so the records of a log must run
 * newest first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "settings/codepage.h"
#include "settings/settings_file.h"
#include "settings/test_files.h"
#include "settings/text_fields.h"

namespace staffora {
namespace {

using testing::read_bytes;
using testing::source_file;

// Reads the file in binary, so CRLF line ends and the 0x1a end mark stay in the bytes being
// compared.
std::string shipped(const std::string& name) {
    return read_bytes(source_file("src/data/files/" + name));
}

TEST(ShippedSettings, AreTheDefaultsByteForByte) {
    // Both directions are checked: formatting must give exactly the shipped bytes, and parsing
    // those bytes must give the defaults again.
    const std::string bytes = shipped("zelka.set");
    EXPECT_EQ(bytes, format_settings(default_settings()));
    const SettingsParse parsed = parse_settings(bytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(*parsed.settings, default_settings());
}

TEST(ShippedSettings, MatchTheDocumentedLayout) {
    const std::string bytes = format_settings(default_settings());
    // The first line is the text before the first CRLF; the trailing space after its last number
    // is part of the expected text.
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
              " 0             0            -1             0             0             0        "
              "    -1            \"\"            -1             0             0 ");
    // rfind finds the last CRLF and +2 steps past it, so this is the final line, which has no line
    // end of its own.
    EXPECT_EQ(bytes.substr(bytes.rfind("\r\n") + 2),
              "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 "
              " 0  0 ");
    // 48 line feeds with no line end after the last line means 49 lines in all.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 48);
    const std::size_t line48 = bytes.rfind("\r\n", bytes.rfind("\r\n") - 1) + 2;
    EXPECT_EQ(bytes.rfind("\r\n") - line48, 2088u);
}

TEST(ShippedSettings, DefaultsAreTheResetValues) {
    const Settings s = default_settings();
    // Spot checks of single groups and names; the full content of the defaults is fixed by the
    // byte comparison in the first test.
    EXPECT_EQ(s.colours[0], (ColourGroup{13, 10, 9, 15, 15, 14}));
    EXPECT_EQ(s.colours[3], (ColourGroup{1, 12, 2, 15, 15, 14}));
    EXPECT_EQ(s.colours[5], (ColourGroup{1, 12, 2, 15, 15, 12}));
    EXPECT_EQ(s.note_names[7], "MC");
    EXPECT_TRUE(std::all_of(s.user_names.begin(), s.user_names.end(),
                            [](const std::string& n) { return n.empty(); }));
    // A value-initialised array, so all twelve entries are zero.
    EXPECT_EQ(s.password_record, (std::array<std::int16_t, 12>{}));
}

TEST(ShippedSummary, HoldsSixteenEmptySessionsAndTheEndMark) {
    std::string expected;
    // Each row is six empty quoted fields separated by single spaces and ended by CRLF; the 0x1a
    // mark then has its own CRLF.
    for (int i = 0; i < 16; ++i) expected += "\"\" \"\" \"\" \"\" \"\" \"\"\r\n";
    expected += "\x1a\r\n";
    EXPECT_EQ(shipped("zelka.ss"), expected);
}

// Activity names a log record may carry.
constexpr std::array<std::string_view, 25> kActivityNames = {
    "Chord Dict. Bass**",    "Chord Read Bass",         "Key Signature Bass",
    "Piano Keys Bass",       "Scale/Chords Bass**",     "Sight Read Bass",
    "Sight Read Drill Bass", "Chord Dict. Treble**",    "Chord Read Treble",
    "Key Signature Treble",  "Piano Keys Treble",       "Scale/Chords Treb.**",
    "Sight Read Treble",     "Sight Read Drill Treble", "Intervals Ear Training",
    "Note ID By Ear Bass",   "Note ID By Ear Treble",   "Rhythm Ear Training",
    "Scale ID By Ear",       "Drive Game Bass",         "Drive Game Treble",
    "Note Game Bass",        "Note Game Treble",        "Piano Key Game",
    "Music Symbol Game"};

// "yyyy/mm/dd  hh:mm AM" as a sortable "yyyy/mm/dd hh:mm" with a 24-hour clock, or "".
std::string sortable_time(std::string_view t) {
    // Checks the exact layout: 20 characters, slashes at 4 and 7, two spaces at 10 and 11, hour at
    // 12 and 13, colon at 14, minutes at 15 and 16, a space at 17 and AM or PM at 18.
    const bool shape = t.size() == 20 && t[4] == '/' && t[7] == '/' && t.substr(10, 2) == "  " &&
                       t[14] == ':' && t[17] == ' ' &&
                       (t.substr(18) == "AM" || t.substr(18) == "PM");
    if (!shape) return {};
    const int hour = std::stoi(std::string(t.substr(12, 2)));
    // Hours 00 and 13 and above are rejected, so the result is "".
    if (hour < 1 || hour > 12) return {};
    // 12 AM maps to 0 and 12 PM to 12; for example, 01 PM gives 1 % 12 + 12 = 13.
    const int hour24 = hour % 12 + (t.substr(18) == "PM" ? 12 : 0);
    // A single-digit hour gets a leading zero so that comparing strings orders times correctly;
    // substr(14, 3) copies the ":mm".
    return std::string(t.substr(0, 10)) + " " + (hour24 < 10 ? "0" : "") + std::to_string(hour24) +
           std::string(t.substr(14, 3));
}

// Checks one record: twelve non-empty quoted fields, zone padding, known activity,
// consistent numbers; `previous_time` carries the order check from line to line.
void check_record(const std::string& line, std::string& previous_time) {
    SCOPED_TRACE(line);
    // The line is converted to UTF-8 before parsing, so activity names are compared as UTF-8 text.
    const std::string text = from_codepage(line);
    ItemReader reader(text);
    std::array<std::string, 12> f;
    ItemWriter rebuilt;
    // Each of the twelve fields is written back with zone padding after the first eleven only, so
    // `rebuilt` must reproduce the line exactly.
    for (std::size_t i = 0; i < f.size(); ++i) {
        // value_or("") turns a failed read into an empty field, which the next assertion reports
        // with its 1-based number.
        f[i] = reader.quoted().value_or("");
        ASSERT_FALSE(f[i].empty()) << "field " << i + 1;
        rebuilt.quoted(f[i]);
        if (i < 11) rebuilt.zone();
    }
    // Nothing may follow the twelfth field on the line.
    ASSERT_TRUE(reader.expect_end());
    EXPECT_EQ(rebuilt.bytes(), line) << "padding";
    EXPECT_NE(std::find(kActivityNames.begin(), kActivityNames.end(), f[0]), kActivityNames.end());
    // A malformed time gives "", which fails the year check below.
    const std::string time = sortable_time(f[3]);
    EXPECT_EQ(time.substr(0, 5), "2026/") << f[3];
    // Each record's time must not be later than the one before it; the first comparison is against
    // "9999".
    EXPECT_LE(time, previous_time) << "newest first";
    previous_time = time;
    std::array<int, 6> n{};  // questions, correct, incorrect, skipped, help, attempted
    // The numeric fields are stored in print_form, so printing the parsed value again must give
    // the field unchanged, for example " 5 ".
    for (std::size_t i = 0; i < n.size(); ++i) {
        n[i] = std::stoi(f[4 + i]);
        EXPECT_EQ(f[4 + i], print_form(n[i]));
    }
    EXPECT_EQ(f[10], print_form_no_trailing(std::stoi(f[10])));
    // Activities whose names end in "**" must report zero incorrect answers; for the others,
    // incorrect = questions − correct − skipped.
    const bool reference = f[0].ends_with("**");
    EXPECT_EQ(n[2], reference ? 0 : n[0] - n[1] - n[3]);
    // A rounded percentage, floor(100·correct/questions + 0.5); for example, 7 of 9 gives (1400 +
    // 9) / 18 = 78. Zero questions gives 0 and avoids dividing by zero.
    const int average = n[0] == 0 ? 0 : (n[1] * 200 + n[0]) / (2 * n[0]);
    EXPECT_EQ(f[11], print_form(average));
}

TEST(ShippedLogs, AreValidActivityLogs) {
    struct Case {
        const char* file;
        int at_least;
    };
    // The minimum number of records per log; every log is also limited to 99 records.
    constexpr Case kCases[] = {{"Anon.log", 8}, {"Pavo.log", 20}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = shipped(c.file);
        // The loop only takes lines ended by CRLF, so a last record without one would be skipped;
        // this check catches that.
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        int records = 0;
        // "9999" sorts after any "2026/…" time, so the first record always passes the order check.
        std::string previous_time = "9999";
        // `end` is set in the loop condition to the next CRLF; the loop stops when none is left.
        for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            check_record(bytes.substr(start, end - start), previous_time);
            ++records;
        }
        EXPECT_GE(records, c.at_least);
        EXPECT_LE(records, 99);
    }
}

}  // namespace
}  // namespace staffora
