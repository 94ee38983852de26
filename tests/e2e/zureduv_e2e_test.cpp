// The reader program as a pupil runs it: zureduv started in a course folder opens "indice.pag"
// in its frame, with and without "config.vuz"; the course's buttons lead through every lesson and
// back to the index, and each page looks the same on every visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>

#include "tests/e2e/voduru_session.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// The buttons of the sample pages, in page coordinates: the index's way into the first lesson,
// the lessons' forward, back and home buttons.
constexpr ScreenPoint kIntoLessons{605, 375}, kForward{605, 455}, kBack{565, 455}, kHome{35, 455};

void walk_the_course(ZureduvSession& s) {
    const std::optional<ScreenPoint> found = s.wait_for_index();
    ASSERT_TRUE(found) << "the index page did not show";
    const ScreenPoint origin = *found;
    const struct {
        ScreenPoint button;
        const char* page;
    } steps[] = {
        {kIntoLessons, "lezione_1"}, {kForward, "lezione_2"}, {kForward, "lezione_3"}, {kForward, "lezione_4"},
        {kBack, "lezione_3"},        {kBack, "lezione_2"},    {kBack, "lezione_1"},    {kHome, "indice"},
        {kIntoLessons, "lezione_1"},
    };
    // Pages are compared without the parts that move by themselves (the index's banner); a page
    // turn shows in the title band.
    std::map<std::string, std::vector<std::uint32_t>> seen{{"indice", s.settled_page(origin, moving_parts("indice"))}};
    std::vector<std::uint32_t> shown = seen["indice"];
    std::string current = "indice";
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        const auto look = s.turn_page(origin, step.button, shown, current, step.page);
        ASSERT_TRUE(look) << "the button led nowhere";
        shown = *look;
        current = step.page;
        if (current == "indice") {
            EXPECT_TRUE(s.index_shows(origin)) << "no index title";
        }
        auto visited = seen.find(step.page);
        if (visited != seen.end()) {
            EXPECT_TRUE(visited->second == shown) << "the page looks different from its first visit";
        } else {
            for (const auto& [page, pixels] : seen) EXPECT_FALSE(pixels == shown) << "shows " << page << " again";
            seen[step.page] = shown;
        }
        if (::testing::Test::HasFailure()) {
            s.keep_screenshot(std::string("walk_") + step.page + ".png");
            return;
        }
    }
    EXPECT_TRUE(no_error_box(s.display()));
}

// Without "config.vuz" the frame covers the screen, black around the page, with the status line
// "Risorse locali" in red at its top left.
void expect_black_frame_with_status_line(ZureduvSession& s) {
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin) << "the index page did not show";
    const Shot shot = screenshot(s.display());
    const ScreenRect frame = s.frame_rect();
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.y, 0);
    EXPECT_EQ(frame.width, shot.width);
    EXPECT_EQ(frame.height, shot.height);
    EXPECT_EQ(count_colour(shot, 0x000000, 0, 20, origin->x, shot.height), origin->x * (shot.height - 20))
        << "the frame is black left of the page";
    EXPECT_GT(ZureduvSession::red_in(s.status_line()), 20) << "the status line shows";
}

TEST(Zureduv, TheCourseWalksThroughEveryLessonAndBackWithoutConfigVuz) {
    ZureduvSession s(false);
    expect_black_frame_with_status_line(s);
    walk_the_course(s);
}

TEST(Zureduv, TheCourseWalksThroughEveryLessonAndBackWithConfigVuz) {
    ZureduvSession s(true);
    walk_the_course(s);
}

// The course as scripts/run-reader makes it, started as it starts it: PELAGRIN_HOME names the
// course and the program starts in another folder. The index's arrow opens the first lesson, with
// no note of a missing link, also with the machine busy.
TEST(Zureduv, StartedFromAnotherFolderTheIndexArrowOpensTheFirstLesson) {
    const CpuLoad load(4, kPatience);
    ZureduvSession s(false);
    ASSERT_NE(s.start_folder(), s.folder());
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin) << "the index page did not show";
    const std::vector<std::uint32_t> index = s.settled_page(*origin, moving_parts("indice"));
    click(s.display(), at(*origin, kIntoLessons));
    EXPECT_TRUE(s.page_change(*origin, index, {moving_parts("indice"), moving_parts("lezione_1"), kTitleBand}))
        << "the arrow led nowhere";
    EXPECT_TRUE(find_windows(s.display(), "Note").empty()) << "a note came";
    EXPECT_TRUE(no_error_box(s.display()));
}

