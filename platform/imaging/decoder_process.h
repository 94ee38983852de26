#pragma once
// The general decoder's worker process as the program sees it: the worker program
// (pelagrin-decoder) found beside the programs, started with a private folder of its own and one
// end of a socket, in a session of its own with no terminal, its error output passed on to the
// program's (decoder_messages.h), its bounds read from its hello, spoken to within deadlines, its
// resident memory and its folder's size read at no more than a call each, and ended: killed,
// reaped and its folder removed, also when a signal ends the program (decoder_signals.h). Internal
// to the layer.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/decoder/magick_limits.h"
#include "platform/imaging/decoder_messages.h"

namespace platform {

using DecoderDeadline = std::chrono::steady_clock::time_point;

class DecoderProcess {
public:
    DecoderProcess() = default;
    ~DecoderProcess() { end(); }
    DecoderProcess(const DecoderProcess&) = delete;
    DecoderProcess& operator=(const DecoderProcess&) = delete;

    // Starts a worker and waits for its hello until `deadline`; false, and nothing left running,
    // when it could not be started or did not say hello in time.
    bool start(DecoderDeadline deadline);
    // Kills the worker, reaps it and removes its folder; nothing when none runs.
    void end();

    bool running() const { return pid_ > 0; }
    // Whether the worker has ended by itself since its last reply (a fault, the system's memory
    // killer): it is then reaped, and end() only removes what it left.
    bool ended_by_itself();
    // Whether a worker can be started at all: false once the program is missing, or a worker ended
    // before its hello (it cannot start on this machine).
    bool startable() const { return startable_; }

    // All of `size` bytes sent, or all received, before `deadline`; false otherwise (the worker
    // gone, too slow, or its folder grown past kDecoderFolderBytes meanwhile), the worker left as
    // it is. The worker's messages are passed on as they come while these wait.
    bool send(const void* data, std::size_t size, DecoderDeadline deadline);
    bool receive(void* data, std::size_t size, DecoderDeadline deadline);

    // The worker's resident memory in bytes; 0 when none runs or it cannot be read.
    std::uint64_t resident_bytes() const;
    // The disk space the files of the worker's folder take, in bytes; 0 when none runs.
    std::uint64_t folder_bytes() const;
    // Whether the folder holds at most kDecoderFolderBytes, looked at when 100 ms have passed
    // since it was last looked at: a page of small pictures pays no call for it at each read.
    bool folder_within_bound();

    const MagickLimits& limits() const { return limits_; }
    pid_t pid() const { return pid_; }
    const std::string& folder() const { return folder_; }

private:
    bool spawn(const std::string& program);
    bool make_folder();
    // Waits until the socket is ready for `events`, passing the worker's messages on meanwhile;
    // false past the deadline, on an error, or once the folder has grown past its bound.
    bool wait_for(short events, DecoderDeadline deadline);

    pid_t pid_ = 0;
    int socket_ = -1;
    int statm_ = -1;        // the worker's /proc/<pid>/statm, open while it runs
    int folder_fd_ = -1;    // its folder, open while it runs
    DecoderMessages messages_;
    std::string folder_;
    DecoderDeadline folder_looked_at_{};
    MagickLimits limits_;
    bool startable_ = true;
};

}  // namespace platform
