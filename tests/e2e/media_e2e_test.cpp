// Sound, video and timed presentation of the sample course as a reader meets them, through the
// real players (with no sound device the sound plays to nothing at the clock's pace):
//  - "multimedia.pag": its video plays in its window and a click starts it again; the button
//    "Ascolta il racconto" plays the voice stream, whose zone turns from its first page to its
//    second when the sound passes the 3-second mark;
//  - "presentazione.pag": its timed page stream shows its three pages in turn, 3 seconds apart.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <vector>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// The colours of the two pages of the voice stream on the screen (every row above 60 of the page
// is background only, kPageWhite).
constexpr std::uint32_t kVoce1 = 0xCCFFCC, kVoce2 = 0xCCCCFF;
// Page points of "multimedia.pag": inside the voice stream's zone, the button that starts the
// stream, the video (400,60)-(560,180) with its colour bars (yellow and cyan at a bar's middle),
// and the video's corner of moving noise.
constexpr ScreenPoint kZone{190, 170}, kStreamButton{74, 314}, kVideo{480, 100};
constexpr ScreenPoint kYellowBar{434, 90}, kCyanBar{457, 90};
constexpr int kNoiseLeft = 525, kNoiseTop = 155, kNoiseRight = 555, kNoiseBottom = 175;

// Channels within a compressed picture's error of a bar colour: each either high or low.
bool near(std::uint32_t c, bool red, bool green, bool blue) {
    const auto level = [](std::uint32_t v, bool high) { return high ? v > 170 : v < 90; };
    return level((c >> 16) & 0xFF, red) && level((c >> 8) & 0xFF, green) && level(c & 0xFF, blue);
}

bool bars_show(const Shot& shot, ScreenPoint origin) {
    const ScreenPoint yellow = at(origin, kYellowBar), cyan = at(origin, kCyanBar);
    return near(shot.at(yellow.x, yellow.y), true, true, false) && near(shot.at(cyan.x, cyan.y), false, true, true);
}

std::vector<std::uint32_t> noise(Display* d, ScreenPoint origin) {
    return screenshot(d, {origin.x + kNoiseLeft, origin.y + kNoiseTop, kNoiseRight - kNoiseLeft, kNoiseBottom - kNoiseTop})
        .pixels;
}

bool shows_at(VoduruSession& s, ScreenPoint p, std::uint32_t colour) { return s.wait_for_colour_at(p, colour); }

// Closes "Nuova pagina" and enters reader mode on a page with sounds, the first of the program,
// which it tells cannot be heard; true when the author's menus went away.
bool enter_reader_mode(VoduruSession& s) {
    return s.close_new_page_with_return() && s.enter_reader_mode(true);
}

// The origin of the page in reader mode (without the author's toolbar the page lies higher), once
// `ready(shot, origin)` holds: the leftmost point of the first row with a run of `run` pixels of
// `colour` is the page's top left corner.
std::optional<ScreenPoint> reader_page(VoduruSession& s, std::uint32_t colour, int run,
                                       const std::function<bool(const Shot&, ScreenPoint)>& ready) {
    std::optional<ScreenPoint> origin;
    wait_until([&] {
        const Shot shot = screenshot(s.display());
        origin = find_colour_run(shot, colour, run);
        return origin && ready(shot, *origin);
    });
    return origin;
}

// The video lasts two seconds at ten pictures a second: while it plays, the noise in its corner
// changes from picture to picture. True when `count` different pictures were seen in `limit`;
// with `restart`, a click on the video starts it again whenever it stood still for a while.
bool video_plays(VoduruSession& s, ScreenPoint origin, std::size_t count, std::chrono::milliseconds limit,
                 bool restart) {
    std::set<std::vector<std::uint32_t>> pictures;
    auto changed = Clock::now() - (restart ? std::chrono::seconds(10) : std::chrono::seconds(0));
    return wait_until(
        [&] {
            if (restart && Clock::now() - changed > std::chrono::milliseconds(1500)) {
                click(s.display(), at(origin, kVideo));
                changed = Clock::now();
            }
            if (pictures.insert(noise(s.display(), origin)).second) changed = Clock::now();
            return pictures.size() >= count;
        },
        limit);
}

TEST(Media, TheVideoPlaysAndTheVoiceStreamFollowsItsSound) {
    VoduruSession s("multimedia.pag");
    ASSERT_TRUE(enter_reader_mode(s)) << "reader mode did not start";
    const std::optional<ScreenPoint> origin = reader_page(s, kPageWhite, 600, bars_show);
    ASSERT_TRUE(origin) << "multimedia.pag did not show its video";
    // The video started with its page, behind the note that the page's first sound raised, and may
    // have ended while the note was up: a click starts it again.
    EXPECT_TRUE(video_plays(s, *origin, 3, kPatience, true)) << "the video did not play";

    const ScreenPoint zone = at(*origin, kZone);
    ASSERT_TRUE(shows_at(s, zone, kVoce1)) << "the voice stream's zone does not show its first page";
    click(s.display(), at(*origin, kStreamButton));
    EXPECT_TRUE(shows_at(s, zone, kVoce2)) << "the voice stream did not reach its second page";

    EXPECT_TRUE(video_plays(s, *origin, 4, kPatience, true)) << "a click did not play the video again";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("media.png");
}

TEST(Media, TheTimedPageStreamShowsItsPagesInTurn) {
    VoduruSession s("presentazione.pag");
    ASSERT_TRUE(enter_reader_mode(s)) << "reader mode did not start";
    // The first page of the stream, 300 x 220 in its colour at the page's top left corner.
    const std::optional<ScreenPoint> origin =
        reader_page(s, kVoce1, 290, [](const Shot& shot, ScreenPoint o) { return shot.at(o.x + 150, o.y + 215) == kVoce1; });
    ASSERT_TRUE(origin) << "the first page of the stream did not show";
    EXPECT_TRUE(shows_at(s, at(*origin, {150, 110}), kVoce2)) << "the second page did not follow";
    EXPECT_TRUE(wait_until([&] { return bars_show(screenshot(s.display()), *origin); }))
        << "the last page, with its video, did not follow";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("presentation.png");
}

}  // namespace
}  // namespace e2e
