// Sounds and videos that cannot be played, met by a pupil and a teacher in both programs, started
// from another folder as the README starts them:
//  - on a machine with GStreamer's libraries but not its plugins (its plugin folders set to an
//    empty folder, and a registry of its own, for the program alone), "Una presentazione a tempo"
//    tells once that sounds cannot be heard and turns its pages on the sounds' time; its last page,
//    "multimedia.pag", tells once that its video cannot be shown, and its voice stream still steps
//    on the sound's time (zureduv also with every core busy);
//  - with the sample's "filmato.avi" made of random bytes, the pages that show it ("movimento" and
//    "multimedia") tell once that the video cannot be shown and go on.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/text_pixels.h"
#include "tests/e2e/voduru_session.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// The beginnings of the two notes, on their first line.
const QString kUnheard = QStringLiteral("Su questo computer i suoni non si possono ascoltare");
const QString kUnplayable = QStringLiteral(u"Il video non si può mostrare");

// The colours of the voice pages, and page points: the index's links to the presentation and to
// the media page and its picture button to "movimento"; the media page's voice-stream zone, its
// button "Ascolta il racconto", a corner that its zone leaves white, and its video; the video of
// "movimento" and that page's house button.
constexpr std::uint32_t kVoce1 = 0xCCFFCC, kVoce2 = 0xCCCCFF;
constexpr ScreenPoint kPresentationLink{60, 289}, kMediaLink{60, 253}, kToMovimento{604, 294};
constexpr ScreenPoint kZone{190, 170}, kStreamButton{74, 314}, kZoneCorner{20, 20}, kMediaVideo{480, 100};
constexpr ScreenPoint kMovimentoVideo{120, 120}, kMovimentoHouse{35, 435};

// GStreamer's plugin folders hidden from the program it is given to: both set to an empty folder,
// with a registry file of its own so that the registry of this machine's plugins is not read.
class WithoutPlugins {
public:
    WithoutPlugins() { EXPECT_TRUE(folder_.isValid()); }
    Environment environment() const {
        const std::string empty = folder_.path().toStdString();
        return {{"GST_PLUGIN_SYSTEM_PATH_1_0", empty},
                {"GST_PLUGIN_PATH_1_0", empty},
                {"GST_REGISTRY_1_0", folder_.filePath(QStringLiteral("registro.bin")).toStdString()}};
    }

private:
    QTemporaryDir folder_;
};

// A video file of random bytes.
std::string random_bytes() {
    std::mt19937 bytes(89);
    std::string noise(64 * 1024, '\0');
    for (char& b : noise) b = char(bytes());
    return noise;
}

// Once a note has come and its text is drawn: which of `texts` begins it (its index; -1 when none
// does), read on the note's own ground; the note is then answered with Return. Nothing when no
// note came. Return goes to that note alone, until it is gone: a second note may show as soon as
// the first goes, and must wait for its own answer.
std::optional<int> answer_note(Display* d, const std::vector<QString>& texts) {
    const XWindow note = wait_for_window(d, "Note");
    if (!note) return std::nullopt;
    int shown = -1;
    wait_until([&] {
        const ScreenRect r = window_rect(d, note);
        const Shot shot = screenshot(d, r);
        for (std::size_t i = 0; i < texts.size() && shown < 0; ++i)
            if (shows_whole_text(shot.pixels, r.width, texts[i], default_font(), shot.at(0, 0))) shown = int(i);
        return shown >= 0;
    });
    const auto gone = [&] {
        const std::vector<XWindow> notes = find_windows(d, "Note");
        return std::find(notes.begin(), notes.end(), note) == notes.end();
    };
    const bool answered = wait_until([&] {
        if (!gone()) {
            focus(d, note);
            key(d, XK_Return);
        }
        return wait_until(gone, std::chrono::seconds(10));
    });
    if (!answered) return std::nullopt;
    return shown;
}

// True once `colour` shows at page point `p` of the page at `origin`.
bool shows_at(Display* d, ScreenPoint origin, ScreenPoint p, std::uint32_t colour) {
    return wait_until([&] { return screenshot(d).at(origin.x + p.x, origin.y + p.y) == colour; });
}

