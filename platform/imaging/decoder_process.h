#pragma once
// The general decoder's worker process as the program sees it: the worker program
// (pelagrin-decoder) found beside the programs, started with a private folder of its own and one
// end of a socket, in a session of its own with no terminal, its error output passed on to the
// program's, its bounds read from its hello, spoken to within deadlines, and ended: killed, reaped
// and its folder removed. Internal to the layer.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/decoder/magick_limits.h"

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
    // gone, or too slow), the worker left as it is.
    bool send(const void* data, std::size_t size, DecoderDeadline deadline);
    bool receive(void* data, std::size_t size, DecoderDeadline deadline);

    // Writes what the worker has said on its error output since the last call to the program's
    // own, without waiting.
    void pass_on_messages();
    // The worker's resident memory in bytes; 0 when none runs or it cannot be read.
    std::uint64_t resident_bytes() const;

    const MagickLimits& limits() const { return limits_; }
    pid_t pid() const { return pid_; }
    const std::string& folder() const { return folder_; }

private:
    bool spawn(const std::string& program);
    bool open_messages(int& worker_end);

    pid_t pid_ = 0;
    int socket_ = -1;
    int messages_ = -1;
    std::string folder_;
    MagickLimits limits_;
    bool startable_ = true;
};

}  // namespace platform
