// The sample media of the bundled course, made from nothing: a bell and a spoken-like tune as
// synthesised wave files, a MIDI tune written note by note, and a short video from GStreamer's
// test picture source. The files are kept in the repository (sample/); run
// `cmake --build <dir> --target sample_media` after changing this generator.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "platform/media/midi.h"

namespace {

constexpr int kRate = 11025;

// Notes (frequency, milliseconds) with a soft attack and decay, as 16-bit mono samples.
std::vector<std::int16_t> tune(const std::vector<std::pair<double, int>>& notes) {
    std::vector<std::int16_t> out;
    for (auto [freq, ms] : notes) {
        const int n = kRate * ms / 1000;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            const double envelope = std::min(1.0, i / 200.0) * std::exp(-3.0 * t * 1000 / ms);
            const double v = freq <= 0 ? 0 : std::sin(2 * std::numbers::pi * freq * t) + 0.3 * std::sin(4 * std::numbers::pi * freq * t);
            out.push_back(static_cast<std::int16_t>(9000 * envelope * v));
        }
    }
    return out;
}

void put_be(std::string& b, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b.push_back(char((v >> (8 * i)) & 0xFF));
}

// A type-0 standard MIDI file: piano, one note after the other, 480 ticks a quarter at 120 bpm.
std::string midi_tune(const std::vector<int>& keys) {
    std::string track;
    track += std::string("\x00\xC0\x00", 3);  // program change: acoustic grand piano
    for (int key : keys) {
        track += std::string("\x00\x90", 2) + char(key) + char(100);
        track += std::string("\x83\x60\x80", 3) + char(key) + char(0);  // 480 ticks later: note off
    }
    track += std::string("\x00\xFF\x2F\x00", 4);
    std::string file = "MThd";
    put_be(file, 6, 4);
    put_be(file, 0, 2);
    put_be(file, 1, 2);
    put_be(file, 480, 2);
    file += "MTrk";
    put_be(file, static_cast<std::uint32_t>(track.size()), 4);
    return file + track;
}

bool write(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_media <source folder>\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/sample/";
    bool ok = platform::write_wave(dir + "campanello.wav", tune({{880, 250}, {660, 450}}), 1, kRate);
    // Six seconds: a phrase for each page of the voice stream.
    ok = ok && platform::write_wave(dir + "racconto.wav",
                                    tune({{262, 500}, {330, 500}, {392, 500}, {0, 500}, {392, 500}, {330, 500},
                                          {262, 500}, {0, 500}, {294, 500}, {349, 500}, {440, 500}, {523, 500}}),
                                    1, kRate);
    ok = ok && write(dir + "musica.mid", midi_tune({60, 62, 64, 65, 67, 65, 64, 62, 60}));
    // Two seconds of the colour-bar test picture, 10 pictures a second, in an AVI file.
    const int video = QProcess::execute("gst-launch-1.0",
                                        {"-q", "videotestsrc", "num-buffers=20", "pattern=smpte", "!",
                                         "video/x-raw,width=160,height=120,framerate=10/1", "!", "jpegenc",
                                         "quality=60", "!", "avimux", "!", "filesink",
                                         QString::fromStdString("location=" + dir + "filmato.avi")});
    return ok && video == 0 ? 0 : 1;
}
