/*
 * Defines the settings file's layout once, in visit_settings, and runs it with one of two visitors
 * that offer the same calls. SettingsWriter emits each item in print form, and SettingsReader
 * reads each item and checks its range. format_settings walks a const Settings with the writer.
 * parse_settings converts the bytes to UTF-8, walks a default-constructed Settings with the reader
 * and asks finish for the verdict. load_settings and save_settings add file access around these
 * two. Adding, removing or reordering an item in visit_settings changes the writer and the reader
 * together.
 */
#include "settings/settings_file.h"

#include <array>
#include <cstdint>
#include <limits>

#include "platform/core/atomic_file.h"
#include "settings/codepage.h"
#include "settings/text_fields.h"

namespace staffora {
namespace {

// How the items of one line are joined: padded to print zones, or written back to back.
enum class Join { Zone, Direct };

// An item's name for messages: base, optional 1-based number, suffix.
// Every part refers to a string literal.
struct ItemName {
    std::string_view base;
    int number = 0;
    std::string_view suffix = {};

    // Joins the parts as base, space, number, suffix: base "colour group", number 2 and suffix "
    // background" give "colour group 2 background"; number 0 leaves the number out.
    std::string text() const {
        std::string out(base);
        if (number > 0) out += " " + std::to_string(number);
        return out += suffix;
    }
};

constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

constexpr std::array<std::string_view, 6> kColourItems = {
    " background", " foreground", " note", " staff", " clef", " clef indicator"};
constexpr std::array<std::string_view, 8> kNoteNameItems = {
    "note name for A", "note name for B", "note name for C", "note name for D",
    "note name for E", "note name for F", "note name for G", "middle C label"};
constexpr std::array<std::string_view, 3> kIntervalOptionItems = {
    "interval option Up", "interval option Down", "interval option Mix"};

// One hall-of-fame place: quoted name, zone, score.
template <class Io, class Entry>
void visit_hall_entry(Io& io, Entry& entry, std::string_view name_item, std::string_view score_item,
                      int place) {
    // The name and score items both carry the place number, so messages read like "Note Game
    // treble name at place 3".
    io.quoted({name_item, place}, entry.name);
    io.number({score_item, place}, entry.score);
}

// A game's treble and bass tables side by side: one line per place, treble first. The labels
// name the treble name, treble score, bass name and bass score items.
template <class Io, class Table>
void visit_clef_halls(Io& io, Table& treble, Table& bass,
                      const std::array<std::string_view, 4>& labels) {
    for (std::size_t r = 0; r < treble.size(); ++r) {
        const int place = static_cast<int>(r) + 1;
        io.begin_line(Join::Zone);
        visit_hall_entry(io, treble[r], labels[0], labels[1], place);
        visit_hall_entry(io, bass[r], labels[2], labels[3], place);
    }
}

// Walks every item of the file in order; the writer and the reader share this one layout.
template <class Io, class S>
void visit_settings(Io& io, S& s) {
    io.begin_line(Join::Zone);  // line 1
    io.choice({"note type"}, s.note_type, 3);
    io.choice({"user level"}, s.user_level, 3);
    io.flag({"optional sound"}, s.optional_sound);
    // Three 16-bit reserved numbers follow the sound flag; the writer puts 0 in each, and the
    // reader only checks that each one fits.
    for (int i = 0; i < 3; ++i) io.reserved_number({"reserved number"}, kInt16Min, kInt16Max);
    io.flag({"show title page"}, s.show_title_page);
    io.quoted({"print string"}, s.print_string);
    io.flag({"display piano on main menu"}, s.display_piano_flag);
    // This reserved slot accepts any 32-bit value when read, unlike the 16-bit ones around it.
    io.reserved_number({"reserved number"}, kInt32Min, kInt32Max);
    io.reserved_number({"reserved number"}, kInt16Min, kInt16Max);
    for (std::size_t g = 0; g < s.colours.size(); ++g) {  // lines 2 to 7
        io.begin_line(Join::Zone);
        for (std::size_t i = 0; i < kColourItems.size(); ++i) {
            // Each group line holds six palette numbers checked against 0..15, with names such as
            // "colour group 3 clef".
            io.number({"colour group", static_cast<int>(g) + 1, kColourItems[i]}, s.colours[g][i],
                      0, 15);
        }
    }
    io.begin_line(Join::Zone);  // line 8
    // Items without explicit bounds are read against the whole int16 range.
    io.number({"best drill treble"}, s.best_drill_treble);
    io.number({"best drill bass"}, s.best_drill_bass);
    io.number({"drive movement speed"}, s.drive_movement_speed);
    io.number({"drive note speed"}, s.drive_note_speed);
    io.number({"drive obstacles"}, s.drive_obstacles);
    io.reserved_text({"reserved text"});
    io.number({"note game interval"}, s.note_game_interval);
    io.flag({"sign in enabled"}, s.sign_in_enabled);
    io.begin_line(Join::Zone);  // line 9
    io.number({"note name language"}, s.note_name_language, 0, 2);
    for (std::size_t i = 0; i < s.note_names.size(); ++i) {  // lines 10 to 17
        io.begin_line(Join::Zone);
        // Note names are plain items, one per line, so each takes the rest of its line.
        io.plain({kNoteNameItems[i]}, s.note_names[i]);
    }
    visit_clef_halls(io, s.hall_note_treble, s.hall_note_bass,  // lines 18 to 27
                     {"Note Game treble name at place", "Note Game treble score at place",
                      "Note Game bass name at place", "Note Game bass score at place"});
    for (std::size_t r = 0; r < s.hall_piano.size(); ++r) {  // lines 28 to 37
        io.begin_line(Join::Zone);
        visit_hall_entry(io, s.hall_piano[r], "Piano Key Game name at place",
                         "Piano Key Game score at place", static_cast<int>(r) + 1);
    }
    visit_clef_halls(io, s.hall_drive_treble, s.hall_drive_bass,  // lines 38 to 47
                     {"Drive Game treble name at place", "Drive Game treble score at place",
                      "Drive Game bass name at place", "Drive Game bass score at place"});
    io.begin_line(Join::Zone);  // line 48
    // All 150 user-name slots share one line, zone-padded like the rest; empty slots are written
    // as "".
    for (std::size_t i = 0; i < s.user_names.size(); ++i) {
        io.quoted({"user name", static_cast<int>(i) + 1}, s.user_names[i]);
    }
    // Direct joining puts these items back to back: true and false flags print as "-1 " then " 0
    // ", giving "-1  0 ".
    io.begin_line(Join::Direct);  // line 49, no line end
    for (std::size_t i = 0; i < s.interval_choices.size(); ++i) {
        io.flag({"interval choice", static_cast<int>(i) + 1}, s.interval_choices[i]);
    }
    for (std::size_t i = 0; i < s.interval_options.size(); ++i) {
        io.flag({kIntervalOptionItems[i]}, s.interval_options[i]);
    }
    for (std::size_t i = 0; i < s.password_record.size(); ++i) {
        io.number({"password record number", static_cast<int>(i) + 1}, s.password_record[i]);
    }
    io.number({"protect Track User Progress"}, s.protect_track_progress, 0, 1);
    io.reserved_number({"reserved number"}, kInt16Min, kInt16Max);
    io.number({"protect Enable User Sign In"}, s.protect_sign_in, 0, 1);
}

// Writes the items in print form; reserved slots as 0 and "".
class SettingsWriter {
public:
    void begin_line(Join join) {
        // The line end is written when the next line begins, which is how the last line ends
        // without one.
        if (lines_++ > 0) out_.end_line();
        join_ = join;
        first_on_line_ = true;
    }
    // The range arguments are accepted only to match the reader's calls; the writer never checks
    // them.
    void number(const ItemName&, std::int16_t value, int = 0, int = 0) { put_number(value); }
    template <class E>
    void choice(const ItemName&, E value, int) {
        put_number(static_cast<std::int64_t>(value));
    }
    // True is written as -1 and false as 0; the reader takes any non-zero number as true.
    void flag(const ItemName&, bool value) { put_number(value ? -1 : 0); }
    void reserved_number(const ItemName&, std::int64_t, std::int64_t) { put_number(0); }
    void quoted(const ItemName&, const std::string& text) {
        separate();
        out_.quoted(text);
    }
    void reserved_text(const ItemName& name) { quoted(name, {}); }
    void plain(const ItemName&, const std::string& text) {
        separate();
        out_.plain(text);
    }
    std::string bytes() const { return out_.bytes(); }

private:
    void put_number(std::int64_t value) {
        separate();
        out_.number(value);
    }
    void separate() {
        // Pads before every item except a line's first, and only on Zone lines: a first item " 0 "
        // of three characters gets 11 spaces, so the next item starts at column 14.
        if (!first_on_line_ && join_ == Join::Zone) out_.zone();
        first_on_line_ = false;
    }

