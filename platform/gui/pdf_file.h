#pragma once
// The PDF file of one print where the system has no printer (print.h). Internal to the layer.
#include <QFile>
#include <QPdfWriter>
#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct PdfFile {
    std::unique_ptr<QFile> file;  // made by this print, open for writing
    QString path;
};

// Makes the print's file: the first free name "stampa_N.pdf" (N from 1) of print_Folder(),
// created with O_CREAT | O_EXCL, which never follows a link at the name; a name that exists is
// passed over. Raises RunError(kErrInvalidParameter) when no file can be made.
PdfFile new_pdf_file();

// Once the print's writer has ended: the file's host path when every byte was written; else the
// file is removed and RunError(kErrInvalidParameter) raised.
std::string finish_pdf_file(PdfFile& pdf);

// Draws one print into a new file (new_pdf_file) with `paint` on a PDF writer titled `title`, and
// gives the file's host path. What `paint` raises goes to the caller, and a file that could not
// be written whole is removed first.
std::string into_new_pdf(const QString& title, const std::function<void(QPdfWriter&)>& paint);

}  // namespace platform
