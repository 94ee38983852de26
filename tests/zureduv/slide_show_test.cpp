// The folder slide show over a folder of five generated pictures: F7's dialog and the "<auto>"
// action show each picture in order with its title, the arrow keys step a show advanced by keys,
// an end loads the page again, and Esc, Cancel and every end leave no slide timer ticking.
#include <gtest/gtest.h>

#include <functional>

#include "media/slide_show_setup.h"
#include "platform/gui/clock.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "resources/pictures.h"
#include "shell/resource_registration.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/keys.h"
#include "zureduv/slide_show.h"

namespace zureduv_test {
namespace {

using platform::ModalRequest;
using platform::Colour;
using render_test::kGrey;

constexpr Colour kTeal = 8421376, kPurple = 8388736, kPageColour = 16777214;
// The pictures in alphabetical order, made in another order.
const std::vector<std::pair<std::string, Colour>> kPictures = {
    {"alba.bmp", kBlue}, {"bosco.PNG", kGreen}, {"cielo.bmp", kGrey}, {"duna.bmp", kTeal}, {"erba.bmp", kPurple}};

class SlideShowTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        zureduv::install_slide_show();
        shell::register_resources(resources::resource_dir(""));
        make_folder("c/Corsi/foto");
        for (int i : {3, 0, 4, 2, 1}) {
            const auto& [name, colour] = kPictures[i];
            QImage image(300, 300, QImage::Format_RGB32);
            image.fill(render_test::qt_rgb(colour));
            ASSERT_TRUE(image.save(host(QString::fromStdString("c/Corsi/foto/" + name)), name.ends_with("PNG") ? "PNG" : "BMP"));
        }
        make_file("c/Corsi/foto/leggimi.txt");
        page("pag.pag", kPageColour);
        w = main_window("pag.pag");
    }
    Colour centre() const { return platform::win_GetPixel(w, {100, 75}); }
    // True when the red letters of the title and the subtitle show in their lines at the top and
    // the bottom, and nowhere between.
    bool title_shows() const {
        const platform::Rct c = platform::win_GetClientRect(w);
        bool top = false, bottom = false, middle = false;
        for (int y = 0; y < c.bottom; ++y)
            for (int x = 0; x < c.right; ++x) {
                if (platform::win_GetPixel(w, {x, y}) != kRed) continue;
                (y < 30 ? top : y >= c.bottom - 30 ? bottom : middle) = true;
            }
        return top && bottom && !middle;
    }
    std::optional<int> slide_timer() const {
        auto f = zureduv::database_lettore().first(Pattern::any("timer_dir"));
        return f ? std::optional<int>(static_cast<int>(f->args()[1].as_integer())) : std::nullopt;
    }
    static bool running(int id) {
        try {
            platform::timer_Period(id);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // F7 with `drive` acting on the set-up dialog; the further answers follow.
    void f7(const std::function<void(Window)>& drive, const std::vector<platform::ModalAnswer>& then = {}) {
        modals->push([drive](const ModalRequest& r) {
            EXPECT_EQ(r.title, "Visualizza le immagini di una cartella");
            drive(r.dialog);
            return platform::answer_cancel();
        });
        for (const auto& a : then) modals->push(a);
        platform::win_SendEvent(w, platform::ev_key(platform::e_char, platform::k_F1 + 6));
        platform::flush_events();
    }
    static void choose_folder(Window dialog) {
        platform::ctl_Click(dialog, media::kDir);
        platform::ctl_SetText(dialog, media::kTitolo, "Vacanze");
    }
    void tick() {
        platform::clock_Advance(10000);
        platform::flush_events();
    }
    Window w;
};

TEST_F(SlideShowTest, TheDialogShowsEachPictureInOrderWithItsTitleThenThePageAgain) {
    f7(
        [](Window dialog) {
            choose_folder(dialog);
            EXPECT_EQ(platform::ctl_GetText(dialog, media::kCartella), "C:\\Corsi\\foto");  // as chosen
            platform::ctl_Click(dialog, media::kApplica);
            EXPECT_FALSE(platform::win_Exists(dialog));
        },
        {platform::answer_text("C:\\Corsi\\foto")});
    const auto timer = slide_timer();
    ASSERT_TRUE(timer);
    EXPECT_EQ(platform::timer_Period(*timer), 10000);
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        SCOPED_TRACE(kPictures[i].first);
        if (i) tick();
        EXPECT_EQ(centre(), kPictures[i].second);
        EXPECT_TRUE(title_shows());
    }
    tick();
    EXPECT_EQ(centre(), kPageColour) << "after the last picture the page comes back";
    EXPECT_FALSE(running(*timer)) << "the end stops the slide timer";
    EXPECT_FALSE(slide_timer());
}

TEST_F(SlideShowTest, EscAndCancelDiscardTheShowAndStopItsTimer) {
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancel");
        ASSERT_TRUE(zureduv::azione_ipertestuale(
            w, "<auto>$1C:\\Corsi\\foto,$2,$3zoom,$44,$52,$6si,$710,$8timer,$9Vacanze,$10Estate"));
        EXPECT_EQ(centre(), kBlue);
        tick();
        EXPECT_EQ(centre(), kGreen);
        const auto timer = slide_timer();
        ASSERT_TRUE(timer);
        f7([esc](Window dialog) {
            if (esc) platform::win_SendEvent(dialog, platform::ev_key(platform::e_keydown, platform::k_Esc));
            else platform::ctl_Click(dialog, media::kCancella);
            EXPECT_FALSE(platform::win_Exists(dialog));
        });
        EXPECT_FALSE(running(*timer));
        EXPECT_FALSE(zureduv::database_lettore().contains(Pattern::any("numero_assegnato_timer_immagini")));
        tick();
        tick();
        EXPECT_EQ(centre(), kPageColour) << "no tick steps a show any more: the page shows";
    }
}

