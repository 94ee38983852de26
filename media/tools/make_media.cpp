// The sample media of the bundled course, made from nothing: a bell and a spoken-like tune as
// synthesised wave files, a MIDI tune written note by note, and a short video from GStreamer's
// test picture source. The files are kept in the repository (sample/); run
// `cmake --build <dir> --target sample_media` after changing this generator.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "media/animation_file.h"
#include "platform/gui/picture.h"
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

// A panorama all round, wider than a page: sky, hills and a row of houses, whose two ends meet.
QImage panorama() {
    QImage image(1280, 460, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(70, 130, 220));
    sky.setColorAt(1, QColor(200, 225, 250));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    for (int x = -160; x < 1280 + 160; x += 320) p.drawEllipse(QPoint(x, 380), 260, 140);
    const QColor walls[] = {QColor(220, 80, 60), QColor(240, 200, 80), QColor(120, 90, 200), QColor(240, 240, 240)};
    for (int i = 0; i < 8; ++i) {
        const int x = 60 + i * 160;
        p.setBrush(walls[i % 4]);
        p.drawRect(x, 290, 70, 60);
        p.setBrush(QColor(150, 40, 30));
        p.drawPolygon(QPolygon({QPoint(x - 8, 290), QPoint(x + 35, 250), QPoint(x + 78, 290)}));
    }
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8);
}

// Frames of a shape that turns (`points` corners) and changes colour, on white.
std::vector<QImage> turning_frames(int count, int points, QColor from, QColor to) {
    std::vector<QImage> frames;
    for (int f = 0; f < count; ++f) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double t = count > 1 ? double(f) / (count - 1) : 0;
        p.setBrush(QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                    from.greenF() + (to.greenF() - from.greenF()) * t,
                                    from.blueF() + (to.blueF() - from.blueF()) * t));
        p.setPen(Qt::black);
        QPolygonF shape;
        for (int i = 0; i < 2 * points; ++i) {
            const double a = std::numbers::pi * i / points + 2 * std::numbers::pi * f / (count * points);
            const double r = i % 2 ? 12 : 27;
            shape << QPointF(30 + r * std::sin(a), 30 - r * std::cos(a));
        }
        p.drawPolygon(shape);
        p.end();
        frames.push_back(image);
    }
    return frames;
}

bool write_animation(const std::string& path, const std::vector<QImage>& images) {
    std::vector<platform::Picture> pictures;
    for (const QImage& image : images) pictures.push_back(platform::pict_FromImage(image));
    media::write_animation(path, pictures);
    for (platform::Picture p : pictures) platform::pict_Destroy(p);
    return true;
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
    ok = ok && panorama().save(QString::fromStdString(dir + "panorama.bmp"), "BMP");
    ok = ok && write_animation(dir + "stella.ani", turning_frames(5, 5, QColor(250, 200, 0), QColor(230, 60, 30)));
    ok = ok && write_animation(dir + "fiore.ani", turning_frames(3, 7, QColor(200, 80, 220), QColor(60, 120, 230)));
    return ok && video == 0 ? 0 : 1;
}
