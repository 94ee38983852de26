// A small program for the platform tests of the decoder's client facing a stand-in for its worker:
// it reads a picture through the worker found beside it, within 5 seconds, as many times as its
// argument says (once without one), and prints for each read "immagine" or "nessuna", the
// milliseconds the read took, the process id of the worker running after it (0 when none runs)
// and the first pixel (0 for none), in hexadecimal.
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <cstdlib>
#include <iostream>

#include "platform/imaging/decoder_client.h"

int main(int argc, char** argv) {
    const int reads = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int i = 0; i < reads; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = platform::decode_in_worker(QByteArray("\x0A\x05\x01\x08", 4), "PCX", 5);
        std::cout << (image.isNull() ? "nessuna" : "immagine") << ' ' << timer.elapsed() << ' '
                  << platform::decoder_worker_pid() << ' ' << std::hex << (image.isNull() ? 0u : image.pixel(0, 0))
                  << std::dec << std::endl;
    }
    return 0;
}
