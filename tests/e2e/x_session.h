#pragma once
// The end-to-end harness: a private X server (Xvfb), the real program started in it as a user
// would, keys and clicks through the XTest extension, screenshots of the whole screen, and a
// CPU load that the test starts and stops itself.
//
// Adding a scenario: write a TEST in a *_e2e_test.cpp file of this folder (add the file to
// CMakeLists.txt). Start an XServer and a Program on a page of a fresh copy of the sample
// course (copy_sample), then drive it only through this header:
//   - wait_for_window(x, "Nuova pagina") before typing into a window; focus it with focus();
//   - key(x, XK_Return), click(x, point), type_text(x, "...");
//   - wait_until(...) with a condition on screenshot(x) pixels (find_colour_run, colour_at);
//     never sleep for a fixed time: the machine may be slow or loaded.
// Every wait has a generous limit (kPatience). A failing scenario saves a screenshot
// ("failure.png") in its copy of the sample course and prints that folder and the program's
// output. PELAGRIN_E2E_VODURU runs the scenarios on another build of voduru (say, a release one).
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Xlib's types, named without its header, whose macros clash with Qt and GoogleTest.
typedef struct _XDisplay Display;

namespace e2e {

using XWindow = unsigned long;

// How long any wait may take before the scenario fails: long enough for a loaded 2-core machine
// running a sanitizer build.
inline constexpr std::chrono::seconds kPatience{60};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The screen point of page point `p` on a page whose origin lies at `origin`.
inline ScreenPoint at(ScreenPoint origin, ScreenPoint p) { return {origin.x + p.x, origin.y + p.y}; }

// The size of a page, in screen pixels.
inline constexpr int kPageWidth = 640, kPageHeight = 480;

// Pure colours of the scenarios' pages and pictures, as the screen shows them (0xRRGGBB).
inline constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kMagenta = 0xFF00FF;

// Points of the sample's first question ("domanda_1.pag"), in page coordinates: the answer field,
// and a point of the feedback window that opens over the question.
inline constexpr ScreenPoint kAnswerField{140, 152};
inline constexpr ScreenPoint kFeedback{500, 200};

// A picture of the whole screen, 0xRRGGBB per pixel.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    // Writes the picture as a PNG file.
    void save_png(const std::string& path) const;
};

// The leftmost point of the first row (top to bottom) that holds a run of at least `length`
// pixels of exactly `rgb`, or nothing.
std::optional<ScreenPoint> find_colour_run(const Shot& shot, std::uint32_t rgb, int length);
// Pixels of `rgb` inside the rectangle [left, right) x [top, bottom) of the shot.
int count_colour(const Shot& shot, std::uint32_t rgb, int left, int top, int right, int bottom);

// The screen of the servers started from now on (1024 x 768 unless set).
void set_screen_size(int width, int height);

// A private X server for one scenario, stopped with the object.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    Display* display() const { return display_; }
    const std::string& name() const { return name_; }  // ":N"

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

// Variables of the environment (name and value) set for a program alone, over those it is given.
using Environment = std::vector<std::pair<std::string, std::string>>;

// The program under test, started in its own process group on the server; killed with the object.
// Its output goes to "program.log" in its folder; with a `terminal` (the terminal side of a
// pseudo-terminal), the program starts in a session of its own that the terminal controls, as
// from a shell, with the terminal as its standard input, output and error output.
class Program {
public:
    Program(const XServer& server, const std::string& executable, const std::vector<std::string>& args,
            const std::string& folder, const Environment& environment = {}, int terminal = -1);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    pid_t pid() const { return pid_; }
    bool running();
    // SIGSTOP and SIGCONT: input sent in between waits in the X server and reaches the program
    // all at once, as it does on a starved machine.
    void pause();
    void resume();

private:
    pid_t pid_ = -1;
};

// Busy loops on `processes` processes, each ending by itself after `limit` at the latest; all
// are stopped with the object.
class CpuLoad {
public:
    CpuLoad(int processes, std::chrono::seconds limit);
    ~CpuLoad();
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;

private:
    std::vector<pid_t> pids_;
};

// A fresh copy of the sample course in a new temporary folder; gives the folder.
std::string copy_sample();
// Removes every folder copy_sample made so far. A scenario's session calls it when the scenario
// passed; a failed one keeps its folders (and its screenshot) for a look.
void remove_sample_copies();
// The whole content of a file (a page the program wrote, its log); empty when it cannot be read.
std::string read_file(const std::string& path);

