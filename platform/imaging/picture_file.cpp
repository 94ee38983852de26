/*
 * Decodes one picture from a file or from bytes in memory. The reading calls open a device and
 * pass it to read_picture, which peeks at the first bytes, lets picture_format choose, then gives
 * a null image with a note, uses Qt's reader, or sends the bytes to the general decoder. Peeking
 * leaves the device at its start, so the chosen decoder still gets the whole content. Delayed and
 * immediate notes share one set of formats already told.
 */
#include "platform/imaging/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/gui/common_dialogs.h"
#include "platform/host/codepage.h"
#include "platform/imaging/decoder_client.h"
#include "platform/imaging/picture_formats.h"
#include "platform/imaging/picture_limits.h"

namespace platform {

namespace {

QImage read_with_qt(QIODevice& source, const PictureFormat& format) {
    static std::once_flag limited;
    // Qt's limit is global to the process and counted in MiB, so it is set once, before the first
    // read: 134217728 >> 20 gives 128.
    std::call_once(limited, [] { QImageReader::setAllocationLimit(int(kPictureBytes >> 20)); });
    QImageReader reader(&source, format.qt);
    reader.setAutoDetectImageFormat(format.qt_guesses);
    return reader.read();
}

QImage read_with_magick(QIODevice& source, const QByteArray& coder, double seconds) {
    // Tested before readAll, so that an oversized file is never loaded; exactly kPictureFileBytes
    // still passes.
    if (source.size() > kPictureFileBytes) return {};
    return decode_in_worker(source.readAll(), coder, seconds);
}

// The note naming a format that cannot be shown, the first time the format is met while the
// program runs; nothing after that.
std::optional<std::string> unshowable_note(const QByteArray& format, const QString& file) {
    static std::set<QByteArray> told;
    // Keyed by format alone: a second EMF file gets no note, whatever its name.
    if (!told.insert(format).second) return std::nullopt;
    std::string text = "Le immagini in formato " + format.toStdString() + " non si possono mostrare su questo computer";
    text += file.isEmpty() ? "." : ": il file " + to_cp1252(file) + " non viene mostrato.";
    return text;
}

// `source` open for reading at its start; `file` names it in the note, when it is a file. The
// general decoder's read gives up after `seconds`, and is not started without time left.
PictureFileRead read_picture(QIODevice& source, const QString& extension, const QString& file, double seconds) {
    const PictureFormat format = picture_format(source.peek(kPictureHeadBytes), extension);
    if (!format.unshowable.isEmpty()) {
        if (const std::optional<std::string> note = unshowable_note(format.unshowable, file)) dlg_NoteLater(*note);
        return {};
    }
    if (format.coder.isEmpty()) return {read_with_qt(source, format), false};
    // Marked as timed although nothing ran, so the caller can tell this null image from one Qt's
    // reader gave.
    if (seconds <= 0) return {{}, true};
    return {read_with_magick(source, format.coder, seconds), true};
}

}  // namespace

QImage read_picture_file(const QString& path, double seconds) {
    return read_timed_picture_file(path, seconds).image;
}

PictureFileRead read_timed_picture_file(const QString& path, double seconds) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return read_picture(file, QFileInfo(path).suffix(), path, seconds);
}

QImage decode_picture(const QByteArray& bytes, const QString& extension) {
    // QBuffer wants a non-const array, which must outlive it; this copy shares the bytes of
    // `bytes`.
    QByteArray held = bytes;
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadOnly);
    return read_picture(buffer, extension, {}, kPictureSeconds).image;
}

QByteArray unshowable_format(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return picture_format(file.peek(kPictureHeadBytes), QFileInfo(path).suffix()).unshowable;
}

bool tell_unshowable_now(const QString& path) {
    const QByteArray format = unshowable_format(path);
    if (format.isEmpty()) return false;
    // A format told before gives no note here, yet the result is still true.
    if (const std::optional<std::string> note = unshowable_note(format, path)) dlg_Note(*note);
    return true;
}

}  // namespace platform
