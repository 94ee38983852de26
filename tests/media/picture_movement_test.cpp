// A placed picture moving into place in reader mode: ten steps along its path, each wiped again,
// and then the plain paint.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "render/absolute_images.h"
#include "text_controls/figure_steps.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

using platform::Rct;

constexpr platform::Colour kLightGrey = 12632256;
constexpr const char* kPage = "C:\\Corsi\\pagina.pag";

class PictureMovementTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        text_controls::install_figure_steps();
        make_folder("c/Corsi");
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(host("c/Corsi/rosso.bmp"), "BMP"));
        set_mode("zureduv");
    }
    void TearDown() override {
        platform::clock_WatchSleeps(nullptr);
        MediaFixture::TearDown();
    }
    Window grey_window() {
        const Window w = page_window(kPage);
        platform::win_Clear(w, kLightGrey);
        return w;
    }
    static bool paint(Window w, const std::string& mode) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("evita_update_bmp", "no"));
        return render::disegna_le_immagini_assolute(
            w, kPage, 1, {{kPage, {"C:\\Corsi\\rosso.bmp", mode, "1000 1 1", {300, 200, 340, 230}}}});
    }
    static QImage shot(Window w) {
        const platform::Picture p = platform::pict_GetFromWin(w, platform::win_GetClientRect(w));
        QImage image = platform::pict_Image(p).copy();
        platform::pict_Destroy(p);
        return image;
    }
    // The top-left corner of the red shown in the window at each pause, read along row `y` and
    // column `x` (nothing when no red shows).
    static std::optional<platform::Pnt> red_corner(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 0, 0)) return platform::Pnt{x, y};
        return std::nullopt;
    }
};

TEST_F(PictureMovementTest, TheSpiralVisitsItsTenPointsAndEndsExactlyInThePlainPaint) {
    const Window moved = grey_window();
    ASSERT_EQ(platform::win_GetClientRect(moved), (Rct{0, 0, 400, 300}));
    std::vector<platform::Pnt> seen;
    platform::clock_WatchSleeps([&] {
        if (auto p = red_corner(shot(moved))) seen.push_back(*p);
    });
    const std::int64_t start = platform::clock_Now();
    ASSERT_TRUE(paint(moved, "spirale"));
    platform::clock_WatchSleeps(nullptr);
    EXPECT_EQ(platform::clock_Now() - start, 300);
    // R = 400, B = 300: the spiral's points, each division on its own.
    EXPECT_EQ(seen, (std::vector<platform::Pnt>{{10, 150}, {50, 75}, {66, 50}, {100, 37}, {200, 30},
                                                {250, 37}, {266, 50}, {266, 75}, {266, 100}, {250, 150}}));
    // The same picture painted where it stands still.
    const Window plain = grey_window();
    shell::set_single(pagedb::database_stato(), shell::str_fact("evita_update_bmp", "si"));
    ASSERT_TRUE(render::disegna_le_immagini_assolute(
        plain, kPage, 1, {{kPage, {"C:\\Corsi\\rosso.bmp", "spirale", "1000 1 1", {300, 200, 340, 230}}}}));
    EXPECT_EQ(shot(moved), shot(plain));
}

TEST_F(PictureMovementTest, StraightPathsAndBandsGoTheirWays) {
    struct Case {
        const char* mode;
        Rct first, last;  // the red seen at the first and the tenth pause
    };
    const Case cases[] = {
        {"D-S", {-1, -1, -1, -1}, {265, 200, 305, 230}},  // starts just off the right edge
        {"S-D", {15, 200, 55, 230}, {150, 200, 190, 230}},
        {"A-B", {300, 10, 340, 30}, {300, 190, 340, 210}},
        {"B-A", {-1, -1, -1, -1}, {300, 5, 340, 25}},  // the first band has no height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Window w = grey_window();
        std::vector<Rct> seen;
        platform::clock_WatchSleeps([&] {
            const QImage image = shot(w);
            Rct r{-1, -1, -1, -1};
            if (auto p = red_corner(image)) {
                r = {p->x, p->y, p->x, p->y};
                while (r.right < image.width() && image.pixel(r.right, p->y) == qRgb(255, 0, 0)) ++r.right;
                while (r.bottom < image.height() && image.pixel(p->x, r.bottom) == qRgb(255, 0, 0)) ++r.bottom;
            }
            seen.push_back(r);
        });
        ASSERT_TRUE(paint(w, c.mode));
        platform::clock_WatchSleeps(nullptr);
        ASSERT_EQ(seen.size(), 10u);
        EXPECT_EQ(seen.front(), c.first);
        EXPECT_EQ(seen.back(), c.last);
        EXPECT_EQ(platform::win_GetPixel(w, {320, 215}), kRed);
    }
}

}  // namespace
}  // namespace media_test
