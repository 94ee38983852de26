#pragma once
// A copy of a test's program that a plain user can run: the build tree may lie in a folder only its
// owner may enter (a checkout in /root, of mode 0700 on Debian), where a plain user cannot reach
// the program file. The copy lies in a fresh folder under /tmp of mode 0755, which goes with it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class PlainUserCopy {
public:
    // Copies `program`; path() is empty, and why() says why, when no copy can be run from /tmp.
    explicit PlainUserCopy(const std::string& program) {
        char folder[] = "/tmp/pelagrin-plain-user-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            why_ = "no folder can be made under /tmp";
            return;
        }
        folder_ = folder;
        const std::string copy = folder_ + "/" + std::filesystem::path(program).filename().string();
        std::error_code error;
        std::filesystem::copy_file(program, copy, error);
        struct statvfs mounted {};
        if (error || ::chmod(folder_.c_str(), 0755) != 0 || ::chmod(copy.c_str(), 0755) != 0)
            why_ = "the program cannot be copied under /tmp: " + (error ? error.message() : std::string("chmod"));
        else if (::statvfs(folder_.c_str(), &mounted) != 0 || (mounted.f_flag & ST_NOEXEC) != 0)
            why_ = "/tmp does not let programs run from it (noexec)";
        else
            path_ = copy;
    }
    ~PlainUserCopy() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    PlainUserCopy(const PlainUserCopy&) = delete;
    PlainUserCopy& operator=(const PlainUserCopy&) = delete;

    const std::string& path() const { return path_; }
    const std::string& why() const { return why_; }

private:
    std::string folder_, path_, why_;
};
