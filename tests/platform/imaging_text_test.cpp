// Rotated 3-D text on a shown window: what reaches the screen after the drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "imaging_fixture.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/window_registry.h"
#include "platform/imaging/rotated_text.h"
#include "platform/imaging/text_layout.h"

using namespace platform;

namespace {

// The parts of a widget that paint events have repainted.
struct PaintedArea : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The columns of `image` that hold a pixel other than white.
std::vector<bool> inked_columns(const QImage& image) {
    std::vector<bool> inked(std::size_t(image.width()), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) inked[std::size_t(x)] = true;
    return inked;
}

// The runs of at least `least` blank columns between inked columns.
int blank_runs(const std::vector<bool>& inked, int least) {
    int runs = 0, blank = 0;
    bool ink_before = false;
    for (const bool ink : inked) {
        if (!ink) {
            ++blank;
            continue;
        }
        if (ink_before && blank >= least) ++runs;
        ink_before = true;
        blank = 0;
    }
    return runs;
}

}  // namespace

// A text wider or taller than its rectangle, or turned, reaches past the rectangle; the screen
// must show every letter pixel of the backing image, or the page looks cut until some other
// repaint uncovers the rest.
TEST_F(ImagingTest, TheScreenShowsEveryPixelOfATextThatReachesPastItsRectangle) {
    struct Case {
        const char* name;
        const char* text;
        int angle, flags, depth_x, depth_y;
    };
    const Case cases[] = {
        {"wide, centred, turned", "raised extraleggero", -150, ts_RaisedExtraLight + kTextCentred + 4096, 3, 3},
        {"wide, right aligned", "inset extrapesante", 0, ts_InsetExtraHeavy + kTextRight + 4096, 3, 3},
        {"lines below the rectangle", "uno\ndue\ntre\nquattro", 0, ts_Flat + 4096, 2, 2},
        {"long block shadow up and left", "ombre", 300, ts_BlockShadow + 4096, -20, -20},
    };
    const FontBytes font = font_Create(ff_Times, fs_Bold, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Window w = top(400, 300);
        win_Clear(w, 0xFFFFFF);
        QApplication::processEvents();
        const QImage before = pixels(w);
        PaintedArea painted;
        QWidget* canvas = win_rec(w).canvas;
        canvas->installEventFilter(&painted);
        L_EfxDrawRotated3dText(GetDC(w), c.text, Rct{170, 130, 230, 160}, c.angle, c.flags, c.depth_x, c.depth_y,
                               0x0000FF, 0x808080, 0xFFFFFF, font);
        present_changes();  // as the end of the delivery that drew it does
        QApplication::processEvents();
        canvas->removeEventFilter(&painted);
        const QImage after = pixels(w);
        int changed = 0, unseen = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    unseen += !painted.region.contains(QPoint(x, y));
                }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(unseen, 0) << "pixels drawn but not repainted on the screen";
        win_Destroy(w);
    }
}

// Layouts are kept between drawings: a kept one must never stand for a text of another font,
// rectangle size or alignment, whatever was drawn before.
TEST_F(ImagingTest, ATextDrawnAfterOthersLooksAsWhenDrawnFirst) {
    struct Case {
        const char* name;
        FontBytes font;
        Rct rect;
        int flags;
    };
    const FontBytes times = font_Create(ff_Times, 0, 20);
    const Case cases[] = {
        {"left", times, {40, 40, 200, 100}, ts_RaisedHeavy},
        {"wider", times, {40, 40, 260, 100}, ts_RaisedHeavy},
        {"taller", times, {40, 40, 200, 140}, ts_RaisedHeavy},
        {"centred", times, {40, 40, 200, 100}, ts_RaisedHeavy + kTextCentred},
        {"right", times, {40, 40, 200, 100}, ts_RaisedHeavy + kTextRight},
        {"bold", font_Create(ff_Times, fs_Bold, 20), {40, 40, 200, 100}, ts_RaisedHeavy},
        {"larger", font_Create(ff_Times, 0, 22), {40, 40, 200, 100}, ts_RaisedHeavy},
        {"outline", times, {40, 40, 200, 100}, ts_Outline},
        {"outline, bold", font_Create(ff_Times, fs_Bold, 20), {40, 40, 200, 100}, ts_Outline},
    };
    const Window w = top(300, 200);
    const auto drawn = [&](const Case& c) {
        win_Clear(w, 0xFFFFFF);
        L_EfxDrawRotated3dText(GetDC(w), "Ciao\nmondo", c.rect, 0, c.flags, 2, 2, 0x0000FF, 0x808080, 0xFFFFFF, c.font);
        return pixels(w);
    };
    std::vector<QImage> alone;
    for (const Case& c : cases) {
        text_layout_Clear();
        alone.push_back(drawn(c));
    }
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_TRUE(drawn(cases[i]) == alone[i]);
        }
}

