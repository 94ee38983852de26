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
// Checked: a program whose index does not show in time fails the run; with PELAGRIN_BENCH_EMPTY
// zureduv's index holds no objects, which that check must catch.
// Each is started N times (the first argument, 10 unless given), in turn, the one to go first
// alternating. Prints for each the median time with its 10th and 90th percentiles and its range,
// and the ratio of the medians with the median and 10th-90th percentiles of the ratios of the
// runs' pairs. The frames of both are of one size (each is printed; the run fails when they
// differ): zureduv starts without "config.vuz", so that its frame covers the screen, which is of
// voduru's frame's size (800 x 600); with it, zureduv's frame would take the index's size.
//
// With "large OBJECTS" after the starts: zureduv started on a course whose first page is the
// benchmarks' large page of background and picture objects (bench/picture_page.h), to that page
// shown: its pixels as the bare QPainter paint of the same objects gives them, looked at every
// 5 ms in a band of rows, then checked on the whole page ("page pixels as painted bare"; the run
// fails unless all are). Against a bare page program started the same way on the same course,
// fresh as the reader is (this program again, with PELAGRIN_BENCH_BARE_PAGE): it reads the page's
// file into the page facts, takes the page's objects from them, reads its two pictures, paints
// the objects bare and shows them in a window of the reader's frame's size, the page where the
// reader shows it; its page is looked for and checked alike. Each round starts both, the one to go
// first turning round, and the ratio of the pairs is reported. A mixed page has no bare paint: it
// is shown once its frame stands still, no share of its pixels is measured, and zureduv's time
// alone is reported. With PELAGRIN_BENCH_EMPTY zureduv's first page holds no objects (the bare
// program's keeps them), which the check must catch. When PELAGRIN_E2E_ZUREDUV_BEFORE names
// another build of zureduv, that build is started too and the ratio of the two builds' times to
// the large page is printed (for a before/after run).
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
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <X11/keysym.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

#include "bench/checks.h"
#include "bench/mixed_page.h"
#include "bench/picture_page.h"
#include "bench/quantile.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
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
        // PELAGRIN_BENCH_EMPTY: zureduv's index holds no objects, whose title the wait cannot find.
        std::ofstream(folder + "/indice.pag", std::ios::binary)
            << (bench::empty_input() ? bench::picture_page_text(bench::PicturePage{}, 1000) : index_without_transition());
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

// The large first page: its file's text, its pictures and its look as the bare paint gives it.
class LargePage {
public:
    // The page of background and picture objects, or with `mixed` the mixed page of
    // bench/mixed_page.h (buttons, texts, pictures, drawings, shapes, controls and hot spots on a
    // page of 800 x 600), which has no bare paint: it is shown when it has stopped changing.
    LargePage(int objects, bool mixed)
        : page_(bench::make_picture_page(mixed ? 0 : objects, "tile.bmp", "foto.bmp", bench::kAllKinds)),
          text_(mixed ? bench::mixed_page_text(objects) : bench::picture_page_text(page_, 1000)), mixed_(mixed) {
        bench::BarePicturePaint bare(page_, bench::tile_image(), bench::placed_image(),
                                     QSize(e2e::kPageWidth, e2e::kPageHeight));
        bare.paint();
        look_ = bare.image().convertToFormat(QImage::Format_RGB32);
    }
    bool mixed() const { return mixed_; }
    // The course's first page and its pictures, beside it; for the `measured` program, with
    // PELAGRIN_BENCH_EMPTY, a first page without objects.
    void write(const std::string& folder, bool measured) const {
        std::ofstream(folder + "/indice.pag", std::ios::binary)
            << (measured && bench::empty_input() ? bench::picture_page_text(bench::PicturePage{}, 1000) : text_);
        bench::tile_image().save(QString::fromStdString(folder + "/tile.bmp"), "BMP");
        bench::placed_image().save(QString::fromStdString(folder + "/foto.bmp"), "BMP");
    }
    // The share of the pixels of rows [top, top + rows) of the page at `origin` that look as painted bare.
    double share_as_bare(Display* d, e2e::ScreenPoint origin, int top, int rows) const {
        const e2e::Shot shot = e2e::screenshot(d, {origin.x, origin.y + top, e2e::kPageWidth, rows});
        if (shot.width != e2e::kPageWidth || shot.height != rows) return 0;
        int same = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < shot.width; ++x) same += shot.at(x, y) == (look_.pixel(x, top + y) & 0xFFFFFF);
        return double(same) / (double(shot.width) * rows);
    }

