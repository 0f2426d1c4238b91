#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"
#include "settings/test_files.h"

namespace staffora {
namespace {

using testing::read_bytes;
using testing::ScratchFolder;
using testing::source_file;
using testing::write_bytes;

std::string fixture() { return read_bytes(source_file("tests/settings/fixtures/awkward.set")); }

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

TEST(SettingsFile, FixtureRoundTripsByteForByte) {
    // given a file with commas and blanks in texts, an empty note name, accents,
    // negative numbers and no final line end
    const std::string bytes = fixture();
    // when
    const SettingsParse parsed = parse_settings(bytes);
    // then
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Settings& s = *parsed.settings;
    EXPECT_EQ(format_settings(s), bytes);
    EXPECT_EQ(s.note_type, NoteType::Mix);
    EXPECT_EQ(s.user_level, UserLevel::Intermediate);
    EXPECT_FALSE(s.optional_sound);
    EXPECT_EQ(s.print_string, "Scales, arpeggios  and  more");
    EXPECT_EQ(s.colours[1][kForeground], 0);
    EXPECT_EQ(s.best_drill_bass, -3);
    EXPECT_TRUE(s.sign_in_enabled);
    EXPECT_EQ(s.note_name_language, 2);
    EXPECT_EQ(s.note_names[2], "");
    EXPECT_EQ(s.note_names[3], "R\xC3\xA9");
    EXPECT_EQ(s.note_names[5], "x y");
    EXPECT_EQ(s.hall_note_treble[1].name, " Bob ");
    EXPECT_EQ(s.hall_note_bass[0], (HallEntry{"\xC3\x89lodie", 77}));
    EXPECT_EQ(s.hall_drive_bass[1].score, -5);
    EXPECT_EQ(s.user_names[1], "\xC3\x89lodie");
    EXPECT_EQ(s.user_names[3], "exactly-12ch");
    EXPECT_EQ(s.interval_options, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(s.password_record[2], -32768);
    EXPECT_EQ(s.protect_track_progress, 1);
    EXPECT_EQ(s.protect_sign_in, 0);
}

TEST(SettingsFile, ReservedSlotsAreReadAndWrittenBackEmpty) {
    // given the defaults with values in every reserved slot
    const std::string canonical = format_settings(default_settings());
    std::vector<std::string> lines = split_lines(canonical);
    lines[0] = " 0 0 -1 7 -8 9 -1 \"\" -1 2000000000 5";
    lines[7] = " 0 0 1000 500 5 \"old text\" 600 0";
    lines[48].replace(lines[48].size() - 6, 3, " 4 ");
    // when
    const SettingsParse parsed = parse_settings(join_lines(lines));
    // then
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(*parsed.settings, default_settings());
    EXPECT_EQ(format_settings(*parsed.settings), canonical);
}

TEST(SettingsFile, AcceptsAnyLineEndsAndTrailingBlanks) {
    const std::string bytes = fixture();
    const Settings expected = *parse_settings(bytes).settings;
    std::string lf_only = bytes;
    replace_all(lf_only, "\r\n", "\n");
    struct Case {
        std::string_view name;
        std::string text;
    };
    const Case cases[] = {
        {"LF only", lf_only},
        {"final CR LF", bytes + "\r\n"},
        {"end-of-file mark", bytes + "\r\n\x1a"},
        {"mark and junk after it", bytes + "\x1a\x1a garbage"},
        {"trailing blanks", bytes + "  \r\n\r\n\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const SettingsParse parsed = parse_settings(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(*parsed.settings, expected);
    }
}

TEST(SettingsFile, AcceptsCommasAndTabsInsteadOfPadding) {
    // given a file whose padding is commas and tabs, with LF line ends
    Settings s = default_settings();
    s.print_string = "a, b";
    s.user_names[0] = "Ann";
    s.note_names[2] = "";
    s.hall_piano[0] = {"Bo", -7};
    std::string text = format_settings(s);
    replace_all(text, "  ", " ,\t");
    replace_all(text, "\r\n", "\n");
    ASSERT_EQ(text.find("  "), std::string::npos);
    // when
    const SettingsParse parsed = parse_settings(text);
    // then
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(*parsed.settings, s);
}

TEST(SettingsFile, ReadsAnyNonZeroFlagAsTrue) {
    std::vector<std::string> lines = split_lines(format_settings(default_settings()));
    lines[0] = " 0 0 1 0 0 0 0 \"\" 7 0 0";
    const SettingsParse parsed = parse_settings(join_lines(lines));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.settings->optional_sound);
    EXPECT_FALSE(parsed.settings->show_title_page);
    EXPECT_TRUE(parsed.settings->display_piano_flag);
}

TEST(SettingsFile, MalformedFilesNameTheLineAndItem) {
    enum class Edit { Replace, CutBefore, Append };
    struct Case {
        std::string_view name;
        Edit edit;
        int line;  // 1-based
        std::string_view text;
        std::string_view message;
    };
    constexpr std::string_view kLine49 =
        "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  "
        "2 ";
    constexpr Case kCases[] = {
        {"word for a number", Edit::Replace, 8, " 0 0 fast 500 5 \"\" 600 0",
         "zelka.set line 8, item 3 (drive movement speed): expected a number but found \"fast\""},
        {"note type", Edit::Replace, 1, " 4 0 -1 0 0 0 -1 \"\" -1 0 0",
         "zelka.set line 1, item 1 (note type): 4 is out of range (0 to 3)"},
        {"user level", Edit::Replace, 1, " 0 -1 -1 0 0 0 -1 \"\" -1 0 0",
         "zelka.set line 1, item 2 (user level): -1 is out of range (0 to 3)"},
        {"colour", Edit::Replace, 3, " 1 16 2 15 15 14",
         "zelka.set line 3, item 2 (colour group 2 foreground): 16 is out of range (0 to 15)"},
        {"beyond 16 bits", Edit::Replace, 8, " 40000 0 1000 500 5 \"\" 600 0",
         "zelka.set line 8, item 1 (best drill treble): 40000 is out of range (-32768 to 32767)"},
        {"flag beyond 16 bits", Edit::Replace, 1, " 0 0 -40000 0 0 0 -1 \"\" -1 0 0",
         "zelka.set line 1, item 3 (optional sound): -40000 is out of range"},
        {"language", Edit::Replace, 9, " 3 ",
         "zelka.set line 9, item 1 (note name language): 3 is out of range (0 to 2)"},
        {"unclosed text", Edit::Replace, 1, " 0 0 -1 0 0 0 -1 \"Room 4 -1 0 0",
         "zelka.set line 1, item 8 (print string): the quoted text has no closing quote"},
        {"number for a name", Edit::Replace, 18, " 5 0 \"\" 0",
         "zelka.set line 18, item 1 (Note Game treble name at place 1): expected a quoted text"},
        {"protection flag", Edit::Replace, 49, kLine49,
         "zelka.set line 49, item 30 (protect Enable User Sign In): 2 is out of range (0 to 1)"},
        {"empty file", Edit::CutBefore, 1, "",
         "zelka.set line 1, item 1 (note type): the file ends before this item"},
        {"ends among note names", Edit::CutBefore, 13, "",
         "zelka.set line 13, item 1 (note name for D): the file ends before this item"},
        {"ends among tables", Edit::CutBefore, 31, "",
         "zelka.set line 31, item 1 (Piano Key Game name at place 4): the file ends"},
        {"short last line", Edit::Replace, 49, "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1  0  0  0",
         "zelka.set line 49, item 17 (password record number 2): the file ends"},
        {"text after the end", Edit::Append, 0, "\r\n 5",
         "zelka.set line 50, item 1: unexpected text after the last item: \"5\""},
    };
    const std::vector<std::string> lines = split_lines(format_settings(default_settings()));
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name));
        std::vector<std::string> edited = lines;
        std::string text;
        if (c.edit == Edit::Replace) {
            edited[c.line - 1] = c.text;
            text = join_lines(edited);
        } else if (c.edit == Edit::CutBefore) {
            edited.resize(c.line - 1);
            text = c.line > 1 ? join_lines(edited) + "\r\n" : "";
        } else {
            text = join_lines(edited) + std::string(c.text);
        }
        const SettingsParse parsed = parse_settings(text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error.substr(0, c.message.size()), c.message) << parsed.error;
    }
}

