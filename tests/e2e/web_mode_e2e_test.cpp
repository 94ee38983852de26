// Web mode as a pupil uses it: zureduv runs a course whose index links to a page that only a
// server has (a real HTTP server on the loopback interface); F1 switches web mode on, and a click
// on the link fetches the page into the course's cache folder and shows it. The frame's status
// line tells the web mode on the screen.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fstream>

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

TEST(ZureduvWebMode, F1AndAClickFetchAPageOnlyOnTheServerIntoTheCacheAndShowIt) {
    zureduv_test::WebServer server;
    ASSERT_TRUE(server.ready());
    ASSERT_TRUE(QDir().mkpath(server.file("corso")));
    const std::string served = page_text(65280);
    {
        QFile f(server.file("corso/seconda.pag"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(served.data(), qint64(served.size()));
    }
    ZureduvSession s(false, [&](const std::string& folder) {
        std::ofstream(folder + "/indice.pag", std::ios::binary) << index_text("<" + server.url("/corso/seconda.pag") + ">");
    });
    const auto colour_at = [&](ScreenPoint origin, ScreenPoint p) {
        return screenshot(s.display()).at(origin.x + p.x, origin.y + p.y);
    };
    const std::optional<ScreenPoint> found =
        s.wait_for_page([&](ScreenPoint o) { return colour_at(o, kOffLink) == kRed; });
    ASSERT_TRUE(found) << "the index did not show";
    const ScreenPoint origin = *found;

    const Shot local = s.status_line();
    EXPECT_GT(ZureduvSession::red_in(local), 20) << "\"Risorse locali\" shows";
    click(s.display(), at(origin, kOffLink));
    key(s.display(), XK_F1);
    EXPECT_TRUE(wait_until([&] {
        const Shot web = s.status_line();
        return web.pixels != local.pixels && ZureduvSession::red_in(web) > 20;
    })) << "the status line did not turn to \"Navigazione WEB abilitata\"";
    click(s.display(), at(origin, kLink));
    ASSERT_TRUE(wait_until([&] { return colour_at(origin, kOffLink) == kGreen; })) << "the page was not shown";
    EXPECT_EQ(read_file(s.folder() + "/cache/seconda.pag"), served) << "the page is kept in the cache folder";
    EXPECT_TRUE(no_error_box(s.display()));
}

}  // namespace
}  // namespace e2e
