#pragma once
// The private folders of the decoder's workers: one for each worker, made in the temporary folder
// as pelagrin-decoder-<program's process id>-XXXXXX, open to the user alone, and removed when the
// worker ends. Internal to the layer.
#include <dirent.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace platform {

// Calls `visit` with the name of each entry of the open folder `fd` but "." and "..", read from its
// start. Async-signal-safe (nothing allocated) as long as `visit` is.
template <class Visit>
void visit_folder_entries(int fd, Visit&& visit) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return;
    alignas(dirent64) char entries[4096];
    for (ssize_t n; (n = ::getdents64(fd, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) visit(entry->d_name);
        }
    }
}

// A new private folder; empty when it could not be made.
std::string make_decoder_folder();

// Removes the folder and what it holds.
void remove_decoder_folder(const std::string& folder);

// Removes the private folders left by programs that ended without removing them (killed): those
// whose process id is no longer that of a running process.
void sweep_stale_decoder_folders();

}  // namespace platform
