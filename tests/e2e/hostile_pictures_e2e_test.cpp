// zureduv, started as the README starts it, on an index page naming pictures made to hurt it: a
// WordPerfect graphic of 1 MB holding 70,000 one-pixel bitmaps, and eight differently named
// copies of a 206-byte metafile whose drawing takes seconds, under a machine's decoder policy of a
// 5 s time limit (a policy.xml in the folder MAGICK_CONFIGURE_PATH names). Each page shows within
// a few seconds, any note about its pictures is answered, the program stays, and Esc asks
// "Sei sicuro di voler uscire ?" at once; also with every core busy. Times are printed for the record.
// Started from a terminal that controls it, on a page of pictures the decoder's worker reads, the
// program shows them, and the worker holds nothing of that terminal, into which a decoder taken
// over could otherwise type the user's next command.
// A slow metafile before PNG and BMP pictures: the PNG and BMP pictures show, the metafile's place
// shows the page's ground, and one note names it; also with every core busy. A metafile with a
// text shows that text where ImageMagick's own `convert` draws it from the same file.
#include <X11/keysym.h>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/text_pixels.h"
#include "tests/e2e/zureduv_session.h"
#include "tests/platform/hostile_pictures.h"
#include "tests/platform/picture_formats_fixture.h"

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

// A picture's file and the place it is stretched over on the page.
struct Placed {
    std::string file;
    int left, top, width, height;
};

// The index page: the ground, and each picture in its place, shown with `effect` (none: the page's
// pictures may be left out while it shows).
void placed_page(const std::string& folder, const std::vector<Placed>& pictures, const std::string& effect) {
    std::string images;
    for (const Placed& p : pictures)
        images += std::string(images.empty() ? "" : ",") + "immagine(\"" + p.file + "\",\"stira\",\"" + effect + "\"," +
                  std::to_string(p.left) + "," + std::to_string(p.top) + "," + std::to_string(p.left + p.width) + "," +
                  std::to_string(p.top + p.height) + ")";
    write_bytes_file(folder + "/indice.pag", QByteArray("sfondo([colore(65280,0,0,640,480)],[])\r\nimmagini_assolute([") +
                                           images.c_str() + "])\r\n");
}

// The place of the i-th of a page's pictures: 300 x 50 in the right half.
Placed place_of(const std::string& file, int i) { return {file, 330, 10 + 55 * i, 300, 50}; }

