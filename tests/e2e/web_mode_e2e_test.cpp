// Web mode as a pupil uses it: zureduv runs a course whose index links to a page that only a
// server has (a real HTTP server on the loopback interface); F1 switches web mode on, and a click
// on the link fetches the page into the course's cache folder and shows it. The frame's status
// line tells the web mode on the screen. A page that its server cuts short is told by a note and
// kept out of the cache, the index staying. The sample course served whole: F6 and the lessons'
// arrows, the fourth lesson's tree and tabs (the last clicked shown), the course's own relative
// links told, and F5 after F6. The sample without its clip-art: the reader's own pictures shown, a
// wrong address, a missing page and a stopped server told, F1 taking the course's own pages back.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/zureduv_session.h"
#include "tests/zureduv/web_server.h"

namespace e2e {
namespace {

// Page points: the link button, and a point of the background away from it.
constexpr ScreenPoint kLink{315, 235}, kOffLink{20, 60};

std::string page_text(int colour) {
    return "sfondo([colore(" + std::to_string(colour) + ",0,0,640,480)],[])\r\n";
}

// The index: red, with a button whose press runs `link`.
std::string index_text(const std::string& link) {
    std::string b = "pulsante(\"avanti1.bmp\",300,220,329,249,0,0,0,0,\"niente\",\"" + link + "\"";
    for (int i = 0; i < 18; ++i) b += i % 5 == 3 ? ",\"niente\"" : ",\"nessuna\"";
    return page_text(255) + "pulsanti([" + b + ")])\r\n";
}

// The server's page "corso/seconda.pag", green.
const std::string kServed = "sfondo([colore(65280,0,0,640,480)],[])\r\n";

class ZureduvWebMode : public ::testing::Test {
protected:
    // Serves the green page and starts zureduv on a course whose index links to `path` of the
    // server; true once the index shows.
    bool start(const std::string& path) {
        QFile f(server.file("corso/seconda.pag"));
        if (!server.ready() || !QDir().mkpath(server.file("corso")) || !f.open(QIODevice::WriteOnly)) return false;
        f.write(kServed.data(), qint64(kServed.size()));
        f.close();
        s = std::make_unique<ZureduvSession>(false, [&](const std::string& folder) {
            std::ofstream(folder + "/indice.pag", std::ios::binary) << index_text("<" + server.url(path) + ">");
        });
        const std::optional<ScreenPoint> found = s->wait_for_page([&](ScreenPoint o) {
            origin = o;
            return colour_at(kOffLink) == kRed;
        });
        return found.has_value();
    }
    std::uint32_t colour_at(ScreenPoint p) const { return screenshot(s->display()).at(origin.x + p.x, origin.y + p.y); }

    zureduv_test::WebServer server;
    std::unique_ptr<ZureduvSession> s;
    ScreenPoint origin;
};

TEST_F(ZureduvWebMode, F1AndAClickFetchAPageOnlyOnTheServerIntoTheCacheAndShowIt) {
    ASSERT_TRUE(start("/corso/seconda.pag")) << "the index did not show";
    const Shot local = s->status_line();
    EXPECT_GT(ZureduvSession::red_in(local), 20) << "\"Risorse locali\" shows";
    click(s->display(), at(origin, kOffLink));
    key(s->display(), XK_F1);
    EXPECT_TRUE(wait_until([&] {
        const Shot web = s->status_line();
        return web.pixels != local.pixels && ZureduvSession::red_in(web) > 20;
    })) << "the status line did not turn to \"Navigazione WEB abilitata\"";
    click(s->display(), at(origin, kLink));
    ASSERT_TRUE(wait_until([&] { return colour_at(kOffLink) == kGreen; })) << "the page was not shown";
    EXPECT_EQ(read_file(s->folder() + "/cache/seconda.pag"), kServed) << "the page is kept in the cache folder";
    EXPECT_TRUE(no_error_box(s->display()));
}

TEST_F(ZureduvWebMode, APageCutShortByItsServerIsToldAndNotKept) {
    ASSERT_TRUE(start("/corta/corso/seconda.pag")) << "the index did not show";
    click(s->display(), at(origin, kOffLink));
    key(s->display(), XK_F1);
    click(s->display(), at(origin, kLink));
    const XWindow note = wait_for_window(s->display(), "Note");
    ASSERT_TRUE(note) << "the pupil is not told";
    EXPECT_EQ(colour_at(kOffLink), kRed) << "the index stays";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(s->folder() + "/cache/seconda.pag")));
    focus(s->display(), note);
    key(s->display(), XK_Return);
    EXPECT_TRUE(wait_for_no_window(s->display(), "Note"));
    EXPECT_TRUE(no_error_box(s->display()));
}

