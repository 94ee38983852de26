// Start-up of the two programs on a private X server (Xvfb), like against like:
//  - first frame: each program to its window's first complete paint, as the program itself
//    reports it (PELAGRIN_FIRST_PAINT_FILE; startup_bench gives the same against a bare window);
//  - a page shown: each program to the same page shown, the sample's index ("indice.pag"):
//    zureduv started on a fresh course folder, whose first page the index is, and voduru started
//    on the index of a fresh copy of the sample course, which it opens once its start-up dialog
//    ("Nuova pagina") is answered (the bench presses Return as soon as the dialog shows, as a
//    user would at the least); each until the index's title (navy, 40 pixels from the page's left
//    edge) shows, looked at every 5 ms in the same rectangle of the page. The time the dialog
//    waits for its answer (from when the bench first sees it to the Return that closes it) is not
//    voduru's work and is taken out. voduru opens a page in author mode, which plays no
//    transition, so the index is given none (effect 1000) in both.
// Each is started N times (the first argument, 10 unless given), in turn, the one to go first
// alternating. Prints for each the median time with its 10th and 90th percentiles and its range,
// and the ratio of the medians with the median and 10th-90th percentiles of the ratios of the
// runs' pairs. The frames of both are of one size (each is printed; the run fails when they
// differ): zureduv starts without "config.vuz", so that its frame covers the screen, which is of
// voduru's frame's size (800 x 600); with it, zureduv's frame would take the index's size.
//
// Uses the end-to-end harness (tests/e2e) to start the server and the programs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <X11/keysym.h>

#include "bench/quantile.h"
#include "tests/e2e/voduru_session.h"
#include "tests/e2e/zureduv_session.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPoll{5};

double ms_since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void report(const char* what, const std::vector<double>& v) {
    std::printf("%-34s median %7.1f ms  p10 %7.1f  p90 %7.1f  range %7.1f .. %7.1f\n", what, bench::quantile(v, 0.5),
                bench::quantile(v, 0.1), bench::quantile(v, 0.9), bench::quantile(v, 0), bench::quantile(v, 1));
}

struct Times {
    double first_frame = -1, page = -1;
    e2e::ScreenRect frame{};
};


// The sample's index page with its transition turned into none (effect 1000).
std::string index_without_transition() {
    std::string page = e2e::read_file(std::string(PELAGRIN_SOURCE_DIR) + "/sample/indice.pag");
    const std::string from = "animazione_sfondo(1,", to = "animazione_sfondo(1000,";
    if (const auto at = page.find(from); at != std::string::npos) page.replace(at, from.size(), to);
    return page;
}

// The program started while PELAGRIN_FIRST_PAINT_FILE names `file`: the program's report of its
// first complete paint, in ms since `started`, once it has come (-1 while it has not).
class FirstPaint {
public:
    FirstPaint() : file_((std::filesystem::temp_directory_path() / "pelagrin-first-paint").string()) {
        std::filesystem::remove(file_);
        ::setenv("PELAGRIN_FIRST_PAINT_FILE", file_.c_str(), 1);
    }
    ~FirstPaint() { std::filesystem::remove(file_); }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;
    // Called once the program has started: the next program starts without the report.
    void started() const { ::unsetenv("PELAGRIN_FIRST_PAINT_FILE"); }
    double ms_after(Clock::time_point start) const {
        std::ifstream in(file_);
        long long ns = -1;
        if (!(in >> ns)) return -1;
        return double(ns - std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()) / 1e6;
    }

private:
    std::string file_;
};

// True when the index's title shows on the page at `origin`: the same look in both programs.
bool index_title_shows(Display* d, e2e::ScreenPoint origin) {
    const e2e::Shot shot = e2e::screenshot(d, {origin.x + e2e::kIndexTitleLeft, origin.y + e2e::kIndexTitleTop,
                                               e2e::kIndexTitleRight - e2e::kIndexTitleLeft,
                                               e2e::kIndexTitleBottom - e2e::kIndexTitleTop});
    return e2e::count_colour(shot, e2e::kIndexTitleRgb, 0, 0, shot.width, shot.height) > 0;
}

// Waits for the first-paint report after the page showed (it comes first, but is looked for last).
double wait_first_paint(const FirstPaint& report, Clock::time_point started) {
    double ms = -1;
    e2e::wait_until([&] { return (ms = report.ms_after(started)) >= 0; }, e2e::kPatience, std::chrono::milliseconds(1));
    return ms;
}

Times start_zureduv() {
    const auto prepare = [&](const std::string& folder) {
        std::ofstream(folder + "/indice.pag", std::ios::binary) << index_without_transition();
    };
    FirstPaint report;
    e2e::ZureduvSession s(false, prepare);
    report.started();
    Times t;
    if (s.wait_for_page([&](e2e::ScreenPoint origin) { return index_title_shows(s.display(), origin); }, kPoll))
        t.page = ms_since(s.started());
    t.first_frame = wait_first_paint(report, s.started());
    t.frame = s.frame_rect();
    return t;
}

// Where voduru shows the index page, against its frame's top left corner: found once, by the
// index's banner (its background colour over 400 pixels of a row), at a start that is not timed.
std::optional<e2e::ScreenPoint> voduru_page_offset;

