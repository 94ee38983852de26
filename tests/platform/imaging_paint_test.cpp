// Painting bitmaps with L_EfxPaintBitmap: scaling, clips, white transparency and transitions
// on the layer's clock.
#include "imaging_fixture.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/timer.h"
#include "platform/imaging/effect_paint.h"
#include "platform/imaging/transition_looks.h"

using namespace platform;

namespace {

constexpr QRgb kRgbRed = 0xFF0000, kRgbGreen = 0x00FF00, kRgbBlue = 0x0000FF, kRgbBlack = 0x000000, kRgbWhite = 0xFFFFFF;

// A 2 x 2 picture: red, green on top; blue, black below.
QImage quarters() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, kRgbRed);
    image.setPixel(1, 0, kRgbGreen);
    image.setPixel(0, 1, kRgbBlue);
    image.setPixel(1, 1, kRgbBlack);
    return image;
}

QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

void paint(Window w, const BitmapHandle& b, const Rct& dst, int effect = kEffectNone, int transparent = 0,
           const Rct* dst_clip = nullptr, int grain = 1, int delay = 1) {
    const Rct src{0, 0, b.width(), b.height()};
    const Hdc dc = GetDC(w);
    L_EfxPaintBitmap(dc, b, src, src, dst, dst_clip ? *dst_clip : dst, effect, grain, delay, 1, 1, transparent,
                     kTransparentWhite, 0, 0, kRopSourceCopy);
    ReleaseDC(w, dc);
}