// Top-level windows that are shown and whose title contains `title`.
std::vector<XWindow> find_windows(Display* d, const std::string& title);
// Top-level windows that are shown and that no window manager would place: a program's menu
// popups, drop-down lists and tips.
std::vector<XWindow> popup_windows(Display* d);
// Waits until the program that owns `w` has answered a ping (_NET_WM_PING) sent to that window: it
// has then taken in all that came before, the window's showing and its focus among them. True at
// once for a window whose owner does not answer pings; false when no answer came in time or the
// window went.
bool wait_for_program(Display* d, XWindow w);
// Waits until a window with that title shows and its program has taken in its showing (it has
// given the window the keyboard, if it does); fails the test when none comes in time.
XWindow wait_for_window(Display* d, const std::string& title);
// Waits until no window with that title shows; false when one still does in time.
bool wait_for_no_window(Display* d, const std::string& title);
// The window's rectangle on the screen: left, top, width, height.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};
ScreenRect window_rect(Display* d, XWindow w);
// The window that `w` is transient for (WM_TRANSIENT_FOR), which a window manager keeps `w` in
// front of; 0 when it names none.
XWindow transient_for(Display* d, XWindow w);
// Gives the window the keyboard focus (no window manager runs on the private server).
void focus(Display* d, XWindow w);

// The part of a window manager that iconifies and restores windows, played by the scenario on its
// server, which runs none: a program asks for its window to be iconified with the ICCCM request
// WM_CHANGE_STATE sent to the root window, which a window manager carries out.
class StateRequests {
public:
    // Listens to the requests sent to the root window from now on.
    explicit StateRequests(Display* d);
    // The window whose iconify request came first, once one has come; nothing after kPatience.
    std::optional<XWindow> wait_for_iconify();

private:
    Display* d_;
};
// As a window manager iconifies a window (WM_STATE Iconic, the window unmapped) and restores it
// (mapped, WM_STATE Normal, raised and given the keyboard).
void iconify(Display* d, XWindow w);
void restore(Display* d, XWindow w);

// Keys and clicks, through the XTest extension.
void key(Display* d, unsigned long keysym);
void key_down(Display* d, unsigned long keysym);
void key_up(Display* d, unsigned long keysym);
// `keysym` pressed while `modifier` (a Control or Alt key) is held.
void chord(Display* d, unsigned long modifier, unsigned long keysym);
// Types the character of `keysym` also when the server's keyboard has no key for it (an accented
// letter, which a US keyboard lacks): a spare key code is given that keysym first, and keeps it.
void type_keysym(Display* d, unsigned long keysym);
void click(Display* d, ScreenPoint p);
// Focuses the window titled `title` and does `press` (keys, a click) there until `done` holds,
// waiting 10 s after each: input that comes before the window takes it (a dialog just
// shown, or one that a file dialog has just given back) is lost. Nothing is pressed once no such
// window shows, so that no input reaches the window that comes next.
bool press_until(Display* d, const std::string& title, const std::function<void()>& press,
                 const std::function<bool()>& done);
// Walks the menu bar of `window` by keys as a user does: Alt with `letter` opens a menu, `keys`
// (arrows) move along the bar and down the open menu, Return takes the item. Each key waits for
// the popup it is meant for: a key or click sent before the popup shows, or before it has gone,
// goes elsewhere. A walk cut short is closed with Escape and made again. True once Return's popup
// has gone.
bool walk_menu(Display* d, XWindow window, unsigned long letter, const std::vector<unsigned long>& keys);
// The menu bar of `window` used with the MOUSE, as a user does: the centres of the bar's titles
// (found by their dark letters on the bar), left to right.
std::vector<ScreenPoint> menu_bar_titles(Display* d, XWindow window);
// Clicks a title and gives the rectangle of the menu that opens, or nothing.
std::optional<ScreenRect> open_menu_by_mouse(Display* d, ScreenPoint title);
// The rows of the enabled items of an open menu (lines of dark letters; greyed items and
// separators have none), top to bottom.
std::vector<ScreenRect> menu_item_rows(Display* d, const ScreenRect& menu);
// Picks item `item` (counting the enabled items) of the `menu`-th menu of the bar of `window`
// with the mouse; true once the menu has closed.
bool pick_menu_item(Display* d, XWindow window, int menu, int item);
void move_pointer(Display* d, ScreenPoint p);
// Presses the button (1 left, 3 right) at `from`, moves to `to` in small steps as a hand does,
// and releases.
void drag(Display* d, ScreenPoint from, ScreenPoint to, unsigned int button = 1);
// The same in two halves, for a look at the screen while the button is held: press at `from` and
// move to `to`; then release where the pointer is.
void drag_and_hold(Display* d, ScreenPoint from, ScreenPoint to, unsigned int button = 1);
void release(Display* d, unsigned int button = 1);

