// zureduv, started as the README starts it, on an index page naming pictures made to hurt it: a
// WordPerfect graphic of 1 MB holding 70,000 one-pixel bitmaps, and eight differently named
// copies of a 206-byte metafile whose drawing takes seconds, under a machine's decoder policy of a
// 5 s time limit (a policy.xml in the folder MAGICK_CONFIGURE_PATH names). Each page shows within
// a few seconds, any note about its pictures is answered, the program stays, and Esc asks
// "Sei sicuro di voler uscire ?" at once; also with every core busy. Times are printed for the record.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/text_pixels.h"
#include "tests/e2e/zureduv_session.h"
#include "tests/platform/hostile_pictures.h"

namespace e2e {
namespace {

// The ground of the page: a green that its pictures do not show left of x = 320.
constexpr std::uint32_t kPicturesGround = 0x00FF00;
// The longest from the program's start to the page on the test build (sanitizers), a start of a
// few seconds and the page's 3 s of pictures with one read's overrun: the pages took 43 s and more.
constexpr auto kShowsWithin = std::chrono::seconds(20);
// The longest from Esc to the question.
constexpr auto kAnswersWithin = std::chrono::seconds(5);

void write_bytes_file(const std::string& path, const QByteArray& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.constData(), bytes.size());
}

// The index page: the ground, and each of `files` stretched over a place of its own in the right half.
void pictures_page(const std::string& folder, const std::vector<std::string>& files) {
    std::string images;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int top = 10 + 55 * int(i);
        images += std::string(i ? "," : "") + "immagine(\"" + files[i] + "\",\"stira\",\"\",330," + std::to_string(top) +
                  ",630," + std::to_string(top + 50) + ")";
    }
    write_bytes_file(folder + "/indice.pag", QByteArray("sfondo([colore(65280,0,0,640,480)],[])\r\nimmagini_assolute([") +
                                           images.c_str() + "])\r\n");
}

// A folder holding a decoder policy of a 5 s time limit, named by MAGICK_CONFIGURE_PATH for the
// programs started while it lives.
class TimePolicy {
public:
    explicit TimePolicy(const std::string& folder) {
        write_bytes_file(folder + "/policy.xml",
                   "<policymap><policy domain=\"resource\" name=\"time\" value=\"5\"/></policymap>\n");
        ::setenv("MAGICK_CONFIGURE_PATH", folder.c_str(), 1);
    }
    ~TimePolicy() { ::unsetenv("MAGICK_CONFIGURE_PATH"); }
    TimePolicy(const TimePolicy&) = delete;
    TimePolicy& operator=(const TimePolicy&) = delete;
};

struct Hostile {
    const char* name;
    std::vector<std::string> files;
    QByteArray bytes;  // of each file
    bool time_policy;
};

const std::vector<Hostile>& hostile_pages() {
    static const std::vector<Hostile> pages{
        {"a 1 MB WordPerfect graphic of 70,000 bitmaps", {"grande.wpg"}, hostile_pictures::many_bitmap_graphic(), false},
        {"eight slow metafiles under a 5 s policy",
         {"l0.wmf", "l1.wmf", "l2.wmf", "l3.wmf", "l4.wmf", "l5.wmf", "l6.wmf", "l7.wmf"},
         hostile_pictures::slow_metafile(),
         true},
    };
    return pages;
}

// Answers the notes that show, each expected to name the page's pictures; true once none is left.
bool answer_notes(Display* d) {
    while (!find_windows(d, "Note").empty()) {
        const XWindow note = find_windows(d, "Note").front();
        const ScreenRect r = window_rect(d, note);
        EXPECT_TRUE(shows_whole_text(screenshot(d, r).pixels, r.width, "Le immagini della pagina", default_font()))
            << "a note about something else than the page's pictures";
        if (!dismiss_note(d)) return false;
    }
    return true;
}

// Esc: the question, a window without a title that was not there before, once it shows with its text.
bool esc_asks(Display* d) {
    const std::vector<XWindow> before = find_windows(d, "");
    key(d, XK_Escape);
    return wait_until(
        [&] {
            for (XWindow w : find_windows(d, ""))
                if (std::find(before.begin(), before.end(), w) == before.end()) {
                    const ScreenRect r = window_rect(d, w);
                    if (shows_whole_text(screenshot(d, r).pixels, r.width, "Sei sicuro di voler uscire ?", default_font()))
                        return true;
                }
            return false;
        },
        std::chrono::duration_cast<std::chrono::milliseconds>(kAnswersWithin));
}

void shows_and_answers(const Hostile& page) {
    SCOPED_TRACE(page.name);
    std::unique_ptr<TimePolicy> policy;
    ZureduvSession s(true, [&](const std::string& folder) {
        for (const std::string& file : page.files) write_bytes_file(folder + "/" + file, page.bytes);
        pictures_page(folder, page.files);
        if (page.time_policy) policy = std::make_unique<TimePolicy>(folder);
    });
    policy.reset();
    Display* d = s.display();
    const std::optional<ScreenPoint> shown = s.wait_for_page([&](ScreenPoint o) {
        // The top left of the page, clear of the note about its pictures, which may come as it shows.
        return count_colour(screenshot(d), kPicturesGround, o.x + 20, o.y + 20, o.x + 300, o.y + 100) > 20000;
    });
    ASSERT_TRUE(shown) << "the page did not show";
    const auto took = std::chrono::steady_clock::now() - s.started();
    std::cout << page.name << ": shown "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms after the start\n";
    EXPECT_LT(took, kShowsWithin);
    EXPECT_TRUE(wait_for_idle(s.program().pid())) << "still busy after the page showed";
    EXPECT_TRUE(answer_notes(d));
    EXPECT_TRUE(s.program().running()) << "the program ended";
    const auto pressed = std::chrono::steady_clock::now();
    EXPECT_TRUE(esc_asks(d)) << "Esc did not ask \"Sei sicuro di voler uscire ?\"";
    std::cout << page.name << ": Esc answered after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - pressed).count()
              << " ms\n";
    EXPECT_TRUE(s.program().running()) << "the program ended";
    EXPECT_TRUE(no_error_box(d));
    if (::testing::Test::HasFailure()) s.keep_screenshot("hostile_pictures.png");
}

TEST(HostilePictures, EachPageShowsWithinSecondsAndEscIsAnswered) {
    for (const Hostile& page : hostile_pages()) shows_and_answers(page);
}

TEST(HostilePictures, UnderCpuLoadEachPageShowsWithinSecondsAndEscIsAnswered) {
    const int cores = int(::sysconf(_SC_NPROCESSORS_ONLN));
    CpuLoad load(cores, std::chrono::seconds(240));
    for (const Hostile& page : hostile_pages()) shows_and_answers(page);
}

}  // namespace
}  // namespace e2e
