/*
 * Starts a private Xvfb server and programs on it as child processes, then drives them through
 * synthetic XTest keys and pointer moves. What the programs do is read back from window
 * properties, screenshots, files and /proc, since they share no memory with the tests. An XServer
 * has to exist before a Program, which takes its DISPLAY from it, and the screen size has to be
 * set before the XServer is made. Other processes act in their own time, so most steps poll
 * through wait_until instead of trusting one look. Settling a page combines both sources: the
 * screenshot must stand still while the program's main thread uses little processor time.
 */
#include "tests/e2e/x_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Xlib last: its macros (Status, None, Bool) clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace e2e {

namespace {

// The negative number reaches the whole process group, so helpers started by the child end as
// well; the second kill covers a child that has not yet made its own group. The blocking waitpid
// then reaps it, leaving no zombie.
void end_process_group(pid_t pid) {
    // A failed fork leaves -1 and an unset one may be 0: kill(-1) would signal every process this
    // user may signal, and kill(0) the test's own group.
    if (pid <= 0) return;
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Reads the display number that Xvfb writes on its -displayfd pipe.
std::string read_display_number(int fd) {
    std::string number;
    // One byte at a time, up to the newline or the end of the pipe. A server that ends before
    // writing gives an empty string, which the XServer constructor turns into an exception.
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

// Prefers the UTF-8 _NET_WM_NAME and falls back to the older WM_NAME. A window with neither, or
// one that has vanished meanwhile, gives an empty title.
std::string window_title(Display* d, XWindow w) {
    const Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length is counted in 32-bit units, so 1024 reads at most 4096 bytes of title.
    if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Xlib's default handler ends the process on an error. Windows of the program can close between
// being listed and being asked about, so the error is dropped here and the callers look at the
// returned status instead.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

void Shot::save_png(const std::string& path) const {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | at(x, y));
    image.save(QString::fromStdString(path));
}

// Scans row by row from the top and gives the left end of the first run found. The count restarts
// on every row, so a run never wraps round the edge. With length 3 and matches at x = 5, 6 and 7,
// the count reaches 3 at x = 7 and the result is 7 - 3 + 1 = 5.
std::optional<ScreenPoint> find_colour_run(const Shot& shot, std::uint32_t rgb, int length) {
    for (int y = 0; y < shot.height; ++y) {
        int run = 0;
        for (int x = 0; x < shot.width; ++x) {
            run = shot.at(x, y) == rgb ? run + 1 : 0;
            if (run == length) return ScreenPoint{x - length + 1, y};
        }
    }
    return std::nullopt;
}

// `right` and `bottom` are exclusive, and the rectangle is clipped to the shot, so one lying
// wholly outside counts 0.
int count_colour(const Shot& shot, std::uint32_t rgb, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, shot.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, shot.width); ++x) n += shot.at(x, y) == rgb;
    return n;
}

namespace {
std::string& screen_size() {
    static std::string size = "1024x768x24";
    return size;
}
}  // namespace

// Takes effect only for servers made afterwards: the XServer constructor reads the size once,
// before it forks.
void set_screen_size(int width, int height) {
    screen_size() = std::to_string(width) + "x" + std::to_string(height) + "x24";
}

XServer::XServer() {
    const std::string screen = screen_size();
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setpgid(0, 0);
        ::close(fds[0]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        // The write end stays open across exec, so Xvfb can be told its number. With -displayfd
        // the server picks a free display itself, which lets several test processes run side by
        // side.
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // Blocks until the server has chosen its display. The parent's copy of the write end must be
    // closed before this: otherwise the pipe would never reach its end when Xvfb cannot be
    // executed, and the read would hang.
    const std::string number = read_display_number(fds[0]);
    ::close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (is it installed? scripts/setup installs it)");
    name_ = ":" + number;
    // The handler belongs to the whole process, not to this connection.
    XSetErrorHandler(ignore_x_errors);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) throw std::runtime_error("cannot open display " + name_);
}

// The connection is closed while the server still lives: Xlib ends the whole process when it finds
// its connection broken.
XServer::~XServer() {
    if (display_) XCloseDisplay(display_);
    end_process_group(pid_);
}

Program::Program(const XServer& server, const std::string& executable, const std::vector<std::string>& args,
                 const std::string& folder, const Environment& environment, int terminal) {
    pid_ = ::fork();
    // The parent returns at once, without knowing whether the program started. A failure in the
    // child shows only as its exit status: 125 for the terminal, 126 for the folder, 127 for the
    // execution.
    if (pid_ != 0) return;
    // With a terminal this must be left out: setsid fails in a process that already leads a group.
    if (terminal < 0) ::setpgid(0, 0);
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    if (terminal >= 0) {
        // A session of its own is a process group of its own as well.
        if (::setsid() < 0 || ::ioctl(terminal, TIOCSCTTY, 0) != 0) ::_exit(125);
        for (int fd : {0, 1, 2}) ::dup2(terminal, fd);
    } else {
        // Opened after the chdir, so the log lies in the program's starting folder, and each start
        // there empties it.
        const int log = ::open("program.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(log, 1);
        ::dup2(log, 2);
    }
    ::setenv("DISPLAY", server.name().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("LANG", "it_IT.UTF-8", 1);
    // No sound output, whatever this machine has: no sound server, and the sound devices of the
    // media framework not looked for (x_session.h, dismiss_note).
    ::setenv("PULSE_SERVER", "unix:/nonexistent/pelagrin-e2e", 1);
    ::setenv("PIPEWIRE_REMOTE", "pelagrin-e2e-none", 1);
    ::setenv("GST_PLUGIN_FEATURE_RANK",
             "pulsedeviceprovider:NONE,alsadeviceprovider:NONE,pipewiredeviceprovider:NONE,osxaudiodeviceprovider:NONE", 1);
    // The program is killed at the end of the scenario: no leak report is wanted then.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    // Set last, so that a scenario's own values win over the defaults above.
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    // execv takes non-const pointers but does not change the strings. They point into `executable`
    // and `args`, which outlive the call, and the list has to end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(executable.c_str(), argv.data());
    ::_exit(127);
}

Program::~Program() { end_process_group(pid_); }

// waitpid gives 0 while the child lives. The call that finds it ended also reaps it; later calls
// then get -1, which is still "not running".
bool Program::running() { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }
// Stops the program's first process only, not its group. SIGKILL also ends a stopped process, so
// the destructor needs no resume() first.
void Program::pause() { ::kill(pid_, SIGSTOP); }
void Program::resume() { ::kill(pid_, SIGCONT); }

// Each child spins until `limit` at the latest, so the load ends by itself even if the test
// process dies before the destructor runs.
CpuLoad::CpuLoad(int processes, std::chrono::seconds limit) {
    for (int i = 0; i < processes; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const auto end = std::chrono::steady_clock::now() + limit;
            // volatile keeps the compiler from removing a loop whose result nobody reads.
            volatile std::uint64_t spin = 0;
            while (std::chrono::steady_clock::now() < end)
                for (int k = 0; k < 100000; ++k) spin = spin + 1;
            ::_exit(0);
        }
        pids_.push_back(pid);
    }
}

CpuLoad::~CpuLoad() {
    // All are killed before any is waited for, so the load drops at once and not child by child.
    for (pid_t pid : pids_) ::kill(pid, SIGKILL);
    for (pid_t pid : pids_) ::waitpid(pid, nullptr, 0);
}

namespace {

std::vector<std::string>& sample_copies() {
    static std::vector<std::string> folders;
    return folders;
}

}  // namespace

std::string copy_sample() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelagrin-e2e-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    // mkdtemp has replaced the X's of `pattern` with the real name. The folder is noted before the
    // copy, so a copy that fails halfway is removed as well.
    sample_copies().push_back(pattern);
    std::filesystem::copy(std::filesystem::path(PELAGRIN_SOURCE_DIR) / "sample", pattern,
                          std::filesystem::copy_options::recursive);
    return pattern;
}

void remove_sample_copies() {
    for (const std::string& folder : sample_copies()) {
        // A folder that cannot be removed, or is gone already, does not stop the removal of the
        // others.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    sample_copies().clear();
}

namespace {

// Top-level windows that are shown and that `keep` takes.
std::vector<XWindow> shown_top_level(Display* d, const std::function<bool(XWindow, const XWindowAttributes&)>& keep) {
    XWindow root = 0, parent = 0;
    XWindow* children = nullptr;
    unsigned int count = 0;
    std::vector<XWindow> found;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        // A window destroyed since the tree was read fails here and is passed over. IsViewable is
        // needed because programs also keep top-level windows that are not mapped.
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && keep(children[i], a))
            found.push_back(children[i]);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

// Matches any part of the title, so "Note" also finds a longer title containing it. The list
// follows the stacking order, lowest window first.
std::vector<XWindow> find_windows(Display* d, const std::string& title) {
    return shown_top_level(
        d, [&](XWindow w, const XWindowAttributes&) { return window_title(d, w).find(title) != std::string::npos; });
}

// Menus and tips set override_redirect, which asks window managers to leave them alone; ordinary
// windows and dialogs do not.
std::vector<XWindow> popup_windows(Display* d) {
    return shown_top_level(d, [](XWindow, const XWindowAttributes& a) { return a.override_redirect != 0; });
}

namespace {

bool viewable(Display* d, XWindow w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// True when the window's owner answers pings (_NET_WM_PING among its WM_PROTOCOLS).
bool answers_pings(Display* d, XWindow w, Atom ping) {
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(d, w, &protocols, &count)) {
        found = std::find(protocols, protocols + count, ping) != protocols + count;
        XFree(protocols);
    }
    return found;
}

// The number tells the answer to this ping from a late answer to an earlier one.
struct PingAnswer {
    Atom protocols, ping;
    long id;
};

// Runs inside XCheckIfEvent while Xlib holds the event queue, so it may only compare fields and
// must not call Xlib.
Bool is_ping_answer(Display*, XEvent* e, XPointer arg) {
    const auto* want = reinterpret_cast<const PingAnswer*>(arg);
    return e->type == ClientMessage && e->xclient.message_type == want->protocols &&
           Atom(e->xclient.data.l[0]) == want->ping && e->xclient.data.l[1] == want->id;
}

}  // namespace

// Makes a round trip through the program's event loop: the answer comes only once the program has
// reached the ping, after the events queued before it. A window that does not take pings gives
// true at once, with nothing waited for. False means that the window went away or the time ran
// out.
bool wait_for_program(Display* d, XWindow w) {
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    if (!answers_pings(d, w, ping)) return true;
    // The answer goes to the root window, to those that listen to its structure.
    const XWindow root = DefaultRootWindow(d);
    XWindowAttributes a;
    // XSelectInput replaces the mask, so what this connection already listens to, such as the
    // choice of StateRequests, is added back.
    if (XGetWindowAttributes(d, root, &a)) XSelectInput(d, root, a.your_event_mask | StructureNotifyMask);
    static long pings = 0;
    const PingAnswer want{protocols, ping, ++pings};
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(ping);
    e.xclient.data.l[1] = want.id;  // the time field, which comes back as it went
    e.xclient.data.l[2] = long(w);
    // With no event mask, the event goes to the client that created the window.
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    bool answered = false;
    wait_until([&] {
        XEvent answer;
        // Takes only the matching event out of the queue; the others stay there for whoever waits
        // for them.
        answered = XCheckIfEvent(d, &answer, is_ping_answer, reinterpret_cast<XPointer>(const_cast<PingAnswer*>(&want)));
        // A window closed while the ping was under way may never be answered for, so the wait ends
        // without using up its time.
        return answered || !viewable(d, w);
    });
    return answered;
}

// A window that does not show is recorded as a test failure and gives 0, so the caller can still
// decide to stop. If several match, the lowest in the stacking order is taken.
XWindow wait_for_window(Display* d, const std::string& title) {
    XWindow w = 0;
    const bool shown = wait_until([&] {
        const std::vector<XWindow> ws = find_windows(d, title);
        if (!ws.empty()) w = ws.front();
        return !ws.empty();
    });
    if (!shown) ADD_FAILURE() << "no window \"" << title << "\" showed";
    // Shown is not yet ready: until the program has taken in the showing, it has not given the
    // window the keyboard (no window manager does it here) nor drawn it, and keys go elsewhere.
    if (w) wait_for_program(d, w);
    return w;
}

bool wait_for_no_window(Display* d, const std::string& title) {
    return wait_until([&] { return find_windows(d, title).empty(); });
}

// A window's own coordinates are relative to its parent, hence the translation to the root window.
// A window that is gone gives a default ScreenRect.
ScreenRect window_rect(Display* d, XWindow w) {
    XWindowAttributes a;
    ScreenRect r;
    if (!XGetWindowAttributes(d, w, &a)) return r;
    XWindow child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    r.width = a.width;
    r.height = a.height;
    return r;
}

XWindow transient_for(Display* d, XWindow w) {
    XWindow owner = 0;
    return XGetTransientForHint(d, w, &owner) ? owner : 0;
}

// The window has to be viewable, or the server refuses it the keyboard. XSync returns once the
// server has carried out both requests, so keys sent next go to this window.
void focus(Display* d, XWindow w) {
    XRaiseWindow(d, w);
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
}

namespace {

// WM_STATE's states (ICCCM 4.1.3.1).
constexpr long kNormalState = 1, kIconicState = 3;

void set_wm_state(Display* d, XWindow w, long state) {
    const Atom wm_state = XInternAtom(d, "WM_STATE", False);
    // Xlib takes items of format 32 as an array of long, even where long has 64 bits. The second
    // item is the icon window, none here.
    const long value[2] = {state, 0};
    XChangeProperty(d, w, wm_state, wm_state, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(value), 2);
}

}  // namespace

// Must be made before the program asks: the server does not keep events for a client that has not
// selected them yet. Requests to iconify are client messages sent to the root window, delivered to
// those who select SubstructureNotify there.
StateRequests::StateRequests(Display* d) : d_(d) {
    XSelectInput(d, DefaultRootWindow(d), StructureNotifyMask | SubstructureNotifyMask);
    XSync(d, False);
}

std::optional<XWindow> StateRequests::wait_for_iconify() {
    const Atom change_state = XInternAtom(d_, "WM_CHANGE_STATE", False);
    std::optional<XWindow> asked;
    wait_until([&] {
        XEvent e;
        XPending(d_);  // reads what has come
        // Client messages of other kinds are taken out and dropped on the way. The loop stops at
        // the first request, so a second one stays queued for the next call.
        while (!asked && XCheckTypedEvent(d_, ClientMessage, &e))
            if (e.xclient.message_type == change_state && e.xclient.data.l[0] == kIconicState) asked = e.xclient.window;
        return asked.has_value();
    });
    return asked;
}

// Does a window manager's part. The state is written before the unmapping, so a program that looks
// at it on being unmapped finds itself iconic, not withdrawn.
void iconify(Display* d, XWindow w) {
    set_wm_state(d, w, kIconicState);
    XUnmapWindow(d, w);
    XSync(d, False);
}

void restore(Display* d, XWindow w) {
    XMapRaised(d, w);
    set_wm_state(d, w, kNormalState);
    XSync(d, False);
    // The keyboard can be given only to a viewable window, so focus() waits for the mapping to
    // take effect.
    wait_until([&] {
        XWindowAttributes a;
        return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
    });
    focus(d, w);
}

// XTest presses key codes, not characters, and no Shift is added here: a keysym found only on a
// key's shifted level would arrive as the unshifted one. Such a keysym needs chord() with Shift.
void key_down(Display* d, unsigned long keysym) {
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), True, CurrentTime);
    XSync(d, False);
}

void key_up(Display* d, unsigned long keysym) {
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), False, CurrentTime);
    XSync(d, False);
}

