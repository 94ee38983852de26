#pragma once
// What the decoder's worker says on its error output, passed on to the program's own: the worker
// writes into a pipe that never blocks it, the program copies what has come whenever its waits on
// the worker find the pipe readable, and when the worker ends. The copy never holds the program:
// bytes that are not printable text become '?', the program's error output is written without
// waiting (what it cannot take at once is dropped), and a worker is passed on 64 KiB in all, then
// one line saying that the rest was dropped. Internal to the layer.
#include <cstddef>

namespace platform {

// The most bytes of one worker's messages passed on.
inline constexpr std::size_t kDecoderMessageBytes = 64 * 1024;

class DecoderMessages {
public:
    DecoderMessages() = default;
    ~DecoderMessages() { close(); }
    DecoderMessages(const DecoderMessages&) = delete;
    DecoderMessages& operator=(const DecoderMessages&) = delete;

    // A new pipe for a new worker; `worker_end` is the end the worker writes into. False when no
    // pipe could be made.
    bool open(int& worker_end);
    // The descriptor to wait on for messages; -1 once none are read any more (the worker's end
    // closed, or its bound reached).
    int descriptor() const { return reading_ ? read_end_ : -1; }
    // Passes on what has come, without waiting.
    void pass_on();
    void close();

private:
    void copy(char* bytes, std::size_t size);

    int read_end_ = -1;
    bool reading_ = false;
    std::size_t passed_ = 0;
};

// Writes `bytes` to the program's error output without waiting on it: a pipe, a terminal or a
// socket takes what it can at once, and the rest is dropped; the description the program shares
// with others is left as it is (never made non-blocking).
void write_error_output_without_waiting(const char* bytes, std::size_t size);

}  // namespace platform
