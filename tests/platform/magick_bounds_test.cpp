// The general decoder's bounds: the limits it states are those ImageMagick keeps (the machine's
// policy included), a picture whose pixels the coder never produced and a read past the time bound
// give no picture, and the files the decoder writes stay in a folder of its own, gone at the end.
#include <magick/MagickCore.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <utility>

#include "gui_fixture.h"
#include "picture_formats_fixture.h"
#include "platform/imaging/decoder_client.h"
#include "platform/imaging/picture_limits.h"

using namespace platform;

namespace {

QImage decode_with(const QByteArray& bytes, const char* coder, double seconds = kPictureSeconds) {
    return decode_in_worker(bytes, coder, seconds);
}

// A WordPerfect graphic whose bitmap claims 512 x 65535 pixels and holds none, and one claiming
// 520 x 55551: 26 and 27 bytes.
const QByteArray kTallGraphic = QByteArray::fromHex("ff5750431000000001160100000000000b160002ffffffea0600");
const QByteArray kTallGraphic2 = QByteArray::fromBase64("Df9XUEMQAAAAARYBAAAAAAALFggC/9j/6gYA").mid(1);

// A WordPerfect graphic of 20 x 20 pixels that also holds a record in another format (PostScript,
// SVG), which the decoder writes to a file of its own before it looks at it.
QByteArray graphic_holding(const QByteArray& record) {
    QByteArray graphic = picture_formats_test::wordperfect_graphic(20, 20, qRgb(10, 20, 30));
    const QByteArray data = QByteArray(8, '\0') + record;
    graphic.insert(graphic.size() - 2, QByteArray("\x11") + char(data.size()) + data);
    return graphic;
}

// An uncompressed TGA picture of `width` x `height` red pixels.
QByteArray tga_picture(int width, int height) {
    QByteArray bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = char(width & 0xFF), bytes[13] = char(width >> 8);
    bytes[14] = char(height & 0xFF), bytes[15] = char(height >> 8);
    bytes[16] = 24;
    bytes[17] = 0x20;
    for (int i = 0; i < width * height; ++i) bytes.append("\0\0\xFF", 3);
    return bytes;
}

class MagickBoundsTest : public GuiTest {};

// The machine's limit of `type` (its ImageMagick policy, the MAGICK_* variables), as ImageMagick
// reads it in this process.
std::int64_t machine_limit(ResourceType type) {
    static const bool started = (MagickCoreGenesis(nullptr, MagickFalse), true);
    (void)started;
    return std::int64_t(GetMagickResourceLimit(type));
}

TEST_F(MagickBoundsTest, TheBoundsStatedAreThoseTheDecoderKeeps) {
    const MagickLimits limits = decoder_limits();
    EXPECT_EQ(limits.width, std::min(kPicturePixels, machine_limit(WidthResource)));
    EXPECT_EQ(limits.height, std::min(kPicturePixels, machine_limit(HeightResource)));
    EXPECT_EQ(limits.memory, std::min(kMagickMemoryBytes, machine_limit(MemoryResource)));
    // The decoder takes a picture below its area limit, its pixels below its memory limit.
    EXPECT_LT(limits.pixels, std::min(kPicturePixels + 1, machine_limit(AreaResource)));
    EXPECT_LT(limits.pixels * std::int64_t(sizeof(PixelPacket)), limits.memory);
    EXPECT_LE(limits.pixels, kPicturePixels);
    EXPECT_LE(limits.memory, kMagickMemoryBytes);
    EXPECT_GT(limits.seconds, 0);
    EXPECT_LE(limits.seconds, kPictureSeconds);
    // A picture as wide as the bound is read, one a column wider refused (where a TGA file can say it).
    if (limits.width < 0xFFFF) {
        EXPECT_FALSE(decode_with(tga_picture(int(limits.width), 1), "TGA").isNull());
        EXPECT_TRUE(decode_with(tga_picture(int(limits.width) + 1, 1), "TGA").isNull());
    }
}

// A picture of the size its file claims, whose pixels the coder never read, is refused before any
// pixel is asked for: the old copy of them failed row after row for seconds.
TEST_F(MagickBoundsTest, APictureWhosePixelsTheCoderNeverProducedIsRefused) {
    EXPECT_TRUE(decode_with(kTallGraphic, "WPG").isNull());
    EXPECT_TRUE(decode_with(kTallGraphic2, "WPG").isNull());
    EXPECT_FALSE(decode_with(picture_formats_test::wordperfect_graphic(20, 20, qRgb(1, 2, 3)), "WPG").isNull());
}

// A read that passes the time bound gives no picture; the bound back, the same file reads.
TEST_F(MagickBoundsTest, AReadPastTheTimeBoundGivesNoPicture) {
    for (const auto& [bytes, coder] : {std::pair{tga_picture(20, 20), "TGA"},
                                      std::pair{picture_formats_test::wordperfect_graphic(20, 20, qRgb(1, 2, 3)), "WPG"}}) {
        SCOPED_TRACE(coder);
        EXPECT_TRUE(decode_with(bytes, coder, 0).isNull());
        EXPECT_FALSE(decode_with(bytes, coder).isNull());
    }
}

// The names made in the watched folders since the watch began, each as "folder/name".
class Creations {
public:
    Creations() : fd_(inotify_init1(IN_NONBLOCK)) {}
    ~Creations() { close(fd_); }
    Creations(const Creations&) = delete;
    Creations& operator=(const Creations&) = delete;

