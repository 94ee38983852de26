// Web mode against a real HTTP server on the loopback interface: links fetch their pages into
// the cache folder and show them, the two synchronisations, and fetches that fail in every way a
// server can fail, each leaving the cache and the page as they were and the reader answering.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "platform/gui/clock.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/http/http_client.h"
#include "platform/richtext/ter.h"
#include "platform/gui/tree_view.h"
#include "render/exercise_marks.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "tests/platform/control_input.h"
#include "tests/zureduv/web_server.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/file_lookup.h"
#include "zureduv/web_cache.h"
#include "zureduv/web_mode.h"

namespace zureduv_test {
namespace {

using platform::Colour;
using render_test::kBlack;

constexpr const char* kCache = "C:\\Corsi\\cache\\";

class WebModeTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        zureduv::install_web_mode();
        server = std::make_unique<WebServer>();
        ASSERT_TRUE(server->ready());
        platform::http_SetLimits({1500, 1024 * 1024});
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        save(picture, "p.bmp");
    }
    void TearDown() override {
        platform::http_CancelAll();
        platform::http_SetLimits({});
        server.reset();
        ZureduvFixture::TearDown();
    }

    void serve(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(server->file(relative)).path());
        QFile f(server->file(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray page_text(Colour colour) {
        return QByteArray("sfondo([colore(") + QByteArray::number(qlonglong(colour)) + ",0,0,200,150)],[])\r\n";
    }
    // A page of C:\Corsi with a button at (150, 100)-(179, 129) whose press runs `link`.
    void page_with_button(const std::string& name, const std::string& link) {
        std::string b = "pulsante(\"C:\\\\Corsi\\\\p.bmp\",150,100,179,129,0,0,0,0,\"niente\",\"" + link + "\"";
        for (int i = 0; i < 18; ++i) b += i % 5 == 3 ? ",\"niente\"" : ",\"\"";
        page(name, kRed, {"pulsanti([" + b + ")])"});
    }
    void press(Window w, platform::Pnt p) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, p, platform::mb_Left));
    }
    void key(Window w, int k) {
        platform::win_SendEvent(w, platform::ev_key(platform::e_char, k));
        platform::flush_events();
    }

    // Runs the event loop until `done` or 10 seconds.
    static bool wait_until(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            platform::flush_events();
        }
        return done();
    }
    static bool fetching() { return count(zureduv::database_lettore(), "scaricamento") != 0; }
    static bool all_fetched() { return wait_until([] { return !fetching(); }); }

    // Every file of the drives' folders, with its size.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        QDirIterator it(host(""), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            out.push_back(QDir(host("")).relativeFilePath(it.filePath()).toStdString() + " " +
                          std::to_string(it.fileInfo().size()));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Threads of this process that Qt's access manager runs its connections on.
    static int connection_threads() {
        int n = 0;
        QDirIterator it("/proc/self/task", QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            QFile comm(it.next() + "/comm");
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("QNetworkAccess")) ++n;
        }
        return n;
    }
    bool cached(const std::string& name) const { return QFile::exists(host("c/Corsi/cache/" + QString::fromStdString(name))); }

    std::unique_ptr<WebServer> server;
};

TEST_F(WebModeTest, F1ThenAClickFetchesAPageOnlyOnTheServerIntoTheCacheAndShowsIt) {
    serve("corso/p2.pag", page_text(kGreen));
    page_with_button("indice.pag", "<" + server->url("/corso/p2.pag") + ">");
    const Window w = main_window("indice.pag");
    key(w, F(1));
    ASSERT_TRUE(zureduv::web_mode());
    EXPECT_FALSE(zureduv::azione_web(w, "")) << "an empty link (a button state with no action) is no page link";
    press(w, {160, 110});
    EXPECT_EQ(title(w), "C:\\Corsi\\indice.pag") << "the page changes when its file has arrived";
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "p2.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kGreen);
    EXPECT_TRUE(cached("p2.pag"));
    const auto server_of = zureduv::server_corrente();
    ASSERT_TRUE(server_of);
    EXPECT_EQ(server_of->path, "/corso/");

    // A page link of an old page ("D:\corso\p3.pag") is taken from the same server folder (the
    // link keeps its drive before the cache path, and the lookup finds the page in the cache), and a
    // cached page is opened without asking the server again.
    serve("corso/p3.pag", page_text(kBlue));
    EXPECT_TRUE(zureduv::azione_web(w, "#D:\\corso\\p3.pag"));
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "p3.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kBlue);
    QFile::remove(server->file("corso/p2.pag"));
    EXPECT_TRUE(zureduv::azione_web(w, "<" + server->url("/corso/p2.pag") + ">"));
    EXPECT_FALSE(fetching());
    EXPECT_EQ(pixel(w, 5, 50), kGreen);

    // The same link with web mode off goes to the interpreter as it stands (and does nothing).
    key(w, F(1));
    EXPECT_TRUE(zureduv::azione_web(w, "<" + server->url("/corso/p3.pag") + ">"));
    EXPECT_FALSE(fetching());
    EXPECT_EQ(pixel(w, 5, 50), kGreen);
}