// The sample course on a server, as a course is put on one: its pages with their pictures.
class ZureduvWebCourse : public ZureduvWebMode {
protected:
    // Page points of the sample: the lessons' forward arrow and home button, the fourth lesson's
    // tab "Cielo" and the area of its table, and its course tree's area.
    static constexpr ScreenPoint kForward{605, 455}, kBack{565, 455}, kHome{34, 454}, kCieloTab{100, 122},
                                 kFruttaTab{55, 122};
    static constexpr ScreenRect kTable{40, 130, 340, 290}, kTree{420, 110, 200, 310};
    // The green of the tab "Frutta"'s card; the title colours of the first two lessons, and the
    // red area of the third (470, 330 to 600, 420).
    static constexpr std::uint32_t kFruttaGreen = 0xCCFFCC, kLezione1Title = 0x008000, kLezione2Title = 0x800000;
    static constexpr ScreenRect kLezione3Red{480, 340, 110, 70};

    // Serves the sample's pages, and with `clipart` the program folder's clip-art beside them.
    bool serve_the_sample(bool clipart = true) {
        namespace fs = std::filesystem;
        const fs::path corso(server.file("corso").toStdString());
        std::error_code e;
        fs::create_directories(corso, e);
        for (const char* from : {"sample", "program/clipart"}) {
            if (!clipart && std::string(from) == "program/clipart") continue;
            for (const auto& f : fs::directory_iterator(fs::path(PELAGRIN_SOURCE_DIR) / from))
                fs::copy_file(f.path(), corso / f.path().filename(), fs::copy_options::overwrite_existing, e);
        }
        return server.ready() && !e;
    }
    // The server's own marker files of corso/`name` (web_server.py): the answer held while
    // "name.attendi" stands; "name.chiesta" once asked, "name.servita" once answered.
    std::string marker(const std::string& name, const char* kind) const {
        return server.file(QString::fromStdString("corso/" + name + kind)).toStdString();
    }
    // The polled page: one colour over the whole page.
    void serve_polled(std::uint32_t bgr) {
        std::ofstream(server.file("corso/prova.pag").toStdString(), std::ios::binary)
            << "sfondo([colore(" << bgr << ",0,0,640,480)],[])\r\n";
    }
    // Answers the URL dialog whose title holds `title` with the address of the server's `page`,
    // typed as a pupil types it over the dialog's "http://".
    bool answer_url(const std::string& title, const std::string& page) {
        return answer_text(title, server.url("/corso/" + page));
    }
    // Answers that dialog with `url` typed over its "http://".
    bool answer_text(const std::string& title, const std::string& url) {
        if (!wait_for_window(s->display(), title)) return false;
        return press_until(
            s->display(), title,
            [&] {
                chord(s->display(), XK_Control_L, XK_a);
                for (const char c : url) {
                    if (c == ':') chord(s->display(), XK_Shift_L, XK_colon);
                    else type_name(s->display(), std::string(1, c));
                }
                key(s->display(), XK_Return);
            },
            [&] { return find_windows(s->display(), title).empty(); });
    }
    int count_in(std::uint32_t rgb, ScreenRect r) const {
        return count_colour(screenshot(s->display()), rgb, origin.x + r.x, origin.y + r.y, origin.x + r.x + r.width,
                            origin.y + r.y + r.height);
    }
    bool title_shows(std::uint32_t rgb) const { return count_in(rgb, {40, 15, 560, 65}) > 100; }
    bool lezione_3_shows() const { return count_in(kRed, kLezione3Red) == kLezione3Red.width * kLezione3Red.height; }
    bool lezione_4_shows() const { return count_in(kFruttaGreen, kTable) > 5000; }
    // The centres of the lines of dark text in the course tree's area, top to bottom: none while no
    // tree is drawn there.
    std::vector<int> tree_lines() const {
        const Shot shot = screenshot(s->display());
        std::vector<int> centres;
        int first = -1;
        for (int y = kTree.y; y <= kTree.y + kTree.height; ++y) {
            bool dark = false;
            for (int x = kTree.x; x < kTree.x + kTree.width && !dark && y < kTree.y + kTree.height; ++x) {
                const std::uint32_t c = shot.at(origin.x + x, origin.y + y);
                dark = (c >> 16 & 0xFF) < 0x60 && (c >> 8 & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
            }
            if (dark && first < 0) first = y;
            if (!dark && first >= 0) {
                centres.push_back((first + y) / 2);
                first = -1;
            }
        }
        return centres;
    }
    // Clicks `p` and waits for `shows`.
    bool step(ScreenPoint p, const std::function<bool()>& shows) {
        click(s->display(), at(origin, p));
        return wait_until(shows);
    }
};

TEST_F(ZureduvWebCourse, TheSampleFromAServerShowsItsTabsTreeAndPolledPagesAndTellsItsRelativeLinks) {
    ASSERT_TRUE(serve_the_sample());
    s = std::make_unique<ZureduvSession>(false);
    const std::optional<ScreenPoint> index = s->wait_for_index();
    ASSERT_TRUE(index) << "the index did not show";
    origin = *index;

    // F6 on the first lesson, then its arrows: each lesson is fetched and shown.
    key(s->display(), XK_F6);
    ASSERT_TRUE(answer_url("metodo interattivo", "lezione_1.pag"));
    ASSERT_TRUE(wait_until([&] { return title_shows(kLezione1Title); })) << "lezione_1 did not show";
    ASSERT_TRUE(step(kForward, [&] { return title_shows(kLezione2Title); })) << "lezione_2";
    ASSERT_TRUE(step(kForward, [&] { return lezione_3_shows(); })) << "lezione_3";
    ASSERT_TRUE(step(kForward, [&] { return lezione_4_shows(); })) << "lezione_4 and its first tab's card";

    // The course tree is drawn once its file has come; its "Lezione 1" (the fourth line: "Corso",
    // "Indice", "Lezioni", then the lessons) shows that lesson.
    ASSERT_TRUE(wait_until([&] { return tree_lines().size() >= 7; })) << "the tree was not drawn";
    const std::vector<int> lines = tree_lines();
    ASSERT_TRUE(step({455, lines[3]}, [&] { return title_shows(kLezione1Title); })) << "Lezione 1 not shown";

    // The course's own ".\" link (home) is not followed in web mode: the pupil is told, at each press.
    for (int press = 0; press < 2; ++press) {
        click(s->display(), at(origin, kHome));
        ASSERT_TRUE(dismiss_note(s->display())) << "the home button told nothing at press " << press + 1;
        EXPECT_TRUE(title_shows(kLezione1Title));
    }

    // Back to the fourth lesson, now from the cache.
    ASSERT_TRUE(step(kForward, [&] { return title_shows(kLezione2Title); })) << "lezione_2 again";
    ASSERT_TRUE(step(kForward, [&] { return lezione_3_shows(); }));
    ASSERT_TRUE(step(kForward, [&] { return lezione_4_shows(); }));
    // "Cielo", whose page the server holds back, then "Frutta": "Frutta" stays when "Cielo"'s page
    // arrives late. Then "Cielo" again shows its card in the table.
    std::ofstream(marker("scheda_cielo.pag", ".attendi"));
    click(s->display(), at(origin, kCieloTab));
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(marker("scheda_cielo.pag", ".chiesta")); }));
    click(s->display(), at(origin, kFruttaTab));
    std::filesystem::remove(marker("scheda_cielo.pag", ".attendi"));
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(marker("scheda_cielo.pag", ".servita")); }));
    ASSERT_TRUE(wait_for_idle(s->program().pid()));
    EXPECT_TRUE(lezione_4_shows()) << "the late page of the tab clicked first covered the one clicked last";
    EXPECT_TRUE(step(kCieloTab, [&] { return count_in(kFruttaGreen, kTable) == 0; })) << "the tab did not switch";

    // F5 after F6, pressed where the click left the keyboard: the server's "prova.pag" is polled
    // and shown, and again each time it changes.
    serve_polled(65280);
    key(s->display(), XK_F5);
    ASSERT_TRUE(answer_url("metodo automatico", "lezione_1.pag"));
    EXPECT_TRUE(wait_until([&] { return colour_at(kOffLink) == kGreen; })) << "the first poll was not shown";
    serve_polled(16711935);
    EXPECT_TRUE(wait_until([&] { return colour_at(kOffLink) == kMagenta; })) << "the polling stopped";
    serve_polled(255);
    EXPECT_TRUE(wait_until([&] { return colour_at(kOffLink) == kRed; })) << "the polling stopped";
    EXPECT_TRUE(no_error_box(s->display()));
    if (HasFailure()) s->keep_screenshot("web_course.png");
}