void key(Display* d, unsigned long keysym) {
    key_down(d, keysym);
    key_up(d, keysym);
}

void chord(Display* d, unsigned long modifier, unsigned long keysym) {
    key_down(d, modifier);
    key(d, keysym);
    key_up(d, modifier);
}

// A character that no key of the layout carries is bound to an unused key code first, then typed
// like any other.
void type_keysym(Display* d, unsigned long keysym) {
    if (XKeysymToKeycode(d, keysym) == 0) {
        int first = 0, last = 0, per_code = 0;
        XDisplayKeycodes(d, &first, &last);
        // The map holds `per_code` keysyms for each code, beginning at `first`. With first = 8 and
        // per_code = 7, the entries of code 10 begin at index (10 - 8) * 7 = 14.
        KeySym* map = XGetKeyboardMapping(d, KeyCode(first), last - first + 1, &per_code);
        // The highest key code without a keysym. The mapping stays: a program reads the new map
        // only when it handles the server's notice, which may come after a change back.
        int spare = last;
        while (spare > first && map[(spare - first) * per_code] != NoSymbol) --spare;
        XFree(map);
        // The same keysym on the plain and the shifted level, so it comes out the same with Shift
        // held.
        KeySym both[2] = {keysym, keysym};
        XChangeKeyboardMapping(d, spare, 2, both, 1);
        XSync(d, False);
    }
    key(d, keysym);
}

