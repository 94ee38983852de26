// A narrated page with animated buttons in reader mode: while its voice stream plays, the zone
// shows the page of each mark in turn, and the page's buttons keep moving all along.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The page's background, and the two pages of the voice stream (from the sample course).
constexpr std::uint32_t kVoicePage1 = 0xCCFFCC, kVoicePage2 = 0xCCCCFF;
// Page points: inside the zone, the button that starts the stream, and the box of the animated
// buttons.
constexpr ScreenPoint kStreamZone{190, 170}, kStartButton{74, 314};
constexpr int kButtonsLeft = 420, kButtonsTop = 60, kButtonsWidth = 160, kButtonsHeight = 60;

const char* const kNarratedPage =
    "sfondo([colore(16777214,0,0,640,480)],[])\r\n"
    "p_animati([pulsanti_animati(\"stella.ani\",420,60,\"\",\"\"),pulsanti_animati(\"fiore.ani\",500,60,\"\",\"\")])\r\n"
    "stream_suoni(\"racconto.wav\",\"40 60 340 280\",[elenco(0,\"voce_1.pag\",0,0,\"\",\"\"),"
    "elenco(3000,\"voce_2.pag\",0,0,\"\",\"\")])\r\n"
    "pulsanti([pulsante(\"avanti1.bmp\",60,300,89,329,0,0,0,0,\"inset\",\"nessuna\",\"mano\",\"\",\"\",\"niente\","
    "\"<inizia stream>\",\"mano\",\"\",\"\",\"\",\"nessuna\",\"mano\",\"\",\"Ascolta il racconto;100 300 280 325;10 0 "
    "16777215\",\"niente\",\"nessuna\",\"freccia\",\"\",\"\")])\r\n";

// True when the animated buttons show `count` different pictures before the time runs out.
bool buttons_move(VoduruSession& s, ScreenPoint origin, std::size_t count) {
    std::set<std::vector<std::uint32_t>> pictures;
    return wait_until([&] {
        pictures.insert(screenshot(s.display(), {origin.x + kButtonsLeft, origin.y + kButtonsTop, kButtonsWidth,
                                                 kButtonsHeight})
                            .pixels);
        return pictures.size() >= count;
    });
}

TEST(NarratedPage, ShowsEachMarksPageWhileItsButtonsKeepMoving) {
    VoduruSession s("racconto_animato.pag", "altrove", {{"racconto_animato.pag", kNarratedPage}});
    ASSERT_TRUE(s.close_new_page_with_return() && s.enter_reader_mode(true)) << "reader mode did not start";
    const std::optional<ScreenPoint> origin = s.wait_for_colour_run(kPageWhite, 600);
    ASSERT_TRUE(origin) << "the narrated page did not show";
    const ScreenPoint zone = at(*origin, kStreamZone);
    ASSERT_TRUE(s.wait_for_colour_at(zone, kVoicePage1)) << "the zone does not show the first mark's page";
    EXPECT_TRUE(buttons_move(s, *origin, 3)) << "the buttons do not move";

    click(s.display(), at(*origin, kStartButton));
    EXPECT_TRUE(s.wait_for_colour_at(zone, kVoicePage2)) << "the zone did not turn to the second mark's page";
    EXPECT_TRUE(buttons_move(s, *origin, 3)) << "the buttons stopped when the second mark's page showed";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("narrated_page.png");
}

}  // namespace
}  // namespace e2e
