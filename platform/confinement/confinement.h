#pragma once
// The confinement of the picture decoder's worker process: whatever a coder does with a hostile
// file, even after a memory fault, the process reaches no file outside its private folder, starts
// no program, opens no connection, traces no process and stays within a bounded address space.
#include <string>
#include <vector>

namespace platform {

// What confine_decoder applied; a part the kernel lacks (or the build cannot keep) stays false.
struct Confinement {
    bool address_limit = false;
    bool file_size = false;  // each file written held to kDecoderFileBytes
    bool capabilities = false;  // none held any more
    bool landlock = false;
    bool seccomp = false;
};

// Confines the calling process for good, before it reads outside input: an address-space limit
// (kDecoderAddressBytes), a file size limit (kDecoderFileBytes, a write past it failing with
// EFBIG), every capability dropped, no new privileges, Landlock with read, write, make and remove
// allowed below `private_folder` and the reading of files allowed below the folders of `read_only`
// (the fonts a metafile's text is drawn with), nothing else, and a system-call filter allowing the
// calls the decoder needs and refusing every other with EPERM: none starts a program, opens a
// connection, reaches another process, a terminal or a file's attributes. Call it while the
// process has one thread: Landlock binds the calling thread and the threads it starts afterwards.
// Every file the process needs (its libraries, the decoder's configuration and coders) must be
// open or loaded before. Where the kernel lacks Landlock or the filter, the process goes on with
// the other and says so once on stderr.
Confinement confine_decoder(const std::string& private_folder, const std::vector<std::string>& read_only = {});

}  // namespace platform
