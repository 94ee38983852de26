// A page placing a picture of every offered format that a decoder reads, and one that none reads:
// each picture's pixels on the painted page in the reader and in the authoring program, and the
// unreadable one named in a note (and, in the authoring program, keeping its place).
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "render/registry.h"
#include "shell/program_operations.h"
#include "tests/platform/picture_formats_fixture.h"
#include "tests/zureduv/zureduv_fixture.h"

namespace zureduv_test {
namespace {

using namespace picture_formats_test;

constexpr int kSide = 20;

class PictureFormatsPageTest : public ZureduvFixture {
protected:
    struct Placed {
        const Written* format;
        QRgb colour;
        platform::Rct place;
    };

    // Writes each format's picture in a colour of its own, the page placing them in rows of eight
    // (and the Enhanced Metafile, which nothing reads, after them), and gives where each lies.
    std::vector<Placed> write_gallery() {
        std::vector<Placed> placed;
        std::string images;
        const auto& formats = readable_formats();
        for (std::size_t i = 0; i < formats.size(); ++i) {
            const QRgb colour = qRgb(int(40 + 13 * i), int(230 - 11 * i), int(i % 2 ? 60 : 200));
            const int left = 4 + int(i % 8) * 24, top = 4 + int(i / 8) * 24;
            placed.push_back({&formats[i], colour, {left, top, left + kSide, top + kSide}});
            EXPECT_TRUE(write_picture(formats[i], host(QString("c/Corsi/") + formats[i].file), colour)) << formats[i].file;
            images += image(formats[i].file, placed.back().place) + ",";
        }
        make_file("c/Corsi/foto.emf", QByteArray("\1\0\0\0", 4) + QByteArray(80, '\0'));
        write_page("galleria.pag", {"sfondo([colore(8421504,0,0,200,150)],[])",
                                    "immagini_assolute([" + images + image("foto.emf", kEmfPlace) + "])"});
        return placed;
    }

    static std::string image(const std::string& file, const platform::Rct& r) {
        return "immagine(\"C:\\\\Corsi\\\\" + file + "\",\"stira\",\"1000 1 1\"," + std::to_string(r.left) + "," +
               std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
    }

    // Each picture's colour in the middle of its place.
    static void expect_each_shown(Window w, const std::vector<Placed>& placed) {
        for (const Placed& p : placed) {
            SCOPED_TRACE(p.format->file);
            const QRgb seen = render_test::qt_rgb(pixel(w, (p.place.left + p.place.right) / 2, (p.place.top + p.place.bottom) / 2));
            EXPECT_TRUE(near(seen, p.colour, p.format->lossy ? 40 : 0)) << std::hex << seen << " for " << p.colour;
        }
    }

    // The note naming the Enhanced Metafile format, once.
    void expect_emf_note() const {
        const std::string note = "Le immagini in formato EMF non si possono mostrare su questo computer: il file " +
                                 host(QString("c/Corsi/foto.emf")).toStdString() + " non viene mostrato.";
        const std::vector<std::string> all = notes();
        EXPECT_EQ(std::count(all.begin(), all.end(), note), 1) << (all.empty() ? "no note" : all.back());
    }

    static constexpr platform::Rct kEmfPlace{100, 100, 140, 130};
};

TEST_F(PictureFormatsPageTest, TheReaderShowsEachFormatsPixelsAndNamesTheUnreadableOne) {
    const std::vector<Placed> placed = write_gallery();
    modals->push(platform::answer_button(0));
    set_flag("evita_update_bmp", "no");  // as the frame's creation leaves it
    const Window w = main_window("galleria.pag");
    platform::flush_events();
    expect_each_shown(w, placed);
    expect_emf_note();
    EXPECT_EQ(pixel(w, 120, 115), render_test::kGrey);  // the reader leaves it out
}

TEST_F(PictureFormatsPageTest, TheAuthoringProgramShowsEachFormatsPixelsAndKeepsTheUnreadableOnesPlace) {
    const std::vector<Placed> placed = write_gallery();
    shell::program() = shell::shared_program();
    set_mode("voduru");
    modals->push(platform::answer_button(0));
    const Window w = page_window_of("C:\\Corsi\\galleria.pag");
    platform::flush_events();
    expect_each_shown(w, placed);
    expect_emf_note();
    bool framed = false;
    for (int x = kEmfPlace.left; x < kEmfPlace.right; ++x) framed = framed || pixel(w, x, kEmfPlace.top) == render_test::kBlack;
    EXPECT_TRUE(framed);
    const std::vector<std::string> entries = registry();
    EXPECT_NE(std::find(entries.begin(), entries.end(), "immagini semplici|C:\\Corsi\\foto.emf|stira|1000 1 1|100,100,140,130"),
              entries.end());
}

}  // namespace
}  // namespace zureduv_test
