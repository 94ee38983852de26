// The pupil's roads in zureduv that used to end early or leave something behind:
//  - a lesson whose links still name the folder it was made in, copied to another folder (the
//    first one gone), walked by its links from its first question to its score;
//  - a '#' link inside a framed pop-up shows its page with no note;
//  - the timed presentation reaches multimedia.pag, whose voice stream then plays as from the index;
//  - after lezione_4, a click on the index where its tabs stood leaves the index as it was;
//  - a text link's hover look lies on its letters only and goes when the pointer leaves.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// The font record of the sample's texts (Times New Roman, bold).
constexpr const char* kRoadsFont =
    "$[D8,FF,FF,FF,00,00,00,00,00,00,00,00,00,00,00,00,BC,02,00,00,00,00,00,00,00,00,00,12,54,69,6D,65,73,20,4E,"
    "65,77,20,52,6F,6D,61,6E,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00]";
// The index title's colour, which ZureduvSession waits for (navy), as a page stores it.
constexpr int kRoadsNavy = 8388608;

// A page colour (0x00BBGGRR) as the screen shows it (0xRRGGBB).
std::uint32_t roads_rgb(int colour) {
    const auto c = std::uint32_t(colour);
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// The Windows name of a host path, every drive standing for the root, as a page's string holds it
// (each backslash doubled).
std::string roads_stored_name(const std::string& host_path) {
    std::string out = "C:";
    for (const char c : host_path) out += c == '/' ? std::string("\\\\") : std::string(1, c);
    return out;
}

void roads_write_page(const std::string& folder, const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
}

std::string roads_background(int colour, int width = 640, int height = 480) {
    return "sfondo([colore(" + std::to_string(colour) + ",0,0," + std::to_string(width) + "," + std::to_string(height) +
           ")],[])";
}

// A simple text with a link (empty: none) in the rectangle, in `colour`.
std::string roads_text(const std::string& shown, const std::string& link, int l, int t, int r, int b, int colour) {
    return "testo_sem(\"statico\",\"" + link + "\",\"0\",\"" + shown + "\"," + std::to_string(l) + "," + std::to_string(t) +
           "," + std::to_string(r) + "," + std::to_string(b) + ",\"0 0 2 2 8421504 16777215 0\"," + kRoadsFont + "," +
           std::to_string(colour) + ")";
}

// A picture button of the exercise wizard's pages: its picture in `program` (a stored folder name
// ending in a backslash) and its link.
std::string roads_button(const std::string& program, const std::string& picture, int l, int t, const std::string& link) {
    return "pulsante(\"" + program + "pulsanti\\\\" + picture + "\"," + std::to_string(l) + "," + std::to_string(t) + "," +
           std::to_string(l + 29) + "," + std::to_string(t + 29) +
           ",0,0,0,0,\"inset\",\"nessuna\",\"mano\",\"\",\"\",\"niente\",\"" + link +
           "\",\"mano\",\"\",\"\",\"niente\",\"nessuna\",\"mano\",\"\",\"\",\"niente\",\"nessuna\",\"freccia\",\"\",\"\")";
}

// Whether a run of `run` pixels of `rgb` shows anywhere on the screen.
bool roads_shows_run(Display* d, std::uint32_t rgb, int run) { return find_colour_run(screenshot(d), rgb, run).has_value(); }

// ---------------------------------------------------------------------------------------------
// A lesson moved to another folder.

// The three questions' colours (their top band), and points of their pages: the answer button,
// "Domanda successiva", the average's button on the last question, a point of the feedback window
// and of the average's window (its title "Media dei voti" and its number).
constexpr int kQuestionColours[] = {16777214, 14745599, 15794175};
constexpr ScreenPoint kTopBand{300, 20}, kRoadsAnswer{54, 314}, kNextQuestion{604, 454}, kAverage{34, 454};
constexpr ScreenPoint kFeedbackPoint{500, 150};
constexpr ScreenRect kAverageTitle{190, 150, 260, 60}, kAverageNumber{190, 230, 180, 60};
constexpr int kRoadsRight = 13434828;

// The lesson as the exercise wizard writes it into the folder `made_in` (a stored folder name
// ending in a backslash) and the index that leads to it, as a teacher's link chooser writes it:
// every link holds that folder, the average's link and the pictures' buttons as the wizard writes them.
void write_moved_lesson(const std::string& folder, const std::string& made_in) {
    roads_write_page(folder, "indice.pag",
               {roads_background(16777214),
                "testo_semplice([" + roads_text("La mia lezione", "#" + made_in + "quiz1.pag", 40, 40, 480, 110, kRoadsNavy) + "])"});
    for (int n = 1; n <= 3; ++n) {
        const std::string answer = roads_button(made_in, "generici10.bmp", 40, 300, "|80 *" + made_in + "vero.pag 380 60 620 250;domanda");
        const std::string steps = n < 3 ? roads_button(made_in, "avanti1.bmp", 590, 440, "<domanda successiva>")
                                        : roads_button(made_in, "generici10.bmp", 20, 440, "*media.pag 170 120 470 360");
        roads_write_page(folder, "quiz" + std::to_string(n) + ".pag",
                   {"sfondo([colore(" + std::to_string(kQuestionColours[n - 1]) + ",0,0,640,480),colore(14737632,0,430,640,480)],[])",
                    "testo_semplice([" + roads_text("Domanda " + std::to_string(n) + " di 3", "", 380, 440, 570, 465, 0) + "])",
                    "pulsanti([" + steps + "," + answer + "])"});
    }
    roads_write_page(folder, "vero.pag",
               {roads_background(kRoadsRight, 240, 190), "testo_semplice([" + roads_text("Giusto !", "", 20, 40, 220, 100, 32768) + "])"});
    roads_write_page(folder, "media.pag",
               {roads_background(16777214, 300, 240), "testo_semplice([" + roads_text("Media dei voti", "", 20, 30, 280, 90, kRoadsNavy) +
                                                     "," + roads_text("%", "", 20, 110, 280, 170, 0) + "])"});
}

TEST(ReaderRoads, ALessonMovedToAnotherFolderIsWalkedToItsScore) {
    ZureduvSession s(false, [](const std::string& folder) {
        // The folder the lesson was made in is gone: only its copy in the course folder is left.
        write_moved_lesson(folder, roads_stored_name(folder + "/lezione_fatta/"));
    });
    Display* d = s.display();
    const std::optional<ScreenPoint> found = s.wait_for_index();
    ASSERT_TRUE(found) << "the index did not show";
    const ScreenPoint origin = *found;
    const auto colour_at = [&](ScreenPoint p) { return screenshot(d).at(origin.x + p.x, origin.y + p.y); };
    const auto shows = [&](ScreenPoint p, std::uint32_t rgb) { return wait_until([&] { return colour_at(p) == rgb; }); };

    click(d, at(origin, {60, 60}));
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(shows(kTopBand, roads_rgb(kQuestionColours[n - 1]))) << "question " << n << " did not show";
        s.settled_page(origin);
        click(d, at(origin, kRoadsAnswer));
        ASSERT_TRUE(shows(kFeedbackPoint, roads_rgb(kRoadsRight))) << "question " << n << "'s answer did not open its page";
        click(d, at(origin, n < 3 ? kNextQuestion : kAverage));
    }
    const auto in_area = [&](const ScreenRect& r, std::uint32_t rgb) {
        return count_colour(screenshot(d), rgb, origin.x + r.x, origin.y + r.y, origin.x + r.x + r.width,
                            origin.y + r.y + r.height);
    };
    EXPECT_TRUE(wait_until([&] { return in_area(kAverageTitle, roads_rgb(kRoadsNavy)) > 50; })) << "no average window";
    EXPECT_TRUE(wait_until([&] { return in_area(kAverageNumber, 0x000000) > 30; })) << "no average in it";
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "a note came";
    EXPECT_TRUE(no_error_box(d));
}

