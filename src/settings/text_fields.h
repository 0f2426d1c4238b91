#pragma once
// Item forms of the program's text files (settings, activity logs, session summary):
// numbers in print form, zone padding, quoted and plain texts, and a tolerant reader.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace staffora {

inline constexpr std::size_t kZoneWidth = 14;  // print zones are 14 characters wide
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr char kEndOfFileMark = '\x1a';  // ctrl-Z; nothing after it is read

// Number in print form: " 5 " when zero or positive, "-1 " when negative.
std::string print_form(std::int64_t value);

// Number in print form without the trailing space: " 5", "-1" (minutes of a log record).
std::string print_form_no_trailing(std::int64_t value);

// Pads with spaces to the next multiple of kZoneWidth counted from the start of the last
// line of `text`; a line already at a multiple gets a whole zone, so items never touch.
void pad_to_zone(std::string& text);

// A quoted item: inner double quotes become single quotes and line breaks or other control
// characters become spaces, so the item can always be read back.
std::string quoted_field(std::string_view text);

// A plain (unquoted) item: control characters, line breaks included, become spaces.
std::string plain_field(std::string_view text);

// Builds a file in the code page, item by item; texts are handed in as UTF-8.
class ItemWriter {
public:
    void number(std::int64_t value);                     // print form
    void quoted(std::string_view utf8);                  // quoted_field of the code-page text
    void plain(std::string_view utf8);                   // plain_field of the code-page text
    void zone() { pad_to_zone(out_); }                   // zone step
    void end_line() { out_ += kLineEnd; }                // CR LF
    void raw(std::string_view bytes) { out_ += bytes; }  // bytes as they are
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

// Where and why the reader stopped.
struct ItemFailure {
    int line = 0;         // 1-based line on which the item was expected
    int item = 0;         // 1-based position of that item on its line
    std::string problem;  // e.g. `expected a number but found "abc"`
};

// Reads items one after another whatever mixture of spaces, tabs, commas and line ends
// (LF or CR LF) separates them. A number ends at a space, comma or line end; a quoted text
// runs quote to quote on one line; a plain text runs from its first non-space character to
// the end of its line. A ctrl-Z ends the data. Works on any ASCII-based text: callers hand
// it from_codepage(file bytes). After a failure every later read fails too.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(text) {}
    explicit ItemReader(const char* text) : text_(text) {}
    explicit ItemReader(std::string&&) = delete;  // the reader keeps a view: no temporaries

    // Next item as a whole number (optional sign, digits).
    std::optional<std::int64_t> number();
    // Next item as a quoted text, without its quotes.
    std::optional<std::string> quoted();
    // Rest of the current line from its first non-space character; an empty line gives "".
    std::optional<std::string> plain();
    // True when nothing but separators (or the end-of-file mark) is left; reads nothing.
    bool at_end() const;
    // Fails, naming the spot, unless at_end().
    bool expect_end();
    // Records a failure at the item just read (for checks made by the caller).
    void fail_last_item(std::string problem);

    bool failed() const { return failed_; }
    const ItemFailure& failure() const { return failure_; }

private:
    bool start_item();       // skips separators; false (and fails) at the end of data
    void skip_after_item();  // spaces, one comma, spaces, one line end
    void fail(std::string problem);
    std::string_view token() const;  // the text up to the next separator, for messages
    bool at_data_end() const;
    void advance_line_end();

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int items_on_line_ = 0;
    int item_line_ = 1;  // where the last item started
    int item_index_ = 0;
    bool failed_ = false;
    ItemFailure failure_;
};

}  // namespace staffora