// Gives the window the keyboard and presses again every ten seconds until `done` holds, since a
// key can be lost while the program is busy. `press` may therefore run more than once. Once the
// window is gone nothing is pressed, and only `done` is asked.
bool press_until(Display* d, const std::string& title, const std::function<void()>& press,
                 const std::function<bool()>& done) {
    return wait_until([&] {
        const std::vector<XWindow> shown = find_windows(d, title);
        if (!shown.empty()) {
            focus(d, shown.front());
            press();
        }
        return wait_until(done, std::chrono::seconds(10));
    });
}

namespace {

// Presses Escape until no popup shows (a menu two levels deep takes two).
bool close_popups(Display* d) {
    for (int i = 0; i < 4 && !popup_windows(d).empty(); ++i) {
        key(d, XK_Escape);
        wait_until([&] { return popup_windows(d).empty(); }, std::chrono::seconds(2));
    }
    return popup_windows(d).empty();
}

// One walk: each key goes once the popup it is meant for shows, since a popup holds the pointer
// and the keyboard while it is open, and Return's item runs only once its popup is gone. Popups
// shown before the walk (a tip) are not the menu's.
bool walk_once(Display* d, XWindow window, unsigned long letter, const std::vector<unsigned long>& keys) {
    constexpr std::chrono::seconds kStep{20};
    const std::vector<XWindow> earlier = popup_windows(d);
    // Popups open now that were not open before the walk.
    const auto menus = [&] {
        std::vector<XWindow> now = popup_windows(d);
        std::erase_if(now, [&](XWindow w) { return std::find(earlier.begin(), earlier.end(), w) != earlier.end(); });
        return now;
    };
    std::vector<XWindow> shown;
    const auto menu_other_than = [&](const std::vector<XWindow>& before) {
        return wait_until([&] {
            shown = menus();
            return !shown.empty() && shown != before;
        }, kStep);
    };
    focus(d, window);
    chord(d, XK_Alt_L, letter);
    if (!menu_other_than({})) return false;
    for (unsigned long k : keys) {
        // A copy, because the wait after the key overwrites `shown`. Comparing the two lists shows
        // that the neighbour's popup has really replaced this one.
        const std::vector<XWindow> before = shown;
        key(d, k);
        // Left and Right close the open popup and open their neighbour's.
        if ((k == XK_Left || k == XK_Right) && !menu_other_than(before)) return false;
    }
    key(d, XK_Return);
    return wait_until([&] { return menus().empty(); }, kStep);
}

}  // namespace