// How many pixels of `r` differ between two images.
int changed(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

TEST_F(ImagingTest, PaintsTheSourceScaledIntoTheDestination) {
    const Window w = top(60, 60);
    win_SetClip(w, Rct{0, 0, 5, 5});  // the window's clip does not limit a device context
    paint(w, bitmap_of(quarters()), Rct{10, 20, 30, 40});
    const QImage out = pixels(w);
    struct Case {
        int x, y;
        QRgb colour;
    };
    for (const Case& c : {Case{10, 20, kRgbRed}, Case{19, 29, kRgbRed}, Case{20, 20, kRgbGreen}, Case{29, 20, kRgbGreen},
                          Case{10, 39, kRgbBlue}, Case{29, 39, kRgbBlack}, Case{9, 20, kRgbWhite}, Case{30, 39, kRgbWhite},
                          Case{10, 40, kRgbWhite}}) {
        EXPECT_EQ(rgb(out, c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST_F(ImagingTest, DestinationClipAndSourcePartLimitThePaint) {
    const Window w = top(40, 40);
    const Rct clip{0, 0, 15, 15};
    paint(w, bitmap_of(quarters()), Rct{0, 0, 20, 20}, kEffectNone, 0, &clip);
    QImage out = pixels(w);
    EXPECT_EQ(rgb(out, 14, 0), kRgbGreen);
    EXPECT_EQ(rgb(out, 15, 0), kRgbWhite);
    EXPECT_EQ(rgb(out, 0, 15), kRgbWhite);

    // Only the right column of the picture, stretched over the whole destination.
    const BitmapHandle b = bitmap_of(quarters());
    const Rct right{1, 0, 2, 2};
    L_EfxPaintBitmap(GetDC(w), b, right, right, Rct{20, 20, 40, 40}, Rct{20, 20, 40, 40}, kEffectNone, 1, 1, 1, 1, 0,
                     kTransparentWhite, 0, 0, kRopSourceCopy);
    out = pixels(w);
    EXPECT_EQ(rgb(out, 20, 20), kRgbGreen);
    EXPECT_EQ(rgb(out, 20, 39), kRgbBlack);
}

// A picture at its own size lands moved pixel for pixel: the part of it asked for, cut by the
// window's edges on every side and by the destination's clip, its white left out when asked.
TEST_F(ImagingTest, APictureAtItsOwnSizeLandsPixelForPixel) {
    QImage picture(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) picture.setPixel(x, y, qRgb(40 * x, 60 * y, 100));
    picture.setPixel(3, 2, kRgbWhite);
    struct Case {
        const char* what;
        Rct src, dst, clip;
        int transparent;
    };
    const Case cases[] = {
        {"whole, inside", {0, 0, 6, 4}, {3, 5, 9, 9}, {3, 5, 9, 9}, 0},
        {"a part of the picture", {2, 1, 5, 4}, {10, 2, 13, 5}, {10, 2, 13, 5}, 0},
        {"past the left and top", {0, 0, 6, 4}, {-2, -3, 4, 1}, {-2, -3, 4, 1}, 0},
        {"past the right and bottom", {1, 0, 6, 4}, {17, 18, 22, 22}, {17, 18, 22, 22}, 1},
        {"cut by the clip", {0, 0, 6, 4}, {4, 4, 10, 8}, {6, 5, 9, 20}, 0},
        {"white left out", {0, 0, 6, 4}, {7, 11, 13, 15}, {7, 11, 13, 15}, 1},
    };
    const auto inside = [](const Rct& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Window w = top(20, 20);
        win_Clear(w, vpi_ComposeRGB(255, 0, 0));
        const Hdc dc = GetDC(w);
        L_EfxPaintBitmap(dc, bitmap_of(picture), c.src, c.src, c.dst, c.clip, kEffectNone, 1, 1, 1, 1, c.transparent,
                         kTransparentWhite, 0, 0, kRopSourceCopy);
        ReleaseDC(w, dc);
        const QImage out = pixels(w);
        int wrong = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                QRgb want = kRgbRed;
                if (inside(c.dst, x, y) && inside(c.clip, x, y)) {
                    const QRgb p = rgb(picture, x - c.dst.left + c.src.left, y - c.dst.top + c.src.top);
                    if (!c.transparent || p != kRgbWhite) want = p;
                }
                wrong += rgb(out, x, y) != want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A transparent picture painted again and again at its own size, as a page's pictures are on
// every repaint, leaves out the white it holds at each paint: over other backgrounds, past the
// window's edges and cut by a clip, then once more after pixels of it were changed in place (one
// made white, two others no longer white).
TEST_F(ImagingTest, ATransparentPicturePaintedAgainLeavesOutItsWhiteAsItIsNow) {
    // The bitmap holds the only copy of its pixels, so that changing them leaves them where they are.
    BitmapHandle b = bitmap_of([] {
        QImage picture = filled(40, 3, kRgbWhite);
        for (int x = 10; x < 30; ++x) picture.setPixel(x, 0, kRgbGreen);
        for (int x = 0; x < 5; ++x) picture.setPixel(x, 2, kRgbBlue);
        for (int x = 20; x < 25; ++x) picture.setPixel(x, 2, kRgbBlue);
        return picture;
    }());
    struct Step {
        const char* what;
        QRgb background;
        Rct dst, clip;
        bool change_first = false;
    };
    const Step steps[] = {
        {"inside", kRgbRed, {5, 5, 45, 8}, {5, 5, 45, 8}},
        {"past the left and top", kRgbBlack, {-12, -1, 28, 2}, {-12, -1, 28, 2}},
        {"cut by the clip", kRgbRed, {5, 5, 45, 8}, {17, 6, 32, 20}},
        {"changed, past the right and bottom", kRgbBlue, {22, 8, 62, 11}, {22, 8, 62, 11}, true},
    };
    const auto inside = [](const Rct& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    const Window w = top(50, 10);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.change_first) {
            bitmap_image(b).setPixel(15, 0, kRgbWhite);
            bitmap_image(b).setPixel(1, 1, kRgbRed);
            bitmap_image(b).setPixel(38, 1, kRgbBlack);
        }
        win_Clear(w, vpi_ComposeRGB(qRed(step.background), qGreen(step.background), qBlue(step.background)));
        paint(w, b, step.dst, kEffectNone, 1, &step.clip);
        const QImage out = pixels(w), now = bitmap_image(b);
        int wrong = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 50; ++x) {
                const bool shown = inside(step.dst, x, y) && inside(step.clip, x, y);
                const QRgb p = shown ? rgb(now, x - step.dst.left, y - step.dst.top) : kRgbWhite;
                wrong += rgb(out, x, y) != (p != kRgbWhite ? p : step.background);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ImagingTest, WhiteIsTransparentOnlyWhenAsked) {
    QImage picture = filled(2, 1, kRgbWhite);
    picture.setPixel(1, 0, kRgbBlue);
    for (int transparent : {0, 1}) {
        SCOPED_TRACE(transparent);
        const Window w = top(20, 20);
        win_Clear(w, vpi_ComposeRGB(255, 0, 0));
        paint(w, bitmap_of(picture), Rct{0, 0, 20, 20}, kEffectNone, transparent);
        const QImage out = pixels(w);
        EXPECT_EQ(rgb(out, 5, 5), transparent ? kRgbRed : kRgbWhite);
        EXPECT_EQ(rgb(out, 15, 5), kRgbBlue);
    }
}

class TransitionTest : public ImagingTest {
protected:
    // Paints a green picture with a white (transparent) top-left quarter over a red window with `effect`,
    // keeping the window's pixels at every pause between the steps. A 10 ms timer runs on the
    // window meanwhile; its handler logs its ticks.
    void run(int effect, int grain, int delay) {
        steps.clear();
        tick_count = 0;
        const Window w = top(80, 60, Handler([this](Window, const Event& e) {
                                 if (e.kind != e_timer) return false;
                                 ++tick_count;
                                 return true;
                             }));
        win_Clear(w, vpi_ComposeRGB(255, 0, 0));
        before = pixels(w);
        const int timer = timer_Set(w, 10);
        clock_WatchSleeps([&] { steps.push_back(pixels(w)); });
        const std::int64_t start = clock_Now();
        paint(w, bitmap_of(picture()), dest, effect, 1, nullptr, grain, delay);
        took = clock_Now() - start;
        clock_WatchSleeps(nullptr);
        ticks_during = tick_count;
        flush_events();
        timer_Kill(timer);
        after = pixels(w);
    }

    // The plain paint of the same picture.
    QImage plain() {
        const Window w = top(80, 60);
        win_Clear(w, vpi_ComposeRGB(255, 0, 0));
        paint(w, bitmap_of(picture()), dest, kEffectNone, 1);
        return pixels(w);
    }

    static QImage picture() {
        QImage image = filled(40, 40, kRgbGreen);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) image.setPixel(x, y, kRgbWhite);
        return image;
    }

    const Rct dest{10, 5, 70, 55};
    const QRect dest_q{10, 5, 60, 50};
    QImage before, after;
    std::vector<QImage> steps;
    int tick_count = 0;    // ticks handled so far
    int ticks_during = 0;  // ticks handled before the paint returned
    std::int64_t took = 0;
};

TEST_F(TransitionTest, EveryLookShowsPartOfThePictureMidwayAndEndsAsThePlainPaint) {
    run(kEffectNone, 1, 1);
    const QImage expected = after;
    const int green_pixels = changed(before, expected, dest_q);
    ASSERT_GT(green_pixels, 0);
    std::vector<int> effects{1, 2, 2000, 12005};
    for (int look = 0; look < transition_look_count(); ++look) effects.push_back(look);
    for (int effect : effects) {
        SCOPED_TRACE(std::string("effect ") + std::to_string(effect) + " " + transition_look(effect).name);
        run(effect, 2, 6);
        ASSERT_GT(steps.size(), 2u);
        const QImage& midway = steps[steps.size() / 2];
        const int shown = changed(before, midway, dest_q);
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, green_pixels);
        EXPECT_EQ(changed(before, midway, QRect(0, 0, 80, 60)), shown);  // nothing outside the destination
        EXPECT_EQ(after, expected);
        EXPECT_GT(took, 0);
    }
}

// A transition is a blocking pause: the timer that fell due many times while it ran ticks once,
// after it, from the event loop.
TEST_F(TransitionTest, TicksThatFallDueDuringTheTransitionComeOnceAfterIt) {
    run(3, 1, 200);
    EXPECT_GE(took, 100);
    EXPECT_EQ(ticks_during, 0);
    EXPECT_EQ(tick_count, 1);
}

TEST_F(TransitionTest, PlainPaintTakesNoTimeAndLongDelaysAreCapped) {
    run(kEffectNone, 1, 500);
    EXPECT_EQ(took, 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(tick_count, 0);
    EXPECT_EQ(after, plain());

    run(3, 1, 100000);
    EXPECT_LE(took, kMaxTransitionMs);
    EXPECT_GE(took, kMaxTransitionMs / 2);
}

// A tick whose handler closes the window waits for the transition: the picture is wholly painted
// first, and the window goes when the tick is delivered.
TEST_F(TransitionTest, ATickThatClosesTheWindowWaitsForTheTransitionsEnd) {
    const Window w = top(80, 60, Handler([](Window self, const Event& e) {
                             if (e.kind != e_timer) return false;
                             win_Destroy(self);
                             return true;
                         }));
    timer_Set(w, 10);
    paint(w, bitmap_of(picture()), dest, 5, 0, nullptr, 1, 20);
    ASSERT_TRUE(win_Exists(w));
    EXPECT_EQ(rgb(pixels(w), 60, 45), kRgbGreen);
    flush_events();
    EXPECT_FALSE(win_Exists(w));
}
