#include "platform/imaging/decoder_messages.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

void write_error_output_without_waiting(const char* bytes, std::size_t size) {
    struct stat output {};
    if (size == 0 || ::fstat(STDERR_FILENO, &output) != 0) return;
    // What could not be written is dropped.
    if (S_ISSOCK(output.st_mode)) {
        [[maybe_unused]] const ssize_t sent = ::send(STDERR_FILENO, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        return;
    }
    if (!S_ISFIFO(output.st_mode) && !S_ISCHR(output.st_mode)) {
        // A file takes what is written without waiting on a reader.
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, bytes, size);
        return;
    }
    // A pipe or a terminal is written through a description of its own opened non-blocking, which
    // a pipe nobody reads or a paused terminal fails at once; the description the program shares
    // with its shell keeps its flags. A pipe whose reader has gone cannot be opened: nothing is
    // written, and no SIGPIPE is raised.
    const int own = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (own < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(own, bytes, size);
    ::close(own);
}

// The read end is non-blocking, so that a pass ends when the pipe is empty; the worker's end too,
// so that a full pipe never holds the worker (what it cannot take is lost).
bool DecoderMessages::open(int& worker_end) {
    close();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    read_end_ = ends[0];
    worker_end = ends[1];
    reading_ = true;
    passed_ = 0;
    return true;
}

void DecoderMessages::close() {
    if (read_end_ >= 0) ::close(read_end_);
    read_end_ = -1;
    reading_ = false;
}

void DecoderMessages::pass_on() {
    char buffer[4096];
    while (reading_) {
        const std::size_t room = std::min(sizeof buffer, kDecoderMessageBytes - passed_);
        const ssize_t n = ::read(read_end_, buffer, room);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Empty for now, or never more: the worker's end closed, or the pipe failed.
            reading_ = n < 0 && errno == EAGAIN;
            return;
        }
        passed_ += std::size_t(n);
        copy(buffer, std::size_t(n));
        if (passed_ >= kDecoderMessageBytes) {
            static constexpr char kDropped[] = "\npelagrin-decoder: messaggi oltre i 64 KiB tralasciati\n";
            write_error_output_without_waiting(kDropped, sizeof kDropped - 1);
            reading_ = false;
        }
    }
}

// The program's error output may be the user's terminal: each byte that is not printable text
// becomes '?', so a coder taken over writes no control sequence there.
void DecoderMessages::copy(char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c != '\n' && c != '\t' && (c < 0x20 || c > 0x7E)) bytes[i] = '?';
    }
    write_error_output_without_waiting(bytes, size);
}

}  // namespace platform