// Texts are drawn through the painter a window keeps open between shapes: a text must look the
// same whatever text or shape was drawn before it, and a shape after a text the same as on a
// window whose painter was opened for it.
TEST_F(ImagingTest, TextsAndShapesDrawnInTurnLookAsEachDrawnWithItsOwnPainter) {
    const FontBytes font = font_Create(ff_Times, fs_Bold, 18);
    const QImage picture = filled(8, 8, 0x00FF00);
    const BitmapHandle letters = bitmap_of(picture);
    struct Text {
        int angle, flags;
        const BitmapHandle* foreground;
    };
    const Text texts[] = {
        {0, ts_Flat + 4096, nullptr},
        {-300, ts_InsetHeavy + kTextCentred + 4096, nullptr},
        {450, ts_Mask + 4096, nullptr},
        {0, ts_Outline + kTextRight + 4096, nullptr},
        {150, ts_BlockShadow + 4096, &letters},
        {900, ts_RaisedExtraHeavy + 4096, nullptr},
    };
    const auto draw_all = [&](Window w, bool own_painters) {
        win_Clear(w, 0xFFFFFF);
        win_SetPen(w, Pen{1, ps_Dash, 0xFF0000});
        win_SetBrush(w, Brush{pat_Cross, 0x00FFFF});
        for (int i = 0; i < int(std::size(texts)); ++i) {
            const Text& t = texts[i];
            const int x = 20 + 60 * i;
            draw_Ellipse(w, Rct{x, 20, x + 50, 200});
            if (own_painters) pixels(w);  // handing the image out closes the kept painter
            L_EfxDrawRotated3dText(GetDC(w), "Testo " + std::to_string(i), Rct{x, 60, x + 90, 110}, t.angle, t.flags,
                                   2, 2, 0x0000FF, 0x808080, 0xFFFFFF, font, t.foreground);
            if (own_painters) pixels(w);
            draw_Ellipse(w, Rct{x + 10, 100, x + 40, 190});
            if (own_painters) pixels(w);
        }
        return pixels(w);
    };
    const Window kept = top(420, 240), own = top(420, 240);
    const QImage drawn = draw_all(kept, false);
    EXPECT_TRUE(drawn == draw_all(own, true));
    EXPECT_FALSE(drawn == filled(420, 240, 0xFFFFFF));
    win_Destroy(kept);
    win_Destroy(own);
}

// Past the bound the least recently used layouts go; asked for again they are made anew.
TEST_F(ImagingTest, LayoutsLeftOutPastTheBoundAreMadeAgain) {
    text_layout_Clear();
    const FontBytes font = font_Create(ff_Times, 0, 12);
    const auto line = [&](const std::string& text) {
        const TextLine& l = text_layout(font, text, QSizeF(100, 20), kTextCentred).lines().front();
        return std::pair{l.text.text(), l.at};
    };
    const auto first = line("primo"), second = line("secondo");
    for (std::size_t i = 0; i < kKeptTextLayouts; ++i) line("altro " + std::to_string(i));
    EXPECT_EQ(line("primo"), first);
    EXPECT_EQ(line("secondo"), second);
    text_layout_Clear();
}