// Each new attempt starts with the popups closed, so that the keys count from the same place
// again.
bool walk_menu(Display* d, XWindow window, unsigned long letter, const std::vector<unsigned long>& keys) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (walk_once(d, window, letter, keys)) return true;
        close_popups(d);
    }
    return false;
}

// A file that is missing or cannot be opened gives an empty string, like an empty file. This lets
// a test poll for a text in a file that is still to be written.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void move_pointer(Display* d, ScreenPoint p) {
    // Screen -1 stands for the screen the pointer is on.
    XTestFakeMotionEvent(d, -1, p.x, p.y, CurrentTime);
    XSync(d, False);
}

namespace {

// All three channels must be below 0x60 (96): 0x505050 is dark, while 0x0000A0 is not, its blue
// being 160.
bool dark(std::uint32_t c) { return ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60; }

}  // namespace

// Finds the titles by their dark letters, so it needs the window on top and its menu bar at the
// upper edge. Columns with letters belong to one title until more than kGap columns have passed
// without any. Letters in columns 10 to 40 and 60 to 90 give two titles: the first closes at x =
// 49, and its point lies at (10 + 40) / 2 = 25 from the window's left edge.
std::vector<ScreenPoint> menu_bar_titles(Display* d, XWindow window) {
    const ScreenRect r = window_rect(d, window);
    constexpr int kBarRows = 18, kGap = 8;
    const Shot bar = screenshot(d, {r.x, r.y, r.width, kBarRows});
    std::vector<ScreenPoint> titles;
    int first = -1, last = -1;
    const auto close_title = [&] {
        if (first >= 0) titles.push_back({r.x + (first + last) / 2, r.y + kBarRows / 2});
        first = -1;
    };
    for (int x = 0; x < bar.width; ++x) {
        bool letters = false;
        for (int y = 0; y < bar.height && !letters; ++y) letters = dark(bar.at(x, y));
        if (!letters) {
            if (first >= 0 && x - last > kGap) close_title();
            continue;
        }
        if (first < 0) first = x;
        last = x;
    }
    // A title that ends near the right edge has no wide gap after it and is still open here.
    close_title();
    return titles;
}

