/*
 * Moves text and pictures between the program and Qt's clipboard, converting text between cp1252
 * and Qt strings; every access goes through one helper that first makes sure the application
 * object exists.
 */
#include "platform/gui/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/gui/app.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

QClipboard* clipboard() {
    app_Ensure();
    return QApplication::clipboard();
}

}  // namespace

void cb_PutString(const std::string& text) { clipboard()->setText(from_cp1252(text)); }

std::string cb_GetString() { return to_cp1252(clipboard()->text()); }

bool cb_StringAvailable() {
    const QMimeData* data = clipboard()->mimeData();
    // Qt may give a null pointer here, which counts as no text.
    return data && data->hasText();
}

void cb_PutPicture(Picture p) { clipboard()->setImage(pict_Image(p)); }

Picture cb_GetPicture() {
    const QImage image = clipboard()->image();
    // Tested first, so that no picture is made from a null image.
    if (image.isNull()) raise_gui_error(kErrInvalidData, "the clipboard holds no picture");
    return pict_FromImage(image);
}

bool cb_PictureAvailable() {
    const QMimeData* data = clipboard()->mimeData();
    return data && data->hasImage();
}

}  // namespace platform
