/*
 * Turns a document name into a printout file name and provides a test printer that keeps every
 * document begun. begin_document opens a document with its first page. canvas() and new_page()
 * then act on the newest document until end_document marks it ended.
 */
#include "platform/core/print_job.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace staffora {

namespace {
constexpr std::size_t kMaxNameLength = 40;

bool is_safe_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// Example: "Grade 2 / Test" becomes "Grade_2_Test", because the space and the " / " run each
// collapse to one '_'. The 40-character cap is checked before each push and trailing '_' are
// trimmed after it, so the result may be shorter than 40.
std::string safe_name(std::string_view name) {
    std::string safe;
    for (const char c : name) {
        if (safe.size() == kMaxNameLength) break;
        const char kept = is_safe_name_char(c) ? c : '_';
        // Runs of replaced characters collapse into one '_'.
        if (kept == '_' && !safe.empty() && safe.back() == '_') continue;
        safe.push_back(kept);
    }
    while (!safe.empty() && safe.back() == '_') safe.pop_back();
    while (!safe.empty() && safe.front() == '_') safe.erase(safe.begin());
    return safe.empty() ? "printout" : safe;
}

// An A4 printable area (about 7.9 x 11.3 inches) at 96 dpi.
DeviceFrame page_frame(bool landscape) {
    DeviceFrame portrait{757, 1085, 96, 96};
    if (landscape) std::swap(portrait.width_px, portrait.height_px);
    return portrait;
}
}  // namespace

std::string printout_file_name(std::string_view name, const LocalDateTime& when) {
    char stamp[32];
    // Each field is zero-padded to its width, and the second is cast to int because %02d needs an
    // int.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day,
                  when.hour, when.minute, static_cast<int>(when.second));
    return "printouts/" + safe_name(name) + "-" + stamp + ".pdf";
}

bool RecordingPrinter::begin_document(const std::string& name) {
    Document document;
    document.name = name;
    document.landscape = landscape_;
    documents_.push_back(std::move(document));
    // Opening the first page here is what lets canvas() use pages.back() without a check.
    new_page();
    return true;
}

ICanvas& RecordingPrinter::canvas() {
    if (documents_.empty() || documents_.back().ended) {
        throw std::logic_error("RecordingPrinter::canvas called outside a document");
    }
    return *documents_.back().pages.back();
}

void RecordingPrinter::new_page() {
    if (documents_.empty() || documents_.back().ended) return;
    Document& document = documents_.back();
    auto page = std::make_unique<RecordingCanvas>(page_frame(document.landscape));
    page->set_pen_colour({0, 0, 0});
    document.pages.push_back(std::move(page));
}

PrintOutcome RecordingPrinter::end_document() {
    // A second end_document, or one with no document begun, fails with "no document".
    if (documents_.empty() || documents_.back().ended) return {false, "", "no document"};
    documents_.back().ended = true;
    return {true, "", ""};
}

}  // namespace staffora
