/*
 * Wraps one QPrinter and one QPainter for the whole run. Each document first picks its
 * destination, either the system default printer or a fresh PDF file in the program folder, and
 * then opens the painter; drawing goes through PageCanvas, which paints in twips on that painter.
 * An error from choosing the destination or starting the painter is kept in error_ and reported by
 * end_document, so a caller can always pair begin_document with end_document. Page setup and
 * orientation stay on the shared printer from one document to the next.
 */
#include "platform/printer.h"

#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrinterInfo>
#include <QWidget>
#include <system_error>
#include <utility>

#include "platform/surface.h"

namespace staffora {

namespace {
// Pen widths on paper count in dots of a 300 dpi printer, so a worksheet's width-2 staff line
// stays a fine line whatever the printer's true resolution.
constexpr double kPenDotsPerInch = 300;

// If the wanted file exists, tries name-2.pdf, name-3.pdf and so on; for example, "scales.pdf"
// becomes "scales-2.pdf". exists reports false on an error, so such a name counts as free.
std::filesystem::path unused_path(const std::filesystem::path& wanted) {
    std::error_code ec;
    if (!std::filesystem::exists(wanted, ec)) return wanted;
    for (int n = 2;; ++n) {
        std::filesystem::path next = wanted;
        // The new name always ends in ".pdf", whatever extension the wanted name has.
        next.replace_filename(wanted.stem().string() + "-" + std::to_string(n) + ".pdf");
        if (!std::filesystem::exists(next, ec)) return next;
    }
}
}  // namespace

// The page in twips, drawn with the printer's painter; draws nothing when no page is open.
class Printer::PageCanvas final : public PainterCanvas {
public:
    PageCanvas(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {}

    // Back to the state of a fresh page: twips, black pen of width 1, default font.
    void reset() {
        set_scale_twips();
        set_pen_colour({0, 0, 0});
        set_fill_colour({0, 0, 0});
        set_pen_width(1);
        set_font(FontSpec{});
        set_text_background(TextBackground::Transparent);
        set_persistent(true);
        set_background({255, 255, 255});
        set_current_position(0, 0);
    }

    // The printer's size in device pixels and its logical dpi give the frame that twips are
    // converted through.
    DeviceFrame device_frame() const override {
        return {static_cast<double>(printer_.width()), static_cast<double>(printer_.height()),
                static_cast<double>(printer_.logicalDpiX()),
                static_cast<double>(printer_.logicalDpiY())};
    }

protected:
    void paint(const std::function<void(QPainter&)>& draw) override {
        // Drawing is dropped while no document is open, so canvas calls before begin_document or
        // after end_document do nothing.
        if (!painter_.isActive()) return;
        // save and restore stop one drawing call from leaving its pen or transform on the shared
        // painter.
        painter_.save();
        draw(painter_);
        painter_.restore();
    }
    void wipe(const QColor& colour) override {
        paint([&](QPainter& p) {
            p.fillRect(QRect(0, 0, printer_.width(), printer_.height()), colour);
        });
    }
    const QPaintDevice* metrics_device() const override { return &printer_; }
    // For example, a 600 dpi printer gives a scale of 2, so a width-2 pen becomes 4 dots, still
    // 2/300 inch.
    double pen_scale() const override { return printer_.logicalDpiX() / kPenDotsPerInch; }

private:
    QPrinter& printer_;
    QPainter& painter_;
};

Printer::Printer(std::filesystem::path program_folder, const IClock& clock, Output output)
    : program_folder_(std::move(program_folder)),
      clock_(clock),
      output_(output),
      printer_(QPrinter::HighResolution),
      page_(std::make_unique<PageCanvas>(printer_, painter_)) {
    // With full page off, the drawing origin is the corner of the printable area, inside the
    // margins.
    printer_.setFullPage(false);
    // Room for the unprintable edge of most printers; the page setup dialog may change it.
    printer_.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

Printer::~Printer() {
    // A document still open is ended so the painter lets go of the printer.
    if (painter_.isActive()) painter_.end();
}

std::string Printer::choose_destination(const std::string& name) {
    // Cleared first, so a document sent to a printer reports no file path.
    pdf_path_.clear();
    const QPrinterInfo system_printer = QPrinterInfo::defaultPrinter();
    if (output_ == Output::DefaultPrinterOrPdf && !system_printer.isNull()) {
        // Clearing the file name and returning to the native format undoes a PDF destination
        // chosen for an earlier document.
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(system_printer.printerName());
        return "";
    }
    const std::filesystem::path wanted = program_folder_ / printout_file_name(name, clock_.now());
    std::error_code ec;
    std::filesystem::create_directories(wanted.parent_path(), ec);
    // Returns an error text only when the folder can neither be found nor created.
    if (ec) return "cannot create " + wanted.parent_path().string() + ": " + ec.message();
    const std::filesystem::path file = unused_path(wanted);
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(file.string()));
    pdf_path_ = file.string();
    return "";
}

bool Printer::begin_document(const std::string& name) {
    if (painter_.isActive()) painter_.end();  // a document left open is sent as it is
    // The canvas is reset even when the destination then fails, so no settings carry over from an
    // earlier document.
    page_->reset();
    error_ = choose_destination(name);
    if (!error_.empty()) return false;
    printer_.setDocName(QString::fromStdString(name));
    if (!painter_.begin(&printer_)) {
        error_ = "the printer could not start the document";
        return false;
    }
    return true;
}

ICanvas& Printer::canvas() { return *page_; }

void Printer::new_page() {
    if (!painter_.isActive()) return;
    printer_.newPage();
    // A new page starts again at position 0,0 but keeps the pen, font and colours.
    page_->set_current_position(0, 0);
}

PrintOutcome Printer::end_document() {
    // std::exchange clears the stored error, so a second end_document reports "no document was
    // begun" instead of the same error again.
    if (!error_.empty()) return {false, "", std::exchange(error_, {})};
    if (!painter_.isActive()) return {false, "", "no document was begun"};
    if (!painter_.end()) return {false, "", "the printer did not accept the document"};
    // pdf_path_ is empty when the document went to a printer.
    return {true, pdf_path_, ""};
}

void Printer::set_landscape(bool on) {
    printer_.setPageOrientation(on ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PrintOutcome Printer::print_widget_image(QWidget* window, const std::string& name) {
    if (!window) return {false, "", "no window to print"};
    // The window is grabbed before the document begins, so the picture is the window as it looks
    // now.
    const QPixmap shot = window->grab();
    // If the document cannot begin, end_document returns the stored error and clears it.
    if (!begin_document(name)) return end_document();
    // Fit the page, keeping the window's proportions.
    const QSizeF page(printer_.width(), printer_.height());
    // For example, an 800 x 600 image on a 4800 x 6600 page becomes 4800 x 3600, drawn from the
    // top-left corner.
    const QSizeF fitted = QSizeF(shot.size()).scaled(page, Qt::KeepAspectRatio);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawPixmap(QRectF(QPointF(0, 0), fitted), shot, QRectF(shot.rect()));
    return end_document();
}

bool Printer::show_page_setup(QWidget* parent) {
    // Returns false without opening the dialog while a document is open.
    if (painter_.isActive()) return false;
    // The dialog works on the native printer; without one, Qt falls back to its PDF printer.
    printer_.setOutputFormat(QPrinter::NativeFormat);
    // The next begin_document chooses its destination again, so the native format set here lasts
    // only until then.
    if (output_ == Output::DefaultPrinterOrPdf && !QPrinterInfo::defaultPrinter().isNull()) {
        printer_.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    QPageSetupDialog dialog(&printer_, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace staffora