// The media page at `origin` shows its voice stream's zone on its first page, and a click on
// "Ascolta il racconto" steps the zone to its second page when the sound passes its 3-second mark.
void voice_stream_steps(Display* d, ScreenPoint origin) {
    ASSERT_TRUE(wait_until([&] {
        const Shot shot = screenshot(d);
        return shot.at(origin.x + kZone.x, origin.y + kZone.y) == kVoce1 &&
               shot.at(origin.x + kZoneCorner.x, origin.y + kZoneCorner.y) != kVoce1;
    })) << "the media page's voice-stream zone did not show";
    click(d, at(origin, kStreamButton));
    EXPECT_TRUE(shows_at(d, origin, kZone, kVoce2)) << "the voice stream did not reach its second page";
}

// The presentation from its first page on a machine without GStreamer's plugins: the note that
// sounds cannot be heard, answered by the caller; the two voice pages in turn, on the sound's
// time; the media page, whose video is told once; its voice stream steps. No other note comes.
void presentation_goes_on(Display* d, Program& program) {
    std::optional<ScreenPoint> origin;
    ASSERT_TRUE(wait_until([&] {
        const Shot shot = screenshot(d);
        origin = find_colour_run(shot, kVoce1, 290);
        return origin && shot.at(origin->x + 150, origin->y + 215) == kVoce1;
    })) << "the first voice page did not show";
    EXPECT_TRUE(shows_at(d, *origin, {150, 110}, kVoce2)) << "the second voice page did not follow";
    EXPECT_EQ(answer_note(d, {kUnheard, kUnplayable}), 1) << "the media page's video was not told";
    voice_stream_steps(d, *origin);
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "a note came again";
    EXPECT_TRUE(no_error_box(d));
    EXPECT_TRUE(program.running());
}

// zureduv's index once it has settled, and then a click at the index's page point `link`: the
// page's origin; nothing when the index did not show.
std::optional<ScreenPoint> click_on_the_index(ZureduvSession& s, ScreenPoint link) {
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    if (!origin) return std::nullopt;
    s.settled_page(*origin, moving_parts("indice"));
    click(s.display(), at(*origin, link));
    return origin;
}

// Ten presentations without GStreamer's plugins on a machine whose cores are all busy, the note
// that sounds cannot be heard answered at once, or 1.5 s or 3.5 s after it showed (the
// presentation turns its pages meanwhile): each time the media page then tells that its video
// cannot be shown.
TEST(UnplayableMedia, UnderCpuLoadTheVideoIsToldWhateverTheDelayBeforeTheSoundsNoteIsAnswered) {
    const CpuLoad load(int(::sysconf(_SC_NPROCESSORS_ONLN)), std::chrono::seconds(400));
    constexpr std::chrono::milliseconds kDelays[] = {std::chrono::milliseconds(0), std::chrono::milliseconds(1500),
                                                     std::chrono::milliseconds(3500)};
    for (int run = 0; run < 10; ++run) {
        const std::chrono::milliseconds delay = kDelays[run % 3];
        const WithoutPlugins plugins;
        ZureduvSession s(false, {}, plugins.environment());
        Display* d = s.display();
        ASSERT_TRUE(click_on_the_index(s, kPresentationLink)) << "the index page did not show, run " << run;
        ASSERT_TRUE(wait_for_window(d, "Note")) << "no note of the sounds, run " << run;
        std::this_thread::sleep_for(delay);
        ASSERT_EQ(answer_note(d, {kUnheard, kUnplayable}), 0) << "run " << run;
        EXPECT_EQ(answer_note(d, {kUnheard, kUnplayable}), 1)
            << "the video was not told, run " << run << ", the sounds note answered after " << delay.count() << " ms";
        EXPECT_TRUE(no_error_box(d));
        EXPECT_TRUE(s.program().running());
        if (HasFailure()) {
            s.keep_screenshot("video_note_run_" + std::to_string(run) + ".png");
            return;
        }
    }
}

// voduru's page shown in reader mode: "Nuova pagina" closed, and F7 pressed once the author's
// menus show; false when either did not come.
bool f7_once_ready(VoduruSession& s) {
    if (!s.close_new_page_with_return() || !wait_until([&] { return s.author_menus_show(); })) return false;
    s.task_key(XK_F7);
    return true;
}

