#pragma once
// zureduv on its own X server, with a fresh course folder as its program folder: the sample
// course with the program folder's pictures, lists and resource bitmaps beside it, named by
// PELAGRIN_HOME as a teacher names the folder of a course to run. As the README's command does,
// the program starts in another folder than the course's (its "avvio" subfolder, where its
// output goes to "program.log").
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

// The index page's title text, in page coordinates, and its colour.
inline constexpr int kIndexTitleLeft = 40, kIndexTitleTop = 40, kIndexTitleRight = 480, kIndexTitleBottom = 110;
inline constexpr std::uint32_t kIndexTitleRgb = 0x000080;

// A fresh course folder: a copy of the sample course with the program folder's content.
std::string copy_course();

class ZureduvSession {
public:
    // Starts zureduv on a fresh course folder; with `config_vuz` the folder holds "config.vuz".
    // `prepare` changes the folder (its path given) before the program starts; `environment` is
    // set for the program alone. With a `terminal` the program is started from it (Program).
    explicit ZureduvSession(bool config_vuz, const std::function<void(const std::string&)>& prepare = {},
                            const Environment& environment = {}, int terminal = -1);
    ~ZureduvSession();
    Display* display() const { return server_.display(); }
    Program& program() { return *program_; }
    const std::string& folder() const { return folder_; }
    // The folder the program was started in.
    const std::string& start_folder() const { return start_folder_; }
    // When the program was started (after its folder was made).
    std::chrono::steady_clock::time_point started() const { return started_; }

    // The screen point of the index page's origin once the page shows in the frame, looked for
    // every `poll`.
    std::optional<ScreenPoint> wait_for_index(std::chrono::milliseconds poll = std::chrono::milliseconds(50));
    // The screen point of the origin of a first page of 640 x 480 once `shows` it at that origin.
    std::optional<ScreenPoint> wait_for_page(const std::function<bool(ScreenPoint)>& shows,
                                             std::chrono::milliseconds poll = std::chrono::milliseconds(50));
    // True when the index page's title shows at `origin`.
    bool index_shows(ScreenPoint origin);
    // The frame's rectangle on the screen (the first window "Pelagrin").
    ScreenRect frame_rect();
    // The pixels of the frame's web-mode status line: the top left 300 x 15 of its client area.
    Shot status_line();
    // The red pixels of the status line (its text, smoothed edges included).
    static int red_in(const Shot& status_line);
    // The pixels of the page at `origin` once they stop changing, its `moving` parts left out (the
    // pointer is moved away first, so that no button keeps a hover look): settled_area.
    std::vector<std::uint32_t> settled_page(ScreenPoint origin, const std::vector<ScreenRect>& moving = {});
    // Once the page at `origin` has settled on a look that differs from `before` as `change` says:
    // that look (settled_change).
    std::optional<std::vector<std::uint32_t>> page_change(ScreenPoint origin, const std::vector<std::uint32_t>& before,
                                                          const Change& change = {});
    // A click at page point `p` that turns the sample page `from` to the sample page `to`: the new
    // look once it has settled, differing in the title band, the pages' moving parts left out
    // (page_change); nothing when no page turn came.
    std::optional<std::vector<std::uint32_t>> turn_page(ScreenPoint origin, ScreenPoint p,
                                                        const std::vector<std::uint32_t>& before,
                                                        const std::string& from, const std::string& to);
    void keep_screenshot(const std::string& name);

private:
    XServer server_;
    std::string folder_;
    std::string start_folder_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<Program> program_;
};

}  // namespace e2e