    ItemWriter out_;
    int lines_ = 0;
    Join join_ = Join::Zone;
    bool first_on_line_ = true;
};

// Reads the items in order, checks their ranges and names the first one that fails.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view text) : in_(text) {}

    // Counts layout lines, not line ends in the text, and stops counting once a read has failed,
    // so the message keeps the failing line.
    void begin_line(Join) {
        if (in_.failed()) return;
        ++line_;
        item_ = 0;
    }
    void number(const ItemName& name, std::int16_t& value, int low = kInt16Min,
                int high = kInt16Max) {
        // The default bounds are the int16 range, so the narrowing cast cannot lose digits; on
        // failure the field keeps its default.
        if (const auto n = read_number(name, low, high)) value = static_cast<std::int16_t>(*n);
    }
    template <class E>
    void choice(const ItemName& name, E& value, int high) {
        // Choices accept 0 up to `high`, and the enum is set only from a checked value.
        if (const auto n = read_number(name, 0, high)) value = static_cast<E>(*n);
    }
    void flag(const ItemName& name, bool& value) {
        if (const auto n = read_number(name, kInt16Min, kInt16Max)) value = *n != 0;
    }
    void reserved_number(const ItemName& name, std::int64_t low, std::int64_t high) {
        read_number(name, low, high);
    }
    void quoted(const ItemName& name, std::string& text) {
        start(name);
        if (auto t = in_.quoted()) text = std::move(*t);
    }
    void reserved_text(const ItemName& name) {
        start(name);
        in_.quoted();
    }
    void plain(const ItemName& name, std::string& text) {
        start(name);
        if (auto t = in_.plain()) text = std::move(*t);
    }