TEST_F(SlideShowTest, ArrowKeysStepAShowAdvancedByKeysAndEndItAtEitherEnd) {
    const std::string show = "<auto>$1C:\\Corsi\\foto,$2,$3a libro,$44,$52,$6no,$710,$8tasti_freccia,$9Vacanze,$10Estate";
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, show));
    EXPECT_FALSE(slide_timer()) << "a show advanced by keys runs no timer";
    const auto key = [&](int k) {
        platform::win_SendEvent(w, platform::ev_key(platform::e_char, k));
        platform::flush_events();
    };
    for (std::size_t i = 1; i < kPictures.size(); ++i) key(platform::k_Right);
    EXPECT_EQ(centre(), kPictures.back().second);
    key(platform::k_Left);
    EXPECT_EQ(centre(), kPictures[3].second);
    tick();
    EXPECT_EQ(centre(), kPictures[3].second) << "the page's timers never step it";
    key(platform::k_Right);
    key(platform::k_Right);
    EXPECT_EQ(centre(), kPageColour) << "Right on the last picture ends the show";
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, show));
    key(platform::k_Left);
    EXPECT_EQ(centre(), kPageColour) << "Left on the first picture ends it";
}

// A listed picture that cannot be read never shows as the picture before it: an EPS picture (a
// format that cannot be shown here) and a damaged bitmap each leave their step white under the two
// lines, whichever key reaches them, and the EPS format is named once, in the note pages give.
TEST_F(SlideShowTest, APictureThatCannotBeReadLeavesItsStepWhiteAndItsFormatIsNamedOnce) {
    make_folder("c/Corsi/misti");
    const std::vector<std::pair<std::string, Colour>> steps = {
        {"alba.bmp", kBlue}, {"bozza.eps", render_test::kWhite}, {"cielo.bmp", kGrey},
        {"danno.bmp", render_test::kWhite}, {"erba.bmp", kPurple}};
    make_file("c/Corsi/misti/bozza.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 300 300\n");
    make_file("c/Corsi/misti/danno.bmp", "not a picture");
    for (const auto& [name, colour] : steps) {
        if (colour == render_test::kWhite) continue;
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(render_test::qt_rgb(colour));
        ASSERT_TRUE(image.save(host(QString::fromStdString("c/Corsi/misti/" + name)), "BMP"));
    }
    modals->push(platform::answer_button(0));  // the note
    ASSERT_TRUE(zureduv::azione_ipertestuale(
        w, "<auto>$1C:\\Corsi\\misti,$2,$3a libro,$44,$52,$6no,$710,$8tasti_freccia,$9Vacanze,$10Estate"));
    EXPECT_EQ(centre(), kBlue);
    const auto step = [&](int key, std::size_t to) {
        SCOPED_TRACE(steps[to].first);
        platform::win_SendEvent(w, platform::ev_key(platform::e_char, key));
        platform::flush_events();
        EXPECT_EQ(centre(), steps[to].second);
        EXPECT_TRUE(title_shows());
    };
    for (std::size_t i = 1; i < steps.size(); ++i) step(platform::k_Right, i);
    for (std::size_t i = steps.size() - 1; i-- > 0;) step(platform::k_Left, i);
    const std::string note = "Le immagini in formato EPS non si possono mostrare su questo computer: il file " +
                             host(QString("c/Corsi/misti/bozza.eps")).toStdString() + " non viene mostrato.";
    EXPECT_EQ(notes(), std::vector<std::string>{note});
}

