// Start-up of the two programs on a private X server (Xvfb), side by side: zureduv started in a
// fresh course folder until its first page ("indice.pag") shows in its frame, against voduru
// started on a page of the sample course until its frame shows. zureduv's first page is timed
// twice: to its first frame (the first poll at which the page's area differs from what the frame
// showed before the page) and to its title shown (the sample index's wipe uncovers the page from
// its right edge, so the title, 40 pixels from the left edge, shows in full only as the wipe
// ends: this is the time to the end of the transition, within its last step or two). Each is started N times (the
// first argument, 10 unless given), in turn, the one to go first alternating; the screen is
// polled every 20 ms. Prints for each the median time with its 10th and 90th percentiles and its
// range, and the ratio of the medians with the median and range of the ratios of the runs'
// pairs. Also zureduv's time to its frame, which tells the frame's start from the page's
// loading. Further arguments: "no-config" starts zureduv without "config.vuz" (a maximised
// frame); "no-transition" gives the index page no transition (the sample's index is painted with
// a wipe of up to 600 ms, which the time to the first page otherwise includes).
//
// Uses the end-to-end harness (tests/e2e) to start the server and the programs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "bench/quantile.h"
#include "tests/e2e/voduru_session.h"
#include "tests/e2e/zureduv_session.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPoll{20};

double ms_since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void report(const char* what, const std::vector<double>& v) {
    std::printf("%-32s median %7.1f ms  p10 %7.1f  p90 %7.1f  range %7.1f .. %7.1f\n", what, bench::quantile(v, 0.5),
                bench::quantile(v, 0.1), bench::quantile(v, 0.9), bench::quantile(v, 0), bench::quantile(v, 1));
}

struct ReaderTimes {
    double frame = -1, first_frame = -1, page = -1;
};

struct Options {
    bool config_vuz = true;
    bool transition = true;
};

// The sample's index page with its transition turned into none (effect 1000).
std::string index_without_transition() {
    std::string page = e2e::read_file(std::string(PELAGRIN_SOURCE_DIR) + "/sample/indice.pag");
    const std::string from = "animazione_sfondo(1,", to = "animazione_sfondo(1000,";
    if (const auto at = page.find(from); at != std::string::npos) page.replace(at, from.size(), to);
    return page;
}

// zureduv's times to its frame and to its first page, or -1 where it did not come in time.
ReaderTimes start_zureduv(const Options& o) {
    const auto prepare = [&](const std::string& folder) {
        if (!o.transition) std::ofstream(folder + "/indice.pag", std::ios::binary) << index_without_transition();
    };
    e2e::ZureduvSession s(o.config_vuz, prepare);
    ReaderTimes t;
    if (e2e::wait_until([&] { return !e2e::find_windows(s.display(), "Pelagrin").empty(); }, e2e::kPatience, kPoll))
        t.frame = ms_since(s.started());
    // The page's area as the frame shows it before the page (again whenever the frame moves, as
    // the reader's frame takes the size of its first page), then the first poll that differs.
    std::vector<std::uint32_t> before;
    std::optional<e2e::ScreenPoint> at;
    const auto shows_index = [&](e2e::ScreenPoint origin) {
        const auto area = e2e::screenshot(s.display(), e2e::ScreenRect{origin.x, origin.y, e2e::kPageWidth, e2e::kPageHeight});
        const bool moved = !at || at->x != origin.x || at->y != origin.y;
        at = origin;
        if (moved) before = area.pixels;
        else if (t.first_frame < 0 && area.pixels != before) t.first_frame = ms_since(s.started());
        const bool shows = s.index_shows(origin);
        // A page without a transition can show whole at the first look: its first frame came then.
        if (shows && t.first_frame < 0) t.first_frame = ms_since(s.started());
        return shows;
    };
    if (s.wait_for_page(shows_index, kPoll)) t.page = ms_since(s.started());
    return t;
}

// voduru's time to its frame, or -1.
double start_voduru() {
    e2e::VoduruSession s("lezione_1.pag");
    if (!e2e::wait_until([&] { return !e2e::find_windows(s.display(), "Pelagrin").empty(); }, e2e::kPatience, kPoll))
        return -1;
    return ms_since(s.started());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 10);
    Options o;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "no-config") o.config_vuz = false;
        if (std::string(argv[i]) == "no-transition") o.transition = false;
    }
    std::vector<double> reader_frame, reader_first_frame, reader_page, author_frame, ratios, first_frame_ratios;
    for (int run = 0; run < runs; ++run) {
        ReaderTimes reader;
        double author = -1;
        if (run % 2 == 0) {
            reader = start_zureduv(o);
            author = start_voduru();
        } else {
            author = start_voduru();
            reader = start_zureduv(o);
        }
        if (reader.frame < 0 || reader.first_frame < 0 || reader.page < 0 || author < 0) {
            std::cerr << "run " << run << ": a program did not show in time\n";
            return 1;
        }
        reader_frame.push_back(reader.frame);
        reader_first_frame.push_back(reader.first_frame);
        reader_page.push_back(reader.page);
        author_frame.push_back(author);
        ratios.push_back(reader.page / author);
        first_frame_ratios.push_back(reader.first_frame / author);
    }
    std::printf("%d starts each, polled every %lld ms, zureduv %s config.vuz, index page %s its transition\n", runs,
                static_cast<long long>(kPoll.count()), o.config_vuz ? "with" : "without",
                o.transition ? "with" : "without");
    report("zureduv to its page's title", reader_page);
    report("zureduv to its page's 1st frame", reader_first_frame);
    report("zureduv to its frame", reader_frame);
    report("voduru to its frame", author_frame);
    const auto ratio = [&](const char* what, const std::vector<double>& reader, const std::vector<double>& pairs) {
        std::printf("%s / voduru's frame: ratio of the medians %.2f; of the pairs: median %.2f, p10 %.2f, p90 %.2f\n", what,
                    bench::quantile(reader, 0.5) / bench::quantile(author_frame, 0.5), bench::quantile(pairs, 0.5),
                    bench::quantile(pairs, 0.1), bench::quantile(pairs, 0.9));
    };
    ratio("page's title (end of the transition)", reader_page, ratios);
    ratio("page's first frame", reader_first_frame, first_frame_ratios);
    return 0;
}
