// The general decoder's pictures of one page build held to a time together: once their reads have
// taken the page's time, the picture being read and every later one of that decoder are left out,
// named in one note, while the pictures Qt reads are still read and shown; a page built again
// reads none of them again until their files change.
#include <QFile>
#include <chrono>
#include <string>
#include <vector>

#include "hostile_pictures.h"
#include "imaging_fixture.h"
#include "picture_formats_fixture.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/picture_cache.h"

using namespace platform;

namespace {

// The page's time in these tests, shorter than the programs' to keep them quick.
constexpr double kBudget = 1.5;
// What a build may take past its time: the decoder's worker is ended when a read passes its bound,
// and the test build runs under sanitizers on a shared machine.
constexpr double kMargin = 2.0;

class PagePictureTimeTest : public ImagingTest {
protected:
    void SetUp() override {
        ImagingTest::SetUp();
        picture_cache_Clear();
        picture_cache_SetPageSeconds(kBudget);
    }
    void TearDown() override {
        picture_cache_SetPageSeconds(kPagePictureSeconds);
        picture_cache_Clear();
        ImagingTest::TearDown();
    }

    // Writes `bytes` as the file `name` of drive C.
    void write_file(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Writes the slow metafile as the file `name` of drive C.
    void slow(const QString& name) { write_file(name, hostile_pictures::slow_metafile()); }

    // What one page build of the files did: which pictures showed, its seconds, the files it decoded.
    struct Built {
        std::vector<bool> shown;
        double seconds = 0;
        std::int64_t decodes = 0;
    };
    Built build(const std::vector<std::string>& files) {
        Built built;
        const std::int64_t before = picture_cache_Decodes();
        const auto start = std::chrono::steady_clock::now();
        {
            const PictureBuild page;
            for (const std::string& file : files) {
                BitmapHandle b;
                const int code = error_code([&] { L_LoadBitmap("C:\\" + file, b, 24, 4); });
                EXPECT_TRUE(code == 0 || code == pagedb::kErrReadFault) << file << ": " << code;
                built.shown.push_back(code == 0);
            }
        }
        built.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        built.decodes = picture_cache_Decodes() - before;
        return built;
    }

    // The notes given since the last call.
    std::vector<std::string> notes() {
        flush_events();
        std::vector<std::string> texts;
        for (std::size_t i = seen_notes; i < modals->log().size(); ++i) texts.push_back(modals->log()[i].text);
        seen_notes = modals->log().size();
        return texts;
    }
    std::size_t seen_notes = 0;

    std::string host(const std::string& file) const { return dir.filePath(QString::fromStdString(file)).toStdString(); }
};

// Each page is built twice: the first build reads its pictures within the page's time and names
// those left out in a note; the second reads nothing, shows the same and gives no note again.
// Past the page's time the pictures Qt reads (BMP, PNG) are still shown, the general decoder's
// (a quick metafile too) left out unread. Once a left-out file changes into a quick picture, the
// page shows every picture.
TEST_F(PagePictureTimeTest, APagesPicturesAreLeftOutOnceTheyHaveTakenThePagesTime) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<bool> shown;
        int decodes;       // in the first build
        std::string left;  // the files the note names; empty: no note
    };
    const char* const slow_files[] = {"l0.wmf", "l1.wmf", "l2.wmf", "l3.wmf", "l4.wmf", "l5.wmf", "l6.wmf", "l7.wmf"};
    std::string five;
    for (int i = 0; i < 5; ++i) five += (i ? ", " : "") + host(slow_files[i]);
    const Case cases[] = {
        {"eight slow metafiles", {std::begin(slow_files), std::end(slow_files)}, std::vector<bool>(8, false), 1,
         "dei file " + five + " e altri 3 non vengono mostrate"},
        {"a slow metafile between pictures",
         {"a.bmp", "lento.wmf", "b.bmp", "veloce.wmf", "c.png", "a.bmp"},
         {true, false, true, false, true, true},
         4,
         "dei file " + host("lento.wmf") + ", " + host("veloce.wmf") + " non vengono mostrate"},
        {"pictures read in time", {"a.bmp", "b.bmp", "a.bmp"}, {true, true, true}, 2, ""},
    };
    save(filled(8, 8, 0xFF0000), "a.bmp");
    save(filled(8, 8, 0x00FF00), "b.bmp");
    save(filled(8, 8, 0x0000FF), "c.png");
    write_file("veloce.wmf", picture_formats_test::metafile(8, 8, 0xFF808080));
    slow("lento.wmf");
    for (const char* file : slow_files) slow(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture_cache_Clear();
        if (!c.left.empty()) modals->push(answer_button(0));
        const Built first = build(c.files);
        EXPECT_EQ(first.shown, c.shown);
        EXPECT_EQ(first.decodes, c.decodes);
        EXPECT_LT(first.seconds, kBudget + kMargin);
        const std::vector<std::string> told = notes();
        if (c.left.empty()) EXPECT_TRUE(told.empty());
        else
            EXPECT_EQ(told, std::vector<std::string>{"Le immagini della pagina richiederebbero pi\xF9 di 1,5 secondi per "
                                                     "essere lette: le immagini " + c.left + "."});

        const Built again = build(c.files);
        EXPECT_EQ(again.shown, c.shown);
        EXPECT_EQ(again.decodes, 0) << "a page built again reads no picture again";
        EXPECT_LT(again.seconds, 0.5);
        EXPECT_TRUE(notes().empty());
    }

    // The slow file made a quick picture (a longer file): read again, and the page shows it all.
    ASSERT_TRUE(filled(16, 16, 0x0000FF).save(dir.filePath("lento.wmf"), "BMP"));
    const Built changed = build({"a.bmp", "lento.wmf", "b.bmp"});
    EXPECT_EQ(changed.shown, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(changed.decodes, 1);
    EXPECT_TRUE(notes().empty());
}

// One slow picture alone takes the page's time and is left out, without being read again while
// the page has no more time than its read had; given more, it is read again.
TEST_F(PagePictureTimeTest, AReadStoppedForWantOfTimeIsReadAgainWithMoreTime) {
    slow("lento.wmf");
    modals->push(answer_button(0));
    picture_cache_SetPageSeconds(0.5);
    EXPECT_EQ(build({"lento.wmf"}).shown, std::vector<bool>{false});
    EXPECT_EQ(notes(), std::vector<std::string>{"Le immagini della pagina richiederebbero pi\xF9 di 0,5 secondi per "
                                                "essere lette: l'immagine del file " + host("lento.wmf") +
                                                " non viene mostrata."});
    EXPECT_EQ(build({"lento.wmf"}).decodes, 0);
    // More time than the first read had, and less than the whole drawing takes.
    picture_cache_SetPageSeconds(kBudget);
    modals->push(answer_button(0));
    const Built longer = build({"lento.wmf"});
    EXPECT_EQ(longer.shown, std::vector<bool>{false});
    EXPECT_EQ(longer.decodes, 1) << "more time left than the first read had: read again";
    EXPECT_EQ(notes().size(), 1u);
    EXPECT_EQ(build({"lento.wmf"}).decodes, 0);
    EXPECT_TRUE(notes().empty());
}

}  // namespace