// The show covers the page: the page's banner closes (its steps stop) while the pictures show,
// and the page comes back with its banner when the show ends, by its timer or by Cancel.
TEST_F(SlideShowTest, AShowClosesThePagesBannerAndThePageComesBackWithIt) {
    save(halves(30, 60, kGreen, kYellow), "striscia.bmp");
    page("banner.pag", kPageColour,
         {R"(immagini_assolute([immagine("C:\\Corsi\\striscia.bmp","alto_basso","1000 1 1",20,20,80,120)]))"});
    set_flag("evita_update_bmp", "no");  // as the frame's creation leaves it
    const auto banner = [] {
        std::vector<Window> open;
        for (const Term& f : pagedb::database_stato().all(Pattern::any("finestra_scorrimento")))
            if (platform::win_Exists(shell::window_of(f.args()[0]))) open.push_back(shell::window_of(f.args()[0]));
        return open;
    };
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\banner.pag"));
    for (bool by_timer : {true, false}) {
        SCOPED_TRACE(by_timer ? "the timer ends the show" : "Cancel ends the show");
        const auto before = banner();
        ASSERT_EQ(before.size(), 1u) << "the page shows its banner";
        ASSERT_TRUE(zureduv::azione_ipertestuale(
            w, "<auto>$1C:\\Corsi\\foto,$2,$3zoom,$44,$52,$6no,$710,$8timer,$9Vacanze,$10Estate"));
        EXPECT_FALSE(platform::win_Exists(before[0])) << "no banner moves over the pictures";
        EXPECT_TRUE(banner().empty());
        EXPECT_EQ(centre(), kBlue);
        tick();
        EXPECT_EQ(centre(), kGreen);
        EXPECT_TRUE(banner().empty());
        if (by_timer)
            for (std::size_t i = 2; i <= kPictures.size(); ++i) tick();
        else
            f7([](Window dialog) { platform::ctl_Click(dialog, media::kCancella); });
        EXPECT_EQ(pixel(w, 5, 5), kPageColour) << "the page is back";
        EXPECT_EQ(banner().size(), 1u) << "with its banner";
    }
}

// A show after the drag-and-drop exercise of its page, whose pick-up names the held picture in the
// frame's title, ends on that page, by the arrow keys and by the timer, with no note; and so does
// a show whose window is named otherwise while the pictures show: the show covers a page, and that
// page comes back. Cancel brings it back as well.
TEST_F(SlideShowTest, EveryEndShowsThePageTheShowCovered) {
    const Window frame = keep(platform::task_Create({9, 4}, {}, 0, "Pelagrin"));
    const std::string apple = save(halves(30, 20, kRed, kRed), "mela.bmp");
    // The item at (20, 20, 50, 40); its target zone centred on (150, 100): (135, 90, 165, 110).
    page("esercizio.pag", kPageColour, {R"(drag([drop(20,20,"C:\\Corsi\\mela.bmp","giusto",150,100)]))"});
    const std::string exercise = "C:\\Corsi\\esercizio.pag";
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "#" + exercise));
    platform::flush_events();
    for (auto [kind, at] : {std::pair{platform::e_mousedown, platform::Pnt{25, 25}},
                            {platform::e_mousemove, platform::Pnt{150, 100}}, {platform::e_mouseup, platform::Pnt{150, 100}}})
        platform::win_SendEvent(w, platform::ev_mouse(kind, at, platform::mb_Left));
    platform::flush_events();
    ASSERT_EQ(title(frame), apple) << "the pick-up names the held picture in the frame's title";
    ASSERT_EQ(pixel(w, 140, 95), kRed) << "the apple on its target";
    const auto key = [&](int k) {
        platform::win_SendEvent(w, platform::ev_key(platform::e_char, k));
        platform::flush_events();
    };
    for (const std::string advance : {"tasti_freccia", "timer"})
        for (const bool renamed : {false, true}) {
            SCOPED_TRACE(advance + (renamed ? ", the window named otherwise meanwhile" : ""));
            ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<auto>$1C:\\Corsi\\foto,$2,$3a libro,$44,$52,$6no,$710,$8" +
                                                            advance + ",$9Vacanze,$10Estate"));
            EXPECT_EQ(centre(), kBlue);
            if (renamed) platform::win_SetText(w, apple);
            if (advance == "timer")
                for (std::size_t i = 0; i < kPictures.size(); ++i) tick();
            else
                key(platform::k_Left);
            EXPECT_EQ(title(w), exercise);
            EXPECT_EQ(centre(), kPageColour) << "the page is back";
            EXPECT_TRUE(notes().empty());
        }
    ASSERT_TRUE(zureduv::azione_ipertestuale(
        w, "<auto>$1C:\\Corsi\\foto,$2,$3zoom,$44,$52,$6no,$710,$8timer,$9Vacanze,$10Estate"));
    platform::win_SetText(w, apple);
    f7([](Window dialog) { platform::ctl_Click(dialog, media::kCancella); });
    EXPECT_EQ(title(w), exercise);
    EXPECT_EQ(centre(), kPageColour) << "Cancel brings the page back";
}

