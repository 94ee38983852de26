// The sample course in reader mode: from the index through every lesson and back by the
// buttons, the texts shown on each page, and the third lesson's text, image map and colour area
// each following its link.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using platform::Pnt;

class SampleCourseWalkTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        for (const char* folder : {"clipart", "sfondi", "pulsanti"})
            copy_folder(QString(PELAGRIN_SOURCE_DIR "/program/") + folder, QString("c/Corsi/") + folder);
        copy_folder(PELAGRIN_SOURCE_DIR "/program", "c/Corsi");
        copy_folder(PELAGRIN_SOURCE_DIR "/sample", "c/Corsi");
    }
    void copy_folder(const QString& from, const QString& to) {
        make_folder(to);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + "/" + name, host(to + "/" + name)));
    }
    // Whether any pixel of the rectangle shows the colour.
    static bool shows(Window w, const platform::Rct& r, Colour c) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (pixel(w, x, y) == c) return true;
        return false;
    }
};

constexpr Pnt kIndexButton{604, 374}, kNext{604, 454}, kBack{564, 454}, kHome{34, 454};

TEST_F(SampleCourseWalkTest, TheButtonsWalkFromTheIndexThroughEveryLessonAndBack) {
    const Window w = page_window_of("C:\\Corsi\\indice.pag", {}, 640, 480);
    EXPECT_TRUE(shows(w, {40, 40, 480, 110}, 8388608)) << "the index's title text";
    const struct {
        Pnt button;
        const char* page;
        platform::Rct title;  // the page's title text and its colour
        Colour colour;
    } steps[] = {
        {kIndexButton, ".\\lezione_1.pag", {40, 30, 600, 80}, 32768},
        {kNext, ".\\lezione_2.pag", {40, 30, 600, 80}, 128},
        {kNext, ".\\lezione_3.pag", {40, 15, 600, 60}, 8388608},
        {kNext, ".\\lezione_4.pag", {40, 30, 600, 80}, 8388608},
        {kBack, ".\\lezione_3.pag", {40, 15, 600, 60}, 8388608},
        {kBack, ".\\lezione_2.pag", {40, 30, 600, 80}, 128},
        {kBack, ".\\lezione_1.pag", {40, 30, 600, 80}, 32768},
        {kHome, ".\\indice.pag", {40, 40, 480, 110}, 8388608},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        click(w, step.button);
        EXPECT_EQ(title(w), step.page);
        EXPECT_TRUE(shows(w, step.title, step.colour));
    }
}

TEST_F(SampleCourseWalkTest, TheThirdLessonsTextImageMapAndColourAreaFollowTheirLinks) {
    const struct {
        Pnt point;
        const char* page;
    } clicks[] = {
        {{100, 20}, ".\\indice.pag"},      // the title text
        {{530, 200}, ".\\lezione_1.pag"},  // the image map over the tree
        {{530, 400}, ".\\indice.pag"},     // the red area
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.page);
        pagedb::database_stato().remove_all("struttura_unica");
        set_flag("evita_update", "no");
        const Window w = page_window_of("C:\\Corsi\\lezione_3.pag", {}, 640, 480);
        click(w, c.point);
        EXPECT_EQ(title(w), c.page);
        platform::win_Destroy(w);
    }
}

}  // namespace
}  // namespace reader_test