    // "" when every item was read and nothing but separators follows; else the message.
    std::string finish() {
        // For a failed item, the message uses the layout's line and item counters and the item's
        // name. These stay fixed at the failing item because start and begin_line stop counting
        // after a failure.
        if (in_.failed()) {
            return std::string(kSettingsFileName) + " line " + std::to_string(line_) + ", item " +
                   std::to_string(item_) + " (" + name_.text() + "): " + in_.failure().problem;
        }
        // Text left over after the last item has no layout name, so that message uses the line and
        // item that the ItemReader counted in the text.
        if (in_.expect_end()) return {};
        const ItemFailure& f = in_.failure();
        return std::string(kSettingsFileName) + " line " + std::to_string(f.line) + ", item " +
               std::to_string(f.item) + ": " + f.problem;
    }

private:
    void start(const ItemName& name) {
        if (in_.failed()) return;
        ++item_;
        name_ = name;
    }
    std::optional<std::int64_t> read_number(const ItemName& name, std::int64_t low,
                                            std::int64_t high) {
        start(name);
        const auto n = in_.number();
        // A number that parsed but lies outside low..high becomes a failure at this item; for
        // example, 16 for a colour gives "16 is out of range (0 to 15)".
        if (n && (*n < low || *n > high)) {
            in_.fail_last_item(std::to_string(*n) + " is out of range (" + std::to_string(low) +
                               " to " + std::to_string(high) + ")");
            return std::nullopt;
        }
        return n;
    }

    ItemReader in_;
    int line_ = 0;
    int item_ = 0;
    ItemName name_;
};

}  // namespace

std::string format_settings(const Settings& settings) {
    SettingsWriter writer;
    visit_settings(writer, settings);
    return writer.bytes();
}

SettingsParse parse_settings(std::string_view bytes) {
    // The reader works on UTF-8, so the bytes are decoded first; `text` must outlive the reader,
    // which keeps only a view of it.
    const std::string text = from_codepage(bytes);
    SettingsReader reader(text);
    Settings settings;
    visit_settings(reader, settings);
    std::string error = reader.finish();
    // Any failure discards the partly filled settings.
    if (!error.empty()) return {std::nullopt, std::move(error)};
    return {std::move(settings), {}};
}

SettingsLoad load_settings(const std::filesystem::path& program_folder) {
    const std::filesystem::path path = program_folder / kSettingsFileName;
    const std::string where = " (" + path.string() + ")";
    std::error_code ec;
    // An error while checking is reported as missing, since exists returns false when it sets
    // `ec`.
    if (!std::filesystem::exists(path, ec)) {
        return {std::nullopt, std::string(kSettingsFileName) + " is missing" + where};
    }
    if (std::filesystem::is_directory(path, ec)) {
        return {std::nullopt, std::string(kSettingsFileName) + " is a folder, not a file" + where};
    }
    const auto bytes = read_file_bytes(path);
    if (!bytes) return {std::nullopt, std::string(kSettingsFileName) + " cannot be read" + where};
    return parse_settings(*bytes);
}

std::string save_settings(const std::filesystem::path& program_folder, const Settings& settings) {
    const std::string why =
        write_file_atomically(program_folder / kSettingsFileName, format_settings(settings));
    // An empty reason from write_file_atomically means the write succeeded.
    if (why.empty()) return {};
    return std::string(kSettingsFileName) + " could not be saved: " + why;
}

}  // namespace staffora
