// The sample course as a newcomer first meets it: voduru started as scripts/run starts it (the
// index named by its full path) but from another folder; in reader mode each link of the index
// opens its page. And the animations run on the X server: the index's banner scrolls, the results
// page's texts blink and move in once.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The banner picture's background colour, by which the index is found on the screen.
constexpr std::uint32_t kBannerBlue = 0x142878;
constexpr int kBannerRun = 400;

// The index's page origin, once its banner shows.
std::optional<ScreenPoint> index_origin(VoduruSession& s) {
    const std::optional<ScreenPoint> run = s.wait_for_colour_run(kBannerBlue, kBannerRun);
    if (!run) return std::nullopt;
    return ScreenPoint{run->x - kIndexBanner.x, run->y - kIndexBanner.y};
}

ScreenRect on_screen(ScreenPoint origin, const ScreenRect& r) { return {origin.x + r.x, origin.y + r.y, r.width, r.height}; }

// The page above the banner, every fourth pixel.
std::vector<std::uint32_t> upper_page(Display* d, ScreenPoint origin) {
    const Shot shot = screenshot(d);
    std::vector<std::uint32_t> out;
    for (int y = origin.y; y < origin.y + 400; y += 4)
        for (int x = origin.x; x < origin.x + kPageWidth; x += 4) out.push_back(shot.at(x, y));
    return out;
}

// Share of the samples that differ.
double changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return a.empty() ? 0 : double(n) / double(a.size());
}

// voduru on the index, started in an empty folder beside the course, in reader mode.
struct IndexInReaderMode {
    VoduruSession s{"indice.pag", "altrove"};
    std::optional<ScreenPoint> origin;
    IndexInReaderMode() {
        if (!s.close_new_page_with_return() || !index_origin(s) || !s.enter_reader_mode()) return;
        origin = index_origin(s);
    }
};

TEST(SampleIndex, StartedFromAnotherFolderEveryLinkOpensItsPage) {
    const struct {
        ScreenPoint point;
        const char* page;
    } links[] = {
        {{604, 374}, "lezione_1"},    {{604, 334}, "forme"},         {{604, 294}, "movimento"},
        {{60, 180}, "domanda_1"},     {{60, 216}, "testo_ricco"},    {{60, 252}, "multimedia"},
        {{60, 288}, "presentazione"}, {{60, 324}, "serie"},          {{60, 360}, "barra_1"},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.page);
        IndexInReaderMode index;
        ASSERT_TRUE(index.origin) << "the index did not show in reader mode";
        Display* d = index.s.display();
        move_pointer(d, {index.origin->x + kPageWidth + 20, index.origin->y + kPageHeight + 60});
        const std::vector<std::uint32_t> before = upper_page(d, *index.origin);
        click(d, at(*index.origin, link.point));
        move_pointer(d, {index.origin->x + kPageWidth + 20, index.origin->y + kPageHeight + 60});
        EXPECT_TRUE(wait_until([&] { return changed(before, upper_page(d, *index.origin)) > 0.05; }))
            << "the link led nowhere";
        EXPECT_TRUE(index.s.no_error_box());
        if (HasFailure()) {
            index.s.keep_screenshot(std::string("link_") + link.page + ".png");
            return;
        }
    }
}

TEST(Animations, TheIndexBannerScrolls) {
    IndexInReaderMode index;
    ASSERT_TRUE(index.origin) << "the index did not show in reader mode";
    Display* d = index.s.display();
    const ScreenRect banner = on_screen(*index.origin, kIndexBanner);
    const Shot first = screenshot(d, banner);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Shot second = screenshot(d, banner);
    EXPECT_NE(first.pixels, second.pixels) << "the banner stood still for a second";
}

// The pictures an area of the screen shows in `span`, looked at every 20 ms: a text animation's
// steps last 60 to 200 ms.
std::vector<std::vector<std::uint32_t>> looks_of(Display* d, const ScreenRect& area, std::chrono::milliseconds span) {
    std::vector<std::vector<std::uint32_t>> looks;
    for (auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;) {
        std::vector<std::uint32_t> now = screenshot(d, area).pixels;
        if (looks.empty() || looks.back() != now) looks.push_back(std::move(now));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return looks;
}

std::size_t different(const std::vector<std::vector<std::uint32_t>>& looks) {
    return std::set<std::vector<std::uint32_t>>(looks.begin(), looks.end()).size();
}

// The results page's texts enter once, when the page is first drawn in reader mode, one after the
// other: "Esercizio finito !" blinks through its colours, then (once the note that there is no
// average yet is answered) "Torna all'indice" slides in from the left. Then they stand.
TEST(Animations, TheResultsPageTextBlinks) {
    VoduruSession s("domanda_4.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    // The results page has a grey band at its foot, as the first lesson has.
    ASSERT_TRUE(s.wait_for_page_origin()) << "the results page did not show";
    ASSERT_TRUE(s.enter_reader_mode());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    // "Esercizio finito !" blinks in its rectangle.
    const ScreenRect blinking = on_screen(*origin, {40, 90, 360, 40});
    EXPECT_GE(different(looks_of(s.display(), blinking, std::chrono::seconds(3))), 2u) << "the blinking text stood still";
    // "%" with no mark collected yet: the note, then the texts after it.
    const XWindow note = wait_for_window(s.display(), "Note");
    ASSERT_TRUE(note);
    focus(s.display(), note);
    key(s.display(), XK_Return);
    // A part of the moving text's row that neither the note nor another text covers: the text
    // passes it at several places, then stands.
    const ScreenRect row = on_screen(*origin, {60, 300, 110, 40});
    const auto moving = looks_of(s.display(), row, std::chrono::seconds(3));
    EXPECT_GE(different(moving), 3u) << "the moving text did not move";
    const auto standing = looks_of(s.display(), row, std::chrono::seconds(3));
    EXPECT_EQ(standing.size(), 1u) << "the moving text moved again";
    EXPECT_EQ(standing.front(), moving.back()) << "the moving text did not stand where it ended";
    if (HasFailure()) s.keep_screenshot("results_page.png");
}

}  // namespace
}  // namespace e2e
