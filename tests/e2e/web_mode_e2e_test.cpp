// Web mode as a pupil uses it: zureduv runs a course whose index links to a page that only a
// server has (a real HTTP server on the loopback interface); F1 switches web mode on, and a click
// on the link fetches the page into the course's cache folder and shows it. The frame's status
// line tells the web mode on the screen. A page that its server cuts short is told by a note and
// kept out of the cache, the index staying.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fstream>
#include <memory>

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

}  // namespace
}  // namespace e2e
