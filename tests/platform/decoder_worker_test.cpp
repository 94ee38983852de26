// The general decoder's worker process: a worker that ends mid-read, a read past its bound and a
// policy's fatal time limit cost the picture alone, never the program, and the next picture gets a
// new worker; a file of many pictures costs what its first costs; a graphic without a bitmap is no
// picture; the worker's private folder goes with it, and one left by a killed program is swept; the
// worker holds no terminal, no capability and no large file, and its messages reach the program's
// error output, bounded, never holding the program; a worker grown past its memory bound, or whose
// folder passes its bound, is started again; a signal ending the program takes the worker down.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtEndian>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gui_fixture.h"
#include "picture_formats_fixture.h"
#include "platform/imaging/decoder_client.h"
#include "platform/imaging/decoder_messages.h"
#include "platform/imaging/picture_limits.h"

using namespace platform;
using picture_formats_test::metafile;
using picture_formats_test::wordperfect_graphic;

namespace {

constexpr QRgb kColour = 0xFFC81E5A;  // 200, 30, 90

// A metafile of 5000 x 5000 pixels at 72 units an inch drawing ten rectangles, which the decoder
// takes seconds to draw.
QByteArray slow_metafile() { return metafile(5000, 5000, kColour, 10); }

// The header of a WordPerfect graphic (version 1.0) with its records from byte 16.
const QByteArray kGraphicHeader = QByteArray::fromHex("ff575043100000000116010000000000");

// Big-endian and little-endian numbers appended to `to`.
void be32(QByteArray& to, quint32 v) { to.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v)); }
void be16(QByteArray& to, int v) { to.append(char(v >> 8)).append(char(v)); }
void le32(QByteArray& to, quint32 v) { to.append(char(v)).append(char(v >> 8)).append(char(v >> 16)).append(char(v >> 24)); }

// 70,000 bitmaps of one pixel, each in a record of its own.
QByteArray many_bitmap_graphic() { return kGraphicHeader + QByteArray::fromHex("0b0c0100010008004b004b000133").repeated(70000); }

// A Sun raster of one pixel in `colour`, repeated `count` times.
QByteArray sun_rasters(QRgb colour, int count) {
    QByteArray one;
    for (quint32 v : {0x59A66A95u, 1u, 1u, 24u, 4u, 1u, 0u, 0u}) be32(one, v);
    one.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    return one.repeated(count);
}

// A Photoshop file of one pixel whose merged picture is `colour`, above `layers` layers of black.
QByteArray layered_photoshop(QRgb colour, int layers) {
    QByteArray out("8BPS\0\1\0\0\0\0\0\0", 12);
    be16(out, 3), be32(out, 1), be32(out, 1), be16(out, 8), be16(out, 3);  // RGB, 8 bits, 1 x 1
    be32(out, 0), be32(out, 0);                                               // no colour table, no resources
    QByteArray records, channels;
    for (int i = 0; i < layers; ++i) {
        for (quint32 v : {0u, 0u, 1u, 1u}) be32(records, v);  // top, left, bottom, right
        be16(records, 3);
        for (int c = 0; c < 3; ++c) be16(records, c), be32(records, 3);
        records += "8BIMnorm";
        records.append("\xFF\0\0\0", 4);
        be32(records, 12), be32(records, 0), be32(records, 0), records.append("\0\0\0\0", 4);  // no mask, no name
        channels += QByteArray(9, '\0');  // each channel: raw, one black byte
    }
    QByteArray info;
    be16(info, layers);
    info += records + channels;
    if (info.size() % 2) info.append('\0');
    be32(out, quint32(info.size() + 8)), be32(out, quint32(info.size())), out += info, be32(out, 0);
    be16(out, 0);
    return out.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
}

// A PCX picture of one pixel in `colour`: three planes of 8 bits, each line run-length coded.
QByteArray one_pixel_pcx(QRgb colour) {
    QByteArray out(128, '\0');
    out[0] = 10, out[1] = 5, out[2] = 1, out[3] = 8, out[65] = 3, out[66] = 2, out[68] = 1;
    for (int channel : {qRed(colour), qGreen(colour), qBlue(colour)}) out.append(char(0xC1)).append(char(channel)).append('\0');
    return out;
}

