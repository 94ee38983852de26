// Start-up time: from starting a program to its window's first complete paint, as the program
// itself reports it (PELAGRIN_FIRST_PAINT_FILE: the moment its window titled "Pelagrin" has been
// painted whole, with every child, for the first time). Three arms, each started `runs` times on
// one private X server (Xvfb) in the same environment, the order turning round from one round to
// the next: the authoring program on a page of a fresh copy of the sample course; the reader on a
// fresh course folder (the sample course with the program folder beside it, as scripts/run-reader
// makes it, without "config.vuz", so that its frame covers the screen); and a bare Qt MDI window
// (bare_mdi_window), made as the authoring program makes its frame. The server's screen is of the
// authoring frame's size, so that every arm's window is of one size (each window's size is
// printed, and the run fails when they differ). Prints the median, the 10th and 90th percentiles and
// the extremes of each, and for each ratio the ratio of the medians and the median and 10th-90th
// percentiles of the ratios of the rounds (both arms of a ratio started in the same round).
// Checked, untimed, after each report of the programs' first paint, within 10 s: the reader goes
// on to show its first page, whose first text's colour shows in its frame; the authoring program
// goes on to ask its first question, its dialog "Nuova pagina" (it opens the page on its command
// line once that is answered); the run fails otherwise. With PELAGRIN_BENCH_EMPTY the reader's
// first page holds no objects, which the check must catch.
//
// startup_bench [runs (default 20)] [page (default lezione_1.pag)]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Xlib last: its macros clash with the standard headers' names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;
const char* const kTitle = "Pelagrin";
// The screen is as large as the frame the authoring program makes (800 x 600; it asks to be
// maximised, which without a window manager does nothing), so that the reader's frame, which
// covers the screen without config.vuz, is of the same size (with it, the reader's frame takes
// the size of its first page).
const char* const kScreen = "800x600x24";

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// The private X server, stopped with the object.
class XServer {
public:
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            ::close(fds[0]);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') name_ += c;
        ::close(fds[0]);
        if (name_.empty()) throw std::runtime_error("Xvfb did not start (scripts/setup installs it)");
        name_ = ":" + name_;
        XSetErrorHandler(ignore_x_errors);
        display_ = XOpenDisplay(name_.c_str());
        if (!display_) throw std::runtime_error("cannot open display " + name_);
    }
    ~XServer() {
        XCloseDisplay(display_);
        ::kill(-pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

std::string window_title(Display* d, Window w) {
    const Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// The size of a shown top-level window titled kTitle, or 0 x 0 when none shows.
struct Size {
    unsigned width = 0, height = 0;
};
Size frame_size(Display* d) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Size size;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return size;
    for (unsigned int i = 0; i < count && !size.width; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
            window_title(d, children[i]).find(kTitle) != std::string::npos)
            size = {unsigned(a.width), unsigned(a.height)};
    }
    if (children) XFree(children);
    return size;
}
bool frame_shown(Display* d) { return frame_size(d).width > 0; }

// The pixels of colour `rgb` in the shown top-level window titled kTitle.
int colour_in_frame(Display* d, unsigned long rgb) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    int found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable ||
            window_title(d, children[i]).find(kTitle) == std::string::npos)
            continue;
        if (XImage* image = XGetImage(d, children[i], 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap)) {
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) found += (XGetPixel(image, x, y) & 0xFFFFFF) == rgb;
            XDestroyImage(image);
        }
        break;
    }
    if (children) XFree(children);
    return found;
}

struct Arm {
    const char* name;
    std::vector<std::string> command;
    std::string folder;  // where it starts
    std::string home;    // PELAGRIN_HOME, when not empty
    Size size{};
    std::vector<double> ms;
    long long page_rgb = -1;  // the colour of its page's first text (-1: no page to check)
    std::string dialog;       // the title of a dialog it must show (empty: none)
    int missing = 0;          // starts whose page or dialog did not show
};

// The RGB colour of the first simple text of the page file (a Windows colour: blue, green, red
// from the high byte down); -1 when it has none.
long long first_text_rgb(const std::string& page_file) {
    std::stringstream text;
    text << std::ifstream(page_file, std::ios::binary).rdbuf();
    static const std::regex first_text(R"re(testo_sem\("[^"]*","[^"]*","[^"]*","[^"]*",[^$]*\$\[[^\]]*\],(\d+)\))re");
    std::smatch match;
    const std::string page = text.str();
    if (!std::regex_search(page, match, first_text)) return -1;
    const long long windows = std::stoll(match[1]);
    return ((windows & 0xFF) << 16) | (windows & 0xFF00) | ((windows >> 16) & 0xFF);
}

// Whether a shown top-level window's title holds `title`.
bool window_shown(Display* d, const std::string& title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        found = XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
                window_title(d, children[i]).find(title) != std::string::npos;
    }
    if (children) XFree(children);
    return found;
}