// ---------------------------------------------------------------------------------------------
// A '#' link inside a framed pop-up.

TEST(ReaderRoads, AFullLinkInAFramedPopUpShowsItsPageWithNoNote) {
    constexpr int kYellow = 65535;
    ZureduvSession s(false, [](const std::string& folder) {
        roads_write_page(folder, "indice.pag",
                   {roads_background(16777214),
                    "testo_semplice([" + roads_text("Apri la finestra", "*finestra_a.pag 300 60 620 300", 40, 40, 480, 110, kRoadsNavy) +
                        "])"});
        roads_write_page(folder, "finestra_a.pag",
                   {roads_background(kYellow, 320, 240), "testo_semplice([" + roads_text("Vai", "#falso.pag", 20, 20, 200, 60, 0) + "])"});
    });
    Display* d = s.display();
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin) << "the index did not show";
    s.settled_page(*origin);
    click(d, at(*origin, {60, 60}));
    ASSERT_TRUE(wait_until([&] { return roads_shows_run(d, roads_rgb(kYellow), 300); })) << "the pop-up did not open";
    s.settled_page(*origin);
    click(d, at(*origin, {360, 100}));
    // falso.pag of the sample: its light red.
    EXPECT_TRUE(wait_until([&] { return roads_shows_run(d, roads_rgb(13421823), 200); })) << "the linked page did not show";
    EXPECT_FALSE(roads_shows_run(d, roads_rgb(kYellow), 300)) << "the pop-up's page is still there";
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "a note came";
    EXPECT_TRUE(no_error_box(d));
}

// ---------------------------------------------------------------------------------------------
// The sample course.

class SampleRoads : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<ScreenPoint> found = s.wait_for_index();
        ASSERT_TRUE(found) << "the index page did not show";
        origin = *found;
    }
    void TearDown() override {
        if (HasFailure()) s.keep_screenshot("roads.png");
    }
    Display* d() { return s.display(); }
    std::uint32_t colour_at(ScreenPoint p) { return screenshot(d()).at(origin.x + p.x, origin.y + p.y); }

    ZureduvSession s{false};
    ScreenPoint origin;
};

