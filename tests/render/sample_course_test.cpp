// The sample course's pages built with this library: backgrounds, gradients, tiled and placed
// pictures and picture buttons from the program folder's picture folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/host/files.h"
#include "render/install.h"
#include "shell/page_loading.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

class SampleCourseTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        for (const char* folder : {"clipart", "sfondi", "pulsanti"}) copy_folder(QString(PELAGRIN_SOURCE_DIR "/program/") + folder,
                                                                      QString("c/Corsi/") + folder);
        copy_folder(PELAGRIN_SOURCE_DIR "/sample", "c/Corsi");
        render::install();
    }

    void copy_folder(const QString& from, const QString& to) {
        make_folder(to);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + "/" + name, host(to + "/" + name)));
    }

    // The colour of pixel (x, y) of a picture of the program folder.
    Colour picture_pixel(const char* relative, int x, int y) {
        const QRgb rgb = QImage(host(relative)).pixel(x, y);
        return platform::vpi_ComposeRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
};

TEST_F(SampleCourseTest, EveryPageShowsItsBackgroundAndRegistersItsPictures) {
    struct Case {
        const char* page;
        std::size_t pictures;  // placed pictures and picture buttons
        Colour corner;  // the background at (5, 5)
    };
    const Case cases[] = {
        {"indice.pag", 2 + 3, 16744448},  // a gradient from the top
        {"lezione_1.pag", 2 + 2, picture_pixel("c/Corsi/sfondi/carta.bmp", 5, 5)},
        {"lezione_2.pag", 3 + 3, picture_pixel("c/Corsi/sfondi/gradiente.bmp", 5, 5)},
    };
    for (const char* mode : {"voduru", "zureduv"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode) + " " + c.page);
            set_mode(mode);
            set_flag("evita_update_bmp", "si");
            pagedb::database_stato().remove_all("struttura_unica");
            const std::string file = std::string("C:\\Corsi\\") + c.page;
            const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, file, 0, {}, {1}, {}));
            shell::carica_la_pagina(w, file);
            EXPECT_EQ(registry().size(), c.pictures);
            EXPECT_EQ(pixel(w, 5, 5), c.corner);
        }
    }
}

// The shapes page: its drawings of every fill and look, its drag item and, in reader mode, the
// first picture of its image stream at the top-left corner.
TEST_F(SampleCourseTest, ShapesPageShowsDrawingsDragItemAndImageStream) {
    const std::string file = "C:\\Corsi\\forme.pag";
    for (const char* mode : {"voduru", "zureduv"}) {
        SCOPED_TRACE(mode);
        set_mode(mode);
        pagedb::database_stato().remove_all("struttura_unica");
        const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, file, 0, {}, {1}, {}));
        shell::carica_la_pagina(w, file);
        EXPECT_EQ(pixel(w, 50, 170), kRed) << "the solid rectangle";
        EXPECT_EQ(pixel(w, 90, 350), picture_pixel("c/Corsi/clipart/mela.jpg", 50, 50)) << "the drag item";
        std::size_t drawings = 0, drags = 0;
        for (const std::string& entry : registry()) {
            drawings += entry.rfind("disegni|", 0) == 0;
            drags += entry.rfind("trascinamento|", 0) == 0;
        }
        const bool author = std::string(mode) == "voduru";
        EXPECT_EQ(drawings, author ? 17u : 0u);
        EXPECT_EQ(drags, author ? 1u : 0u);
        if (!author) {
            EXPECT_EQ(pixel(w, 5, 5), picture_pixel("c/Corsi/sequenza_sole.bmp", 5, 5)) << "the stream";
        }
        platform::win_Destroy(w);
    }
}

// The pictures of the shapes page's image stream, each painted at the page's corner over the one
// before, are all of one size and opaque: each covers the last whole.
TEST_F(SampleCourseTest, TheImageStreamsPicturesCoverEachOtherWhole) {
    const std::string text = platform::read_text("C:\\Corsi\\forme.pag");
    const std::size_t from = text.find("stream_immagini(");
    ASSERT_NE(from, std::string::npos);
    const QString line = QString::fromStdString(text.substr(from, text.find(')', from) - from));
    QStringList names;
    for (const QString& part : line.section('[', 1).section(']', 0, 0).split(',')) names << part.mid(1, part.size() - 2);
    ASSERT_EQ(names.size(), 3);
    const QImage first(host("c/Corsi/" + names.front()));
    ASSERT_FALSE(first.isNull()) << names.front().toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage picture(host("c/Corsi/" + name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), first.size());
        EXPECT_FALSE(picture.hasAlphaChannel());
    }
}

}  // namespace
}  // namespace render_test