// The index page: the ground, and each of `files` stretched over a place of its own in the right half,
// shown with `effect` (none: the page's pictures may be left out while it shows).
void pictures_page(const std::string& folder, const std::vector<std::string>& files, const std::string& effect = "") {
    std::vector<Placed> pictures;
    for (const std::string& file : files) pictures.push_back(place_of(file, int(pictures.size())));
    placed_page(folder, pictures, effect);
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

// Answers the notes that show, each expected to name the page's pictures: how many, once none is
// left; -1 when one could not be answered.
int answer_notes(Display* d) {
    int answered = 0;
    while (!find_windows(d, "Note").empty()) {
        const XWindow note = find_windows(d, "Note").front();
        const ScreenRect r = window_rect(d, note);
        EXPECT_TRUE(shows_whole_text(screenshot(d, r).pixels, r.width, "Le immagini della pagina", default_font()))
            << "a note about something else than the page's pictures";
        if (!dismiss_note(d)) return -1;
        ++answered;
    }
    return answered;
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
    EXPECT_GE(answer_notes(d), 0);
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

// A pseudo-terminal, as a terminal window gives a shell: what the programs write on it is read
// (and kept) as it comes, so that no program waits on a full terminal.
class Terminal {
public:
    Terminal() {
        char name[256] = {};
        if (::openpty(&controller_, &terminal_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
        name_ = name;
        // Only the program is given the terminal, and never the controller side.
        ::fcntl(controller_, F_SETFD, FD_CLOEXEC);
        ::fcntl(terminal_, F_SETFD, FD_CLOEXEC);
        reader_ = std::thread([this] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(controller_, buffer, sizeof buffer)) > 0;) {
                const std::lock_guard<std::mutex> lock(mutex_);
                said_.append(buffer, std::size_t(n));
            }
        });
    }
    ~Terminal() {
        ::close(terminal_);
        // The reader ends at the end of input, once no program holds the terminal side.
        reader_.join();
        ::close(controller_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    int terminal() const { return terminal_; }
    // The terminal side's device ("/dev/pts/3").
    const std::string& name() const { return name_; }
    std::string said() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return said_;
    }

private:
    int controller_ = -1, terminal_ = -1;
    std::string name_;
    mutable std::mutex mutex_;
    std::string said_;
    std::thread reader_;
};

// The fields of /proc/<pid>/stat after the program's name: [0] its state, [1] its parent, [2] its
// process group, [3] its session, [4] its controlling terminal's device number (0 for none).
std::vector<long> stat_fields(pid_t pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const auto name_end = stat.rfind(')');
    if (name_end == std::string::npos) return {};
    std::istringstream rest(stat.substr(name_end + 2));
    std::string state;
    rest >> state;
    std::vector<long> fields{0};
    for (long v; fields.size() < 5 && rest >> v;) fields.push_back(v);
    return fields;
}

// The decoder's worker the program `program` started; 0 when none runs.
pid_t worker_of(pid_t program) {
    DIR* processes = ::opendir("/proc");
    pid_t found = 0;
    while (dirent* entry = processes ? ::readdir(processes) : nullptr) {
        const pid_t pid = pid_t(std::atol(entry->d_name));
        if (pid <= 0) continue;
        const std::vector<long> fields = stat_fields(pid);
        if (fields.size() == 5 && fields[1] == program &&
            read_file("/proc/" + std::to_string(pid) + "/comm").rfind("pelagrin-decod", 0) == 0)
            found = pid;
    }
    if (processes) ::closedir(processes);
    return found;
}

// Where each descriptor of process `pid` leads.
std::vector<std::string> descriptors_of(pid_t pid) {
    std::vector<std::string> targets;
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* fds = ::opendir(folder.c_str());
    while (dirent* entry = fds ? ::readdir(fds) : nullptr) {
        if (entry->d_name[0] == '.') continue;
        char target[512] = {};
        if (::readlink((folder + "/" + entry->d_name).c_str(), target, sizeof target - 1) > 0)
            targets.push_back(std::string(entry->d_name) + " -> " + target);
    }
    if (fds) ::closedir(fds);
    return targets;
}

TEST(HostilePictures, StartedFromATerminalTheWorkerHoldsNoneOfIt) {
    using picture_formats_test::format_named;
    struct Shown {
        const char* file;
        std::uint32_t rgb;
    };
    const Shown pictures[] = {{"a.pcx", 0xC81E5A}, {"a.ras", 0x1E5AC8}, {"a.psd", 0x5A3C14}};
    const Terminal terminal;
    std::vector<std::string> files;
    ZureduvSession s(
        true,
        [&](const std::string& folder) {
            for (const Shown& p : pictures) {
                ASSERT_TRUE(picture_formats_test::write_picture(format_named(p.file), QString::fromStdString(folder + "/" + p.file),
                                                                QRgb(0xFF000000 | p.rgb)));
                files.push_back(p.file);
            }
            pictures_page(folder, files, "1000 1 1");
        },
        Environment{}, terminal.terminal());
    Display* d = s.display();
    // Each picture fills its place: 300 x 50 pixels right of the ground.
    const auto shows_all = [&](ScreenPoint o) {
        const Shot shot = screenshot(d);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const int top = o.y + 10 + 55 * int(i);
            if (count_colour(shot, pictures[i].rgb, o.x + 335, top + 5, o.x + 625, top + 45) < 290 * 40 * 9 / 10)
                return false;
        }
        return count_colour(shot, kPicturesGround, o.x + 20, o.y + 20, o.x + 300, o.y + 100) > 20000;
    };
    const std::optional<ScreenPoint> shown = s.wait_for_page(shows_all);
    ASSERT_TRUE(shown) << "the page's pictures did not show; the terminal said:\n" << terminal.said();
    const pid_t program = s.program().pid();
    const pid_t worker = worker_of(program);
    ASSERT_GT(worker, 0) << "no decoder's worker runs";
    // The program is the terminal's, in a session of its own; the worker in another, with no
    // controlling terminal, and no descriptor on the terminal.
    const std::vector<long> program_stat = stat_fields(program), worker_stat = stat_fields(worker);
    ASSERT_EQ(program_stat.size(), 5u);
    ASSERT_EQ(worker_stat.size(), 5u);
    EXPECT_EQ(program_stat[3], program);
    EXPECT_NE(program_stat[4], 0) << "the program has no controlling terminal: the scenario is not as asked";
    EXPECT_EQ(worker_stat[3], worker) << "the worker is not in a session of its own";
    EXPECT_EQ(worker_stat[4], 0) << "the worker has a controlling terminal";
    const std::vector<std::string> descriptors = descriptors_of(worker);
    EXPECT_FALSE(descriptors.empty());
    for (const std::string& target : descriptors) {
        EXPECT_EQ(target.find(terminal.name()), std::string::npos) << target;
        EXPECT_EQ(target.find("/dev/tty"), std::string::npos) << target;
        EXPECT_EQ(target.find("/dev/pts"), std::string::npos) << target;
    }
    // Standard input and output on /dev/null, the error output on a pipe, the socket.
    const std::vector<std::string> expected{"0 -> /dev/null", "1 -> /dev/null"};
    for (const std::string& e : expected)
        EXPECT_NE(std::find(descriptors.begin(), descriptors.end(), e), descriptors.end()) << e;
    EXPECT_TRUE(s.program().running());
    EXPECT_TRUE(no_error_box(d));
    if (::testing::Test::HasFailure()) s.keep_screenshot("worker_terminal.png");
}

// A picture of 60 x 40 in `rgb`, saved by Qt in `format`.
void plain_picture(const std::string& path, std::uint32_t rgb, const char* format) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(QRgb(0xFF000000 | rgb));
    ASSERT_TRUE(image.save(QString::fromStdString(path), format));
}