// A DCX file whose 1,023 pages all point at one PCX picture in `colour`.
QByteArray dcx_of_one_page(QRgb colour) {
    QByteArray out;
    le32(out, 0x3ADE68B1);
    for (int i = 0; i < 1023; ++i) le32(out, 4 + 1024 * 4);
    le32(out, 0);
    return out + one_pixel_pcx(colour);
}

// The peak memory of process `pid` in kB (VmHWM).
long peak_kilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

bool process_gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

class DecoderWorkerTest : public GuiTest {
protected:
    void TearDown() override {
        end_decoder_worker();
        GuiTest::TearDown();
    }
    // A picture read, the worker that read it left running.
    static void read_small_picture() { ASSERT_FALSE(decode_in_worker(wordperfect_graphic(4, 4, kColour), "WPG", 5).isNull()); }
};

// A worker killed, crashing or aborting in the middle of a read: the picture is unreadable at once,
// the worker is reaped and its folder removed, and the next picture is read by a new worker.
TEST_F(DecoderWorkerTest, AWorkerEndedMidReadCostsThatPictureAlone) {
    for (const int signal : {SIGKILL, SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(signal);
        read_small_picture();
        const pid_t pid = decoder_worker_pid();
        const std::string folder = decoder_worker_folder();
        std::thread ender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::kill(pid, signal);
        });
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(decode_in_worker(slow_metafile(), "WMF", kPictureSeconds).isNull());
        ender.join();
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_TRUE(process_gone(pid));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder)));
        const QImage next = decode_in_worker(wordperfect_graphic(4, 4, kColour), "WPG", 5);
        ASSERT_FALSE(next.isNull());
        EXPECT_EQ(next.pixel(1, 1), kColour);
        EXPECT_NE(decoder_worker_pid(), pid);
    }
}

// A worker that ended between two pictures (killed, or ended with the thread that started it):
// the next picture is read by a new worker, not lost.
TEST_F(DecoderWorkerTest, AWorkerEndedBetweenPicturesIsReplacedForTheNext) {
    read_small_picture();
    const pid_t pid = decoder_worker_pid();
    ::kill(pid, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    read_small_picture();
    EXPECT_NE(decoder_worker_pid(), pid);
    EXPECT_TRUE(process_gone(pid));
}

// A read past its bound gives no picture within the bound and a small margin, and its worker is
// ended; the next picture reads.
TEST_F(DecoderWorkerTest, AReadPastItsBoundEndsWithinItAndEndsTheWorker) {
    read_small_picture();
    const pid_t pid = decoder_worker_pid();
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(decode_in_worker(slow_metafile(), "WMF", 0.5).isNull());
    EXPECT_LT(timer.elapsed(), 500 + 250);
    EXPECT_TRUE(process_gone(pid));
    read_small_picture();
}

// The machine's policy with a time limit, which ends the decoder's process when a read passes it:
// the program stays, the picture is unreadable within the bound, and the next one reads.
TEST_F(DecoderWorkerTest, APolicysFatalTimeLimitEndsTheWorkerAlone) {
    QTemporaryDir configuration;
    QFile policy(configuration.filePath("policy.xml"));
    ASSERT_TRUE(policy.open(QIODevice::WriteOnly));
    policy.write("<policymap><policy domain=\"resource\" name=\"time\" value=\"2\"/></policymap>\n");
    policy.close();
    end_decoder_worker();
    qputenv("MAGICK_CONFIGURE_PATH", QFile::encodeName(configuration.path()));
    QElapsedTimer timer;
    timer.start();
    const bool read = !decode_in_worker(slow_metafile(), "WMF", kPictureSeconds).isNull();
    const qint64 elapsed = timer.elapsed();
    read_small_picture();
    end_decoder_worker();
    qunsetenv("MAGICK_CONFIGURE_PATH");
    EXPECT_FALSE(read);
    EXPECT_LT(elapsed, qint64(kPictureSeconds * 1000) + 250);
}

// A file of many pictures is read as its first picture alone, in the time and memory one picture
// of its kind takes; a graphic whose coder makes no pixel is no picture.
TEST_F(DecoderWorkerTest, AFileIsReadAsItsFirstPictureAlone) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* coder;
        bool read;
    };
    const Case cases[] = {
        {"70,000 bitmaps of a graphic", many_bitmap_graphic(), "WPG", true},
        {"70,000 Sun rasters", sun_rasters(kColour, 70000), "SUN", true},
        {"a Photoshop file of 32,001 layers", layered_photoshop(kColour, 32001), "PSD", true},
        {"1,023 pages of one PCX", dcx_of_one_page(kColour), "DCX", true},
        {"a graphic of its header alone", kGraphicHeader, "WPG", false},
        {"a bitmap of 11,875 pixels a row at 30,000 bits a pixel",
         kGraphicHeader + QByteArray::fromHex("0b16632e08023075d800d800") + QByteArray(12, '\0') + QByteArray::fromHex("1000"),
         "WPG", false},
        {"a graphic of an empty PostScript record", kGraphicHeader + QByteArray::fromHex("1100") + QByteArray::fromHex("1000"),
         "WPG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        end_decoder_worker();
        ASSERT_GT(decoder_limits().pixels, 0);
        const long started = peak_kilobytes(decoder_worker_pid());
        QElapsedTimer timer;
        timer.start();
        const QImage image = decode_in_worker(c.bytes, c.coder, kPictureSeconds);
        EXPECT_LT(timer.elapsed(), 1500);
        ASSERT_EQ(!image.isNull(), c.read);
        if (c.read) {
            EXPECT_EQ(image.size(), QSize(1, 1));
            if (QByteArray(c.coder) != "WPG") {
                EXPECT_EQ(image.pixel(0, 0), kColour);
            }
        }
        // The worker holds the file, its copy of it, and little more.
        EXPECT_LT(peak_kilobytes(decoder_worker_pid()) - started, 3 * c.bytes.size() / 1024 + 40 * 1024);
    }
}