TEST(SettingsFile, LoadsWhatItSaved) {
    ScratchFolder folder;
    Settings s = *parse_settings(fixture()).settings;
    s.user_names[0] = "Ren\xC3\xA9\x65";
    ASSERT_EQ(save_settings(folder.path(), s), "");
    const SettingsLoad loaded = load_settings(folder.path());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(*loaded.settings, s);
    EXPECT_NE(read_bytes(folder.path() / "zelka.set").find("\"Ren\xE9\x65\""), std::string::npos);
}

TEST(SettingsFile, LoadFailuresNameTheFileAndTheProblem) {
    struct Case {
        std::string_view name;
        std::string_view message;
    };
    constexpr Case kCases[] = {
        {"missing", "zelka.set is missing"},
        {"folder", "zelka.set is a folder, not a file"},
        {"malformed", "zelka.set line 1, item 1 (note type): expected a number"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name));
        ScratchFolder folder;
        if (c.name == "folder") std::filesystem::create_directory(folder.path() / "zelka.set");
        if (c.name == "malformed") write_bytes(folder.path() / "zelka.set", "Natural");
        const SettingsLoad loaded = load_settings(folder.path());
        EXPECT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error.substr(0, c.message.size()), c.message) << loaded.error;
        if (c.name == "missing") {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "zelka.set"));  // never writes
        }
    }
}

TEST(SettingsFile, FailedSaveLeavesTheOldFile) {
    // given a settings file and a folder squatting on the temporary name
    ScratchFolder folder;
    const std::string old = format_settings(default_settings());
    write_bytes(folder.path() / "zelka.set", old);
    std::filesystem::create_directory(folder.path() / "zelka.set.tmp");
    Settings changed = default_settings();
    changed.print_string = "new";
    // when
    const std::string error = save_settings(folder.path(), changed);
    // then
    EXPECT_NE(error.find("zelka.set could not be saved"), std::string::npos) << error;
    EXPECT_EQ(read_bytes(folder.path() / "zelka.set"), old);
}

TEST(SettingsFile, SaveIntoAFolderThatIsAFileFails) {
    ScratchFolder folder;
    write_bytes(folder.path() / "plain-file", "x");
    EXPECT_NE(save_settings(folder.path() / "plain-file", default_settings()), "");
    EXPECT_EQ(read_bytes(folder.path() / "plain-file"), "x");
}

}  // namespace
}  // namespace staffora
