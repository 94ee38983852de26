// The printers' module (printer_module.h).
#include "platform/gui/printer_module.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

QString print_on_default_printer(const QImage& image, const QString& title,
                                 void (*paint)(QPagedPaintDevice& device, const QImage& image)) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // The empty name sends print_PictureAtScreenSize to its PDF file.
    if (printer.isNull()) return {};
    QPrinter job(printer, QPrinter::HighResolution);
    job.setDocName(title);
    paint(job, image);
    return printer.printerName();
}

}  // namespace

}  // namespace platform

// C linkage keeps the symbol equal to kPrinterModuleEntry, the name it is looked up by. The table
// is static, so the pointer outlives the call.
extern "C" const platform::PrinterModule* pelagrin_printer_module() {
    static const platform::PrinterModule calls{platform::print_on_default_printer};
    return &calls;
}
