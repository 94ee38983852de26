// A small program for the platform tests of the decoder's client facing a stand-in for its worker:
// it reads a picture through the worker found beside it, within 5 seconds, as many times as its
// first argument says (once without one), and prints for each read "immagine" or "nessuna", the
// milliseconds the read took, the process id of the worker running after it (0 when none runs)
// and the first pixel (0 for none), in hexadecimal. Further arguments: "errori-non-letti" makes its
// error output a pipe of one page that nobody reads, before the reads; "attendi" prints "cartella" and the
// worker's folder after the reads and waits for a signal, as a program with a picture shown does.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/imaging/decoder_client.h"

namespace {

bool asked(int argc, char** argv, const char* option) {
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

// The error output becomes a pipe of one page whose read end is held and never read.
void error_output_unread() {
    int ends[2];
    if (::pipe(ends) != 0 || ::fcntl(ends[1], F_SETPIPE_SZ, 4096) < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) std::exit(2);
    ::close(ends[1]);
}

}  // namespace

int main(int argc, char** argv) {
    const int reads = argc > 1 ? std::atoi(argv[1]) : 1;
    if (asked(argc, argv, "errori-non-letti")) error_output_unread();
    // The signals that end a program end this one as they would end a program started from a
    // terminal, whatever the test's runner ignores.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
    for (int i = 0; i < reads; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = platform::decode_in_worker(QByteArray("\x0A\x05\x01\x08", 4), "PCX", 5);
        std::cout << (image.isNull() ? "nessuna" : "immagine") << ' ' << timer.elapsed() << ' '
                  << platform::decoder_worker_pid() << ' ' << std::hex << (image.isNull() ? 0u : image.pixel(0, 0))
                  << std::dec << std::endl;
    }
    if (asked(argc, argv, "attendi")) {
        std::cout << "cartella " << platform::decoder_worker_folder() << std::endl;
        for (;;) ::pause();
    }
    return 0;
}
