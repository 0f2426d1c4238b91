#pragma once
// The program's printer: documents drawn through an ICanvas in twips go to the system's default
// printer, or, when there is none, to a PDF file in the program's "printouts" folder.
// One Printer lives for the whole run, so the page setup chosen by the user applies to every
// later printout.
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/print_job.h"

class QWidget;

namespace staffora {

class Printer final : public IPrinter {
public:
    enum class Output {
        DefaultPrinterOrPdf,  // the default printer when the system has one, else a PDF file
        PdfOnly,              // always a PDF file (tests, machines that must not print)
    };

    // PDF files go to program_folder/printouts (created when missing), named with the clock.
    Printer(std::filesystem::path program_folder, const IClock& clock,
            Output output = Output::DefaultPrinterOrPdf);
    ~Printer() override;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    bool begin_document(const std::string& name) override;
    // The page canvas; the same object for the printer's whole life, reset by each document.
    ICanvas& canvas() override;
    void new_page() override;
    PrintOutcome end_document() override;
    void set_landscape(bool on) override;

    // Prints the present image of a window, scaled to fit the page, as a document of its own.
    PrintOutcome print_widget_image(QWidget* window, const std::string& name = "window");
    // Opens the page set-up dialog on the shared printer; true when the user accepted it.
    bool show_page_setup(QWidget* parent);
    // The underlying printer (for settings the interface does not cover).
    QPrinter& qprinter() { return printer_; }

private:
    class PageCanvas;

    // Points the printer at the default printer or at a new PDF file; "" or an error text.
    std::string choose_destination(const std::string& name);

    std::filesystem::path program_folder_;
    const IClock& clock_;
    Output output_;
    QPrinter printer_;
    QPainter painter_;
    std::unique_ptr<PageCanvas> page_;
    std::string pdf_path_;
    std::string error_;
};

}  // namespace staffora
