// Files of facts larger than the store reads: refused with the size error before they are read,
// whatever their content, while a file of exactly the limit is read as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/file_bytes.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

namespace fs = std::filesystem;

class FileLimits : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pagedb_limits_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        database_forme().clear();
    }
    // A file of `size` bytes: `start`, then blanks up to the size, which a fact's line ignores
    // after its fact. Past `written` bytes the file is a hole, so a huge file costs nothing.
    std::string file(const std::string& start, std::size_t size, std::size_t written = 0) {
        const std::string path = (dir_ / "f.lst").string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << start << std::string(std::max(written, start.size()) - start.size(), ' ');
        out.close();
        fs::resize_file(path, size);
        return path;
    }
    // The error code `read` raises, 0 when it raises none.
    static int code_of(const std::function<void()>& read) {
        try {
            read();
        } catch (const RunError& e) {
            return e.code();
        }
        return 0;
    }
    fs::path dir_;
};

// The limit of the raw read: below, at and past it, and a device that never ends.
TEST_F(FileLimits, ReadsStopAtTheirLimit) {
    constexpr std::size_t kLimit = 1000;
    const struct {
        std::size_t size;
        int code;
    } cases[] = {{0, 0}, {kLimit - 1, 0}, {kLimit, 0}, {kLimit + 1, kErrFileTooLarge}, {std::size_t{1} << 40, kErrFileTooLarge}};
    for (const auto& c : cases) {
        const std::string path = file("", c.size);
        std::size_t read = 0;
        EXPECT_EQ(code_of([&] { read = read_file_bytes(path, kLimit).size(); }), c.code) << c.size;
        if (c.code == 0) {
            EXPECT_EQ(read, c.size);
        }
    }
    // A device reports no size: its bytes are counted as they come.
    EXPECT_EQ(code_of([&] { read_file_bytes("/dev/zero", kLimit); }), kErrFileTooLarge);
}

// Reads give every byte, whatever the size against the pieces they are read in, also of a file
// that reports no size; a name that cannot be read gives its file error.
TEST_F(FileLimits, ReadsGiveTheWholeFileOrItsError) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                             std::size_t{65537}, std::size_t{200001}}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 256) % 256);
        const std::string path = (dir_ / "b.bin").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(read_file_bytes(path, size), bytes) << size;
    }
    // The kernel's status files report a size of 0 and hold text all the same.
    const std::string status = read_file_bytes("/proc/self/status");
    EXPECT_EQ(status.rfind("Name:", 0), 0u) << status.substr(0, 40);
    EXPECT_EQ(status.back(), '\n');
    EXPECT_EQ(code_of([&] { read_file_bytes((dir_ / "manca.bin").string()); }), kErrFileNotFound);
    EXPECT_EQ(code_of([&] { read_file_bytes((dir_ / "manca" / "x.bin").string()); }), kErrFileNotFound);
    EXPECT_EQ(code_of([&] { read_file_bytes(dir_.string()); }), kErrAccessDenied);
}

// A list file (any file of facts read by the store) at and past the store's limit.
TEST_F(FileLimits, FactFilesOverTheLimitAreRefusedBeforeTheyAreRead) {
    const std::string fact = R"(forma("cerchi",1,"cerchio"))";
    const struct {
        std::size_t size;
        int code;
        std::size_t facts;
    } cases[] = {
        {kMaxFactFileBytes, 0, 1},
        {kMaxFactFileBytes + 1, kErrFileTooLarge, 0},
        {std::size_t{1} << 36, kErrFileTooLarge, 0},  // 64 GB: would exhaust memory if read
    };
    for (const auto& c : cases) {
        database_forme().clear();
        const std::string path = file(fact, c.size, c.size <= kMaxFactFileBytes ? c.size : 0);
        EXPECT_EQ(code_of([&] { load(database_forme(), path); }), c.code) << c.size;
        EXPECT_EQ(database_forme().count("forma"), c.facts) << c.size;
    }
}

}  // namespace
}  // namespace pagedb