private:
    bench::PicturePage page_;
    std::string text_;
    bool mixed_;
    QImage look_;
};

// The time to the page shown and the share of its pixels as painted bare (none for a mixed page).
struct LargeShown {
    double ms = -1;
    std::optional<double> share;
};

// The seconds of CPU the process has used, or -1 when it has gone.
double cpu_seconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
    }
    return double(user + system) / double(::sysconf(_SC_CLK_TCK));
}

// The time from the start to the frame's last change before it stood still for a second while
// the program used less than 2 % of a processor: the page shown, for a page without a bare paint.
double ms_to_settled(e2e::ZureduvSession& s) {
    std::vector<std::uint32_t> last;
    Clock::time_point changed{};
    double cpu_at_change = 0;
    const bool settled = e2e::wait_until([&] {
        const e2e::ScreenRect frame = s.frame_rect();
        if (frame.width == 0) return false;
        const e2e::Shot shot = e2e::screenshot(s.display(), frame);
        const double cpu = cpu_seconds(s.program().pid());
        if (shot.pixels != last || cpu < 0) {
            last = shot.pixels;
            changed = Clock::now();
            cpu_at_change = cpu;
            return false;
        }
        const double still = std::chrono::duration<double>(Clock::now() - changed).count();
        if (still < 1.0) return false;
        if (cpu - cpu_at_change < 0.02 * still) return true;
        changed = Clock::now();  // busy without a change: not settled yet, the change is to come
        cpu_at_change = cpu;
        return false;
    }, e2e::kPatience, kPoll);
    return settled ? std::chrono::duration<double, std::milli>(changed - s.started()).count() : -1;
}

// Set for the bare page program: this program, started by the harness as it starts zureduv.
const char* const kBarePage = "PELAGRIN_BENCH_BARE_PAGE";

// This program's own executable.
std::string own_executable() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// A program started on `page` as its first page, to that page shown: a build of zureduv, or the
// bare page program (`bare`).
LargeShown start_on_large_page(const LargePage& page, const std::string& executable, bool bare) {
    ::setenv("PELAGRIN_E2E_ZUREDUV", executable.c_str(), 1);
    if (bare) ::setenv(kBarePage, "1", 1);
    e2e::ZureduvSession s(false, [&](const std::string& folder) { page.write(folder, !bare); });
    ::unsetenv(kBarePage);
    if (page.mixed()) return LargeShown{ms_to_settled(s), std::nullopt};
    constexpr int kBandTop = 200, kBandRows = 16;
    LargeShown shown;
    const auto origin = s.wait_for_page(
        [&](e2e::ScreenPoint o) { return page.share_as_bare(s.display(), o, kBandTop, kBandRows) == 1.0; }, kPoll);
    if (!origin) return shown;
    shown.ms = ms_since(s.started());
    shown.share = page.share_as_bare(s.display(), *origin, 0, e2e::kPageHeight);
    return shown;
}

// The window of the bare page program: the page's picture where the reader's frame shows its page.
class BarePageWindow : public QRasterWindow {
public:
    explicit BarePageWindow(const QImage& page) : page_(page) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
        painter.drawImage((width() - page_.width()) / 2, (height() - page_.height()) / 2, page_);
    }

private:
    QImage page_;
};