// The worker's private folder: in the temporary folder, named for the program, open to the user
// alone, and removed when the worker ends.
TEST_F(DecoderWorkerTest, ThePrivateFolderGoesWithItsWorker) {
    read_small_picture();
    const QString folder = QString::fromStdString(decoder_worker_folder());
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QString("pelagrin-decoder-%1-").arg(::getpid())));
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    end_decoder_worker();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Where each descriptor of process `pid` leads, by descriptor.
std::map<int, std::string> descriptors_of(pid_t pid) {
    std::map<int, std::string> targets;
    const QDir folder(QString("/proc/%1/fd").arg(pid));
    for (const QString& fd : folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[512] = {};
        if (::readlink(QFile::encodeName(folder.filePath(fd)).constData(), target, sizeof target - 1) > 0)
            targets[fd.toInt()] = target;
    }
    return targets;
}

// The worker holds no terminal, whatever the program holds: a session of its own and no
// controlling terminal, standard input and output on /dev/null, its error output on a pipe, its
// socket, and nothing else. Its confinement holds, with no capability left.
TEST_F(DecoderWorkerTest, TheWorkerHoldsNoTerminalAndNoCapability) {
    read_small_picture();
    const pid_t pid = decoder_worker_pid();
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string state;
    long parent = 0, group = 0, session = 0, terminal = -1;
    fields >> state >> parent >> group >> session >> terminal;
    EXPECT_EQ(parent, ::getpid());
    EXPECT_EQ(session, pid);
    EXPECT_EQ(terminal, 0);
    const std::map<int, std::string> descriptors = descriptors_of(pid);
    ASSERT_EQ(descriptors.size(), 4u);
    EXPECT_EQ(descriptors.at(0), "/dev/null");
    EXPECT_EQ(descriptors.at(1), "/dev/null");
    EXPECT_EQ(descriptors.at(2).rfind("pipe:", 0), 0u) << descriptors.at(2);
    EXPECT_EQ(descriptors.at(3).rfind("socket:", 0), 0u) << descriptors.at(3);
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::map<std::string, std::string> found;
    for (std::string entry; std::getline(status, entry);)
        if (const auto colon = entry.find(':'); colon != std::string::npos)
            found[entry.substr(0, colon)] = QString::fromStdString(entry.substr(colon + 1)).trimmed().toStdString();
    for (const char* set : {"CapInh", "CapPrm", "CapEff", "CapAmb"})
        EXPECT_EQ(found[set], "0000000000000000") << set;
    if (::geteuid() == 0) {
        EXPECT_EQ(found["CapBnd"], "0000000000000000");
    }
    EXPECT_EQ(found["NoNewPrivs"], "1");
    EXPECT_EQ(found["Seccomp"], "2");
    // Its files are held to 128 MB each, a write past that failing instead of ending it.
    EXPECT_NE(std::stoull(found["SigIgn"], nullptr, 16) & (1ULL << (SIGXFSZ - 1)), 0u);
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    std::string file_size;
    for (std::string entry; std::getline(limits, entry);)
        if (entry.rfind("Max file size", 0) == 0) file_size = entry;
    std::istringstream sizes(file_size.substr(13));
    std::string soft, hard;
    sizes >> soft >> hard;
    EXPECT_EQ(soft, "134217728");
    EXPECT_EQ(hard, "134217728");
}

