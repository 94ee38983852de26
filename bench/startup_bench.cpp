// Start-up time: from starting a program to its frame ("Pelagrin") shown on the screen, for the
// authoring program on a page of the sample course against a bare Qt MDI window (bare_mdi_window).
// One private X server (Xvfb) serves every start; the two programs start in turn, each `runs`
// times, and the screen is looked at every `poll` milliseconds. Prints the median, the 10th and
// 90th percentiles and the extremes of each, and the ratio of the medians with the spread of the
// ratios of the pairs.
//
// startup_bench [runs (default 20)] [poll ms (default 20)] [program (default voduru)] [page]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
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

// True when a top-level window titled kTitle is shown.
bool frame_shown(Display* d) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    bool shown = false;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
    for (unsigned int i = 0; i < count && !shown; ++i) {
        XWindowAttributes a;
        shown = XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
                window_title(d, children[i]).find(kTitle) != std::string::npos;
    }
    if (children) XFree(children);
    return shown;
}

// Starts the program in `folder` on the server, waits for its frame and ends it; gives the
// milliseconds from the start to the frame.
double start_once(const XServer& x, const std::vector<std::string>& command, const std::string& folder,
                  std::chrono::milliseconds poll) {
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::setenv("DISPLAY", x.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("LANG", "it_IT.UTF-8", 1);
        std::vector<char*> argv;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto limit = start + std::chrono::seconds(60);
    while (!frame_shown(x.display())) {
        if (Clock::now() > limit || ::waitpid(pid, nullptr, WNOHANG) != 0)
            throw std::runtime_error(command[0] + " showed no frame");
        std::this_thread::sleep_for(poll);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-24s median %7.1f ms  p10 %7.1f  p90 %7.1f  min %7.1f  max %7.1f\n", what, quantile(ms, 0.5),
                quantile(ms, 0.1), quantile(ms, 0.9), quantile(ms, 0), quantile(ms, 1));
}

// A fresh copy of the sample course in a new temporary folder.
std::string copy_sample() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelagrin-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    std::filesystem::copy(std::filesystem::path(PELAGRIN_SOURCE_DIR) / "sample", pattern,
                          std::filesystem::copy_options::recursive);
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::chrono::milliseconds poll(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
    const std::string program = argc > 3 ? argv[3] : PELAGRIN_VODURU;
    const std::string page = argc > 4 ? argv[4] : "lezione_1.pag";
    try {
        const std::string folder = copy_sample();
        XServer x;
        const std::vector<std::string> measured{program, folder + "/" + page}, bare{PELAGRIN_BARE_MDI};
        std::vector<double> program_ms, bare_ms, ratios;
        for (int run = 0; run < runs; ++run) {
            // Turn about which starts first, so that neither always follows the other.
            double p = 0, b = 0;
            if (run % 2) {
                b = start_once(x, bare, folder, poll);
                p = start_once(x, measured, folder, poll);
            } else {
                p = start_once(x, measured, folder, poll);
                b = start_once(x, bare, folder, poll);
            }
            program_ms.push_back(p);
            bare_ms.push_back(b);
            ratios.push_back(p / b);
        }
        std::filesystem::remove_all(folder);
        std::printf("%d starts each, looked at every %d ms\n", runs, static_cast<int>(poll.count()));
        report(std::filesystem::path(program).filename().c_str(), program_ms);
        report("bare Qt MDI window", bare_ms);
        std::printf("ratio of the medians %.2fx; ratios of the pairs: median %.2fx, p10 %.2fx, p90 %.2fx\n",
                    quantile(program_ms, 0.5) / quantile(bare_ms, 0.5), quantile(ratios, 0.5), quantile(ratios, 0.1),
                    quantile(ratios, 0.9));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