// "La barra di navigazione" shows barra_1, whose bar leads only on; its house button, at the
// foot on the right, leads back to the index.
TEST(Zureduv, TheNavigationBarsPageLeadsBackToTheIndexByItsHouseButton) {
    constexpr ScreenPoint kBarLink{60, 360}, kHouseRight{605, 455};
    ZureduvSession s(false);
    ASSERT_NE(s.start_folder(), s.folder());
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin) << "the index page did not show";
    const std::vector<std::uint32_t> index = s.settled_page(*origin, moving_parts("indice"));
    click(s.display(), at(*origin, kBarLink));
    const auto bar = s.page_change(*origin, index, {moving_parts("indice"), {}, kTitleBand});
    ASSERT_TRUE(bar) << "the link led nowhere";
    EXPECT_FALSE(s.index_shows(*origin));
    click(s.display(), at(*origin, kHouseRight));
    EXPECT_TRUE(s.page_change(*origin, *bar, {{}, moving_parts("indice"), kTitleBand})) << "the house led nowhere";
    EXPECT_TRUE(wait_until([&] { return s.index_shows(*origin); })) << "not back on the index";
    EXPECT_TRUE(no_error_box(s.display()));
    if (HasFailure()) s.keep_screenshot("way_back.png");
}

// "Suoni, musica e filmato" in the reader: the page's music leaves its voice stream to open, whose
// zone shows the first voice page; "Ascolta il racconto" plays the sound, and the second voice
// page follows at its 3-second mark.
TEST(Zureduv, TheMediaPagesVoiceStreamFollowsItsSound) {
    constexpr ScreenPoint kMediaLink{60, 253}, kZone{190, 170}, kStreamButton{74, 314};
    constexpr std::uint32_t kVoce1 = 0xCCFFCC, kVoce2 = 0xCCCCFF;
    ZureduvSession s(false);
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin) << "the index page did not show";
    s.settled_page(*origin, moving_parts("indice"));
    click(s.display(), at(*origin, kMediaLink));
    ASSERT_TRUE(dismiss_note(s.display())) << "the page's sounds were not told to be unheard";
    const ScreenPoint zone = at(*origin, kZone);
    const auto zone_shows = [&](std::uint32_t colour) {
        return wait_until([&] { return screenshot(s.display()).at(zone.x, zone.y) == colour; });
    };
    ASSERT_TRUE(zone_shows(kVoce1)) << "the voice stream's zone does not show its first page";
    click(s.display(), at(*origin, kStreamButton));
    EXPECT_TRUE(zone_shows(kVoce2)) << "the voice stream did not reach its second page";
    EXPECT_TRUE(no_error_box(s.display()));
    if (::testing::Test::HasFailure()) s.keep_screenshot("voice_stream.png");
}

