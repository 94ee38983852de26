// A small program for the platform tests of a program file replaced while it runs: it says
// "pronto", waits for a line on its input (the test replaces its file meanwhile), then prints the
// program folder the layer gives (as a host folder and as a Windows name) and the file the HTTP
// module was loaded from, one a line ("errore" for what fails).
#include <dlfcn.h>

#include <iostream>
#include <string>

#include "pagedb/run_error.h"
#include "platform/host/drives.h"
#include "platform/host/modules.h"
#include "platform/host/paths.h"
#include "platform/http/http_module.h"

namespace {

std::string windows_program_folder() {
    try {
        return platform::program_folder();
    } catch (const pagedb::RunError&) {
        return "errore";
    }
}

std::string module_file() {
    Dl_info info{};
    const void* entry = platform::module_entry(platform::kHttpModuleFile, platform::kHttpModuleEntry);
    return entry && ::dladdr(entry, &info) && info.dli_fname ? info.dli_fname : "errore";
}

}  // namespace

int main() {
    std::cout << "pronto" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    std::cout << platform::program_folder_host().toStdString() << '\n'
              << windows_program_folder() << '\n'
              << module_file() << std::endl;
    return 0;
}
