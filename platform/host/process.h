#pragma once
// Starting another program, as "<run>" links and external players do.
#include <string>
#include <vector>

namespace platform {

// Starts `program` with the arguments `arguments` (Windows-1252 bytes), each handed to it as one
// argument exactly as given: no shell sees them. A program named with a folder or drive is a
// Windows name (paths.h); a bare name is looked up in the current folder, then on the host's PATH.
// The program runs in the current folder and on its own: this call does not wait for it. Raises
// RunError 2 when the program cannot be started.
void start_program(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace platform
