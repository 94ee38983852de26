#pragma once
// The private folders of the decoder's workers: one for each worker, made in the temporary folder
// as pelagrin-decoder-<program's process id>-XXXXXX, open to the user alone, and removed when the
// worker ends. Internal to the layer.
#include <string>

namespace platform {

// A new private folder; empty when it could not be made.
std::string make_decoder_folder();

// Removes the folder and what it holds.
void remove_decoder_folder(const std::string& folder);

// Removes the private folders left by programs that ended without removing them (killed): those
// whose process id is no longer that of a running process.
void sweep_stale_decoder_folders();

}  // namespace platform
