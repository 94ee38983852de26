#pragma once
// The folder of the running program's file, read once as the program starts. A package upgrade
// replaces the program file while it runs (a new copy renamed over it): /proc/self/exe then names
// "<file> (deleted)", whose folder no longer tells where the program came from. The program
// folder and the modules are found from what was read at the start, however often they are asked.
#include <filesystem>

namespace platform {

// The folder of the program file as it was when the program started (absolute, from
// /proc/self/exe before main); empty when it could not be read.
const std::filesystem::path& program_file_folder();

}  // namespace platform
