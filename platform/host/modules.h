#pragma once
// The parts of the layer that bring large libraries along (the players and the recorder on Qt
// Multimedia, printing on Qt Print Support, the HTTP client on Qt Network, the chart kit on Qt
// Charts) are built as modules of their own and loaded the first time they are used, so that the
// programs start without those libraries. A module exports one C function that gives its table of
// calls; it links only Qt, never the layer, and reaches the layer through what its calls are given.
#include <string>

namespace platform {

// The entry `entry` of the module file `file` ("libpelagrin_players.so"), looked for in the folder
// the running program was started from (program_file_folder, also after its file was replaced)
// and then in the build tree's folder of modules (where the test programs find it). The module
// stays loaded until the program ends. nullptr when it cannot be found or loaded.
void* module_entry(const std::string& file, const char* entry);

// The table a module's entry gives: `entry` is a function without arguments returning a pointer
// to a `Table` that lives as long as the program. nullptr as module_entry.
template <typename Table>
const Table* module_table(const std::string& file, const char* entry) {
    using Get = const Table* (*)();
    const auto get = reinterpret_cast<Get>(module_entry(file, entry));
    return get ? get() : nullptr;
}

}  // namespace platform
