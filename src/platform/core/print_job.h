#pragma once
// The printer as the program's logic sees it: a document of pages drawn through an ICanvas in
// twips, sent to the default printer or, on a machine without one, saved as a PDF file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/recording_canvas.h"

namespace staffora {

// How a document ended.
struct PrintOutcome {
    bool ok = false;
    // Set when the output went to a PDF file rather than a printer (full path, UTF-8), so the
    // caller can tell the user where to find it.
    std::string pdf_path;
    // Short description of the failure when not ok.
    std::string error;
};

class IPrinter {
public:
    virtual ~IPrinter() = default;
    // Starts a document; `name` titles the job and names the PDF file when there is no printer.
    // Returns false when no output could be opened (end_document then reports why).
    virtual bool begin_document(const std::string& name) = 0;
    // The current page, in twips (1440 per inch) from the top-left of its printable area,
    // with a black pen, white background and pen width 1. Valid between begin and end.
    virtual ICanvas& canvas() = 0;
    // Ends the current page and starts the next one.
    virtual void new_page() = 0;
    // Ends the document and sends it out.
    virtual PrintOutcome end_document() = 0;
    // Landscape (true) or portrait paper for the documents that follow.
    virtual void set_landscape(bool on) = 0;
};

// The name, relative to the program folder, of the PDF file that stands in for a printout:
// "printouts/<name>-<yyyyMMdd-hhmmss>.pdf". The name is reduced to letters, digits, '-' and '_'
// (other characters become '_', at most 40 kept; "printout" when nothing is left), so a
// caller's text can never reach outside the printouts folder.
std::string printout_file_name(std::string_view name, const LocalDateTime& when);

// A printer for tests: every page is a RecordingCanvas of an A4 printable area.
class RecordingPrinter final : public IPrinter {
public:
    struct Document {
        std::string name;
        bool landscape = false;
        std::vector<std::unique_ptr<RecordingCanvas>> pages;
        bool ended = false;
    };

    bool begin_document(const std::string& name) override;
    ICanvas& canvas() override;
    void new_page() override;
    PrintOutcome end_document() override;
    void set_landscape(bool on) override { landscape_ = on; }

    // Every document begun, oldest first.
    const std::vector<Document>& documents() const { return documents_; }

private:
    std::vector<Document> documents_;
    bool landscape_ = false;
};

}  // namespace staffora