e2e::ScreenPoint frame_corner(Display* d) {
    const std::vector<e2e::XWindow> frames = e2e::find_windows(d, "Pelagrin");
    if (frames.empty()) return {-1, -1};
    const e2e::ScreenRect r = e2e::window_rect(d, frames.front());
    return {r.x, r.y};
}

bool find_voduru_page_offset() {
    constexpr std::uint32_t kBannerBlue = 0x142878;
    e2e::VoduruSession s("indice.pag", "", {{"indice.pag", index_without_transition()}});
    if (!s.close_new_page_with_return()) return false;
    const std::optional<e2e::ScreenPoint> run = s.wait_for_colour_run(kBannerBlue, 400);
    if (!run) return false;
    const e2e::ScreenPoint corner = frame_corner(s.display());
    voduru_page_offset = e2e::ScreenPoint{run->x - e2e::kIndexBanner.x - corner.x, run->y - e2e::kIndexBanner.y - corner.y};
    return true;
}

Times start_voduru() {
    FirstPaint report;
    e2e::VoduruSession s("indice.pag", "", {{"indice.pag", index_without_transition()}});
    report.started();
    Times t;
    // voduru opens the page named on its command line once its start-up dialog ("Nuova pagina")
    // is answered: Return, pressed as soon as the dialog shows, and again while it stays (a key
    // sent before the dialog takes the keyboard is lost). The wait from the dialog's first sight
    // to the last Return is the user's, not the program's.
    std::optional<Clock::time_point> seen;
    Clock::time_point pressed{};
    const auto shows = [&] {
        const std::vector<e2e::XWindow> dialog = e2e::find_windows(s.display(), "Nuova pagina");
        if (!dialog.empty() && !seen) seen = Clock::now();
        if (!dialog.empty() && Clock::now() - pressed > std::chrono::milliseconds(200)) {
            e2e::focus(s.display(), dialog.front());
            e2e::key(s.display(), XK_Return);
            pressed = Clock::now();
            return false;
        }
        const e2e::ScreenPoint corner = frame_corner(s.display());
        if (!dialog.empty() || corner.x < 0) return false;
        return index_title_shows(s.display(), e2e::at(corner, *voduru_page_offset));
    };
    if (e2e::wait_until(shows, e2e::kPatience, kPoll) && seen)
        t.page = ms_since(s.started()) - std::chrono::duration<double, std::milli>(pressed - *seen).count();
    t.first_frame = wait_first_paint(report, s.started());
    const std::vector<e2e::XWindow> frames = e2e::find_windows(s.display(), "Pelagrin");
    if (!frames.empty()) t.frame = e2e::window_rect(s.display(), frames.front());
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 10);
    e2e::set_screen_size(800, 600);  // voduru's frame: zureduv's covers the screen
    if (!find_voduru_page_offset()) {
        std::cerr << "voduru did not show the index page\n";
        return 1;
    }
    std::vector<double> reader_frame, reader_page, author_frame, author_page, frame_ratios, page_ratios;
    e2e::ScreenRect first_frame_size{};
    for (int run = 0; run < runs; ++run) {
        Times reader, author;
        if (run % 2 == 0) {
            reader = start_zureduv();
            author = start_voduru();
        } else {
            author = start_voduru();
            reader = start_zureduv();
        }
        if (reader.first_frame < 0 || reader.page < 0 || author.first_frame < 0 || author.page < 0) {
            std::cerr << "run " << run << ": a program did not show in time\n";
            return 1;
        }
        if (reader.frame.width != author.frame.width || reader.frame.height != author.frame.height) {
            std::cerr << "run " << run << ": the frames differ in size (zureduv " << reader.frame.width << " x "
                      << reader.frame.height << ", voduru " << author.frame.width << " x " << author.frame.height
                      << "): the times compare unequal work\n";
            return 1;
        }
        first_frame_size = reader.frame;
        reader_frame.push_back(reader.first_frame);
        reader_page.push_back(reader.page);
        author_frame.push_back(author.first_frame);
        author_page.push_back(author.page);
        frame_ratios.push_back(reader.first_frame / author.first_frame);
        page_ratios.push_back(reader.page / author.page);
    }
    std::printf("%d starts each, the page looked at every %lld ms, zureduv without config.vuz, index page without its "
                "transition, frames of %d x %d\n",
                runs, static_cast<long long>(kPoll.count()), first_frame_size.width, first_frame_size.height);
    report("zureduv to its first frame", reader_frame);
    report("voduru to its first frame", author_frame);
    report("zureduv to the index's title", reader_page);
    report("voduru to the index's title", author_page);
    const auto ratio = [&](const char* what, const std::vector<double>& reader, const std::vector<double>& author,
                           const std::vector<double>& pairs) {
        std::printf("zureduv / voduru, %s: ratio of the medians %.2f; of the pairs: median %.2f, p10 %.2f, p90 %.2f\n",
                    what, bench::quantile(reader, 0.5) / bench::quantile(author, 0.5), bench::quantile(pairs, 0.5),
                    bench::quantile(pairs, 0.1), bench::quantile(pairs, 0.9));
    };
    ratio("first frame", reader_frame, author_frame, frame_ratios);
    ratio("index page shown", reader_page, author_page, page_ratios);
    return 0;
}
