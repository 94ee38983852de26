// F3 in zureduv on a machine with no printer, as a pupil presses it on a busy machine: each press
// makes a new PDF file of the page in the desktop's documents folder, and a note tells its whole
// path; a link planted at the next name is passed over, never written through. A desktop without
// a documents folder gets the file in the home folder, never in the course's. The page is
// printed as it shows, its child windows included: the index's PDF, rendered by pdftoppm, holds
// the index's banner.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/e2e/zureduv_session.h"
#include "tests/platform/documents_folder.h"

namespace e2e {
namespace {

constexpr ScreenPoint kBackground{20, 60};

// A course whose index is a red page.
void red_index(const std::string& folder) {
    std::ofstream(folder + "/indice.pag", std::ios::binary) << "sfondo([colore(255,0,0,640,480)],[])\r\n";
}

// The red index's origin on the screen, once it shows.
std::optional<ScreenPoint> red_index_origin(ZureduvSession& s) {
    return s.wait_for_page([&](ScreenPoint o) {
        return screenshot(s.display()).at(o.x + kBackground.x, o.y + kBackground.y) == kRed;
    });
}

TEST(ZureduvPrinting, EachF3MakesANewPdfInTheDocumentsFolderAndTellsItsPath) {
    test_support::DocumentsFolder documents;
    QTemporaryDir elsewhere;
    const QString nowhere = elsewhere.filePath("nuovo.pdf");
    ASSERT_TRUE(QFile::link(nowhere, documents.print(2)));
    CpuLoad load(2, std::chrono::seconds(180));
    ZureduvSession s(false, red_index);
    const std::optional<ScreenPoint> origin = red_index_origin(s);
    ASSERT_TRUE(origin) << "the index did not show";

    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        click(s.display(), at(*origin, kBackground));
        key(s.display(), XK_F3);
        const XWindow note = wait_for_window(s.display(), "Note");
        ASSERT_TRUE(note) << "the pupil is not told where the page went";
        ASSERT_TRUE(wait_until([&] { return read_file(documents.print(n).toStdString()).size() > 1000; }))
            << "no PDF of the page";
        const std::string pdf = read_file(documents.print(n).toStdString());
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos) << "the page's picture";
        focus(s.display(), note);
        key(s.display(), XK_Return);
        ASSERT_TRUE(wait_for_no_window(s.display(), "Note"));
    }
    EXPECT_FALSE(QFile::exists(nowhere)) << "the planted link was followed";
    EXPECT_FALSE(QFile::exists(documents.print(4)));
    EXPECT_TRUE(no_error_box(s.display()));
}

// F3 on a desktop that names no documents folder: the page goes into the pupil's home folder, and
// nothing into the course's folder, where the reader runs (it may not be written, and is not the
// pupil's).
TEST(ZureduvPrinting, WithoutADocumentsFolderF3PrintsIntoTheHomeFolderNeverTheCourses) {
    test_support::DocumentsFolder documents(test_support::Documents::unnamed);
    ZureduvSession s(false, red_index);
    const std::optional<ScreenPoint> origin = red_index_origin(s);
    ASSERT_TRUE(origin) << "the index did not show";
    click(s.display(), at(*origin, kBackground));
    key(s.display(), XK_F3);
    ASSERT_TRUE(wait_for_window(s.display(), "Note")) << "the pupil is not told where the page went";
    const std::string print = documents.home().toStdString() + "/stampa_1.pdf";
    ASSERT_TRUE(wait_until([&] { return read_file(print).size() > 1000; })) << "no PDF in the home folder";
    EXPECT_EQ(read_file(print).substr(0, 5), "%PDF-");
    for (const auto& entry : std::filesystem::directory_iterator(s.folder()))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path() << " in the course's folder";
    EXPECT_TRUE(dismiss_note(s.display()));
    EXPECT_TRUE(no_error_box(s.display()));
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The banner picture's ground colour, and how far a rendered pixel may stray from it.
constexpr std::uint32_t kBannerBlue = 0x142878;
constexpr int kShade = 24;

bool banner_blue(QRgb p) {
    return std::abs(qRed(p) - int(kBannerBlue >> 16 & 0xFF)) <= kShade &&
           std::abs(qGreen(p) - int(kBannerBlue >> 8 & 0xFF)) <= kShade &&
           std::abs(qBlue(p) - int(kBannerBlue & 0xFF)) <= kShade;
}

// The first page of the PDF `pdf` rendered at the screen's 96 dots per inch (pdftoppm).
QImage rendered(const QString& pdf, const QString& folder) {
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", pdf, folder + "/pagina"});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return {};
    return QImage(folder + "/pagina-1.png");
}

// F3 on the index, as the pupil sees it with its banner (a window of its own over the page): the
// printed page holds the banner's blue, some 440 x 40 pixels of it on the screen.
TEST(ZureduvPrinting, F3PrintsTheIndexWithItsBanner) {
    test_support::DocumentsFolder documents;
    ZureduvSession s(false);
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin) << "the index did not show";
    s.settled_page(*origin, moving_parts("indice"));
    click(s.display(), at(*origin, {20, 200}));
    key(s.display(), XK_F3);
    ASSERT_TRUE(wait_for_window(s.display(), "Note")) << "the pupil is not told where the page went";
    ASSERT_TRUE(wait_until([&] { return read_file(documents.print(1).toStdString()).size() > 1000; }))
        << "no PDF of the page";
    QTemporaryDir pictures;
    const QImage page = rendered(documents.print(1), pictures.path());
    ASSERT_FALSE(page.isNull()) << "pdftoppm did not render the PDF";
    int blue = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) blue += banner_blue(page.pixel(x, y));
    EXPECT_GT(blue, 5000) << "the banner is not in the print";
    EXPECT_TRUE(dismiss_note(s.display()));
    EXPECT_TRUE(no_error_box(s.display()));
}

}  // namespace
}  // namespace e2e
