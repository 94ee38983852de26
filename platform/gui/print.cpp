#include "platform/gui/print.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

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

}  // namespace

void print_SetOutput(const std::string& host_path) { output() = host_path; }

std::string print_Output() {
    return output().empty() ? to_cp1252(QDir::temp().filePath("stampa.pdf")) : output();
}

void print_Picture(Picture p) { print_image(pict_Image(p)); }

void print_Window(Window w) { print_image(win_rec(w).surface.image()); }

}  // namespace platform