// What the worker says on its error output (the metafile library names bytes that are no
// metafile) reaches the program's own error output, through the pipe it holds instead of a
// terminal.
TEST_F(DecoderWorkerTest, TheWorkersMessagesReachTheProgramsErrorOutput) {
    read_small_picture();
    QTemporaryDir folder;
    const QByteArray caught = QFile::encodeName(folder.filePath("stderr.txt"));
    std::fflush(stderr);
    const int kept = ::dup(STDERR_FILENO);
    const int file = ::open(caught.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    const bool read = !decode_in_worker(QByteArray(64, 'x'), "WMF", 5).isNull();
    std::fflush(stderr);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);
    EXPECT_FALSE(read);
    QFile said(QString::fromLocal8Bit(caught));
    ASSERT_TRUE(said.open(QIODevice::ReadOnly));
    EXPECT_TRUE(said.readAll().contains("this isn't a wmf file"));
}

// A stand-in for the worker, written as a script: it says hello with bounds of 100 x 100 pixels,
// reads a request and answers as FAKE_DECODER says. Those that keep the protocol answer every
// request with a picture of one pixel; "cresce" grows by 300 MB before each answer, as a coder's
// leaks would; "grida" never stops writing on its error output, and answers once it has written
// 96 KiB there.
constexpr const char* kFakeWorker = R"(#!/usr/bin/env python3
import os, struct, sys, threading, time
mode = os.environ["FAKE_DECODER"]
def fill():
    chunk = b"\x01" * (1 << 20)
    for i in range(64):
        with open(os.path.join(sys.argv[1], "pieno%d" % i), "wb") as f:
            for _ in range(16):
                f.write(chunk)
written = 0
def shout():
    global written
    while True:
        try:
            written += os.write(2, b"\x1b]0;preso\x07\x1b[2J\x1b[31mrosso\n")
        except BlockingIOError:
            time.sleep(0.001)
if mode == "grida":
    threading.Thread(target=shout, daemon=True).start()
def read_exactly(n):
    data = b""
    while len(data) < n:
        part = os.read(3, n - len(data))
        if not part:
            raise SystemExit(0)
        data += part
    return data
def read_request():
    seconds, size, coder_bytes, reserved = struct.unpack("=dQII", read_exactly(24))
    read_exactly(coder_bytes + size)
os.write(3, struct.pack("=qqqqd", 100, 100, 10000, 1 << 28, 4.0))
good = struct.pack("=IIII", 1, 0, 1, 1) + bytes([16, 32, 48, 255])
replies = {"buono": good,
           "enorme": struct.pack("=IIII", 1, 0, 16000, 16000),
           "storto": struct.pack("=IIII", 2, 0, 1, 1),
           "monco": struct.pack("=IIII", 1, 0, 10, 10) + bytes(100)}
leaks = []
while True:
    read_request()
    if mode == "cresce":
        leaks.append(b"\x01" * (300 << 20))
    if mode == "riempie":
        fill()
    while mode == "grida" and written < 96 * 1024:
        time.sleep(0.001)
    if mode in replies or mode in ("cresce", "grida", "riempie"):
        os.write(3, replies.get(mode, good))
    if mode == "monco":
        break
    if mode not in ("buono", "cresce", "grida", "riempie"):
        time.sleep(30)
)";