TEST_F(WebModeTest, FailedFetchesLeaveTheCacheAndThePageAsTheyWereAndTheReaderAnswers) {
    page("indice.pag", kRed);
    page("altra.pag", kBlue);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    QDir().mkpath(host("c/Corsi/cache"));
    make_file("c/Corsi/cache/vecchia.pag", page_text(kYellow));
    serve("corso/vecchia.pag", QByteArray(200, 'z'));
    // The first fetch of the program loads the HTTP module: loaded here, before the fetches are
    // timed. The fetch is cancelled: its time limit (1.5 s) passes during the cases below and
    // must not reach the fetch that is gone.
    platform::http_Cancel(platform::http_GetFile(server->host(), "/mancante/x.pag", std::string(kCache) + "x.pag", w));
    const std::vector<std::string> before = files();
    struct Case {
        const char* path;
        const char* what;
    };
    const Case cases[] = {
        {"/mancante/x.pag", "404"},
        {"/chiusa/x.pag", "connection dropped half-way"},
        {"/muta/x.pag", "no answer: time limit"},
        {"/grande/x.pag", "50 MB body over the size limit"},
        {"/chiusa/vecchia.pag", "a cached page is not replaced by a broken one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer t;
        t.start();
        const std::string name = zureduv::converti_url_path(server->url(c.path) + ">")->file;
        ASSERT_TRUE(zureduv::scarica(w, server->host(), c.path, name, zureduv::Seguito::azione, "#" + std::string(kCache) + name));
        EXPECT_LT(t.elapsed(), 500) << "the fetch does not hold the reader";
        // The reader answers while the fetch is under way.
        EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\altra.pag"));
        EXPECT_EQ(pixel(w, 5, 50), kBlue);
        EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\indice.pag"));
        ASSERT_TRUE(all_fetched());
        EXPECT_EQ(files(), before);
        EXPECT_EQ(title(w), "C:\\Corsi\\indice.pag");
        EXPECT_EQ(pixel(w, 5, 50), kRed);
    }
    // A dropped connection leaves the connections' thread a reconnect to run; stopping every
    // fetch ends that thread, so that it does not run on into the program's exit.
    EXPECT_GT(connection_threads(), 0);
    platform::http_CancelAll();
    // The thread's loop has ended; the system lists it a moment longer, until it has exited.
    EXPECT_TRUE(wait_until([] { return connection_threads() == 0; }));
}

// The cache holds the course server's pages, whole. A redirect to another server (127.0.0.2, which
// serves the same page) and a page its server cut short with a wrong length leave the cache and
// the page as they were; the redirect is told as a page the server does not have, the page cut
// short as a link that cannot be opened, also when it would replace a cached copy. A redirect
// within the server is followed.
TEST_F(WebModeTest, ARedirectToAnotherServerOrAPageCutShortLeavesTheCacheAsItWas) {
    serve("corso/p2.pag", page_text(kGreen));
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    QDir().mkpath(host("c/Corsi/cache"));
    make_file("c/Corsi/cache/vecchia.pag", page_text(kYellow));
    serve("corso/vecchia.pag", page_text(kBlue));
    const std::string other = "127.0.0.2:" + server->host().substr(server->host().find(':') + 1);
    platform::http_Cancel(platform::http_GetFile(server->host(), "/mancante/x.pag", std::string(kCache) + "x.pag", w));
    const std::vector<std::string> before = files();
    struct Case {
        std::string action;
        std::string told;
        const char* what;
    };
    const std::string no_link = "Attenzione ! Non \xE8 presente alcun collegamento";
    const Case cases[] = {
        {"<" + server->url("/altrove/corso/p2.pag") + ">",
         "Attenzione ! Il server non ha la pagina \"p2.pag\".\nControlla l'indirizzo del corso, oppure premi F1 per "
         "tornare alle risorse locali.",
         "a redirect to another server"},
        {"<" + server->url("/corta/corso/p2.pag") + ">", no_link, "a page cut short"},
        {"<" + server->url("/corta/corso/vecchia.pag") + ">", no_link, "a page cut short over a cached copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t shown = notes().size();
        modals->push(platform::answer_button(0));
        const auto name = zureduv::converti_url_path(c.action.substr(1));
        ASSERT_TRUE(name);
        // The synchronisation's fetch, which replaces what the cache holds.
        ASSERT_TRUE(zureduv::scarica(w, name->host, name->path + name->file, name->file, zureduv::Seguito::azione,
                                     "#" + std::string(kCache) + name->file));
        ASSERT_TRUE(all_fetched());
        EXPECT_EQ(files(), before);
        EXPECT_EQ(title(w), "C:\\Corsi\\indice.pag");
        EXPECT_EQ(pixel(w, 5, 50), kRed);
        ASSERT_EQ(notes().size(), shown + 1);
        EXPECT_EQ(notes().back(), c.told);
    }

    // The other server does serve the page, so the redirect was refused, not failed on its way.
    platform::http_GetFile(other, "/corso/p2.pag", std::string(kCache) + "p2.pag", w);
    ASSERT_TRUE(wait_until([&] { return cached("p2.pag"); }));
    QFile::remove(host("c/Corsi/cache/p2.pag"));
    platform::flush_events();

    // The pupil's road: a button's link through a redirect within the server shows the page.
    const std::size_t shown = notes().size();
    EXPECT_TRUE(zureduv::azione_web(w, "<" + server->url("/vicino/corso/p2.pag") + ">"));
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "p2.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kGreen);
    EXPECT_EQ(notes().size(), shown);
}

TEST_F(WebModeTest, NamesThatLeaveTheCacheFolderAreNeverFetched) {
    serve("x.pag", page_text(kGreen));
    serve("a/b.pag", page_text(kGreen));
    serve("corso/a/b.pag", page_text(kGreen));
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    ASSERT_TRUE(zureduv::converti_url_path(server->url("/corso/indice.pag") + ">"));
    const std::vector<std::string> before = files();
    for (const std::string name : {"../x.pag", "a/b.pag", "..\\x.pag", "..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(zureduv::nome_in_cache(name));
        EXPECT_FALSE(zureduv::scarica(w, server->host(), "/corso/" + name, name, zureduv::Seguito::ridisegna));
        zureduv::azione_web(w, "#C:\\corso\\" + name);
        // In a URL, a name climbing out of its folder makes no server path.
        if (name.find("..") != std::string::npos) {
            EXPECT_FALSE(zureduv::converti_url_path(server->url("/corso/" + name) + ">"));
            zureduv::azione_web(w, "<" + server->url("/corso/" + name) + ">");
        }
        ASSERT_TRUE(all_fetched());
        EXPECT_EQ(files(), before);
        EXPECT_EQ(title(w), "C:\\Corsi\\indice.pag");
    }
}

TEST_F(WebModeTest, F5PollsProvaPagOnItsOwnTimerAndShowsItWhenItsTextChanges) {
    serve("corso/prova.pag", page_text(kGreen));
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    const int other = platform::timer_Set(w, 10);  // another timer of the window: its ticks poll nothing
    modals->push(platform::answer_text(server->url("/corso/lezione.pag")));
    key(w, F(5));
    EXPECT_TRUE(zureduv::web_mode());
    EXPECT_EQ(count(zureduv::database_lettore(), "timer_web"), 1u);
    platform::clock_Advance(4990);
    platform::flush_events();
    EXPECT_FALSE(fetching());
    platform::clock_Advance(10);
    platform::flush_events();
    EXPECT_TRUE(fetching());
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "prova.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kGreen);

    // The same text again shows nothing; a changed text is shown.
    platform::win_Clear(w, kBlack);
    platform::clock_Advance(5000);
    ASSERT_TRUE(all_fetched());
    EXPECT_EQ(pixel(w, 5, 50), kBlack);
    serve("corso/prova.pag", page_text(kBlue));
    platform::clock_Advance(5000);
    ASSERT_TRUE(wait_until([&] { return pixel(w, 5, 50) == kBlue; }));

    // A polled page cut short by its server is told once, however often it is polled, and leaves
    // the cache and the page as they were.
    const std::vector<std::string> before = files();
    modals->push(platform::answer_text(server->url("/corta/corso/lezione.pag")));
    key(w, F(5));
    modals->push(platform::answer_button(0));
    const std::size_t shown = notes().size();
    for (int tick = 0; tick < 2; ++tick) {
        platform::clock_Advance(5000);
        platform::flush_events();
        EXPECT_TRUE(fetching());
        ASSERT_TRUE(all_fetched());
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(pixel(w, 5, 50), kBlue);
    ASSERT_EQ(notes().size(), shown + 1);
    EXPECT_EQ(notes().back(), "Attenzione ! Non \xE8 presente alcun collegamento");

    // A second F5 replaces the polling timer; F1 (off) stops it.
    modals->push(platform::answer_text(server->url("/corso/lezione.pag")));
    key(w, F(5));
    EXPECT_EQ(count(zureduv::database_lettore(), "timer_web"), 1u);
    key(w, F(1));
    EXPECT_FALSE(zureduv::web_mode());
    EXPECT_EQ(count(zureduv::database_lettore(), "timer_web"), 0u);
    platform::clock_Advance(10000);
    platform::flush_events();
    EXPECT_FALSE(fetching());
    platform::timer_Kill(other);
}

TEST_F(WebModeTest, F6FetchesTheUrlsPageAndEachSynchronisationFetchesItAgain) {
    serve("corso/lezione.pag", page_text(kGreen));
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    modals->push(platform::answer_text(server->url("/corso/lezione.pag")));
    key(w, F(6));
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "lezione.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kGreen);
    serve("corso/lezione.pag", page_text(kBlue));
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<sincronizza realplayer>"));
    ASSERT_TRUE(wait_until([&] { return pixel(w, 5, 50) == kBlue; }));
}

// The address a pupil types for F5 or F6: one without a scheme is completed with "http://", as a
// server's address is often typed; one that names no page of an HTTP server is refused.
TEST(WebNamesTest, ATypedAddressIsCompletedOrRefused) {
    const struct {
        const char* typed;
        std::optional<std::string> url;
    } cases[] = {
        {"http://127.0.0.1:8000/corso/lezione_1.pag", "http://127.0.0.1:8000/corso/lezione_1.pag>"},
        {"127.0.0.1:8000/corso/lezione_1.pag", "http://127.0.0.1:8000/corso/lezione_1.pag>"},
        {"  HTTP://server/a.pag \t", "HTTP://server/a.pag>"},
        {"http://[::1]:8000/a.pag", "http://[::1]:8000/a.pag>"},
        {"http://", std::nullopt},
        {"", std::nullopt},
        {"lezione.pag", std::nullopt},
        {"https://server/a.pag", std::nullopt},
        {"ftp://server/a.pag", std::nullopt},
        {"http://server/", std::nullopt},
        {"http:///a.pag", std::nullopt},
        {"http://server:porta/a.pag", std::nullopt},
        {"http://server:/a.pag", std::nullopt},
        {"http://server/la mia.pag", std::nullopt},
        {"http://server/../a.pag", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(zureduv::url_digitato(c.typed), c.url) << c.typed;
}

// F5 and F6 with an address that names no page of a server tell the pupil so, and change nothing:
// web mode stays as it was and nothing is fetched or polled. An address typed without "http://"
// is fetched. Before, a wrong address did nothing and told nothing.
TEST_F(WebModeTest, F5AndF6TellAWrongAddressAndTakeOneWithoutHttp) {
    serve("corso/lezione.pag", page_text(kGreen));
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    for (const int f : {5, 6}) {
        for (const std::string& typed :
             {std::string("http://"), std::string("lezione.pag"), "https://" + server->host() + "/corso/lezione.pag"}) {
            SCOPED_TRACE("F" + std::to_string(f) + " " + typed);
            modals->push(platform::answer_text(typed));
            modals->push(platform::answer_button(0));
            key(w, F(f));
            ASSERT_EQ(modals->pending(), 0u) << "the address is told";
            EXPECT_EQ(notes().back(), "Attenzione ! L'indirizzo \"" + typed +
                                          "\" non \xE8 valido.\nScrivi l'indirizzo della prima pagina del corso sul "
                                          "server, per esempio http://server/corso/lezione_1.pag");
            EXPECT_FALSE(zureduv::web_mode());
            EXPECT_FALSE(fetching());
            EXPECT_EQ(count(zureduv::database_lettore(), "timer_web"), 0u);
        }
    }
    const std::size_t shown = notes().size();
    modals->push(platform::answer_text(server->host() + "/corso/lezione.pag"));
    key(w, F(6));
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "lezione.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kGreen);
    EXPECT_EQ(notes().size(), shown + 1) << "only the address was asked";
}

// The page of a link that the server cannot give is told at each press, with what the pupil can do:
// the server lacks it (an address to check), or gives no answer (the connection to check); F1
// takes the course's own pages back. The page stays. A poll that fails is told once, however often
// the polling tries again. Before, nothing was told: the link seemed dead.
TEST_F(WebModeTest, APageTheServerCannotGiveIsToldAtEachPress) {
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    const std::string what = "Attenzione ! Il server non ha la pagina \"assente.pag\".\nControlla l'indirizzo del corso, "
                             "oppure premi F1 per tornare alle risorse locali.";
    const std::string silent = "Attenzione ! Non \xE8 stato possibile scaricare la pagina \"assente.pag\": il server non "
                               "risponde.\nControlla il collegamento alla rete e l'indirizzo del corso, oppure premi F1 "
                               "per tornare alle risorse locali.";
    const auto press = [&](const std::string& told) {
        const std::size_t shown = notes().size();
        modals->push(platform::answer_button(0));
        EXPECT_TRUE(zureduv::azione_2(w, "#D:\\corso\\assente.pag", {0, 0}, {0, 0, 10, 10}));
        EXPECT_TRUE(fetching());
        ASSERT_TRUE(all_fetched());
        ASSERT_EQ(notes().size(), shown + 1);
        EXPECT_EQ(notes().back(), told);
        EXPECT_EQ(title(w), "C:\\Corsi\\indice.pag");
        EXPECT_EQ(pixel(w, 5, 50), kRed);
    };
    ASSERT_TRUE(zureduv::converti_url_path(server->url("/corso/indice.pag") + ">"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("a page the server does not have, press " + std::to_string(i + 1));
        press(what);
    }
    {
        SCOPED_TRACE("a connection dropped half-way");
        ASSERT_TRUE(zureduv::converti_url_path(server->url("/chiusa/corso/indice.pag") + ">"));
        press(silent);
    }

    // The polled page lacking: told once over two polls.
    modals->push(platform::answer_text(server->url("/vuota/lezione.pag")));
    key(w, F(5));
    modals->push(platform::answer_button(0));
    const std::size_t asked = notes().size();
    for (int tick = 0; tick < 2; ++tick) {
        platform::clock_Advance(5000);
        platform::flush_events();
        EXPECT_TRUE(fetching());
        ASSERT_TRUE(all_fetched());
    }
    ASSERT_EQ(notes().size(), asked + 1);
    EXPECT_EQ(notes().back(), "Attenzione ! Il server non ha la pagina \"prova.pag\".\nControlla l'indirizzo del corso, "
                              "oppure premi F1 per tornare alle risorse locali.");
    key(w, F(1));

    SCOPED_TRACE("the server stopped");
    key(w, F(1));
    ASSERT_TRUE(zureduv::converti_url_path(server->url("/corso/indice.pag") + ">"));
    server.reset();
    press(silent);
}

// "<domanda successiva>" in web mode: the question page numbered one more, by the bare name of the
// window's page in lower case, comes from the cache folder, fetched from the server when missing;
// the answered question closes at once, the page changes when the file has arrived.
TEST_F(WebModeTest, TheNextQuestionComesThroughTheCacheOnceTheQuestionIsAnswered) {
    serve("corso/domanda_2.pag", page_text(kGreen));
    page("Domanda_1.pag", kRed);
    const Window w = main_window("Domanda_1.pag");
    key(w, F(1));
    ASSERT_TRUE(zureduv::converti_url_path(server->url("/corso/indice.pag") + ">"));
    const auto frames = [] { return count(pagedb::database_stato(), "quadrato_rosso_per_ese"); };
    render::introduci_quad(w, "1|risposta", {10, 10, 60, 40});
    ASSERT_EQ(frames(), 1u);

    // Unanswered: nothing at all, so the pupil keeps the question.
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<domanda successiva>"));
    EXPECT_FALSE(fetching());
    EXPECT_EQ(frames(), 1u);
    EXPECT_EQ(title(w), "C:\\Corsi\\Domanda_1.pag");

    set_flag("disattiva_pulsante_esercizio", "no");
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<domanda successiva>"));
    EXPECT_EQ(frames(), 0u) << "the answered question closes at once";
    EXPECT_TRUE(fetching());
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "domanda_2.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kGreen);
    EXPECT_TRUE(cached("domanda_2.pag"));
    EXPECT_EQ(flag("disattiva_pulsante_esercizio"), "si") << "the new question waits for its answer";

    // A question the server does not have: told, the page stays and the cache is as it was.
    const std::vector<std::string> before = files();
    set_flag("disattiva_pulsante_esercizio", "no");
    modals->push(platform::answer_button(0));
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<domanda successiva>"));
    ASSERT_TRUE(all_fetched());
    EXPECT_EQ(modals->pending(), 0u) << "the missing question was not told";
    EXPECT_EQ(files(), before);
    EXPECT_EQ(title(w), std::string(kCache) + "domanda_2.pag");
    EXPECT_EQ(pixel(w, 5, 50), kGreen);

    // A question already in the cache is shown at once, without the server.
    make_file("c/Corsi/cache/domanda_3.pag", page_text(kBlue));
    server.reset();
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<domanda successiva>"));
    EXPECT_FALSE(fetching());
    platform::flush_events();
    EXPECT_EQ(title(w), std::string(kCache) + "domanda_3.pag");
    EXPECT_EQ(pixel(w, 5, 50), kBlue);
}

// A picture of a fetched page that the server does not hold (the course's clip-art, which the
// reader keeps in its program folder's picture folders) is shown from where the course's own
// lookup finds it, asked of the server once however often the page is built; before any server is
// known, the lookup is the course's own. Another server is asked again. Before, such a picture was
// never shown.
TEST_F(WebModeTest, APictureTheServerLacksIsTakenFromTheCoursesPictureFolders) {
    QImage sun(20, 20, QImage::Format_RGB32);
    sun.fill(Qt::blue);
    make_folder("c/Corsi/clipart");
    save(sun, "clipart/sole.bmp");
    serve("corso/sole.pag", "sfondo([colore(16777214,0,0,200,150)],[])\r\n"
                            R"(immagini_assolute([immagine("sole.bmp","semplice","",5,5,25,25)]))" "\r\n");
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    EXPECT_EQ(zureduv::tentativi("sole.bmp"), "C:\\Corsi\\clipart\\sole.bmp") << "no server known yet";
    EXPECT_FALSE(fetching());
    const auto fetches_of_the_sun = [&] {
        modals->push(platform::answer_text(server->url("/corso/sole.pag")));
        key(w, F(6));
        EXPECT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "sole.pag" && pixel(w, 10, 10) == kBlue; }));
        EXPECT_TRUE(all_fetched());
        repaint(w);
        EXPECT_FALSE(fetching()) << "asked of the server once";
        EXPECT_EQ(pixel(w, 10, 10), kBlue);
    };
    fetches_of_the_sun();
    EXPECT_EQ(count(zureduv::database_lettore(), "mancante_sul_server"), 1u);
    // The same course on another address of the server: asked again, and again taken from home.
    QFile::remove(host("c/Corsi/cache/sole.pag"));
    ASSERT_TRUE(zureduv::converti_url_path("http://127.0.0.2:" + server->host().substr(server->host().find(':') + 1) +
                                           "/corso/sole.pag>"));
    EXPECT_EQ(count(zureduv::database_lettore(), "mancante_sul_server"), 0u);
    fetches_of_the_sun();
}

TEST_F(WebModeTest, PicturesMissingInWebModeAreFetchedAndThePageBuiltAgain) {
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QDir().mkpath(server->file("corso"));
    ASSERT_TRUE(picture.save(server->file("corso/foto.bmp"), "BMP"));
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    EXPECT_NE(zureduv::tentativi("D:\\vecchio\\foto.bmp"), std::string(kCache) + "foto.bmp");
    EXPECT_FALSE(fetching()) << "no server known yet";
    ASSERT_TRUE(zureduv::converti_url_path(server->url("/corso/indice.pag") + ">"));
    EXPECT_FALSE(zureduv::tentativi("D:\\vecchio\\foto.bmp"));
    ASSERT_TRUE(all_fetched());
    EXPECT_EQ(zureduv::tentativi("D:\\vecchio\\foto.bmp"), std::string(kCache) + "foto.bmp");
    EXPECT_EQ(zureduv::tentativi(""), "");
    // Found in the picture folders, nothing is fetched.
    make_file("c/Corsi/sfondi/sfondo.bmp");
    EXPECT_EQ(zureduv::tentativi("D:\\x\\sfondo.bmp"), "C:\\Corsi\\sfondi\\sfondo.bmp");
    EXPECT_FALSE(fetching());
}


// A course page on the server with a table of two tabs, a course tree and a rich-text box, and the
// pages and files they name; the index of the program folder.
class WebCoursePageTest : public WebModeTest {
protected:
    void SetUp() override {
        WebModeTest::SetUp();
        serve("corso/uno.pag", page_text(kGreen));
        serve("corso/due.pag", page_text(kBlue));
        serve("corso/tre.pag", page_text(kYellow));
        serve("corso/mappa.alb", "gen_from(\"Corso\",\"Pagine\",\"\")\r\nincludes(\"Pagine\",\"Tre\",\"#tre.pag\")\r\n");
        serve("corso/storia.rtf", "{\\rtf1\\ansi C'era una volta.\\par}");
        page("indice.pag", kRed);
        // What the first page sets: a table shows its first tab.
        shell::set_single(pagedb::database_stato(), Term::compound("numero_per_tabella", {Term::integer(1)}));
    }
    // Serves `name` of the lines after a white background of 400 x 300.
    void serve_page(const QString& name, const std::vector<std::string>& lines) {
        QByteArray text = "sfondo([colore(16777214,0,0,400,300)],[])\r\n";
        for (const std::string& l : lines) text += QByteArray::fromStdString(l) + "\r\n";
        serve("corso/" + name, text);
    }
    // The main page window of 400 x 300 on the index, then F6 on the server's page `name`: true
    // once that page shows and every file it asked for has come.
    bool synchronise(const std::string& name) {
        EXPECT_TRUE(shell::win_finestra_principale_Create({}, {0, 0, 400, 300}, "C:\\Corsi\\indice.pag",
                                                          platform::w_TopLevel, "prima"));
        w = *zureduv::main_page_window();
        keep(w);
        platform::flush_events();
        modals->push(platform::answer_text(server->url("/corso/" + name)));
        key(w, F(6));
        if (!wait_until([&] { return title(w) == kCache + name; })) return false;
        const bool fetched = all_fetched();
        platform::flush_events();
        return fetched;
    }
    // The windows of `kind` (a record of the page or state database naming a window first) that
    // stand on the main page window.
    std::vector<Window> windows_of(const pagedb::Database& db, const char* kind) const {
        std::vector<Window> out;
        for (const Term& f : db.all(Pattern::any(kind))) {
            const Window made = shell::window_of(f.args()[0]);
            if (platform::win_Exists(made) && platform::win_GetParent(made) == w) out.push_back(made);
        }
        return out;
    }
    Window table_window() const {
        const auto f = pagedb::database_stato().first(Pattern::any("finestra_tabella_pulsanti"));
        return f ? shell::window_of(f->args()[0]) : Window{};
    }
    platform::Rct tab(int number) const {
        const auto f = pagedb::database_pagina().first(
            Pattern{"coordinate_tabella", {{}, {}, {}, {}, {}, {}, Term::integer(number)}});
        return f ? render::rct_of(f->args()[2]) : platform::Rct{};
    }
    // The server holds its answer of corso/`name` until `release`: `asked` once the request has
    // come, `answered` once the answer has ended.
    void hold(const std::string& name) { serve(QString::fromStdString("corso/" + name + ".attendi"), ""); }
    void release(const std::string& name) { QFile::remove(marker(name, ".attendi")); }
    bool asked(const std::string& name) const { return QFile::exists(marker(name, ".chiesta")); }
    bool answered(const std::string& name) const { return QFile::exists(marker(name, ".servita")); }
    QString marker(const std::string& name, const char* kind) const {
        return server->file(QString::fromStdString("corso/" + name + kind));
    }
    void release_on(platform::Pnt p) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, p, platform::mb_Left));
        platform::flush_events();
    }

    const std::string kCache = "C:\\Corsi\\cache\\";
    Window w;
};

// A tree or a rich-text box is made once per visit of its page; its file, which the page's first
// build missed, comes later: the box or tree is made then, once, whatever came before or after it.
TEST_F(WebCoursePageTest, ATreeOrABoxWhoseFileComesAfterThePagesBuildIsMadeOnce) {
    const struct {
        const char* page;
        std::vector<std::string> lines;
        const char* kind;  // the record of the made window
        const pagedb::Database& db;
    } cases[] = {
        {"albero.pag", {R"(elenco_alberi([albero("mappa.alb",200,10,390,290,12,"destra")]))"}, "albero_da_ricordare",
         pagedb::database_pagina()},
        {"testo.pag", {R"(file_rtf([file_rtf("storia.rtf","","no","no",200,10,390,290)]))"}, "finestra_bella_rtf",
         pagedb::database_stato()},
        // A table's page window made after the page's first build, when its page has come.
        {"albero_e_schede.pag",
         {R"(tabelle([tabella(10,30,190,140,["Uno;uno.pag","Due;due.pag"])]))",
          R"(elenco_alberi([albero("mappa.alb",200,10,390,290,12,"destra")]))"},
         "albero_da_ricordare", pagedb::database_pagina()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        serve_page(c.page, c.lines);
        ASSERT_TRUE(synchronise(c.page));
        EXPECT_EQ(windows_of(c.db, c.kind).size(), 1u);
        repaint(w);
        EXPECT_EQ(windows_of(c.db, c.kind).size(), 1u) << "a repaint makes none again";
        platform::win_Destroy(w);
        pagedb::database_finestre_prime().remove_all("finestra_prima_a");
        QDir(host("c/Corsi/cache")).removeRecursively();
    }
}

// The pages that a tab of a table and a node of a tree link to, fetched when the pupil picks them,
// show where the same links show them from the disk: the tab's in the table's window, the node's in
// the page window.
TEST_F(WebCoursePageTest, ThePagesOfATabAndOfATreeNodeShowWhenTheyHaveCome) {
    serve_page("schede.pag", {R"(tabelle([tabella(10,30,190,140,["Uno;uno.pag","Due;due.pag"])]))",
                              R"(elenco_alberi([albero("mappa.alb",200,10,390,290,12,"destra")]))"});
    ASSERT_TRUE(synchronise("schede.pag"));
    const Window table = table_window();
    ASSERT_TRUE(platform::win_Exists(table));
    EXPECT_EQ(title(table), "uno.pag");
    EXPECT_EQ(pixel(table, 5, 50), kGreen);

    const platform::Rct second = tab(2);
    release_on({second.left + 3, second.top + 3});
    EXPECT_TRUE(fetching());
    ASSERT_TRUE(wait_until([&] { return title(table) == "due.pag"; }));
    EXPECT_EQ(pixel(table, 5, 50), kBlue);
    EXPECT_EQ(title(w), kCache + "schede.pag");

    const std::vector<Window> trees = windows_of(pagedb::database_pagina(), "albero_da_ricordare");
    ASSERT_EQ(trees.size(), 1u);
    const platform::Rct node = platform::tree_NodeRect(trees[0], "Tre");
    platform::win_SendEvent(trees[0], platform::ev_mouse(platform::e_mousedown,
                                                         {node.left + 5, (node.top + node.bottom) / 2}, platform::mb_Left));
    platform::flush_events();
    EXPECT_TRUE(fetching());
    // The node links the bare name: found in the current folder, the folder of the page shown.
    ASSERT_TRUE(wait_until([&] { return title(w) == "tre.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kYellow);
    EXPECT_EQ(notes().size(), 1u) << "only the URL was asked";
}

// A fetch whose window goes, or whose page the window leaves, before its answer has come is stopped
// and forgotten: the late answer does nothing, and when the pupil comes back the file is fetched
// again and shown. Before, a closed window's fetch stayed recorded for good, so that no later
// build fetched its file again, and a link's page left behind still replaced the page shown.
TEST_F(WebCoursePageTest, AFetchWhoseWindowClosesOrWhosePageIsLeftIsFetchedAgainOnComingBack) {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(server->file("corso/foto.bmp"), "BMP"));
    serve("corso/uno.pag", "sfondo([colore(16777214,0,0,200,150)],[])\r\n"
                           R"(immagini_assolute([immagine("foto.bmp","semplice","",5,5,45,45)]))" "\r\n");
    serve_page("schede.pag", {R"(tabelle([tabella(10,30,190,140,["Uno;uno.pag","Due;due.pag"])]))"});
    page("altra.pag", kYellow);
    const auto record_of = [](const std::string& name) {
        for (const Term& f : zureduv::database_lettore().all(Pattern::any("scaricamento")))
            if (f.args()[2].as_string() == name) return std::optional<Term>(f);
        return std::optional<Term>();
    };

    // The picture of the table's page, its window closed with the page before the picture came.
    hold("foto.bmp");
    ASSERT_TRUE(shell::win_finestra_principale_Create({}, {0, 0, 400, 300}, "C:\\Corsi\\indice.pag",
                                                      platform::w_TopLevel, "prima"));
    w = *zureduv::main_page_window();
    keep(w);
    modals->push(platform::answer_text(server->url("/corso/schede.pag")));
    key(w, F(6));
    ASSERT_TRUE(wait_until([&] { return record_of("foto.bmp").has_value() && asked("foto.bmp"); }));
    const Window table = table_window();
    EXPECT_EQ(shell::window_of(record_of("foto.bmp")->args()[1]), table);
    const int closed = int(record_of("foto.bmp")->args()[0].as_integer());
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\altra.pag"));
    EXPECT_FALSE(platform::win_Exists(table));
    EXPECT_FALSE(fetching());
    EXPECT_FALSE(platform::http_Running(closed));
    // Back while the server still holds the picture: the new table window asks for it again.
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#" + kCache + "schede.pag"));
    platform::flush_events();
    const Window again = table_window();
    ASSERT_TRUE(platform::win_Exists(again));
    EXPECT_EQ(title(again), "uno.pag");
    ASSERT_TRUE(record_of("foto.bmp"));
    EXPECT_EQ(shell::window_of(record_of("foto.bmp")->args()[1]), again);
    release("foto.bmp");
    ASSERT_TRUE(wait_until([&] { return pixel(again, 20, 20) == kBlue; }));
    ASSERT_TRUE(all_fetched());

    // The page of a link, left for another page before it came: the late answer shows nothing.
    serve("corso/lenta.pag", page_text(kGreen));
    hold("lenta.pag");
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#D:\\corso\\lenta.pag"));
    ASSERT_TRUE(record_of("lenta.pag"));
    ASSERT_TRUE(wait_until([&] { return asked("lenta.pag"); }));
    const int left = int(record_of("lenta.pag")->args()[0].as_integer());
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\altra.pag"));
    EXPECT_FALSE(fetching());
    EXPECT_FALSE(platform::http_Running(left));
    release("lenta.pag");
    ASSERT_TRUE(wait_until([&] { return answered("lenta.pag"); }));
    platform::flush_events();
    EXPECT_EQ(title(w), "C:\\Corsi\\altra.pag");
    EXPECT_EQ(pixel(w, 5, 50), kYellow);
    // Coming back to the link: the page is fetched again and shown.
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#D:\\corso\\lenta.pag"));
    EXPECT_TRUE(fetching());
    ASSERT_TRUE(wait_until([&] { return title(w) == kCache + "lenta.pag"; }));
    EXPECT_EQ(pixel(w, 5, 50), kGreen);
}

// Two tabs clicked in turn, the page of the first still on its way when the second's shows from the
// cache: the second's stays, its tab chosen, and the first's page arriving late does nothing.
// Before, the late page covered the card of the tab clicked after it.
TEST_F(WebCoursePageTest, TheLastTabClickedWinsOverATabsPageThatArrivesLate) {
    serve_page("schede.pag", {R"(tabelle([tabella(10,30,190,140,["Uno;uno.pag","Due;due.pag"])]))"});
    ASSERT_TRUE(synchronise("schede.pag"));
    const Window table = table_window();
    ASSERT_TRUE(platform::win_Exists(table));
    ASSERT_EQ(title(table), "uno.pag");
    hold("due.pag");
    const platform::Rct second = tab(2), first = tab(1);
    release_on({second.left + 3, second.top + 3});
    EXPECT_TRUE(fetching());
    ASSERT_TRUE(wait_until([&] { return asked("due.pag"); }));
    release_on({first.left + 3, first.top + 3});
    EXPECT_EQ(title(table), "uno.pag");
    release("due.pag");
    ASSERT_TRUE(wait_until([&] { return answered("due.pag"); }));
    ASSERT_TRUE(all_fetched());
    platform::flush_events();
    EXPECT_EQ(title(table), "uno.pag");
    EXPECT_EQ(pixel(table, 5, 50), kGreen);
    const auto chosen = pagedb::database_stato().first(Pattern::any("numero_per_tabella"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->args()[0].as_integer(), 1);
}

// F5 pressed in a table's page window, which the first polled page closes with the page it stands
// on: the polling goes on in the main page window, where each changed page shows.
TEST_F(WebCoursePageTest, F5InATablesWindowKeepsPollingAfterThePolledPageReplacesThePage) {
    serve_page("schede.pag", {R"(tabelle([tabella(10,30,190,140,["Uno;uno.pag","Due;due.pag"])]))"});
    ASSERT_TRUE(synchronise("schede.pag"));
    const Window table = table_window();
    ASSERT_TRUE(platform::win_Exists(table));
    modals->push(platform::answer_text(server->url("/corso/schede.pag")));
    key(table, F(5));
    for (const Colour colour : {kGreen, kBlue, kYellow}) {
        SCOPED_TRACE(colour);
        serve("corso/prova.pag", page_text(colour));
        platform::clock_Advance(5000);
        platform::flush_events();
        EXPECT_TRUE(fetching());
        ASSERT_TRUE(wait_until([&] { return pixel(w, 5, 50) == colour; }));
        EXPECT_EQ(title(w), kCache + "prova.pag");
    }
    EXPECT_FALSE(platform::win_Exists(table));
}

// A page link web mode does not follow: a relative one (the course's own ".\\" links), or one before
// any server is known. The pupil is told at each press; the page stays and nothing is fetched. A
// link web mode follows tells nothing. Before, a second press of the same link told nothing.
TEST_F(WebModeTest, APageLinkWebModeDoesNotFollowIsToldAtEachPress) {
    const std::string told = "Attenzione ! Non \xE8 presente alcun collegamento";
    serve("corso/p2.pag", page_text(kGreen));
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    const auto press = [&](const std::string& link) {
        SCOPED_TRACE(link);
        const std::size_t shown = notes().size();
        modals->push(platform::answer_button(0));
        EXPECT_FALSE(zureduv::azione_2(w, link, {0, 0}, {0, 0, 10, 10}));
        EXPECT_FALSE(fetching());
        EXPECT_EQ(title(w), "C:\\Corsi\\indice.pag");
        ASSERT_EQ(notes().size(), shown + 1);
        EXPECT_EQ(notes().back(), told);
    };
    press("#D:\\corso\\p2.pag");  // no server known yet
    ASSERT_TRUE(zureduv::converti_url_path(server->url("/corso/indice.pag") + ">"));
    for (const char* link : {"#.\\indice.pag", "#p2.pag", "#.\\indice.pag", "#.\\indice.pag"}) press(link);
    const std::size_t shown = notes().size();
    EXPECT_TRUE(zureduv::azione_2(w, "#D:\\corso\\p2.pag", {0, 0}, {0, 0, 10, 10}));
    ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + "p2.pag"; }));
    EXPECT_EQ(notes().size(), shown);
}

// With web mode off, a page fetched in web mode has its links lead where the course's own links
// lead: its relative links and its next page are those of the course's folder, not of the cache
// folder, whether F1 was pressed on it or it was reached later. Before, its home link was told as
// missing and its arrow did nothing.
TEST_F(WebModeTest, WithWebModeOffACachedPagesLinksLeadToTheCoursesOwnPages) {
    serve("corso/lezione_1.pag", page_text(kGreen));
    page("indice.pag", kRed);
    page("lezione_2.pag", kBlue);
    const Window w = main_window("indice.pag");
    const std::string cached = std::string(kCache) + "lezione_1.pag";
    modals->push(platform::answer_text(server->url("/corso/lezione_1.pag")));
    key(w, F(6));
    ASSERT_TRUE(wait_until([&] { return title(w) == cached; }));
    key(w, F(1));
    ASSERT_FALSE(zureduv::web_mode());
    const std::size_t shown = notes().size();
    const struct {
        const char* link;
        Colour shows;
    } cases[] = {{"<pag.successiva>", kBlue}, {"#.\\indice.pag", kRed}, {"#indice.pag", kRed}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The cached page as F4 reaches it, web mode off (the first case: as F1 left it).
        if (!first) {
            EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#" + cached));
        }
        first = false;
        ASSERT_EQ(title(w), cached);
        EXPECT_EQ(pixel(w, 5, 50), kGreen);
        EXPECT_TRUE(zureduv::azione_ipertestuale(w, c.link));
        EXPECT_EQ(pixel(w, 5, 50), c.shows);
        EXPECT_FALSE(fetching());
    }
    EXPECT_EQ(notes().size(), shown) << "no link was told as missing";
}

// Every road that runs a link from outside the interpreter (a click on an image map, a colour-keyed
// area, a panorama's hot spot or a rich-text box's link phrase) and each case of the interpreter
// that runs a further link (the link history) runs it on the reader's own interpreter: in web mode
// the page it links to, fetched from the server, shows in the page window, where the same link
// shows it from the disk. Before, the fetched page only repainted the page that was there.
TEST_F(WebModeTest, ThePageThatEachRoadOfALinkFetchesShowsWhereTheLinkShowsIt) {
    page("indice.pag", kRed);
    const Window w = main_window("indice.pag");
    key(w, F(1));
    ASSERT_TRUE(zureduv::converti_url_path(server->url("/corso/indice.pag") + ">"));
    const auto release = [&](platform::Pnt p) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, p, platform::mb_Left));
    };
    const auto area = [&](const char* kind, const std::string& s1, const std::string& s2) {
        render::registra({w, kind, s1, s2, title(w), {20, 20, 60, 60}, {}});
    };
    struct Road {
        const char* page;  // the page linked to, on the server only
        std::function<void(const std::string& link)> take;
    };
    const Road roads[] = {
        {"mappa.pag",
         [&](const std::string& link) {
             area("coordinate", link, "");
             press(w, {30, 30});
             release({30, 30});
         }},
        {"colore.pag",
         [&](const std::string& link) {
             area("coordinate colore", "colore " + std::to_string(kRed), "rosso\xA7" + link);
             release({100, 100});
         }},
        {"panorama.pag",
         [&](const std::string& link) {
             auto& page_db = pagedb::database_pagina();
             page_db.add_front(Term::compound("immagine_panorama", {shell::window_term(w),
                                                                    render::rct_term({0, 0, 200, 150}), Term::handle(0)}));
             page_db.add_end(Term::compound("coordinate_virtuali", {shell::window_term(w),
                                                                    render::rct_term({20, 20, 60, 60}), Term::string(link)}));
             release({30, 30});
         }},
        {"ultimo.pag",
         [&](const std::string& link) {
             shell::set_single(pagedb::database_stato(), shell::str_fact("ultimo_link_visitato_da_esci", link.substr(1)));
             EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<ultimo link visitato>"));
         }},
        {"storia.pag",
         [&](const std::string& link) {
             pagedb::database_stato().remove_all("ultimo_link_visitato");
             pagedb::database_stato().add_end(shell::str_fact("ultimo_link_visitato", link.substr(1)));
             platform::ModalAnswer first;
             first.ok = true;
             first.index = 0;
             modals->push(first);
             EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<storia>"));
         }},
        // Last: the box stays over the page window.
        {"ricco.pag",
         [&](const std::string& link) {
             std::string code;
             for (const char c : link) code += c == '\\' ? std::string("\\\\") : std::string(1, c);
             write_page("libro.rtf", {"{\\rtf1 Vai {\\v " + code + "}{\\linkphrase avanti}}"});
             // A reader's box, made as a page makes it: the page window lets its link clicks through.
             const Window box = platform::TerCreateWindowAlt(10, 10, 190, 140, 1, w, 0x601);
             platform::win_EnableHook(w, true);
             platform::ReadTerFile(box, "C:\\Corsi\\libro.rtf");
             control_input::click_at_text(box, 5);
             platform::flush_events();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.page);
        serve(QString("corso/") + road.page, page_text(kGreen));
        road.take("#D:\\corso\\" + std::string(road.page));
        EXPECT_TRUE(fetching());
        EXPECT_EQ(title(w), "C:\\Corsi\\indice.pag") << "the page changes when its file has arrived";
        ASSERT_TRUE(wait_until([&] { return title(w) == std::string(kCache) + road.page; }));
        EXPECT_EQ(pixel(w, 5, 50), kGreen);
        ASSERT_TRUE(all_fetched());
        EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\indice.pag"));
        EXPECT_EQ(pixel(w, 5, 50), kRed);
    }
    EXPECT_EQ(modals->pending(), 0u);
    EXPECT_EQ(notes().size(), 1u) << "only the history's choice was asked";
}

}  // namespace
}  // namespace zureduv_test