// The pixels of `rgb` in the place of `p` on the page at `o`, less a border of two pixels.
int shown(const Shot& shot, ScreenPoint o, const Placed& p, std::uint32_t rgb) {
    return count_colour(shot, rgb, o.x + p.left + 2, o.y + p.top + 2, o.x + p.left + p.width - 2, o.y + p.top + p.height - 2);
}

void slow_worker_picture_costs_no_other() {
    const Placed slow = place_of("lento.wmf", 0), png = place_of("rosso.png", 1), bmp = place_of("blu.bmp", 2);
    ZureduvSession s(true, [&](const std::string& folder) {
        write_bytes_file(folder + "/" + slow.file, hostile_pictures::slow_metafile());
        plain_picture(folder + "/" + png.file, 0xFF0000, "PNG");
        plain_picture(folder + "/" + bmp.file, 0x0000FF, "BMP");
        placed_page(folder, {slow, png, bmp}, "1000 1 1");
    });
    Display* d = s.display();
    const int area = (300 - 4) * (50 - 4);
    const std::optional<ScreenPoint> o = s.wait_for_page([&](ScreenPoint at) {
        const Shot shot = screenshot(d);
        return shown(shot, at, png, 0xFF0000) == area && shown(shot, at, bmp, 0x0000FF) == area;
    });
    ASSERT_TRUE(o) << "the PNG and BMP pictures did not show";
    EXPECT_TRUE(wait_for_idle(s.program().pid()));
    EXPECT_EQ(answer_notes(d), 1);
    const Shot shot = screenshot(d);
    EXPECT_EQ(shown(shot, *o, slow, kPicturesGround), area) << "the slow metafile's place does not show the ground";
    EXPECT_EQ(shown(shot, *o, png, 0xFF0000), area);
    EXPECT_EQ(shown(shot, *o, bmp, 0x0000FF), area);
    EXPECT_TRUE(s.program().running());
    EXPECT_TRUE(no_error_box(d));
    if (::testing::Test::HasFailure()) s.keep_screenshot("slow_worker_picture.png");
}

TEST(HostilePictures, AWorkersPictureThatTakesThePagesTimeCostsNoPictureTheProgramReads) {
    slow_worker_picture_costs_no_other();
}

TEST(HostilePictures, UnderCpuLoadAWorkersSlowPictureCostsNoPictureTheProgramReads) {
    const CpuLoad load(int(::sysconf(_SC_NPROCESSORS_ONLN)), std::chrono::seconds(120));
    slow_worker_picture_costs_no_other();
}

TEST(HostilePictures, AMetafilesTextShowsAsConvertDrawsIt) {
    using namespace picture_formats_test;
    const QRgb ground = 0xFF2896DC;
    const Placed text{"testo.wmf", 330, 10, 200, 100};
    QTemporaryDir drawn;
    const QString expected_file = drawn.filePath("convert.png");
    ZureduvSession s(true, [&](const std::string& folder) {
        write_bytes_file(folder + "/" + text.file, text_metafile(ground));
        ASSERT_EQ(QProcess::execute("convert", {QString::fromStdString(folder + "/" + text.file), "PNG24:" + expected_file}), 0);
        placed_page(folder, {text}, "1000 1 1");
    });
    const QImage expected(expected_file);
    ASSERT_EQ(expected.size(), QSize(text.width, text.height));
    Display* d = s.display();
    // The picture as shown against convert's, each channel within 3 (the screen's pixels differ
    // from convert's file by a level or two); what it returns: the letters' dark pixels inside the
    // white box.
    const auto same_as_convert = [&](ScreenPoint o, int* differing) {
        const Shot shot = screenshot(d);
        int dark = 0;
        *differing = 0;
        for (int y = 0; y < text.height; ++y)
            for (int x = 0; x < text.width; ++x) {
                const std::uint32_t seen = shot.at(o.x + text.left + x, o.y + text.top + y);
                const QRgb wanted = expected.pixel(x, y);
                *differing += !near(QRgb(0xFF000000 | seen), wanted, 3);
                dark += qGray(QRgb(seen)) < 96 && x >= kTextBoxLeft && x < kTextBoxRight && y >= kTextBoxTop && y < kTextBoxBottom;
            }
        return dark;
    };
    // The picture has come once the pixels outside its box show its ground.
    const auto ground_shows = [&](ScreenPoint at) {
        const Shot shot = screenshot(d);
        return count_colour(shot, ground & 0xFFFFFF, at.x + text.left, at.y + text.top, at.x + text.left + text.width,
                            at.y + text.top + kTextBoxTop) >= text.width * kTextBoxTop * 8 / 10;
    };
    int differing = -1;
    const std::optional<ScreenPoint> o =
        s.wait_for_page([&](ScreenPoint at) { return ground_shows(at) && same_as_convert(at, &differing) > 300; });
    ASSERT_TRUE(o) << "the metafile's text did not show";
    EXPECT_EQ(differing, 0) << "pixels other than convert draws";
    EXPECT_TRUE(no_error_box(d));
    if (::testing::Test::HasFailure()) s.keep_screenshot("metafile_text.png");
}

}  // namespace
}  // namespace e2e