// The stand-in worker of `mode` in a folder of its own beside a copy of the helper, which reads
// `reads` pictures through it; the helper's lines. "riempie" writes 1 GiB into its folder before
// each answer.
class StandIn {
public:
    StandIn() {
        helper_ = folder_.filePath("decoder_client_helper");
        EXPECT_TRUE(QFile::copy(QStringLiteral(DECODER_CLIENT_HELPER), helper_));
        QFile fake(folder_.filePath("pelagrin-decoder"));
        EXPECT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write(kFakeWorker);
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    struct Read {
        QByteArray outcome;
        int ms = 0;
        qint64 worker = 0;
        QRgb pixel = 0;
    };
    // The helper started on `count` reads with `options` (decoder_client_helper.cpp).
    void start(QProcess& child, const char* mode, int count, const QStringList& options = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FAKE_DECODER", mode);
        child.setProcessEnvironment(environment);
        child.start(helper_, QStringList{QString::number(count)} + options);
    }
    // The reads of a helper that has ended, one for each line it wrote.
    static std::vector<Read> reads_of(const QByteArray& lines) {
        std::vector<Read> said;
        for (const QByteArray& line : lines.trimmed().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(' ');
            if (fields.size() == 4) said.push_back({fields[0], fields[1].toInt(), fields[2].toLongLong(), fields[3].toUInt(nullptr, 16)});
        }
        return said;
    }
    // The helper's error output goes to a file, which takes all it is given at once.
    std::vector<Read> reads(const char* mode, int count, const QStringList& options = {}) const {
        QProcess child;
        const QString errors = folder_.filePath("errori.txt");
        child.setStandardErrorFile(errors);
        start(child, mode, count, options);
        EXPECT_TRUE(child.waitForFinished(40000));
        QFile said_on_errors(errors);
        errors_ = said_on_errors.open(QIODevice::ReadOnly) ? said_on_errors.readAll() : QByteArray();
        const std::vector<Read> said = reads_of(child.readAllStandardOutput());
        EXPECT_EQ(int(said.size()), count);
        return said;
    }
    // What the helper wrote on its error output in the last reads.
    const QByteArray& errors() const { return errors_; }

private:
    mutable QByteArray errors_;
    QTemporaryDir folder_;
    QString helper_;
};

// The lines of a helper started with "attendi", up to its "cartella" line; empty past 20 s.
QByteArray lines_until_waiting(QProcess& child) {
    QByteArray lines;
    QElapsedTimer timer;
    timer.start();
    while (!lines.contains("cartella") && timer.elapsed() < 20000)
        if (child.waitForReadyRead(1000)) lines += child.readAllStandardOutput();
    return lines.contains("cartella") ? lines : QByteArray();
}

// The folders of the decoder's workers that program `pid` has in the temporary folder.
QStringList worker_folders_of(qint64 pid) {
    return QDir(QDir::tempPath()).entryList({QString("pelagrin-decoder-%1-*").arg(pid)}, QDir::Dirs | QDir::Hidden);
}

// A worker whose reply the protocol does not allow (a picture beyond the bounds it stated, a field
// out of range, pixels cut short) is ended at once, the picture unreadable; one that does not
// answer is ended at the read's bound. A worker keeping the protocol is read.
TEST_F(DecoderWorkerTest, AWorkerAnsweringOutOfTurnIsEndedAndItsPictureUnreadable) {
    const StandIn stand_in;
    struct Case {
        const char* mode;
        const char* read;
        int least_ms, most_ms;
    };
    // The helper's read is bound to 5 s, the stand-in's start included: a reply broken at once is
    // told well before that bound, even on a busy machine; silence is told at it.
    for (const Case& c : {Case{"buono", "immagine", 0, 4500}, Case{"enorme", "nessuna", 0, 4500},
                          Case{"storto", "nessuna", 0, 4500}, Case{"monco", "nessuna", 0, 4500},
                          Case{"muto", "nessuna", 5000, 6500}}) {
        SCOPED_TRACE(c.mode);
        const std::vector<StandIn::Read> said = stand_in.reads(c.mode, 1);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].outcome, c.read);
        EXPECT_GE(said[0].ms, c.least_ms);
        EXPECT_LT(said[0].ms, c.most_ms);
    }
}

