// Printing without a printer: pages drawn in twips end up in a PDF file in "printouts".
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSetupDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/printer.h"
#include "platform/surface.h"
#include "support/fakes.h"

namespace staffora {
namespace {

namespace fs = std::filesystem;

// Returns the first five bytes, which are "%PDF-" for a PDF. A shorter file leaves the remaining
// bytes as NUL, and the comparison fails.
std::string file_start(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string start(5, '\0');
    in.read(start.data(), 5);
    return start;
}

// The text of a PDF through poppler's pdftotext; nullopt when the tool is not installed.
std::optional<std::string> pdf_text(const std::string& path) {
    // When the tool is missing, callers skip the text check. The output is read whether or not the
    // process finished within 30 seconds.
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, {QString::fromStdString(path), "-"});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
}

// The temporary directory stands as the program folder. The fake clock gives a fixed time, so the
// stamp in each PDF name is predictable.
class PrinterTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    testing::FakeClock clock;
    fs::path program_folder() const { return folder.path().toStdString(); }
};

TEST_F(PrinterTest, WithoutAPrinterPagesGoToAPdfInPrintouts) {
    // given
    Printer printer(program_folder(), clock, Printer::Output::PdfOnly);
    ASSERT_TRUE(printer.begin_document("Empty Staff"));
    ICanvas& page = printer.canvas();
    page.set_pen_width(2);
    // Five staff lines spaced 180 twips apart, spanning 500 to 10100 twips across the page.
    for (int i = 0; i < 5; ++i) page.line(500, 500 + 180 * i, 10100, 500 + 180 * i);
    page.set_font({.name = "Arial", .size_points = 12, .bold = true});
    page.set_current_position(500, 14000);
    page.print_text("Printed using \"Staffora\"");
    printer.new_page();
    page.set_current_position(500, 200);
    page.print_text("Second page");
    // when
    const PrintOutcome outcome = printer.end_document();
    // then
    ASSERT_TRUE(outcome.ok) << outcome.error;
    const fs::path expected = program_folder() / "printouts/Empty_Staff-20261213-100000.pdf";
    EXPECT_EQ(outcome.pdf_path, expected.string());
    EXPECT_EQ(file_start(outcome.pdf_path), "%PDF-");
    // A size over 1000 bytes shows that the pages were written, not just an empty header.
    EXPECT_GT(fs::file_size(outcome.pdf_path), 1000u);
    if (const auto text = pdf_text(outcome.pdf_path)) {
        EXPECT_NE(text->find("Printed using \"Staffora\""), std::string::npos) << *text;
        EXPECT_NE(text->find("Second page"), std::string::npos) << *text;
    }
}

TEST_F(PrinterTest, PageIsMeasuredInTwipsFromThePrintableCorner) {
    Printer printer(program_folder(), clock, Printer::Output::PdfOnly);
    ASSERT_TRUE(printer.begin_document("size"));
    const ICanvas& page = printer.canvas();
    // The worksheets need at least 10100 x 14000 twips on portrait A4 or letter.
    EXPECT_GE(page.scale_width(), 10100);
    EXPECT_GE(page.scale_height(), 14000);
    EXPECT_LT(page.scale_width(), 8.5 * 1440);
    EXPECT_TRUE(printer.end_document().ok);

    // The landscape setting takes effect from the next document onward.
    printer.set_landscape(true);
    ASSERT_TRUE(printer.begin_document("size"));
    EXPECT_GT(printer.canvas().scale_width(), printer.canvas().scale_height());
    EXPECT_TRUE(printer.end_document().ok);
}

// Both documents get the same name and the same clock second, yet must get distinct files. The
// leading "../" is stripped, so both stay inside printouts.
TEST_F(PrinterTest, SameNameInTheSameSecondGetsItsOwnFile) {
    Printer printer(program_folder(), clock, Printer::Output::PdfOnly);
    ASSERT_TRUE(printer.begin_document("../Fun Paper"));
    const std::string first = printer.end_document().pdf_path;
    ASSERT_TRUE(printer.begin_document("../Fun Paper"));
    const std::string second = printer.end_document().pdf_path;

    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(second).parent_path(), program_folder() / "printouts");
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
}

TEST_F(PrinterTest, WindowImageIsPrinted) {
    DrawingSurface window(nullptr, palette_rgb(15));
    window.resize(320, 240);
    window.set_pen_colour(palette_rgb(0));
    window.filled_rectangle(0, 0, 2400, 1800, palette_rgb(1));
    Printer printer(program_folder(), clock, Printer::Output::PdfOnly);

    const PrintOutcome outcome = printer.print_widget_image(&window, "Sight Read");

    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(file_start(outcome.pdf_path), "%PDF-");
    // A null widget fails instead of producing a file.
    EXPECT_FALSE(printer.print_widget_image(nullptr).ok);
}

TEST_F(PrinterTest, EndingWithoutADocumentFails) {
    Printer printer(program_folder(), clock, Printer::Output::PdfOnly);
    const PrintOutcome outcome = printer.end_document();
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.empty());
}

TEST_F(PrinterTest, PageSetupOpensOnTheSharedPrinter) {
    Printer printer(program_folder(), clock, Printer::Output::PdfOnly);
    QPrinter* shown_for = nullptr;
    // The zero-delay timer fires inside the dialog's modal event loop. It records which printer
    // the page-setup dialog was given and then rejects it, so show_page_setup returns false.
    QTimer::singleShot(0, [&shown_for] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QPageSetupDialog*>(widget)) {
                shown_for = dialog->printer();
                dialog->reject();
            }
        }
    });

    EXPECT_FALSE(printer.show_page_setup(nullptr));
    // The dialog must be opened on the Printer's own QPrinter, so any settings made there apply to
    // later documents.
    EXPECT_EQ(shown_for, &printer.qprinter());
}

}  // namespace
}  // namespace staffora
