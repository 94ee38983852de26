// Hostile inputs to the readers of frame files and mark files: every frame's stated size is
// checked against its picture and a cap before anything is allocated, a frame file past its
// limit is refused unread, and a mark file's bad lines are skipped one by one.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "media/animation_file.h"
#include "media/frame_bitmap.h"
#include "media/mark_lines.h"
#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"
#include "platform/gui/gui_errors.h"
#include "platform/host/drives.h"

namespace media_test {
namespace {

void put_le(std::string& out, std::uint32_t v, int bytes) {
    // Lowest byte first, as bitmap headers need: 40 written in four bytes becomes 28 00 00 00 in
    // hexadecimal.
    for (int i = 0; i < bytes; ++i) out += char(v >> (8 * i) & 0xFF);
}

// A bitmap file of the size and depth, all pixels 0, followed by `extra` more bytes.
std::string bitmap(std::int32_t width, std::int32_t height, int depth, std::size_t extra = 0) {
    // Rows are padded to a multiple of four bytes: 5 pixels of 8 bits give (40 + 31) / 32 * 4 = 8.
    // Absolute values are used because a negative height means rows stored top down, and 64 bits
    // keep the products from overflowing.
    const std::uint64_t row = (std::uint64_t(std::abs(width)) * unsigned(depth) + 31) / 32 * 4;
    const std::uint64_t pixels = row * std::uint64_t(std::abs(height));
    // Four bytes for each palette colour, so 8 bits need 1024 bytes and 24 bits none.
    const std::uint32_t palette = depth <= 8 ? (1u << depth) * 4 : 0;
    std::string b = "BM";
    put_le(b, std::uint32_t(14 + 40 + palette + pixels), 4);
    put_le(b, 0, 4);
    put_le(b, 14 + 40 + palette, 4);
    put_le(b, 40, 4);
    put_le(b, std::uint32_t(width), 4);
    put_le(b, std::uint32_t(height), 4);
    put_le(b, 1, 2);
    put_le(b, std::uint32_t(depth), 2);
    put_le(b, 0, 4);
    put_le(b, std::uint32_t(pixels), 4);
    b += std::string(16, '\0');
    // The headers state the full pixel size but at most 1 MiB of pixels is written. The 30000 by
    // 30000 picture of 1 bit therefore claims 112,560,000 bytes without the test having to build
    // them.
    return b + std::string(palette + std::min<std::uint64_t>(pixels, 1 << 20) + extra, '\0');
}

// A frame's bytes: the stated length, big-endian, then `content` compressed.
std::string frame(std::uint32_t stated, const std::string& content) {
    // The buffer gets zlib's worst-case size; compress2 then stores the real length in `size`, and
    // the string is cut to it so that no padding follows the stream.
    uLongf size = compressBound(uLong(content.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
              uLong(content.size()), 9);
    packed.resize(size);
    std::string bytes;
    // Highest byte first, the reverse of the bitmap's own fields: 1000 becomes 00 00 03 E8.
    for (int i = 3; i >= 0; --i) bytes += char(stated >> (8 * i) & 0xFF);
    return bytes + packed;
}

// States the true length, so a case built with this form is refused for its content and not for a
// wrong length.
std::string frame(const std::string& content) { return frame(std::uint32_t(content.size()), content); }

TEST(HostileFrames, StatedSizesAreCheckedBeforeAnythingIsAllocated) {
    // 14 + 40 bytes of headers and three rows of 12 make 90 bytes. Stated lengths of 89 and 91 are
    // both refused, so the length must match exactly.
    const std::string small = bitmap(4, 3, 24);
    const std::string whole = frame(small);
    const struct {
        const char* what;
        std::string bytes;
        bool picture;
    } cases[] = {
        {"a 4 × 3 picture", whole, true},
        {"a picture stored top down", frame(bitmap(5, -2, 8)), true},
        {"nothing", "", false},
        {"the length alone", whole.substr(0, 4), false},
        {"a length over the cap", frame(0xFFFFFFFFu, small), false},
        {"a length shorter than the bitmap", frame(std::uint32_t(small.size() - 1), small), false},
        {"a length longer than the bitmap", frame(std::uint32_t(small.size() + 1), small), false},
        // 1,000 bytes stated, 4 MB inflated: the old reader grew its buffer to hold them all.
        {"a bitmap inflating far past its length", frame(1000, bitmap(2, 2, 24, 4 << 20)), false},
        {"a length the picture cannot need", frame(bitmap(2, 2, 24, 1 << 20)), false},
        {"a picture too large for any frame", frame(bitmap(30000, 30000, 1)), false},
        {"a length too short for a bitmap header", frame(small.substr(0, 20)), false},
        {"no bitmap", frame("XX" + small.substr(2)), false},
        {"no width", frame(bitmap(0, 3, 24)), false},
        {"no depth", frame(bitmap(4, 3, 0)), false},
        {"a broken compressed stream", whole.substr(0, 4) + std::string(40, 'x'), false},
        {"a stream cut short", whole.substr(0, whole.size() / 2), false},
    };
    // A case either returns a bitmap that Qt can load or throws RunError with kErrInvalidData. The
    // flag is checked on both paths, so a wrong acceptance and a wrong refusal both fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const std::string b = media::frame_bitmap(c.bytes);
            EXPECT_TRUE(c.picture) << "read " << b.size() << " bytes";
            EXPECT_FALSE(QImage::fromData(reinterpret_cast<const uchar*>(b.data()), int(b.size()), "BMP").isNull());
        } catch (const pagedb::RunError& e) {
            EXPECT_FALSE(c.picture) << e.what();
            EXPECT_EQ(e.code(), platform::kErrInvalidData);
        }
    }
}

// A frame file past its limit is refused before it is read; the frames held stay untouched.
TEST(HostileFrames, FrameFilesOverTheirLimitAreRefusedUnread) {
    QTemporaryDir dir;
    platform::set_drive_root('C', dir.path());
    const std::string path = (dir.path() + "/grande.ani").toStdString();
    std::ofstream(path).put('a');
    // Extends a file of one byte to 64 MiB plus one byte, just past the limit, without writing the
    // contents. The specific error code shows that the size was the reason for the refusal.
    std::filesystem::resize_file(path, (std::size_t{64} << 20) + 1);
    try {
        media::read_animation("C:\\grande.ani");
        ADD_FAILURE() << "a frame file over its limit was read";
    } catch (const pagedb::RunError& e) {
        EXPECT_EQ(e.code(), pagedb::kErrFileTooLarge) << e.what();
    }
    // The drive mapping is global, so it is undone here for the tests that follow, whether or not
    // the read threw.
    platform::reset_host_paths();
}

TEST(HostileMarkFiles, BadLinesAreSkippedOneByOne) {
    const std::string good = R"(video(300,"a.bmp",10,20,"",""))";
    const struct {
        const char* what;
        // Some texts hold a NUL byte or 100,000 characters, so this is a std::string; the case
        // with a NUL gives its length of 9 explicitly, or it would end at "video(".
        std::string text;
        std::size_t marks;
        // Counted apart from the marks because some lines are neither: blank lines and "video_2"
        // records are passed over without being reported.
        std::size_t failed;
    } cases[] = {
        {"one mark", good, 1, 0},
        {"blank lines and line ends", "\n \r\n" + good + "\r\n\n", 1, 0},
        {"lone carriage returns end lines", good + "\r" + good + "\r\r" + good, 3, 0},
        {"a record line of the store", R"(video_2("x",1,"y",0,0,"",""))" "\n" + good, 1, 0},
        {"a line cut short", R"(video(300,"a.bmp",10)" "\n" + good, 1, 1},
        {"an unclosed string", "video(1,\"" + std::string(100000, 'x') + "\n" + good, 1, 1},
        {"a number out of range", R"(video(99999999999999999999,"a",1,2,"",""))", 0, 1},
        {"bytes that are no text", std::string("video(\0\xff\x01", 9) + "\n" + good, 1, 1},
        {"deeply nested brackets", "video(" + std::string(100000, '[') + "\n" + good, 1, 1},
        {"many lines", [&] { std::string t; for (int i = 0; i < 2000; ++i) t += good + "\n"; return t; }(), 2000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t failed = 0;
        // The callback runs once for each line reported as bad, and reading goes on after it: most
        // bad lines in the table are followed by a good one that must still give its mark.
        const auto marks = media::mark_facts(pagedb::database_video().kinds(), c.text, "film.avi",
                                             [&](int, const std::string&) { ++failed; });
        EXPECT_EQ(marks.size(), c.marks);
        EXPECT_EQ(failed, c.failed);
        // A line is written as "video" but comes back as a "video_2" fact, with the name of the
        // film passed in as its first argument.
        for (const auto& m : marks) {
            EXPECT_EQ(m.functor(), "video_2");
            EXPECT_EQ(m.args()[0].as_string(), "film.avi");
        }
    }
}

}  // namespace
}  // namespace media_test
