#include "platform/gui/print.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QScreen>

#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/gui/printer_module.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/host/modules.h"

namespace platform {

namespace {

std::string& output() {
    static std::string path;
    return path;
}

void print_image(const QImage& image) {
    QPdfWriter pdf(from_cp1252(print_Output()));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p;
    if (!p.begin(&pdf)) raise_gui_error(kErrInvalidParameter, "cannot write " + print_Output());
    if (image.isNull()) return;
    const QSize fitted = image.size().scaled(QSize(pdf.width(), pdf.height()), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint(0, 0), fitted), image);
}

// The picture at the top-left corner, scaled by the device's dots per inch over the screen's.
void print_at_screen_size(QPagedPaintDevice& device, const QImage& image) {
    QPainter p;
    if (!p.begin(&device)) raise_gui_error(kErrInvalidParameter, "cannot print to " + print_Output());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double across = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double down = screen ? screen->logicalDotsPerInchY() : 96.0;
    p.scale(device.logicalDpiX() / across, device.logicalDpiY() / down);
    p.drawImage(QPoint(0, 0), image);
}

// The module of the system's printers, loaded at the first print at screen size.
const PrinterModule* printers() {
    static const PrinterModule* const m = module_table<PrinterModule>(kPrinterModuleFile, kPrinterModuleEntry);
    return m;
}

}  // namespace

std::string print_PictureAtScreenSize(Picture picture, const std::string& title) {
    const QImage image = pict_Image(picture);
    if (const PrinterModule* m = printers()) {
        const QString printer = m->print_on_default_printer(image, from_cp1252(title), print_at_screen_size);
        if (!printer.isEmpty()) return to_cp1252(printer);
    }
    QPdfWriter pdf(from_cp1252(print_Output()));
    pdf.setTitle(from_cp1252(title));
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    print_at_screen_size(pdf, image);
    return print_Output();
}

void print_SetOutput(const std::string& host_path) { output() = host_path; }

std::string print_Output() {
    return output().empty() ? to_cp1252(QDir::temp().filePath("stampa.pdf")) : output();
}

void print_Picture(Picture p) { print_image(pict_Image(p)); }

void print_Window(Window w) { print_image(win_rec(w).surface.image()); }

}  // namespace platform