// Clicks again every five seconds until a popup appears that was not there before, so a tip
// already showing is not taken for the menu.
std::optional<ScreenRect> open_menu_by_mouse(Display* d, ScreenPoint title) {
    const std::vector<XWindow> earlier = popup_windows(d);
    std::optional<ScreenRect> menu;
    wait_until([&] {
        click(d, title);
        return wait_until([&] {
            for (XWindow w : popup_windows(d))
                if (std::find(earlier.begin(), earlier.end(), w) == earlier.end()) menu = window_rect(d, w);
            // A popup of ten rows or fewer does not count as open yet; it is measured again at the
            // next poll.
            return menu.has_value() && menu->height > 10;
        }, std::chrono::seconds(5));
    });
    return menu;
}

// The rows come from top to bottom, in screen coordinates, and only for enabled items. An item's
// index therefore shifts when one above it is greyed.
std::vector<ScreenRect> menu_item_rows(Display* d, const ScreenRect& menu) {
    // The menu once it has painted: two looks alike in a row.
    Shot shown = screenshot(d, menu);
    // A menu that keeps changing for the whole time is read from its last look.
    wait_until([&] {
        const Shot again = screenshot(d, menu);
        const bool still = again.pixels == shown.pixels;
        shown = again;
        return still;
    }, std::chrono::seconds(10), std::chrono::milliseconds(200));
    // Each enabled item is a line of dark letters; greyed items and separators have none, and a
    // line across the menu (its frame) is no item.
    const auto letters = [&](int y) {
        int count = 0;
        for (int x = 0; x < shown.width; ++x) count += dark(shown.at(x, y));
        return count >= 2 && count * 2 < shown.width;
    };
    constexpr int kLetterHeight = 5;
    std::vector<ScreenRect> rows;
    for (int y = 0; y < shown.height; ++y) {
        if (!letters(y)) continue;
        int bottom = y;
        while (bottom + 1 < shown.height && (letters(bottom + 1) || (bottom + 2 < shown.height && letters(bottom + 2))))
            ++bottom;
        if (bottom - y + 1 >= kLetterHeight) rows.push_back({menu.x, menu.y + y, menu.width, bottom - y + 1});
        y = bottom;
    }
    return rows;
}