// "Una presentazione a tempo" on a machine without a sound output: the pupil is told once that
// sounds cannot be heard, and the pages still follow one another on the sound's time: the two voice
// pages, then "multimedia.pag", whose own sounds tell nothing more.
TEST(Zureduv, WithoutASoundOutputThePresentationTellsOnceAndStillTurnsItsPages) {
    constexpr ScreenPoint kPresentationLink{60, 289};
    constexpr std::uint32_t kVoce1 = 0xCCFFCC, kVoce2 = 0xCCCCFF;
    ZureduvSession s(false);
    Display* d = s.display();
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin) << "the index page did not show";
    s.settled_page(*origin, moving_parts("indice"));
    click(d, at(*origin, kPresentationLink));
    ASSERT_TRUE(dismiss_note(d)) << "the pupil was not told that the sounds cannot be heard";
    const auto page_of = [&](std::uint32_t colour) {
        return wait_until([&] { return find_colour_run(screenshot(d), colour, 290).has_value(); });
    };
    EXPECT_TRUE(page_of(kVoce1)) << "the first voice page did not show";
    EXPECT_TRUE(page_of(kVoce2)) << "the second voice page did not follow";
    // multimedia.pag: its video's yellow bar (page point 434, 90).
    const ScreenPoint bar = at(*origin, {434, 90});
    EXPECT_TRUE(wait_until([&] {
        const std::uint32_t c = screenshot(d).at(bar.x, bar.y);
        return (c >> 16 & 0xFF) > 170 && (c >> 8 & 0xFF) > 170 && (c & 0xFF) < 90;
    })) << "the last page, multimedia.pag, did not follow";
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "the pupil was told again";
    EXPECT_TRUE(no_error_box(d));
    if (::testing::Test::HasFailure()) s.keep_screenshot("presentation.png");
}

// Figures for the notes, not a check: PELAGRIN_E2E_STARTUP=N starts each program N times, in
// turn, and prints the median time from the start to the reader's first page and to the
// authoring program's frame. Run it on release builds (PELAGRIN_E2E_VODURU, PELAGRIN_E2E_ZUREDUV).
TEST(Zureduv, StartUpBesideVoduru) {
    const char* asked = std::getenv("PELAGRIN_E2E_STARTUP");
    if (!asked) GTEST_SKIP() << "set PELAGRIN_E2E_STARTUP to the number of starts";
    using Clock = std::chrono::steady_clock;
    std::vector<double> reader, author;
    for (int run = 0; run < std::max(1, std::atoi(asked)); ++run) {
        {
            ZureduvSession s(true);
            ASSERT_TRUE(s.wait_for_index());
            reader.push_back(std::chrono::duration<double, std::milli>(Clock::now() - s.started()).count());
        }
        {
            VoduruSession s("lezione_1.pag");
            ASSERT_TRUE(wait_for_window(s.display(), "Pelagrin"));
            author.push_back(std::chrono::duration<double, std::milli>(Clock::now() - s.started()).count());
        }
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const auto spread = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.back() - v.front();
    };
    std::cout << "zureduv to its first page: median " << median(reader) << " ms (spread " << spread(reader)
              << ")\nvoduru to its frame: median " << median(author) << " ms (spread " << spread(author)
              << ")\nratio " << median(reader) / median(author) << "\n";
}

// Figures for the notes: PELAGRIN_E2E_TURNS=N turns pages N times by the lessons' forward and back
// buttons and prints the reader's memory after 20 turns and at the end.
TEST(Zureduv, ManyPageTurnsMemory) {
    const char* asked = std::getenv("PELAGRIN_E2E_READER_TURNS");
    if (!asked) GTEST_SKIP() << "set PELAGRIN_E2E_READER_TURNS to the number of turns";
    ZureduvSession s(true);
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    ASSERT_TRUE(origin);
    const std::vector<std::uint32_t> index = s.settled_page(*origin, moving_parts("indice"));
    click(s.display(), at(*origin, kIntoLessons));
    const auto lesson = s.page_change(*origin, index, {moving_parts("indice"), {}, kTitleBand});
    ASSERT_TRUE(lesson);
    std::vector<std::uint32_t> shown = *lesson;
    long after_20 = 0;
    const int turns = std::max(21, std::atoi(asked));
    for (int turn = 1; turn <= turns; ++turn) {
        click(s.display(), at(*origin, turn % 2 ? kForward : kBack));
        const auto look = s.page_change(*origin, shown, {{}, {}, kTitleBand});
        ASSERT_TRUE(look);
        shown = *look;
        if (turn == 20) after_20 = resident_kb(s.program().pid());
    }
    std::cout << "reader memory after 20 turns: " << after_20 << " kB, after " << turns
              << " turns: " << resident_kb(s.program().pid()) << " kB\n";
    EXPECT_TRUE(no_error_box(s.display()));
}

}  // namespace
}  // namespace e2e
