// The PDF files of prints made where the system has no printer (pdf_file.h).
#include "platform/gui/pdf_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "platform/gui/gui_errors.h"
#include "platform/gui/print.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// Names passed over before giving up: a folder holding that many prints has a fault of its own.
constexpr int kMostPrints = 100000;

}  // namespace

// Falls back to the home directory when the system names no documents folder or the named one is
// not an existing directory.
std::string print_Folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return to_cp1252(documents);
    return to_cp1252(QDir::homePath());
}

PdfFile new_pdf_file() {
    const QDir folder(from_cp1252(print_Folder()));
    // O_EXCL makes the test for a free name and the creation one step, so two prints running at
    // once cannot share a file. With stampa_1.pdf and stampa_2.pdf present, two opens fail with
    // EEXIST and n = 3 is made.
    for (int n = 1; n <= kMostPrints; ++n) {
        const QString path = folder.filePath(QStringLiteral("stampa_%1.pdf").arg(n));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        // Another error, such as a denied permission, would likely meet the next number too.
        if (fd < 0) break;
        auto file = std::make_unique<QFile>();
        if (file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) return PdfFile{std::move(file), path};
        ::close(fd);
        // The open above already created the file, so it is removed to leave no empty PDF behind.
        QFile::remove(path);
        break;
    }
    raise_gui_error(kErrInvalidParameter, "cannot make a PDF file in " + print_Folder());
}

std::string finish_pdf_file(PdfFile& pdf) {
    // Checked before close(), which ignores flush errors; an empty file also counts as failed.
    const bool written = pdf.file->flush() && pdf.file->error() == QFileDevice::NoError && pdf.file->size() > 0;
    pdf.file->close();
    if (written) return to_cp1252(pdf.path);
    QFile::remove(pdf.path);
    raise_gui_error(kErrInvalidParameter, "cannot write " + to_cp1252(pdf.path));
}

std::string into_new_pdf(const QString& title, const std::function<void(QPdfWriter&)>& paint) {
    PdfFile out = new_pdf_file();
    try {
        // The writer's destructor ends the document, so it must run before finish_pdf_file checks
        // the file.
        QPdfWriter pdf(out.file.get());
        pdf.setTitle(title);
        paint(pdf);
    } catch (...) {
        out.file->close();
        QFile::remove(out.path);
        throw;
    }
    return finish_pdf_file(out);
}

}  // namespace platform
