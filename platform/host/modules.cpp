/*
 * Loads shared modules on first use and finds their entries by name, keeping each handle open in
 * one map.
 */
#include "platform/host/modules.h"

#include "platform/host/program_file.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <system_error>

namespace platform {

namespace {

void* open_module(const std::string& file) {
    for (const std::filesystem::path& folder : {program_file_folder(), std::filesystem::path(PELAGRIN_MODULE_DIR)}) {
        if (folder.empty()) continue;
        const std::filesystem::path path = folder / file;
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        // A file that exists but fails to load does not end the search: the next folder is still
        // tried.
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
    }
    return nullptr;
}

}  // namespace

void* module_entry(const std::string& file, const char* entry) {
    static std::map<std::string, void*> opened;
    auto it = opened.find(file);
    // A failed load is stored too, as nullptr, so later calls for that file do not search again.
    if (it == opened.end()) it = opened.emplace(file, open_module(file)).first;
    return it->second ? dlsym(it->second, entry) : nullptr;
}

}  // namespace platform
