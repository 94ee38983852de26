/*
 * Prints pictures and windows as single pages. A print at screen size asks the printers' module
 * first and turns to a new PDF file when there is no module or it names no printer; the prints
 * fitted to a page go straight to a PDF. Both routes at screen size share print_at_screen_size,
 * which takes the scale from whichever device receives the page.
 */
#include "platform/gui/print.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>

#include "platform/gui/gui_errors.h"
#include "platform/gui/pdf_file.h"
#include "platform/gui/picture.h"
#include "platform/gui/printer_module.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/host/modules.h"

namespace platform {

namespace {

std::string print_image(const QImage& image) {
    return into_new_pdf({}, [&](QPdfWriter& pdf) {
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The painter is local to the callback, so it has finished the page before into_new_pdf
        // goes on.
        QPainter p;
        if (!p.begin(&pdf)) raise_gui_error(kErrInvalidParameter, "cannot write a PDF file");
        if (image.isNull()) return;
        // A picture of 200 by 100 on a page of 1000 by 1400 dots becomes 1000 by 500.
        const QSize fitted = image.size().scaled(QSize(pdf.width(), pdf.height()), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint(0, 0), fitted), image);
    });
}

// The picture at the top-left corner, scaled by the device's dots per inch over the screen's.
void print_at_screen_size(QPagedPaintDevice& device, const QImage& image) {
    QPainter p;
    if (!p.begin(&device)) raise_gui_error(kErrInvalidParameter, "cannot print the page");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double across = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double down = screen ? screen->logicalDotsPerInchY() : 96.0;
    // At 600 dots per inch against a screen's 96 the factor is 6.25, so 160 pixels cover 1000
    // dots.
    p.scale(device.logicalDpiX() / across, device.logicalDpiY() / down);
    p.drawImage(QPoint(0, 0), image);
}

// The module of the system's printers, loaded at the first print at screen size.
const PrinterModule* printers() {
    // A null result is kept too, so the module is looked for once.
    static const PrinterModule* const m = module_table<PrinterModule>(kPrinterModuleFile, kPrinterModuleEntry);
    return m;
}

}  // namespace

Printed print_PictureAtScreenSize(Picture picture, const std::string& title) {
    const QImage image = pict_Image(picture);
    if (const PrinterModule* m = printers()) {
        const QString printer = m->print_on_default_printer(image, from_cp1252(title), print_at_screen_size);
        if (!printer.isEmpty()) return Printed{false, to_cp1252(printer)};
    }
    return Printed{true, into_new_pdf(from_cp1252(title), [&](QPdfWriter& pdf) {
                       pdf.setResolution(600);
                       pdf.setPageSize(QPageSize(QPageSize::A4));
                       // Without margins the painter's origin is the corner of the paper itself.
                       pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
                       print_at_screen_size(pdf, image);
                   })};
}

std::string print_Picture(Picture p) { return print_image(pict_Image(p)); }

std::string print_Window(Window w) { return print_image(win_rec(w).surface.image()); }

}  // namespace platform
