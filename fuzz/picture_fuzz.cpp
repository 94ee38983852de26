// Feeds arbitrary bytes to the reading of picture files, as a file of one of the offered formats:
// the first byte chooses the format's extension, the rest are the file's bytes. The formats Qt
// reads go to Qt's readers as every picture of a course does; the others go to the general
// decoder's own decode, in this process rather than in its worker, so that the fuzzer sees what it
// does (ImageMagick itself is not instrumented) and its memory counts against the fuzzer's bound.
// Every input must give no picture or one within the decoder's bounds, each pixel present.
#include <QByteArray>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/decoder/magick_core.h"
#include "platform/imaging/picture_file.h"
#include "platform/imaging/picture_formats.h"
#include "platform/imaging/picture_limits.h"

namespace {

constexpr const char* kExtensions[] = {"bmp", "gif", "jpg", "png", "tif", "ico", "cur", "tga", "pcx",
                                       "dcx", "pcd", "wmf", "ras", "wpg", "pct", "pic", "dat", "psd"};

// The decoder's private folder, as the worker has one, removed when the run ends however it ends.
std::string decoder_folder;

void remove_decoder_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(decoder_folder, ignored);
}

// A finding, a timeout or the memory bound end the fuzzer with _Exit, past every exit handler, and a
// signal may end it outright. A process of its own removes the folder once the fuzzer has ended, as
// it learns from the end of a pipe that only the fuzzer holds. Started before anything else, with
// nothing of the fuzzer's but the pipe. It ignores the signals that a terminal sends its whole
// process group (its closing, Ctrl+C, Ctrl+\) or that end a group, so that it outlives the fuzzer
// they end; it ends by itself once the fuzzer has.
void keep_folder_removed_at_exit() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) std::abort();
    const pid_t keeper = ::fork();
    if (keeper < 0) std::abort();
    if (keeper == 0) {
        // It holds nothing the fuzzer's caller waits on, its output included.
        ::close_range(0, unsigned(ends[0]) - 1, 0);
        ::close_range(unsigned(ends[0]) + 1, ~0U, 0);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) ::signal(signal, SIG_IGN);
        char byte;
        while (::read(ends[0], &byte, 1) != 0 && errno == EINTR) {
        }
        remove_decoder_folder();
        ::_exit(0);
    }
    ::close(ends[0]);
    // ends[1] stays open for the fuzzer's life.
}
void check_decoded(const platform::DecodedPicture& picture) {
    const platform::MagickLimits& limits = platform::magick_limits();
    const std::int64_t pixels = std::int64_t(picture.width) * picture.height;
    if (picture.width == 0 || picture.height == 0 || picture.width > limits.width || picture.height > limits.height ||
        pixels > limits.pixels || pixels > platform::kPicturePixels || std::int64_t(picture.pixels.size()) != pixels * 4)
        __builtin_trap();
}

}  // namespace

// A .pic file that is no PICT picture is named in a note, shown from the event loop, which the
// fuzzer never runs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // In the temporary folder TMPDIR names, as every program's, or else /tmp.
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/pelagrin-decoder-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    decoder_folder = folder;
    keep_folder_removed_at_exit();
    std::atexit(remove_decoder_folder);
    static QGuiApplication app(*argc, *argv);
    if (!platform::start_magick(decoder_folder)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QString extension = QString::fromLatin1(kExtensions[data[0] % std::size(kExtensions)]);
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;
    const QByteArray coder =
        platform::picture_format(QByteArrayView(bytes, qsizetype(std::min<std::size_t>(length, platform::kPictureHeadBytes))),
                                 extension).coder;
    if (!coder.isEmpty()) {
        platform::DecodedPicture picture;
        if (platform::magick_decode(bytes, length, coder.constData(), platform::kPictureSeconds, picture))
            check_decoded(picture);
        return 0;
    }
    const QImage image = platform::decode_picture(QByteArray(bytes, qsizetype(length)), extension);
    if (!image.isNull() && std::int64_t(image.width()) * image.height() > platform::kPicturePixels) __builtin_trap();
    return 0;
}
