// zureduv on course files made to hurt it: a tree whose one label is 8 MB long, a tree of 700 x
// 700 nodes, and a 5600 x 5600 picture used three times on one page (the background, "stira" and
// "semplice"). Each page shows, and the program then goes idle instead of working on every
// repaint; the tree of 700 x 700 nodes stays within a bounded memory. The times and memory are
// printed for the record.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <iostream>

#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// The ground of each page: a green that no other part of the pages shows.
constexpr std::uint32_t kGround = 0x00FF00;
const char* const kGroundFact = "sfondo([colore(65280,0,0,640,480)],[])\r\n";

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string tree_line(const std::string& parent, const std::string& child) {
    return "gen_from(\"" + parent + "\",\"" + child + "\",\"\")\r\n";
}

// The index page of the folder holds one tree over the right half of the page.
void tree_page(const std::string& folder, const std::string& tree_text) {
    write_file(folder + "/albero.alb", tree_text);
    write_file(folder + "/indice.pag",
               std::string(kGroundFact) + "elenco_alberi([albero(\"albero.alb\",320,0,640,480,12,\"destra\")])\r\n");
}

// Starts zureduv on the prepared folder; once the index page's ground shows left of the tree,
// waits for the program to go idle, and prints and gives the resident memory in kB.
// With `tree_shown`, the tree's light grey must show over the right half of the page once idle.
long shown_then_idle(const char* what, const std::function<void(const std::string&)>& prepare, bool tree_shown) {
    ZureduvSession s(true, prepare);
    // The test build (sanitizers) takes up to a minute for half a million nodes on a loaded machine:
    // the page may take three times the usual patience to show.
    std::optional<ScreenPoint> shown;
    for (int wait = 0; wait < 3 && !shown; ++wait)
        shown = s.wait_for_page([&](ScreenPoint o) {
            return count_colour(screenshot(s.display()), kGround, o.x + 20, o.y + 200, o.x + 300, o.y + 280) > 20000;
        });
    EXPECT_TRUE(shown) << what << ": the page did not show";
    if (!shown) return -1;
    const auto since_shown = std::chrono::steady_clock::now();
    const auto idle = wait_for_idle(s.program().pid());
    const long kb = resident_kb(s.program().pid());
    if (tree_shown) {
        const ScreenPoint o = *shown;
        EXPECT_GT(count_colour(screenshot(s.display()), 0xC0C0C0, o.x + 330, o.y + 10, o.x + 630, o.y + 470), 20000)
            << what << ": no tree shows";
    }
    std::cout << what << ": shown " << std::chrono::duration_cast<std::chrono::milliseconds>(since_shown - s.started()).count()
              << " ms after the start, idle " << (idle ? std::to_string(idle->count()) + " ms" : "never")
              << " after it showed, " << kb / 1024 << " MB resident\n";
    EXPECT_TRUE(idle) << what << ": still busy " << kPatience.count() << " s after the page showed";
    EXPECT_TRUE(no_error_box(s.display()));
    if (::testing::Test::HasFailure()) s.keep_screenshot("hostile.png");
    return kb;
}

TEST(HostileFiles, ATreeLabelOfEightMegabytesLeavesTheReaderIdle) {
    shown_then_idle("8 MB label", [](const std::string& folder) {
        tree_page(folder, tree_line("Corso", std::string(8 << 20, 'x')) + tree_line("Corso", "Lezione"));
    }, true);
}

TEST(HostileFiles, ATreeOf700By700NodesLeavesTheReaderIdleInBoundedMemory) {
    const long kb = shown_then_idle("700 x 700 tree", [](const std::string& folder) {
        std::string text;
        for (int i = 0; i < 700; ++i) {
            const std::string parent = "p" + std::to_string(i);
            for (int j = 0; j < 700; ++j) text += tree_line(parent, parent + "." + std::to_string(j));
            text += tree_line("radice", parent);
        }
        ASSERT_LT(text.size(), std::size_t{16} << 20) << "under the cap of fact files";
        tree_page(folder, text);
    }, true);
    // Measured on the test build, whose sanitizers take several times the memory of the program's
    // own allocations (about 440 MB there, 190 MB for the release build); a bound that the lines
    // held twice over, or an item object per node, would not keep to.
    EXPECT_LT(kb, 700L * 1024);
}

TEST(HostileFiles, APictureOf5600PixelsUsedThreeTimesLeavesTheReaderIdle) {
    shown_then_idle("5600 x 5600 picture used three times", [](const std::string& folder) {
        QImage picture(5600, 5600, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(0, 0, 8, 8, QColor(255, 0, 255));
        ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/grande.png")));
        write_file(folder + "/indice.pag",
                   "sfondo([colore(65280,0,0,640,480)],[immagine(\"grande.png\",\"\",\"\",320,0,640,480)])\r\n"
                   "immagini_assolute([immagine(\"grande.png\",\"stira\",\"\",340,20,620,200),"
                   "immagine(\"grande.png\",\"semplice\",\"\",340,240,620,460)])\r\n");
    }, false);
}

}  // namespace
}  // namespace e2e
