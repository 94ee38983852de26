/*
 * Lists a folder in one pass over its entries, keeps the plain files and sorts them with ASCII
 * letters folded to lower case.
 */
#include "platform/host/host_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool before_ignoring_case(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

bool is_file(const std::string& path) {
    struct stat about {};
    return ::stat(path.c_str(), &about) == 0 && S_ISREG(about.st_mode);
}

}  // namespace

std::vector<std::string> host_file_names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The leading dot also rules out the "." and ".." entries.
        if (name.empty() || name.front() == '.') continue;
        // DT_UNKNOWN tells nothing and DT_LNK tells nothing of the target, so these two alone cost
        // a stat. It follows links: a link to a plain file is listed, a dangling one is not.
        const bool told = entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK;
        if (told ? entry->d_type == DT_REG : is_file(folder + '/' + entry->d_name)) names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), before_ignoring_case);
    return names;
}

}  // namespace platform
