#pragma once
// The system's printers on Qt Print Support, built as a module of their own (host/modules.h).
// Internal to the layer.
#include <QImage>
#include <QPagedPaintDevice>
#include <QString>

namespace platform {

struct PrinterModule {
    // Prints `image` with `paint` as one page of a job titled `title` on the system's default
    // printer, and gives the printer's name; gives an empty name, printing nothing, when the
    // system has no printer. What `paint` raises goes to the caller.
    QString (*print_on_default_printer)(const QImage& image, const QString& title,
                                        void (*paint)(QPagedPaintDevice& device, const QImage& image));
};

inline constexpr const char* kPrinterModuleFile = "libpelagrin_printers.so";
inline constexpr const char* kPrinterModuleEntry = "pelagrin_printer_module";

}  // namespace platform