// Both indexes begin at 0, and `item` counts only enabled items. True means that every popup has
// closed after the click, not that the item's action has finished.
bool pick_menu_item(Display* d, XWindow window, int menu, int item) {
    // As a window manager does on a click in a window: the window takes the keyboard first, and the
    // program has taken that in before the click comes (a program that changes its menus as its
    // window takes the keyboard would otherwise close the menu the click has opened).
    focus(d, window);
    wait_for_program(d, window);
    const std::vector<ScreenPoint> titles = menu_bar_titles(d, window);
    if (menu >= int(titles.size())) return false;
    // A menu looked at before it has painted (a loaded machine) shows no rows yet: it is closed
    // and opened again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<ScreenRect> open = open_menu_by_mouse(d, titles[std::size_t(menu)]);
        if (!open) return false;
        const std::vector<ScreenRect> rows = menu_item_rows(d, *open);
        if (item >= int(rows.size())) {
            close_popups(d);
            continue;
        }
        const ScreenRect& row = rows[std::size_t(item)];
        click(d, {row.x + row.width / 2, row.y + row.height / 2});
        return wait_until([&] { return popup_windows(d).empty(); });
    }
    return false;
}

void click(Display* d, ScreenPoint p) {
    move_pointer(d, p);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
}

// Moves in twelve steps of 40 ms, about half a second, so the program sees a movement and not a
// jump. Multiplying before dividing makes the last step land exactly on `to`: over 100 pixels,
// step 1 is at 8 and step 12 at 100. The button stays down until release() is called.
void drag_and_hold(Display* d, ScreenPoint from, ScreenPoint to, unsigned int button) {
    move_pointer(d, from);
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XSync(d, False);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        move_pointer(d, {from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    }
}

void release(Display* d, unsigned int button) {
    XTestFakeButtonEvent(d, button, False, CurrentTime);
    XSync(d, False);
}

void drag(Display* d, ScreenPoint from, ScreenPoint to, unsigned int button) {
    drag_and_hold(d, from, to, button);
    release(d, button);
}

// Reads the root window, so whatever lies over a window is in the picture too. The area must lie
// wholly within the screen: otherwise the server refuses it and the shot comes back empty.
Shot screenshot(Display* d, const ScreenRect& area) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), area.x, area.y, unsigned(area.width), unsigned(area.height),
                              AllPlanes, ZPixmap);
    Shot shot;
    if (!image) return shot;
    shot.width = area.width;
    shot.height = area.height;
    shot.pixels.resize(std::size_t(area.width) * std::size_t(area.height));
    // The server's usual 24-bit screen: 32-bit pixels in this machine's byte order, read straight
    // from the rows (XGetPixel per pixel costs a tenth of a second per page on a loaded machine).
    const int native_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == native_order &&
                        image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    for (int y = 0; y < area.height; ++y) {
        std::uint32_t* row = shot.pixels.data() + std::size_t(y) * std::size_t(area.width);
        if (direct) {
            // Row by row, since the image's rows may be padded beyond the width asked for.
            std::memcpy(row, image->data + std::size_t(y) * std::size_t(image->bytes_per_line),
                        std::size_t(area.width) * sizeof(std::uint32_t));
            // The top byte is not part of the colour and is cleared, so that equal colours compare
            // equal.
            for (int x = 0; x < area.width; ++x) row[x] &= 0xFFFFFFu;
        } else {
            for (int x = 0; x < area.width; ++x) row[x] = std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFFu;
        }
    }
    XDestroyImage(image);
    return shot;
}

