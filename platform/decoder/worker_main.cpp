// The decoder's worker (pelagrin-decoder): started by a program with its private folder and the
// program's process id as arguments, its end of a socket as descriptor 3, standard input and output
// on /dev/null and its error output on a pipe to the program, it starts the decoder,
// confines itself, says hello, then reads one picture for each request until the program closes
// the socket or ends. Whatever a coder does ends this process alone.
#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/confinement/confinement.h"
#include "platform/decoder/decoder_protocol.h"
#include "platform/decoder/magick_core.h"
#include "platform/decoder/magick_warm_up.h"
#include "platform/imaging/picture_limits.h"

namespace {

using namespace platform;

bool read_all(void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(kDecoderSocket, p, size);
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool write_all(const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(kDecoderSocket, p, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

// The worker ends with the program that started it, even when that program is killed. False when
// the program has already ended.
bool end_with_the_program(const char* program_pid) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    return std::to_string(::getppid()) == program_pid;
}

// The allocator keeps the memory of a read for the next: by default it hands a read's few
// megabytes (the pixel cache, the request's bytes, the reply's pixels) back to the kernel when the
// read ends, and the next read takes a page fault on every page again, which on a virtual
// machine's guest costs more than the read itself. Blocks of up to 32 MB (the allocator's most)
// come from the heap, and up to 64 MB of the heap's free top is kept: well under the resident
// memory at which the program starts a new worker (kDecoderResidentBytes, 256 MB).
void keep_memory_between_reads() {
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

// Only the socket stays open of what the program may have left open by mistake.
void close_other_descriptors() { ::close_range(kDecoderSocket + 1, ~0U, 0); }

// One request answered; false when the socket is closed or the request is not one.
bool serve_one() {
    DecodeRequest request;
    if (!read_all(&request, sizeof request)) return false;
    if (request.coder_bytes == 0 || request.coder_bytes > kCoderNameBytes ||
        request.size > std::uint64_t(kPictureFileBytes))
        return false;
    char coder[kCoderNameBytes + 1] = {};
    std::vector<char> bytes(request.size);
    if (!read_all(coder, request.coder_bytes) || !read_all(bytes.data(), bytes.size())) return false;
    DecodedPicture picture;
    DecodeReply reply;
    if (magick_decode(bytes.data(), bytes.size(), coder, request.seconds, picture))
        reply = DecodeReply{1, picture.alpha ? 1u : 0u, picture.width, picture.height};
    bytes = {};
    return write_all(&reply, sizeof reply) && (!reply.read || write_all(picture.pixels.data(), picture.pixels.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !end_with_the_program(argv[2])) return EXIT_FAILURE;
    // The program starts the worker in a session of its own; one started otherwise leaves its
    // terminal here, so that nothing it reads can type into that terminal.
    ::setsid();
    close_other_descriptors();
    ::signal(SIGPIPE, SIG_IGN);
    keep_memory_between_reads();
    const std::string folder = argv[1];
    const bool started = start_magick(folder);
    const std::vector<std::string> fonts = started ? warm_up_fonts() : std::vector<std::string>{};
    // From here on the worker reaches nothing outside its folder but the fonts, which it only
    // reads; the decoder's threads, started after this, are held as the worker is.
    confine_decoder(folder, fonts);
    allow_magick_threads();
    const DecoderHello hello{started ? magick_limits() : MagickLimits{}};
    if (!write_all(&hello, sizeof hello)) return EXIT_FAILURE;
    while (serve_one()) {
    }
    return EXIT_SUCCESS;
}