// The arm's check: its page's first text's colour shows in its frame (at least 20 pixels), and
// its dialog shows, within 10 s.
bool arm_went_on(const XServer& x, const Arm& arm) {
    const auto limit = Clock::now() + std::chrono::seconds(10);
    const auto done = [&] {
        return (arm.page_rgb < 0 || colour_in_frame(x.display(), static_cast<unsigned long>(arm.page_rgb)) >= 20) &&
               (arm.dialog.empty() || window_shown(x.display(), arm.dialog));
    };
    while (!done()) {
        if (Clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The nanoseconds of the monotonic clock that the program wrote into `file`, or -1 while it has not.
long long reported_ns(const std::string& file) {
    std::ifstream in(file);
    long long ns = -1;
    if (!(in >> ns)) return -1;
    return ns;
}

// Starts the arm on the server, waits for its report of the first complete paint and ends it;
// gives the milliseconds from the start to that paint.
double start_once(const XServer& x, Arm& arm, const std::string& report) {
    std::filesystem::remove(report);
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        if (::chdir(arm.folder.c_str()) != 0) ::_exit(126);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::setenv("DISPLAY", x.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The programs set this for themselves; the bare window starts in the same environment.
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        ::setenv("LANG", "it_IT.UTF-8", 1);
        ::setenv("PELAGRIN_FIRST_PAINT_FILE", report.c_str(), 1);
        if (!arm.home.empty()) ::setenv("PELAGRIN_HOME", arm.home.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& a : arm.command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto limit = start + std::chrono::seconds(60);
    long long ns = -1;
    // The time is the program's own; looking for it every half millisecond only tells when it came.
    while ((ns = reported_ns(report)) < 0) {
        if (Clock::now() > limit || ::waitpid(pid, nullptr, WNOHANG) != 0)
            throw std::runtime_error(arm.command[0] + " reported no paint");
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double ms = double(ns - std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()) / 1e6;
    if (!arm.size.width) arm.size = frame_size(x.display());
    if (!arm_went_on(x, arm)) ++arm.missing;
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // The server forgets the windows of a closed connection a moment later.
    while (frame_shown(x.display())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ms;
}

double quantile(std::vector<double> v, double share) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(share * static_cast<double>(v.size() - 1) + 0.5)];
}

void report(const Arm& arm) {
    std::printf("%-22s %4u x %-4u median %7.1f ms  p10 %7.1f  p90 %7.1f  min %7.1f  max %7.1f\n", arm.name,
                arm.size.width, arm.size.height, quantile(arm.ms, 0.5), quantile(arm.ms, 0.1), quantile(arm.ms, 0.9),
                quantile(arm.ms, 0), quantile(arm.ms, 1));
}

void report_ratio(const Arm& top, const Arm& bottom) {
    std::vector<double> rounds;
    for (std::size_t i = 0; i < top.ms.size(); ++i) rounds.push_back(top.ms[i] / bottom.ms[i]);
    std::printf("%s / %s: ratio of the medians %.2fx; of the rounds: median %.2fx, p10 %.2fx, p90 %.2fx\n", top.name,
                bottom.name, quantile(top.ms, 0.5) / quantile(bottom.ms, 0.5), quantile(rounds, 0.5),
                quantile(rounds, 0.1), quantile(rounds, 0.9));
}

// A page without objects, for PELAGRIN_BENCH_EMPTY.
const char* const kEmptyPage = "sfondo([],[])\r\n";

// A fresh copy of the sample course in a new temporary folder; with `program_folder`, the program
// folder's lists and pictures and the resource bitmaps beside it, as the reader runs a course.
std::string copy_course(bool program_folder) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "pelagrin-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    const fs::path source(PELAGRIN_SOURCE_DIR);
    fs::copy(source / "sample", pattern, fs::copy_options::recursive);
    if (program_folder) {
        fs::copy(source / "program", pattern, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(source / "resources" / "bitmaps", fs::path(pattern) / "bitmaps", fs::copy_options::recursive);
    }
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string page = argc > 2 ? argv[2] : "lezione_1.pag";
    try {
        const std::string author_folder = copy_course(false), reader_folder = copy_course(true);
        const std::string report_file = author_folder + "/first-paint";
        XServer x;
        Arm voduru{"voduru", {PELAGRIN_VODURU, author_folder + "/" + page}, author_folder, "", {}, {}, -1, "", 0};
        Arm zureduv{"zureduv", {PELAGRIN_ZUREDUV}, reader_folder, reader_folder, {}, {}, -1, "", 0};
        Arm bare{"bare Qt MDI window", {PELAGRIN_BARE_MDI}, author_folder, "", {}, {}, -1, "", 0};
        voduru.dialog = "Nuova pagina";
        zureduv.page_rgb = first_text_rgb(reader_folder + "/indice.pag");
        if (zureduv.page_rgb < 0) throw std::runtime_error("the reader's first page holds no simple text");
        if (const char* empty = std::getenv("PELAGRIN_BENCH_EMPTY"); empty && *empty && std::string(empty) != "0")
            std::ofstream(reader_folder + "/indice.pag", std::ios::binary) << kEmptyPage;
        Arm* arms[] = {&voduru, &zureduv, &bare};
        for (int run = 0; run < runs; ++run)
            for (int i = 0; i < 3; ++i) {
                Arm& arm = *arms[(run + i) % 3];
                arm.ms.push_back(start_once(x, arm, report_file));
            }
        std::filesystem::remove_all(author_folder);
        std::filesystem::remove_all(reader_folder);
        std::printf("%d starts each, to the first complete paint as each program reports it\n", runs);
        for (const Arm* arm : arms) report(*arm);
        for (const Arm* arm : arms)
            if (arm->size.width != bare.size.width || arm->size.height != bare.size.height) {
                std::fprintf(stderr, "startup_bench: the windows differ in size: the ratios compare unequal work\n");
                return 1;
            }
        report_ratio(voduru, bare);
        report_ratio(zureduv, bare);
        report_ratio(zureduv, voduru);
        for (const Arm* arm : {&voduru, &zureduv})
            if (arm->missing) {
                std::fprintf(stderr, "startup_bench: %s did not go on to its page or dialog in %d of %d starts\n",
                             arm->name, arm->missing, runs);
                return 1;
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
