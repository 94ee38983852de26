// The pictures of one page together in the reader: a file the page names many times is decoded
// once, whether it holds a picture or not, and the pictures that would take the page past its
// bound of picture memory are left out, named in one note; a picture of the decoder's worker that
// takes the page's time costs the worker's later pictures alone, never those the program reads.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/imaging/picture_cache.h"
#include "tests/platform/hostile_pictures.h"
#include "tests/platform/picture_formats_fixture.h"
#include "tests/zureduv/zureduv_fixture.h"

namespace zureduv_test {
namespace {

using render_test::kGrey;

class PagePicturesTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        platform::picture_cache_Clear();
        set_flag("evita_update_bmp", "no");  // as the frame's creation leaves it
    }
    void TearDown() override {
        platform::picture_cache_SetPageLimit(platform::kPagePictureBytes);
        platform::picture_cache_SetPageSeconds(platform::kPagePictureSeconds);
        platform::picture_cache_Clear();
        ZureduvFixture::TearDown();
    }

    // The place of the i-th picture: rows of four places of 40 x 30.
    static platform::Rct place(int i) {
        const int left = 4 + 48 * (i % 4), top = 4 + 36 * (i / 4);
        return {left, top, left + 40, top + 30};
    }
    // The colour in the middle of the i-th place.
    static platform::Colour colour_at(Window w, int i) {
        const platform::Rct r = place(i);
        return pixel(w, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // The page "foto.pag" on grey, stretching the pictures of `files` (C:\Corsi\<file>) over its places.
    void pictures_page(const std::vector<std::string>& files) {
        std::string images;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const platform::Rct r = place(int(i));
            images += std::string(i ? "," : "") + "immagine(\"C:\\\\Corsi\\\\" + files[i] + "\",\"stira\",\"1000 1 1\"," +
                      std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                      std::to_string(r.bottom) + ")";
        }
        page("foto.pag", kGrey, {"immagini_assolute([" + images + "])"});
    }

    static QImage plain(int side, platform::Colour colour) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(render_test::qt_rgb(colour));
        return image;
    }
};

// Eight places naming two files in turn, one a picture and one not: one decode of each for the
// page and none for its repaint; the file that held no picture is decoded again once it changes.
TEST_F(PagePicturesTest, AFileThePageNamesManyTimesIsDecodedOnce) {
    save(plain(20, kRed), "una.bmp");
    corrupt("rotta.bmp");
    std::vector<std::string> files;
    for (int i = 0; i < 8; ++i) files.push_back(i % 2 ? "rotta.bmp" : "una.bmp");
    pictures_page(files);
    const std::int64_t before = platform::picture_cache_Decodes();
    const Window w = main_window("foto.pag");
    EXPECT_EQ(platform::picture_cache_Decodes(), before + 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(colour_at(w, i), i % 2 ? kGrey : kRed) << i;
    repaint(w);
    EXPECT_EQ(platform::picture_cache_Decodes(), before + 2) << "the repaint decodes nothing";
    save(plain(20, kGreen), "rotta.bmp");
    repaint(w);
    EXPECT_EQ(platform::picture_cache_Decodes(), before + 3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(colour_at(w, i), i % 2 ? kGreen : kRed) << i;
}

// With room for two of the pictures, the page shows the first two wherever it names them, leaves
// the third and every later one out without decoding them, and names those in one note, which its
// repaint does not give again.
TEST_F(PagePicturesTest, ThePicturesPastThePagesBoundAreLeftOutWithOneNote) {
    platform::picture_cache_SetPageLimit(std::int64_t(1) << 20);  // two of 300 x 300, not three
    save(plain(300, kRed), "a.bmp");
    save(plain(300, kGreen), "b.bmp");
    save(plain(300, kBlue), "c.bmp");
    save(plain(300, kYellow), "d.bmp");
    pictures_page({"a.bmp", "b.bmp", "a.bmp", "c.bmp", "d.bmp", "b.bmp", "d.bmp"});
    modals->push(platform::answer_button(0));
    const std::int64_t before = platform::picture_cache_Decodes();
    const Window w = main_window("foto.pag");
    const platform::Colour seen[] = {kRed, kGreen, kRed, kGrey, kGrey, kGreen, kGrey};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(colour_at(w, i), seen[i]) << i;
    EXPECT_EQ(platform::picture_cache_Decodes(), before + 3) << "d.bmp is left out undecoded";
    const std::string note = "Le immagini della pagina occuperebbero pi\xF9 di 1 MB di memoria: le immagini dei file " +
                             host("c/Corsi/c.bmp").toStdString() + ", " + host("c/Corsi/d.bmp").toStdString() +
                             " non vengono mostrate.";
    EXPECT_EQ(notes(), std::vector<std::string>{note});
    repaint(w);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(colour_at(w, i), seen[i]) << i;
    EXPECT_EQ(notes().size(), 1u);
}

// A metafile whose drawing takes the worker longer than the page's time comes first: the PNG and
// BMP pictures after it are painted, its place and that of a quick metafile after it show the
// ground, and one note names the two metafiles, given once however often the page is painted.
TEST_F(PagePicturesTest, AWorkersPictureThatTakesThePagesTimeCostsNoPictureTheProgramReads) {
    platform::picture_cache_SetPageSeconds(1);  // the worker's slow drawing takes longer
    make_file("c/Corsi/lento.wmf", hostile_pictures::slow_metafile());
    make_file("c/Corsi/veloce.wmf", picture_formats_test::metafile(8, 8, 0xFF0000FF));
    ASSERT_TRUE(plain(20, kRed).save(host("c/Corsi/rosso.png"), "PNG"));
    save(plain(20, kGreen), "verde.bmp");
    pictures_page({"lento.wmf", "rosso.png", "veloce.wmf", "verde.bmp"});
    modals->push(platform::answer_button(0));
    const Window w = main_window("foto.pag");
    const platform::Colour seen[] = {kGrey, kRed, kGrey, kGreen};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(colour_at(w, i), seen[i]) << i;
    const std::string note = "Le immagini della pagina richiederebbero pi\xF9 di 1 secondo per essere lette: le immagini "
                             "dei file " + host("c/Corsi/lento.wmf").toStdString() + ", " +
                             host("c/Corsi/veloce.wmf").toStdString() + " non vengono mostrate.";
    EXPECT_EQ(notes(), std::vector<std::string>{note});
    repaint(w);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(colour_at(w, i), seen[i]) << i;
    EXPECT_EQ(notes().size(), 1u);
}

}  // namespace
}  // namespace zureduv_test