// A worker that never stops writing control sequences on its error output: the program reads its
// pictures, is not held passing the messages on, and its own error output gets them as plain
// text, with no escape byte that a terminal would act on.
TEST_F(DecoderWorkerTest, AWorkerShoutingOnItsErrorOutputReachesNoTerminalControl) {
    const StandIn stand_in;
    const std::vector<StandIn::Read> said = stand_in.reads("grida", 3);
    ASSERT_EQ(said.size(), 3u);
    for (const StandIn::Read& r : said) EXPECT_EQ(r.outcome, "immagine");
    EXPECT_TRUE(stand_in.errors().contains("?]0;preso"));
    EXPECT_FALSE(stand_in.errors().contains('\x1b'));
    EXPECT_FALSE(stand_in.errors().contains('\x07'));
    // 64 KiB of a worker's messages in all, then one line.
    const QByteArray dropped = "\npelagrin-decoder: messaggi oltre i 64 KiB tralasciati\n";
    EXPECT_LE(stand_in.errors().size(), qsizetype(kDecoderMessageBytes) + dropped.size());
    EXPECT_TRUE(stand_in.errors().endsWith(dropped)) << stand_in.errors().size();
}

// The same worker while the program's error output is a pipe of one page that nobody reads (a
// pager that has stopped reading): what the pipe cannot take is dropped, and the pictures are read.
TEST_F(DecoderWorkerTest, AWorkerShoutingIntoAnUnreadErrorOutputHoldsNoRead) {
    const StandIn stand_in;
    const std::vector<StandIn::Read> said = stand_in.reads("grida", 3, {"errori-non-letti"});
    ASSERT_EQ(said.size(), 3u);
    for (const StandIn::Read& r : said) EXPECT_EQ(r.outcome, "immagine");
}

// A worker writing 1 GiB into its folder while it reads is ended once the folder passes
// kDecoderFolderBytes, and the folder removed: none is left while the program goes on, and the
// next picture is read by a new worker.
TEST_F(DecoderWorkerTest, AWorkerFillingItsFolderIsEndedAndTheFolderRemoved) {
    const StandIn stand_in;
    QProcess child;
    stand_in.start(child, "riempie", 2, {"attendi"});
    const std::vector<StandIn::Read> said = StandIn::reads_of(lines_until_waiting(child));
    ASSERT_EQ(said.size(), 2u);
    for (const StandIn::Read& r : said) EXPECT_EQ(r.worker, 0);
    EXPECT_TRUE(worker_folders_of(child.processId()).isEmpty());
    child.kill();
    child.waitForFinished();
}

// A program ended by SIGTERM, SIGINT or SIGHUP takes its worker and the worker's folder down, and
// ends by the signal as it would have.
TEST_F(DecoderWorkerTest, ASignalEndingTheProgramTakesTheWorkerAndItsFolderDown) {
    const StandIn stand_in;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess child;
        stand_in.start(child, "buono", 1, {"attendi"});
        const QByteArray lines = lines_until_waiting(child);
        const std::vector<StandIn::Read> said = StandIn::reads_of(lines);
        ASSERT_EQ(said.size(), 1u) << lines.constData();
        const QString folder = QString::fromLocal8Bit(lines.mid(lines.indexOf("cartella ") + 9).trimmed());
        ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        ::kill(pid_t(child.processId()), signal);
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(child.exitCode(), signal);
        EXPECT_FALSE(QFileInfo::exists(folder));
        QElapsedTimer timer;
        timer.start();
        while (!process_gone(pid_t(said[0].worker)) && timer.elapsed() < 5000)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(process_gone(pid_t(said[0].worker)));
    }
}

// A worker is kept for the pictures after its first, but one whose resident memory has grown past
// kDecoderResidentBytes (a coder's leaks) is ended once its picture is read: each picture is still
// read whole, the next one by a new worker.
TEST_F(DecoderWorkerTest, AWorkerGrownPastItsMemoryBoundIsStartedAgain) {
    const StandIn stand_in;
    const QRgb pixel = qRgb(48, 32, 16);
    const std::vector<StandIn::Read> kept = stand_in.reads("buono", 3);
    ASSERT_EQ(kept.size(), 3u);
    for (const StandIn::Read& read : kept) {
        EXPECT_EQ(read.outcome, "immagine");
        EXPECT_EQ(read.pixel, pixel);
        EXPECT_EQ(read.worker, kept[0].worker);
    }
    EXPECT_GT(kept[0].worker, 0);
    const std::vector<StandIn::Read> grown = stand_in.reads("cresce", 3);
    ASSERT_EQ(grown.size(), 3u);
    for (const StandIn::Read& read : grown) {
        EXPECT_EQ(read.outcome, "immagine");
        EXPECT_EQ(read.pixel, pixel);
        // Ended after its read: none runs until the next picture.
        EXPECT_EQ(read.worker, 0);
    }
}

}  // namespace
