/*
 * Formats items for writing and parses them back. The free functions build each item's text form,
 * and ItemWriter appends those forms to one byte string after converting texts from UTF-8.
 * ItemReader moves a position through a borrowed view. Every read except plain first calls
 * start_item to skip separators and count the item on its line, then consumes the item and calls
 * skip_after_item. line_ and items_on_line_ give each item its place, and the first failure is
 * kept and stops all later reads.
 */
#include "settings/text_fields.h"

#include <algorithm>
#include <limits>

#include "settings/codepage.h"

namespace staffora {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_separator(char c) { return is_blank(c) || c == ',' || c == '\r' || c == '\n'; }

bool ends_number(char c) { return is_separator(c) || c == kEndOfFileMark; }

bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

// Reads an optional sign and digits; nothing when the token is anything else or too large.
std::optional<std::int64_t> parse_whole_number(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    // Refusing a digit once value passes kLimit keeps value * 10 + 9 within int64, so no step
    // overflows, and the non-negative result can always be negated.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::int64_t value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9' || value > kLimit) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// A short, quoted sample of found text for messages.
std::string sample(std::string_view found) {
    constexpr std::size_t kMax = 24;
    if (found.size() <= kMax) return "\"" + std::string(found) + "\"";
    return "\"" + std::string(found.substr(0, kMax)) + "...\"";
}

}  // namespace

std::string print_form(std::int64_t value) { return print_form_no_trailing(value) + ' '; }

std::string print_form_no_trailing(std::int64_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

void pad_to_zone(std::string& text) {
    const std::size_t last_break = text.rfind('\n');
    const std::size_t column =
        last_break == std::string::npos ? text.size() : text.size() - last_break - 1;
    // Counts from the last line break: at column 17 this appends 14 - 3 = 11 spaces, reaching
    // column 28.
    text.append(kZoneWidth - column % kZoneWidth, ' ');
}

std::string quoted_field(std::string_view text) {
    std::string out = "\"";
    // A quote would close the item early, and a control character could be a line end or ctrl-Z,
    // either of which stops ItemReader::quoted's search for the closing quote.
    for (const char c : text) out += c == '"' ? '\'' : is_control(c) ? ' ' : c;
    return out + '"';
}

std::string plain_field(std::string_view text) {
    std::string out;
    for (const char c : text) out += is_control(c) ? ' ' : c;
    return out;
}

void ItemWriter::number(std::int64_t value) { out_ += print_form(value); }

void ItemWriter::quoted(std::string_view utf8) { out_ += quoted_field(to_codepage(utf8)); }

void ItemWriter::plain(std::string_view utf8) { out_ += plain_field(to_codepage(utf8)); }

std::optional<std::int64_t> ItemReader::number() {
    if (!start_item()) return std::nullopt;
    const std::string_view found = token();
    // A token such as "12abc" fails as a whole, because token runs to the next separator.
    const auto value = parse_whole_number(found);
    if (!value) {
        fail("expected a number but found " + sample(found));
        return std::nullopt;
    }
    pos_ += found.size();
    skip_after_item();
    return value;
}

std::optional<std::string> ItemReader::quoted() {
    if (!start_item()) return std::nullopt;
    if (text_[pos_] != '"') {
        fail("expected a quoted text but found " + sample(token()));
        return std::nullopt;
    }
    // The search stops at the first quote, line end or ctrl-Z; the text is closed only if a quote
    // comes first, so a quote on a later line is never reached.
    const std::size_t close = text_.find_first_of("\"\r\n\x1a", pos_ + 1);
    if (close == std::string_view::npos || text_[close] != '"') {
        fail("the quoted text has no closing quote on its line");
        return std::nullopt;
    }
    std::string value(text_.substr(pos_ + 1, close - pos_ - 1));
    pos_ = close + 1;
    skip_after_item();
    return value;
}

std::optional<std::string> ItemReader::plain() {
    if (failed_) return std::nullopt;
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    item_line_ = line_;
    item_index_ = ++items_on_line_;
    if (at_data_end()) {
        fail("the file ends before this item");
        return std::nullopt;
    }
    const std::size_t end = std::min(text_.find_first_of("\n\x1a", pos_), text_.size());
    std::string_view value = text_.substr(pos_, end - pos_);
    // Drops the CR of a CR LF ending; the LF itself is passed over below, starting the next line.
    if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\n') advance_line_end();
    return std::string(value);
}

bool ItemReader::at_end() const {
    std::size_t at = pos_;
    while (at < text_.size() && is_separator(text_[at])) ++at;
    return at == text_.size() || text_[at] == kEndOfFileMark;
}

bool ItemReader::expect_end() {
    if (failed_) return false;
    if (at_end()) return true;
    // start_item cannot fail here because at_end was false; it only skips the separators and
    // counts the stray text as the next item.
    if (start_item()) fail("unexpected text after the last item: " + sample(token()));
    return false;
}

void ItemReader::fail_last_item(std::string problem) { fail(std::move(problem)); }

bool ItemReader::start_item() {
    if (failed_) return false;
    while (pos_ < text_.size() && is_separator(text_[pos_])) {
        if (text_[pos_] == '\n') {
            advance_line_end();
        } else {
            ++pos_;
        }
    }
    item_line_ = line_;
    // The item is counted before the end check, so a missing item is reported at the place where
    // it was expected.
    item_index_ = ++items_on_line_;
    if (at_data_end()) {
        fail("the file ends before this item");
        return false;
    }
    return true;
}

void ItemReader::skip_after_item() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    }
    // Only one line end is consumed: a CR counts only when an LF follows, and a lone CR is left
    // for start_item to skip as a separator.
    if (text_.substr(pos_, 2) == "\r\n") ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') advance_line_end();
}

void ItemReader::fail(std::string problem) {
    if (failed_) return;
    failed_ = true;
    failure_ = {item_line_, item_index_, std::move(problem)};
}

std::string_view ItemReader::token() const {
    std::size_t end = pos_;
    while (end < text_.size() && !ends_number(text_[end])) ++end;
    return text_.substr(pos_, end - pos_);
}

bool ItemReader::at_data_end() const {
    return pos_ >= text_.size() || text_[pos_] == kEndOfFileMark;
}

void ItemReader::advance_line_end() {
    ++pos_;
    ++line_;
    items_on_line_ = 0;
}

}  // namespace staffora
