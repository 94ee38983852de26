/*
 * Starts the program under test on an X server of its own and reads its windows back as pixels.
 * The constructor builds a course folder, lets the caller alter it and only then launches the
 * program. A test first waits for a page, which yields the page's origin on the screen, and passes
 * that origin to the calls that compare looks or click. The destructor keeps the folder when the
 * test has failed and cleans up otherwise.
 */
#include "tests/e2e/zureduv_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace e2e {

namespace {

// The program under test: the one built beside the tests, or PELAGRIN_E2E_ZUREDUV.
std::string zureduv_path() {
    const char* other = std::getenv("PELAGRIN_E2E_ZUREDUV");
    // A variable set to the empty string counts as unset.
    return other && *other ? other : ZUREDUV_PATH;
}

}  // namespace

std::string copy_course() {
    namespace fs = std::filesystem;
    const std::string folder = copy_sample();
    const fs::path source(PELAGRIN_SOURCE_DIR);
    // The folder already holds the sample, so a name present in both would make the copy throw
    // without overwrite_existing; with it, the file from "program" wins.
    fs::copy(source / "program", folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(source / "resources" / "bitmaps", fs::path(folder) / "bitmaps", fs::copy_options::recursive);
    return folder;
}

ZureduvSession::ZureduvSession(bool config_vuz, const std::function<void(const std::string&)>& prepare,
                               const Environment& environment, int terminal)
    : folder_(copy_course()), start_folder_(folder_ + "/avvio") {
    std::filesystem::create_directories(start_folder_);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // `prepare` sees the folder.
    if (config_vuz) std::ofstream(folder_ + "/config.vuz") << "\r\n";
    if (prepare) prepare(folder_);
    ::setenv("PELAGRIN_HOME", folder_.c_str(), 1);
    // Read after the folder work, so that times measured from here leave out the copying.
    started_ = std::chrono::steady_clock::now();
    program_ = std::make_unique<Program>(server_, zureduv_path(), std::vector<std::string>{}, start_folder_, environment,
                                         terminal);
    ::unsetenv("PELAGRIN_HOME");
}

ZureduvSession::~ZureduvSession() {
    // HasFailure covers the current test, fatal and non-fatal failures alike.
    if (!::testing::Test::HasFailure()) {
        program_.reset();  // the program ends before its folder goes
        remove_sample_copies();
        return;
    }
    // The program is still running here, since program_ is destroyed only after this body; the
    // picture therefore shows the state at the failure.
    keep_screenshot("failure.png");
    std::cerr << "scenario folder: " << folder_ << "\nprogram output:\n" << read_file(start_folder_ + "/program.log") << "\n";
}

// Only the title's area is taken from the screen: a start-up is timed by polling this.
bool ZureduvSession::index_shows(ScreenPoint origin) {
    // The area is 440 x 70 pixels; for an origin of (192, 144) it starts at (232, 184).
    const Shot shot = screenshot(display(), {origin.x + kIndexTitleLeft, origin.y + kIndexTitleTop,
                                             kIndexTitleRight - kIndexTitleLeft, kIndexTitleBottom - kIndexTitleTop});
    return count_colour(shot, kIndexTitleRgb, 0, 0, shot.width, shot.height) > 0;
}

// The page window is centred in the frame's client area, which is the frame itself (the reader's
// frames have no menu and, without a window manager, no decorations).
std::optional<ScreenPoint> ZureduvSession::wait_for_index(std::chrono::milliseconds poll) {
    return wait_for_page([&](ScreenPoint o) { return index_shows(o); }, poll);
}

std::optional<ScreenPoint> ZureduvSession::wait_for_page(const std::function<bool(ScreenPoint)>& shows,
                                                         std::chrono::milliseconds poll) {
    std::optional<ScreenPoint> origin;
    // The result of the wait is not needed: on a timeout `origin` stays empty, which is the
    // answer.
    wait_until([&] {
        const ScreenRect r = frame_rect();
        if (r.width == 0) return false;
        // For a 1024 x 768 frame at (0, 0) and a page of 640 x 480 this gives (512 - 320, 384 -
        // 240) = (192, 144).
        const ScreenPoint o{r.x + r.width / 2 - kPageWidth / 2, r.y + r.height / 2 - kPageHeight / 2};
        if (!shows(o)) return false;
        origin = o;
        return true;
    }, kPatience, poll);
    return origin;
}

ScreenRect ZureduvSession::frame_rect() {
    const std::vector<XWindow> frames = find_windows(display(), "Pelagrin");
    // Without a frame the rectangle is empty, and wait_for_page reads its zero width as "not there
    // yet".
    return frames.empty() ? ScreenRect{} : window_rect(display(), frames.front());
}

Shot ZureduvSession::status_line() {
    const ScreenRect frame = frame_rect();
    return screenshot(display(), ScreenRect{frame.x, frame.y, 300, 15});
}

int ZureduvSession::red_in(const Shot& status_line) {
    return int(std::count_if(status_line.pixels.begin(), status_line.pixels.end(), [](std::uint32_t rgb) {
        // The shifts bind tighter than the masks. 0xC02020 counts as red, while 0x804040 does not,
        // its green of 0x40 being just over the limit.
        return (rgb >> 16 & 0xFF) >= 0x80 && (rgb >> 8 & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40;
    }));
}

std::vector<std::uint32_t> ZureduvSession::settled_page(ScreenPoint origin, const std::vector<ScreenRect>& moving) {
    return settled_area(display(), program_->pid(), origin, kPageWidth, kPageHeight, moving);
}

std::optional<std::vector<std::uint32_t>> ZureduvSession::page_change(ScreenPoint origin,
                                                                const std::vector<std::uint32_t>& before,
                                                                const Change& change) {
    return settled_change(display(), program_->pid(), origin, kPageWidth, kPageHeight, before, change);
}

std::optional<std::vector<std::uint32_t>> ZureduvSession::turn_page(ScreenPoint origin, ScreenPoint p,
                                                              const std::vector<std::uint32_t>& before,
                                                              const std::string& from, const std::string& to) {
    click(display(), at(origin, p));
    // Both pages' moving parts are needed: `before` still holds those of `from`, the new look
    // those of `to`.
    return page_change(origin, before, {moving_parts(from), moving_parts(to), kTitleBand});
}

void ZureduvSession::keep_screenshot(const std::string& name) { screenshot(display()).save_png(folder_ + "/" + name); }

}  // namespace e2e