// A text longer than can show is laid out cut: each line to its first kShownLineChars characters,
// the first kShownLines lines, kShownTextChars characters in all; a text within the bounds is
// laid out as it is. The text given stays as it was.
TEST_F(ImagingTest, ATextTooLongToShowIsLaidOutCut) {
    const std::string line(kShownLineChars, 'a'), lines_of_four = [] {
        std::string s;
        for (std::size_t i = 0; i < kShownLines + 5; ++i) s += "abc\n";
        return s;
    }();
    const std::string wide_lines = [&] {
        std::string s;
        while (s.size() <= kShownTextChars) s += line + "\n";
        return s;
    }();
    struct Case {
        std::string text;
        std::size_t lines, longest, chars;
    } cases[] = {
        {line, 1, kShownLineChars, kShownLineChars},
        {line + "\n" + line, 2, kShownLineChars, 2 * kShownLineChars + 1},
        {std::string(15 << 20, 'x'), 1, kShownLineChars, kShownLineChars},
        {"uno\n" + line + "bcd\ntre", 3, kShownLineChars, 3 + 1 + kShownLineChars + 1 + 3},
        {lines_of_four, kShownLines, 3, kShownLines * 4 - 1},
        {wide_lines, kShownTextChars / (kShownLineChars + 1) + 1, kShownLineChars, kShownTextChars},
    };
    const FontBytes font = font_Create(ff_Times, 0, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20) + "... of " + std::to_string(c.text.size()));
        const std::string given = c.text;
        std::string cut;
        const std::string& shown = shown_text(c.text, cut);
        EXPECT_EQ(shown.size(), c.chars);
        EXPECT_EQ(&shown == &c.text, c.text.size() == c.chars) << "a text within the bounds is not copied";
        const auto& laid_out = text_layout(font, c.text, QSizeF(100, 20), 0).lines();
        EXPECT_EQ(laid_out.size(), c.lines);
        qsizetype longest = 0;
        for (const TextLine& l : laid_out) longest = std::max(longest, l.text.text().size());
        EXPECT_EQ(std::size_t(longest), c.longest);
        EXPECT_TRUE(c.text == given);
    }
    text_layout_Clear();
}

// Small serif letters are laid out as the face lays them out: in a bare QPainter::drawText of a
// line (smoothed), the letters of a word are never more than one blank column apart, so every
// run of two blank columns or more is a word space. The program's letters are unsmoothed, without
// the smoothing's fringe, so two letters may stand two columns apart; a run of three or more reads
// as a space and must be one: none inside a word, as "dom ande" or "collegam enti". Centred and
// right-aligned, the line stands where its alignment puts it.
TEST_F(ImagingTest, ASmallSerifLineShowsBlankRunsOnlyAtItsWordSpaces) {
    const char* const lines[] = {"Premi la freccia per cominciare", "Barre", "Esercizio: tre domande",
                                 "Un racconto con collegamenti", "Suoni, musica e filmato"};
    const Rct rect{10, 5, 390, 35};
    for (const int points : {9, 12}) {  // 12 and 16 pixels high
        const FontBytes font = font_Create(ff_Times, 0, points);
        const QFont face = qfont_from_bytes(font);
        for (const char* text : lines) {
            const int spaces = int(std::count(text, text + std::strlen(text), ' '));
            QImage bare = filled(400, 40, 0xFFFFFF);
            {
                QPainter p(&bare);
                p.setFont(face);
                p.setPen(Qt::black);
                p.drawText(QPointF(rect.left, rect.top + QFontMetricsF(face).ascent()), QString::fromLatin1(text));
            }
            EXPECT_EQ(blank_runs(inked_columns(bare), 2), spaces) << face.pixelSize() << " px, bare: " << text;
            for (const int align : {0, kTextCentred, kTextRight}) {
                SCOPED_TRACE(std::to_string(face.pixelSize()) + " px, aligned " + std::to_string(align) + ": " + text);
                const Window w = top(400, 40);
                win_Clear(w, 0xFFFFFF);
                L_EfxDrawRotated3dText(GetDC(w), text, rect, 0, ts_Flat + align + 4096, 0, 0, 0x000000, 0x808080,
                                       0xFFFFFF, font);
                const std::vector<bool> inked = inked_columns(pixels(w));
                win_Destroy(w);
                EXPECT_EQ(blank_runs(inked, 3), spaces);
                const int first = int(std::find(inked.begin(), inked.end(), true) - inked.begin());
                const int last = int(inked.rend() - std::find(inked.rbegin(), inked.rend(), true)) - 1;
                const int before = first - rect.left, after = rect.right - 1 - last;
                // How far the line stands from its place: the side bearings of its first and
                // last letters at most.
                const int off = align == kTextCentred ? std::abs(before - after) : align == kTextRight ? after : before;
                EXPECT_LE(off, 3);
            }
        }
    }
}
