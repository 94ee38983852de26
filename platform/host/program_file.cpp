#include "platform/host/program_file.h"

#include <system_error>

namespace platform {

namespace {

std::filesystem::path folder_of_running_file() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

const std::filesystem::path& program_file_folder() {
    static const std::filesystem::path folder = folder_of_running_file();
    return folder;
}

namespace {

// Read while the program starts, before main runs and long before a page asks for a file.
[[maybe_unused]] const std::filesystem::path& program_file_folder_at_start = program_file_folder();

}  // namespace

}  // namespace platform