// "Una presentazione a tempo" turns its pages up to multimedia.pag, whose voice stream shows its
// first page in its zone and steps to its second with "Ascolta il racconto", as from the index.
TEST_F(SampleRoads, ThePresentationReachesAVoiceStreamThatPlays) {
    constexpr ScreenPoint kPresentationLink{60, 289}, kZone{190, 170}, kStreamButton{74, 314}, kYellowBar{434, 90};
    constexpr std::uint32_t kVoce1 = 0xCCFFCC, kVoce2 = 0xCCCCFF;
    s.settled_page(origin, moving_parts("indice"));
    click(d(), at(origin, kPresentationLink));
    ASSERT_TRUE(dismiss_note(d())) << "the pupil was not told that the sounds cannot be heard";
    ASSERT_TRUE(wait_until([&] {
        const std::uint32_t c = colour_at(kYellowBar);
        return (c >> 16 & 0xFF) > 170 && (c >> 8 & 0xFF) > 170 && (c & 0xFF) < 90;
    })) << "the presentation did not reach multimedia.pag";
    ASSERT_TRUE(wait_until([&] { return colour_at(kZone) == kVoce1; })) << "no voice-stream zone on multimedia.pag";
    click(d(), at(origin, kStreamButton));
    EXPECT_TRUE(wait_until([&] { return colour_at(kZone) == kVoce2; })) << "\"Ascolta il racconto\" did not step the stream";
    EXPECT_TRUE(no_error_box(d()));
}

// lezione_4 by F4, then its house button: clicks where its tabs stood leave the index as it was.
TEST_F(SampleRoads, TheTabsOfLezione4StayOffTheIndex) {
    constexpr ScreenPoint kQuiet{20, 200}, kHouse{34, 454}, kTabs[] = {{60, 122}, {100, 122}};
    const std::vector<std::uint32_t> index = s.settled_page(origin, moving_parts("indice"));
    click(d(), at(origin, kQuiet));
    key(d(), XK_F4);
    ASSERT_TRUE(choose_file(d(), "Apri la pagina", "lezione_4.pag", [&] { return find_windows(d(), "Apri la pagina").empty(); }));
    const auto lesson = s.page_change(origin, index, {moving_parts("indice"), {}, kTitleBand});
    ASSERT_TRUE(lesson) << "F4 did not open lezione_4";
    click(d(), at(origin, kHouse));
    const auto back = s.page_change(origin, *lesson, {{}, moving_parts("indice"), kTitleBand});
    ASSERT_TRUE(back) << "the house button did not lead to the index";
    for (const ScreenPoint tab : kTabs) {
        click(d(), at(origin, tab));
        EXPECT_TRUE(s.settled_page(origin, moving_parts("indice")) == *back) << "a click at a tab's place changed the index";
    }
    EXPECT_TRUE(no_error_box(d()));
}

// The pointer on "Esercizio: tre domande" turns the letters of the link, and only they, into the
// link's colour (black); moved away, it leaves the index exactly as it was.
TEST_F(SampleRoads, ATextLinksHoverLookLiesOnItsLettersAndGoes) {
    constexpr ScreenPoint kLink{60, 180};
    constexpr ScreenRect kLinkRect{30, 160, 400, 45};
    constexpr std::uint32_t kLinkText = 0x008000;  // the link's own colour (32768)
    const std::vector<ScreenRect> banner = moving_parts("indice");
    const std::vector<std::uint32_t> before = s.settled_page(origin, banner);
    move_pointer(d(), at(origin, kLink));
    // The look under the pointer, once the link has changed and two looks 0.5 s apart agree.
    const ScreenPoint corner = at(origin, {kLinkRect.x, kLinkRect.y});
    const auto link_area = [&] { return screenshot(d(), {corner.x, corner.y, kLinkRect.width, kLinkRect.height}).pixels; };
    std::vector<std::uint32_t> link_before;
    for (int y = kLinkRect.y; y < kLinkRect.y + kLinkRect.height; ++y)
        for (int x = kLinkRect.x; x < kLinkRect.x + kLinkRect.width; ++x)
            link_before.push_back(before[std::size_t(y) * kPageWidth + std::size_t(x)]);
    ASSERT_TRUE(wait_until([&] { return link_area() != link_before; })) << "the link took no hover look";
    Shot shot;
    ASSERT_TRUE(wait_until(
        [&] {
            const auto first = link_area();
            shot = screenshot(d());
            return link_area() == first;
        },
        kPatience, std::chrono::milliseconds(500)));
    int turned = 0, elsewhere = 0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            const std::uint32_t was = before[std::size_t(y) * kPageWidth + std::size_t(x)];
            const std::uint32_t now = shot.at(origin.x + x, origin.y + y);
            bool moving = false;
            for (const ScreenRect& r : banner) moving |= x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            if (moving || was == now) continue;
            if (was == kLinkText && now == 0x000000) ++turned;
            else ++elsewhere;
        }
    EXPECT_GT(turned, 200) << "the link's letters did not turn black";
    EXPECT_EQ(elsewhere, 0) << "the hover look is drawn off the link's letters";
    EXPECT_TRUE(s.settled_page(origin, banner) == before) << "the hover look stayed after the pointer left";
    EXPECT_TRUE(no_error_box(d()));
}

}  // namespace
}  // namespace e2e