Shot screenshot(Display* d) {
    return screenshot(d, {0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))});
}

// The limit is checked only between calls, so a condition that itself waits can run past it.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                std::chrono::milliseconds poll) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(poll);
    }
    // One last look after the deadline, for a condition that came true during the last sleep; with
    // a limit of 0 it is the only look.
    return condition();
}

}  // namespace e2e

namespace e2e {

std::vector<ScreenRect> moving_parts(const std::string& page) {
    if (page == "indice") return {kIndexBanner};
    if (page == "domanda_1") return {{40, 140, 200, 25}};
    return {};
}

namespace {

// Sets the pixels of `parts` (rectangles of an area `width` pixels wide) to 0.
void leave_out(std::vector<std::uint32_t>& pixels, int width, const std::vector<ScreenRect>& parts) {
    // The height follows from the number of pixels: 600 pixels at a width of 30 make 20 rows. A
    // width of 0 gives 0 rows and no division.
    const int height = width > 0 ? int(pixels.size()) / width : 0;
    for (const ScreenRect& r : parts)
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, height); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, width); ++x)
                pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 0;
}

// The processor time the main thread of process `pid` has used so far, in seconds; nothing when
// it cannot be read.
std::optional<double> main_thread_seconds(pid_t pid) {
    if (pid <= 0) return std::nullopt;
    const std::string id = std::to_string(pid);
    // The entry under task/ counts this one thread, while /proc/<pid>/stat would add up all the
    // threads of the process.
    std::ifstream file("/proc/" + id + "/task/" + id + "/stat");
    std::string text;
    std::getline(file, text);
    // The fields after the command name (which may hold spaces): state is the 3rd, utime the 14th.
    const std::size_t name_end = text.rfind(')');
    if (name_end == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(name_end + 1));
    std::string skipped;
    // Skips the eleven fields from the 3rd to the 13th, so the next two read are utime and stime,
    // both in clock ticks. At 100 ticks a second, 250 ticks are 2.5 seconds.
    for (int field = 3; field <= 13; ++field) fields >> skipped;
    long user = 0, system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    return double(user + system) / double(::sysconf(_SC_CLK_TCK));
}

// Looks at the area without pause until its look, `moving` left out, has stood still for kStillFor
// while `program` was idle, and `wanted` takes it; gives that look, or nothing after kPatience.
std::optional<std::vector<std::uint32_t>> settle(
    Display* d, pid_t program, ScreenPoint origin, int width, int height, const std::vector<ScreenRect>& moving,
    const std::function<bool(const std::vector<std::uint32_t>&)>& wanted, std::vector<std::uint32_t>& last) {
    // Parks the pointer below and to the right of the area, so that nothing in it changes its look
    // under the pointer.
    move_pointer(d, {origin.x + width + 20, origin.y + height + 60});
    const auto look = [&] {
        std::vector<std::uint32_t> pixels = screenshot(d, {origin.x, origin.y, width, height}).pixels;
        leave_out(pixels, width, moving);
        return pixels;
    };
    last = look();
    auto still_since = std::chrono::steady_clock::now();
    std::optional<double> busy_since = main_thread_seconds(program);
    const bool settled = wait_until([&] {
        std::vector<std::uint32_t> now = look();
        // Stillness and processor time are measured from the same moment, so both start again
        // together.
        const auto restart = [&] {
            still_since = std::chrono::steady_clock::now();
            busy_since = main_thread_seconds(program);
            return false;
        };
        if (now != last) {
            last = std::move(now);
            return restart();
        }
        const std::chrono::duration<double> still = std::chrono::steady_clock::now() - still_since;
        if (still < kStillFor) return false;
        const std::optional<double> busy = main_thread_seconds(program);
        // A still picture with a busy program may be about to change, so the wait starts over. If
        // the time cannot be read, stillness alone decides.
        if (busy && busy_since && *busy - *busy_since > still.count() * kBusyShare) return restart();
        // A still look that is not wanted does not restart the measure: the polling goes on until
        // the look changes or the time runs out.
        return wanted(last);
    }, kPatience, std::chrono::milliseconds(20));
    if (!settled) return std::nullopt;
    return last;
}

}  // namespace