    void watch(const QString& folder) { folders_[inotify_add_watch(fd_, QFile::encodeName(folder), IN_CREATE)] = folder; }
    QStringList made() {
        QStringList names;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                names << folders_[event->wd] + "/" + QString::fromLocal8Bit(event->len ? event->name : "");
                p += sizeof(inotify_event) + event->len;
            }
        return names;
    }

private:
    int fd_;
    std::map<int, QString> folders_;
};

constexpr const char* kChild = "PELAGRIN_MAGICK_CHILD";

// Run by the test below in a program of its own, whose temporary folders that test names: the
// decoder, started here, makes its folder in the temporary folder, open to the user alone, and
// writes there alone.
TEST_F(MagickBoundsTest, ChildReadsPicturesHoldingOthers) {
    if (!qEnvironmentVariableIsSet(kChild)) GTEST_SKIP() << "run by TheDecoderWritesOnlyInAFolderOfItsOwn";
    Creations creations;
    creations.watch(QDir::tempPath());
    creations.watch(qEnvironmentVariable("MAGICK_TEMPORARY_PATH"));
    ASSERT_GT(decoder_limits().pixels, 0);
    const QStringList made = creations.made();
    ASSERT_EQ(made.size(), 1);
    const QString own = made[0];
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(own), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    creations.watch(own);
    decode_with(graphic_holding("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\nshowpage\n"), "WPG");
    decode_with(graphic_holding("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"/>"), "WPG");
    const QStringList written = creations.made();
    EXPECT_EQ(written.size(), 2);
    for (const QString& file : written) EXPECT_TRUE(file.startsWith(own + "/")) << file.toStdString();
}

// The process id of a program that has ended.
qint64 ended_process() {
    QProcess ended;
    ended.start("true", QStringList());
    const qint64 pid = ended.waitForStarted() ? ended.processId() : 0;
    ended.waitForFinished();
    return pid;
}

// A folder named as a worker's private folder of the program `pid`, holding a file.
QString worker_folder_of(const QTemporaryDir& in, qint64 pid) {
    const QString folder = in.filePath(QString("pelagrin-decoder-%1-AbC123").arg(pid));
    QDir().mkpath(folder);
    QFile file(folder + "/left");
    file.open(QIODevice::WriteOnly);
    return QFileInfo(folder).fileName();
}

// The worker's folder goes with the program; so does one left by a program that was killed,
// though not one of a program still running.
TEST_F(MagickBoundsTest, TheDecoderWritesOnlyInAFolderOfItsOwn) {
    QTemporaryDir temporary, other;
    worker_folder_of(temporary, ended_process());
    const QString running = worker_folder_of(temporary, QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChild, "1");
    environment.insert("TMPDIR", temporary.path());
    environment.insert("MAGICK_TEMPORARY_PATH", other.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MagickBoundsTest.ChildReadsPicturesHoldingOthers"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_EQ(QDir(temporary.path()).entryList({"pelagrin-decoder-*"}, QDir::AllEntries | QDir::Hidden), QStringList{running});
}

}  // namespace
