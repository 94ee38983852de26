// A small program for the platform tests of the decoder's client facing a worker that breaks the
// protocol: it reads one picture through the worker found beside it, within 5 seconds, and prints
// "immagine" or "nessuna" and the milliseconds the read took.
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <iostream>

#include "platform/imaging/decoder_client.h"

int main() {
    QElapsedTimer timer;
    timer.start();
    const QImage image = platform::decode_in_worker(QByteArray("\x0A\x05\x01\x08", 4), "PCX", 5);
    std::cout << (image.isNull() ? "nessuna" : "immagine") << ' ' << timer.elapsed() << std::endl;
    return 0;
}