// A page reached by a link that names it from the course's folder (".\\lezione.pag", as a
// course's own links do) comes back whole after a show over a folder chosen with "DIR...", which
// makes that folder the current one: at each end, by the timer, by Right past the last picture,
// by Left before the first and by Cancel in the set-up dialog, with no note; and the page's own
// links, named the same way, lead where they led before the show.
TEST_F(SlideShowTest, APageReachedByALinkComesBackAfterAShowOverAnotherFolder) {
    page("lezione.pag", kYellow);
    enum class End { timer, right, left, cancel };
    for (const End end : {End::timer, End::right, End::left, End::cancel}) {
        SCOPED_TRACE(end == End::timer ? "timer" : end == End::right ? "Right" : end == End::left ? "Left" : "Cancel");
        ASSERT_TRUE(zureduv::azione_ipertestuale(w, "#.\\lezione.pag"));
        ASSERT_EQ(centre(), kYellow);
        f7(
            [end](Window dialog) {
                if (end == End::right || end == End::left) platform::ctl_Click(dialog, media::kTasti);
                platform::ctl_Click(dialog, media::kDir);
                platform::ctl_Click(dialog, end == End::cancel ? media::kCancella : media::kApplica);
                EXPECT_FALSE(platform::win_Exists(dialog));
            },
            {platform::answer_text("C:\\Corsi\\foto")});
        if (end != End::cancel) {
            EXPECT_EQ(centre(), kPictures[0].second);
        }
        for (std::size_t i = 0; end == End::timer && i < kPictures.size(); ++i) tick();
        for (std::size_t i = 0; end == End::right && i < kPictures.size(); ++i)
            platform::win_SendEvent(w, platform::ev_key(platform::e_char, platform::k_Right));
        if (end == End::left) platform::win_SendEvent(w, platform::ev_key(platform::e_char, platform::k_Left));
        platform::flush_events();
        EXPECT_EQ(centre(), kYellow) << "the page the show covered is back";
        EXPECT_TRUE(has_colour(w, {0, 0, 200, 150}, kYellow) && !has_colour(w, {0, 0, 200, 150}, kBlue));
        for (const platform::ModalRequest& r : modals->log())
            EXPECT_NE(r.kind, platform::ModalKind::note) << r.text;
        EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#.\\pag.pag"));
        EXPECT_EQ(centre(), kPageColour) << "the page's own link leads to its page";
    }
}

TEST_F(SlideShowTest, PicturesArePlacedByTheirSize) {
    const struct {
        int width, height;
        zureduv::Destinazione dest;
    } cases[] = {
        {200, 150, {{0, 0, 200, 150}, false}},  // exactly the client area
        {300, 200, {{0, 0, 200, 150}, false}},  // larger both ways: shrunk
        {51, 31, {{75, 60, 126, 91}, true}},    // smaller both ways: centred on white
        {300, 100, {{0, 0, 200, 150}, true}},   // larger one way: stretched
        {200, 100, {{0, 0, 200, 150}, true}},   // as large one way: stretched
    };
    for (const auto& c : cases) {
        const auto d = zureduv::calcola_dest(200, 150, c.width, c.height);
        EXPECT_EQ(d.rect, c.dest.rect) << c.width << "x" << c.height;
        EXPECT_EQ(d.bianco, c.dest.bianco) << c.width << "x" << c.height;
    }
    EXPECT_EQ(zureduv::g_my("$1C:\\foto,$2,$9Titolo,$10Sotto", 10), "Sotto");
    EXPECT_EQ(zureduv::g_my("$1C:\\foto,$2,$9Titolo,$10Sotto", 2), "");
    EXPECT_FALSE(zureduv::g_my("$1C:\\foto", 3));
}

}  // namespace
}  // namespace zureduv_test
