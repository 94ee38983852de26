// Rotated 3-D text on a shown window: what reaches the screen after the drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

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
