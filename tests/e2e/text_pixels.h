// Texts read from the screen's pixels: a text drawn by the scenario's own Qt program, off any
// screen, in the font the program under test writes it in, and looked for among the pixels shown.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace e2e {

// A pixel of letters: dark, unlike the white or grey ground and the coloured areas around.
inline bool letter_pixel(std::uint32_t p) { return std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}) < 128; }

// `text` in `font`, black on a ground: which pixels of its picture are letters.
struct Letters {
    int width = 0, height = 0;
    std::vector<bool> dark;
    std::size_t count = 0;
};

// The scenario's own Qt program, made once, drawing off any screen.
inline void ensure_text_program() {
    static int argc = 3;
    static char* argv[] = {const_cast<char*>("e2e"), const_cast<char*>("-platform"), const_cast<char*>("offscreen"),
                           nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

// The ground is the one of the pixels looked among (white unless told), since the smoothed edges of
// letters are letters or not by the ground they are blended with.
inline Letters letters_of(const QString& text, const QFont& font, std::uint32_t ground = 0xFFFFFF) {
    ensure_text_program();
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 2, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(ground));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(2, metrics.ascent() + 1), text);
    p.end();
    Letters out{image.width(), image.height(), {}, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            out.dark.push_back(letter_pixel(image.pixel(x, y) & 0xFFFFFF));
            out.count += out.dark.back();
        }
    return out;
}

// Whether `text` in `font` stands whole somewhere in `area` (`width` columns of screen pixels): a
// place where its letters' pixels and the ground between them differ from its picture in a
// sixteenth of its letters' pixels at most (the edges of letters; one letter other than its own
// differs in more). `ground`: the colour around the letters (letters_of).
inline bool shows_whole_text(const std::vector<std::uint32_t>& area, int width, const QString& text, const QFont& font,
                             std::uint32_t ground = 0xFFFFFF) {
    const Letters t = letters_of(text, font, ground);
    const int height = int(area.size()) / width;
    const std::size_t allowed = t.count / 16;
    for (int y = 0; y + t.height <= height; ++y)
        for (int x = 0; x + t.width <= width; ++x) {
            std::size_t misses = 0;
            for (int j = 0; j < t.height && misses <= allowed; ++j)
                for (int i = 0; i < t.width && misses <= allowed; ++i)
                    misses += letter_pixel(area[std::size_t(y + j) * std::size_t(width) + std::size_t(x + i)]) !=
                              t.dark[std::size_t(j * t.width + i)];
            if (misses <= allowed) return true;
        }
    return false;
}

// The font of a program that sets none: the one the notes are written in.
inline QFont default_font() {
    ensure_text_program();
    return QGuiApplication::font();
}

}  // namespace e2e