// The sample on a server that holds its pages but not the clip-art, which the reader has in its
// own picture folders, and that lacks the third lesson and then stops: each failure told, the
// course's own pages taken back by F1.
TEST_F(ZureduvWebCourse, FailuresAreToldAndTheCoursesOwnRoadTakesOver) {
    ASSERT_TRUE(serve_the_sample(false));
    std::filesystem::remove(server.file("corso/lezione_3.pag").toStdString());
    s = std::make_unique<ZureduvSession>(false);
    const std::optional<ScreenPoint> index = s->wait_for_index();
    ASSERT_TRUE(index) << "the index did not show";
    origin = *index;
    const Shot local = s->status_line();

    // A wrong address is told and changes nothing; one typed without "http://" is taken.
    key(s->display(), XK_F6);
    ASSERT_TRUE(answer_text("metodo interattivo", "http://"));
    ASSERT_TRUE(dismiss_note(s->display())) << "the wrong address was not told";
    EXPECT_EQ(s->status_line().pixels, local.pixels) << "web mode was switched on";
    EXPECT_TRUE(s->index_shows(origin));
    key(s->display(), XK_F6);
    ASSERT_TRUE(answer_text("metodo interattivo", server.host() + "/corso/lezione_2.pag"));

    // The second lesson, its sun (the clip-art "sole.bmp", yellow 250, 215, 30) from the reader's
    // own picture folder.
    constexpr std::uint32_t kSunYellow = 0xFAD71E;
    constexpr ScreenRect kSun{420, 120, 200, 200};
    EXPECT_TRUE(wait_until([&] { return title_shows(kLezione2Title) && count_in(kSunYellow, kSun) > 2000; }))
        << "the lesson or its clip-art did not show";

    // The third lesson, which the server lacks, then the server stopped: told each time.
    for (const char* what : {"the page the server lacks", "the server stopped"}) {
        if (std::string(what) == "the server stopped") server.stop();
        click(s->display(), at(origin, kForward));
        EXPECT_TRUE(dismiss_note(s->display())) << what << " was not told";
        EXPECT_TRUE(title_shows(kLezione2Title));
    }

    // F1 off on the fetched lesson: its arrow leads to the course's own third lesson; back in web
    // mode the cached second lesson, and F1 off again: its home button leads to the index.
    key(s->display(), XK_F1);
    ASSERT_TRUE(step(kForward, [&] { return lezione_3_shows(); })) << "the arrow of the cached lesson";
    key(s->display(), XK_F1);
    ASSERT_TRUE(step(kBack, [&] { return title_shows(kLezione2Title); })) << "the cached lesson";
    key(s->display(), XK_F1);
    EXPECT_TRUE(step(kHome, [&] { return s->index_shows(origin); })) << "the home button of the cached lesson";
    EXPECT_TRUE(find_windows(s->display(), "Note").empty());
    EXPECT_TRUE(no_error_box(s->display()));
    if (HasFailure()) s->keep_screenshot("web_failures.png");
}

}  // namespace
}  // namespace e2e
