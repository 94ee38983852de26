// F3 in zureduv on a machine with no printer, as a pupil presses it on a busy machine: each press
// makes a new PDF file of the page in the desktop's documents folder, and a note tells its whole
// path; a link planted at the next name is passed over, never written through.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "tests/e2e/zureduv_session.h"
#include "tests/platform/documents_folder.h"

namespace e2e {
namespace {

constexpr ScreenPoint kBackground{20, 60};

TEST(ZureduvPrinting, EachF3MakesANewPdfInTheDocumentsFolderAndTellsItsPath) {
    test_support::DocumentsFolder documents;
    QTemporaryDir elsewhere;
    const QString nowhere = elsewhere.filePath("nuovo.pdf");
    ASSERT_TRUE(QFile::link(nowhere, documents.print(2)));
    CpuLoad load(2, std::chrono::seconds(180));
    ZureduvSession s(false, [](const std::string& folder) {
        std::ofstream(folder + "/indice.pag", std::ios::binary) << "sfondo([colore(255,0,0,640,480)],[])\r\n";
    });
    const std::optional<ScreenPoint> origin = s.wait_for_page([&](ScreenPoint o) {
        return screenshot(s.display()).at(o.x + kBackground.x, o.y + kBackground.y) == kRed;
    });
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

}  // namespace
}  // namespace e2e