// The text on the clipboard (the CLIPBOARD selection, in UTF-8) as a program that pastes it gets
// it: what a user copied with Ctrl+C; empty when none comes.
std::string clipboard_text(Display* d);

Shot screenshot(Display* d);
// A picture of one area of the screen only (quicker, for changes that last a fraction of a second).
Shot screenshot(Display* d, const ScreenRect& area);

// How long an area must stand still to count as settled: longer than the pauses between the steps
// of a page's own entry (a transition, a text typed or faded in), which reach 0.4 s on a loaded
// machine.
inline constexpr std::chrono::milliseconds kStillFor{700};
// The share of that time the program's main thread may have worked for the area to count as
// settled: an idle program (a scrolling banner's steps) takes a tenth; a busy one (loading the next
// page, handling clicks still queued) leaves a stale look standing on the screen as long as it works.
inline constexpr double kBusyShare = 0.5;

// The index's banner ("sinistra_destra" over page rectangle 100, 410, 540, 450): it scrolls by
// itself in reader mode.
inline constexpr ScreenRect kIndexBanner{100, 410, 440, 40};

// The parts of a sample page that move by themselves in reader mode, in page coordinates: the
// index's banner, the first question's answer field (its caret blinks while it has the focus). A
// settled look leaves them out.
std::vector<ScreenRect> moving_parts(const std::string& page);

// The pixels of the `width` x `height` area at `origin` once they have stood still for kStillFor
// while `program` (the process drawing them; -1 when unknown) was idle, looked at without pause
// (the pointer is moved below and right of the area first, so that nothing keeps a hover look). The
// pixels of `moving` (parts of the area, in its coordinates, that move by themselves) are left out:
// they count as 0. After kPatience without settling, the last look.
std::vector<std::uint32_t> settled_area(Display* d, pid_t program, ScreenPoint origin, int width, int height,
                                        const std::vector<ScreenRect>& moving = {});
// What tells a new look of an area from the old one: the parts of each that move by themselves
// (left out of both), and the part (`mark`, the whole area when unset) where the new look must
// differ, away from the pressed control, whose pressed or hover look is no sign that the input
// was taken.
struct Change {
    std::vector<ScreenRect> before_moving;
    std::vector<ScreenRect> moving;
    std::optional<ScreenRect> mark;
};
// The top of a sample page (rows 0 to 119), where each page shows its own title and none has a
// button or a caption: a page turn shows there.
inline constexpr ScreenRect kTitleBand{0, 0, kPageWidth, 120};
// The settled look of the area (settled_area, `change.moving` left out) once it differs from
// `before` as `change` says; nothing when no such look settles within kPatience.
std::optional<std::vector<std::uint32_t>> settled_change(Display* d, pid_t program, ScreenPoint origin, int width,
                                                         int height, const std::vector<std::uint32_t>& before,
                                                         const Change& change = {});
// The resident memory of a process in kB (-1 when it cannot be read).
long resident_kb(pid_t pid);
// Waits until the main thread of `program` has worked for less than a tenth of `span` over the
// last `span`: the time that took from the call, or nothing when it is still busy after kPatience.
std::optional<std::chrono::milliseconds> wait_for_idle(pid_t program,
                                                       std::chrono::milliseconds span = std::chrono::milliseconds(1000));
// Waits for a note ("Note", a box that waits for its button) and presses Return on it until it
// closes; true once the note has come and gone.
// The scenarios' programs run as on a machine without a sound output (CI's, and any without a
// sound server), whatever this machine has: as the first sound opens they tell the user once, in
// such a note, that sounds cannot be heard; a scenario whose page opens the program's first sound
// dismisses it.
bool dismiss_note(Display* d);

// True when no error box ("Errore") is shown.
bool no_error_box(Display* d);

// Polls `condition` every `poll` until it holds or `limit` passes; true when it held.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience,
                std::chrono::milliseconds poll = std::chrono::milliseconds(50));

}  // namespace e2e