// Gives the last look even if the area never settled, so a comparison made with it can still show
// what was on the screen.
std::vector<std::uint32_t> settled_area(Display* d, pid_t program, ScreenPoint origin, int width, int height,
                                        const std::vector<ScreenRect>& moving) {
    std::vector<std::uint32_t> last;
    settle(d, program, origin, width, height, moving, [](const std::vector<std::uint32_t>&) { return true; }, last);
    return last;
}

std::optional<std::vector<std::uint32_t>> settled_change(Display* d, pid_t program, ScreenPoint origin, int width,
                                                         int height, const std::vector<std::uint32_t>& before,
                                                         const Change& change) {
    // Parts moving before or after the change are left out of both looks; otherwise a part that
    // moves in only one of them would pass for the change awaited.
    std::vector<ScreenRect> either = change.before_moving;
    either.insert(either.end(), change.moving.begin(), change.moving.end());
    // Without a mark, a difference anywhere in the area counts.
    const ScreenRect mark = change.mark.value_or(ScreenRect{0, 0, width, height});
    std::vector<std::uint32_t> old = before;
    leave_out(old, width, either);
    const auto differs = [&](const std::vector<std::uint32_t>& look) {
        std::vector<std::uint32_t> now = look;
        leave_out(now, width, either);
        for (int y = std::max(mark.y, 0); y < std::min(mark.y + mark.height, height); ++y)
            for (int x = std::max(mark.x, 0); x < std::min(mark.x + mark.width, width); ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                if (now[i] != old[i]) return true;
            }
        return false;
    };
    std::vector<std::uint32_t> last;
    // Only the parts that move after the change are left out while settling, so the look returned
    // still holds the pixels of `before_moving`.
    return settle(d, program, origin, width, height, change.moving, differs, last);
}

// Idle means that the main thread used less than a tenth of the time over a stretch at least
// `span` long. A stretch of 0.5 s with 0.03 s of work passes, being under 0.05 s. The result is
// how long the wait took, or nothing if the program never became idle or could not be measured.
std::optional<std::chrono::milliseconds> wait_for_idle(pid_t program, std::chrono::milliseconds span) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<std::pair<Clock::time_point, double>> samples;
    const bool idle = wait_until([&] {
        const std::optional<double> used = main_thread_seconds(program);
        if (!used) return false;
        const auto now = Clock::now();
        samples.emplace_back(now, *used);
        // The newest sample at least `span` old.
        for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
            const std::chrono::duration<double> age = now - it->first;
            // Going back from the newest sample finds the shortest stretch that is long enough, so
            // heavy work before it no longer counts. Until the samples cover `span`, the program
            // is not taken as idle.
            if (age < span) continue;
            return *used - it->second < age.count() / 10;
        }
        return false;
    });
    if (!idle) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// In kB, as the kernel writes it: stol skips the blanks before the number and stops at the unit. A
// process that is gone, or has no such line, gives -1.
long resident_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

std::string clipboard_text(Display* d) {
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom into = XInternAtom(d, "PELAGRIN_E2E_CLIPBOARD", False);
    // Never shown: it only carries the property into which the clipboard's owner writes its text.
    const Window requestor = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(d, clipboard, utf8, into, requestor, CurrentTime);
    XFlush(d);
    XEvent answer{};
    std::string text;
    // The text comes from another program, which answers when its event loop gets to the request,
    // hence the polling.
    const bool answered = wait_until([&] { return XCheckTypedWindowEvent(d, requestor, SelectionNotify, &answer) == True; });
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A property of None means that there is no owner or that it cannot give UTF-8; the result is
    // then empty, as it is when no answer comes. At most 1 << 16 units of 4 bytes, or 256 KiB, are
    // read.
    if (answered && answer.xselection.property != None &&
        XGetWindowProperty(d, requestor, into, 0, 1 << 16, True, AnyPropertyType, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        text.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    XDestroyWindow(d, requestor);
    XFlush(d);
    return text;
}

// Looks once without waiting, so it tells only about boxes already showing, and is best asked
// after the program has finished its work.
bool no_error_box(Display* d) { return find_windows(d, "Errore").empty(); }

// The note is required: if none shows, wait_for_window records a test failure and this gives
// false.
bool dismiss_note(Display* d) {
    const XWindow note = wait_for_window(d, "Note");
    if (!note) return false;
    return press_until(d, "Note", [&] { key(d, XK_Return); }, [&] { return find_windows(d, "Note").empty(); });
}

}  // namespace e2e