// zureduv's presentation, from the index, without GStreamer's plugins.
void zureduv_presentation_without_plugins() {
    const WithoutPlugins plugins;
    ZureduvSession s(false, {}, plugins.environment());
    Display* d = s.display();
    ASSERT_TRUE(click_on_the_index(s, kPresentationLink)) << "the index page did not show";
    ASSERT_EQ(answer_note(d, {kUnheard, kUnplayable}), 0) << "the pupil was not told that sounds cannot be heard";
    presentation_goes_on(d, s.program());
    if (::testing::Test::HasFailure()) s.keep_screenshot("presentation_without_plugins.png");
}

TEST(UnplayableMedia, WithoutGStreamersPluginsThePresentationInZureduvTellsOnceAndGoesOn) {
    zureduv_presentation_without_plugins();
}

TEST(UnplayableMedia, UnderCpuLoadWithoutGStreamersPluginsThePresentationInZureduvTellsOnceAndGoesOn) {
    const CpuLoad load(int(::sysconf(_SC_NPROCESSORS_ONLN)), std::chrono::seconds(240));
    zureduv_presentation_without_plugins();
}

TEST(UnplayableMedia, WithoutGStreamersPluginsThePresentationInVoduruTellsOnceAndGoesOn) {
    const WithoutPlugins plugins;
    VoduruSession s("presentazione.pag", "altrove", {}, "", plugins.environment());
    Display* d = s.display();
    ASSERT_TRUE(f7_once_ready(s)) << "the page did not show in author mode";
    ASSERT_EQ(answer_note(d, {kUnheard, kUnplayable}), 0) << "the teacher was not told that sounds cannot be heard";
    presentation_goes_on(d, s.program());
    if (HasFailure()) s.keep_screenshot("presentation_without_plugins.png");
}

// zureduv: "movimento" tells that its video cannot be shown, and a click on the video tells
// nothing more; its house button leads to the index, and the media page, which shows the same
// video, tells only that sounds cannot be heard; its voice stream steps.
TEST(UnplayableMedia, ACorruptVideoIsToldOnceInZureduvAndThePagesGoOn) {
    ZureduvSession s(false, [](const std::string& folder) {
        std::ofstream(folder + "/filmato.avi", std::ios::binary | std::ios::trunc) << random_bytes();
    });
    Display* d = s.display();
    const std::optional<ScreenPoint> origin = click_on_the_index(s, kToMovimento);
    ASSERT_TRUE(origin) << "the index page did not show";
    ASSERT_EQ(answer_note(d, {kUnheard, kUnplayable}), 1) << "the video of \"movimento\" was not told";
    click(d, at(*origin, kMovimentoVideo));
    click(d, at(*origin, kMovimentoHouse));
    ASSERT_TRUE(wait_until([&] { return s.index_shows(*origin); })) << "\"movimento\" did not lead back to the index";
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "the video was told again on \"movimento\"";
    click(d, at(*origin, kMediaLink));
    EXPECT_EQ(answer_note(d, {kUnheard, kUnplayable}), 0) << "the media page did not tell that sounds cannot be heard";
    voice_stream_steps(d, *origin);
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "a note came again";
    EXPECT_TRUE(no_error_box(d));
    EXPECT_TRUE(s.program().running());
    if (HasFailure()) s.keep_screenshot("corrupt_video.png");
}

// voduru in reader mode on the media page: the teacher is told once that its video cannot be
// shown (and, as on any machine without a sound output, that sounds cannot be heard); a click on
// the video tells nothing more, and the voice stream steps.
TEST(UnplayableMedia, ACorruptVideoIsToldOnceInVoduruAndThePageGoesOn) {
    VoduruSession s("multimedia.pag", "altrove", {{"filmato.avi", random_bytes()}});
    Display* d = s.display();
    ASSERT_TRUE(f7_once_ready(s)) << "the page did not show in author mode";
    std::multiset<int> told;
    for (int note = 0; note < 2; ++note)
        if (const std::optional<int> shown = answer_note(d, {kUnheard, kUnplayable})) told.insert(*shown);
    EXPECT_EQ(told, (std::multiset<int>{0, 1})) << "the video and the sounds were not each told once";
    const std::optional<ScreenPoint> origin = s.wait_for_colour_run(kPageWhite, 600);
    ASSERT_TRUE(origin) << "the media page did not show";
    click(d, at(*origin, kMediaVideo));
    voice_stream_steps(d, *origin);
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "a note came again";
    EXPECT_TRUE(s.no_error_box());
    EXPECT_TRUE(s.program().running());
    if (HasFailure()) s.keep_screenshot("corrupt_video.png");
}

}  // namespace
}  // namespace e2e