// The bare page program: the first page of the course PELAGRIN_HOME names read into the page
// facts, its objects taken from them, its two pictures read, the objects painted bare and shown
// in a window of the screen's size (the reader's frame covers the screen), titled as the frame.
int bare_page_program(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const char* home_variable = std::getenv("PELAGRIN_HOME");
    const std::string home = home_variable ? home_variable : ".";
    auto& facts = pagedb::database_pagina();
    pagedb::load_text(facts, e2e::read_file(home + "/indice.pag"));
    bench::PicturePage page;
    if (const auto background = facts.first(pagedb::Pattern::any("sfondo"))) {
        std::size_t at = 0;
        if (!pagedb::codec::get(background->args(), at, page.colours) ||
            !pagedb::codec::get(background->args(), at, page.backgrounds))
            page = {};
    }
    if (const auto images = facts.first(pagedb::Pattern::any("immagini_assolute")))
        page.images = pagedb::from_list_fact<pagedb::Immagine>(*images).value_or(page.images);
    const QImage tile(QString::fromStdString(home + "/tile.bmp")), placed(QString::fromStdString(home + "/foto.bmp"));
    bench::BarePicturePaint bare(page, tile, placed, QSize(e2e::kPageWidth, e2e::kPageHeight));
    bare.paint();
    BarePageWindow window(bare.image());
    window.setTitle("Pelagrin");
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}

// One program's starts on the large first page.
struct StartArm {
    const char* name;
    std::string executable;
    bool bare = false;
    std::vector<double> ms;
    std::optional<double> share;  // the lowest share of the page's pixels as painted bare
    bool start(const LargePage& page) {
        const LargeShown shown = start_on_large_page(page, executable, bare);
        if (shown.ms < 0) return false;
        if (shown.share) share = std::min(share.value_or(1.0), *shown.share);
        ms.push_back(shown.ms);
        return true;
    }
};

void ratio(const char* what, const std::vector<double>& top, const std::vector<double>& bottom) {
    std::vector<double> pairs;
    for (std::size_t i = 0; i < top.size() && i < bottom.size(); ++i) pairs.push_back(top[i] / bottom[i]);
    std::printf("%-44s median %7.2f    p10 %7.2f  p90 %7.2f\n", what, bench::quantile(pairs, 0.5),
                bench::quantile(pairs, 0.1), bench::quantile(pairs, 0.9));
}

int large_page_run(int runs, int objects, bool mixed) {
    const LargePage large(objects, mixed);
    const char* before_build = std::getenv("PELAGRIN_E2E_ZUREDUV_BEFORE");
    StartArm now{"zureduv", ZUREDUV_PATH, false, {}, {}}, bare{"bare page program", own_executable(), true, {}, {}},
        before{"zureduv before", before_build ? before_build : "", false, {}, {}};
    std::vector<StartArm*> arms{&now};
    if (!mixed) arms.push_back(&bare);
    if (!before.executable.empty()) arms.push_back(&before);
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < arms.size(); ++i) {
            StartArm& arm = *arms[(std::size_t(run) + i) % arms.size()];
            if (!arm.start(large)) {
                std::cerr << "run " << run << ": " << arm.name << "'s first page did not show as painted bare in time\n";
                return 1;
            }
        }
    std::printf("%d starts each on a first %s page of %d objects, looked at every %lld ms%s\n", runs,
                mixed ? "mixed" : "picture", objects, static_cast<long long>(kPoll.count()),
                mixed ? ", shown when settled (no bare paint)" : "");
    for (const StartArm* arm : arms) {
        std::printf("%s (%s)", arm->name, arm->executable.c_str());
        if (arm->share) std::printf(": page pixels as painted bare: %.1f %%", 100 * *arm->share);
        std::printf("\n");
        report("  to the large page shown", arm->ms);
    }
    if (!mixed) ratio("large page shown, zureduv / bare page program", now.ms, bare.ms);
    if (!before.executable.empty()) ratio("large page shown, zureduv / before", now.ms, before.ms);
    for (const StartArm* arm : arms)
        if (arm->share && *arm->share < 1.0) {
            std::cerr << arm->name << ": a first page's pixels were not all as painted bare\n";
            return 1;
        }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv(kBarePage)) return bare_page_program(argc, argv);
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 10);
    if (argc > 3 && std::string(argv[2]) == "large") {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QGuiApplication app(argc, argv);  // the bare paint's pictures
        e2e::set_screen_size(800, 600);
        return large_page_run(runs, std::max(1, std::atoi(argv[3])), argc > 4 && std::string(argv[4]) == "mixed");
    }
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
