/*
 * Runs one voduru process on its own copy of the sample course and lets a scenario drive it
 * through its X display. The constructor prepares the folder before it launches the program, and
 * the other methods then act by keys and judge by window titles and screenshot pixels. Page
 * coordinates become screen points through the origin that wait_for_page_origin finds, so a
 * scenario needs that point before it calls the checks that take one. What the destructor leaves
 * behind depends on whether the test failed.
 */
#include "tests/e2e/voduru_session.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace e2e {

std::string voduru_program() {
    // A variable that is set but empty counts as unset.
    const char* other = std::getenv("PELAGRIN_E2E_VODURU");
    return other && *other ? other : VODURU_PATH;
}

std::string program_folder_copy() {
    const std::string folder = copy_sample() + "/programma";
    std::filesystem::copy(std::filesystem::path(PELAGRIN_SOURCE_DIR) / "program", folder,
                          std::filesystem::copy_options::recursive);
    return folder;
}

VoduruSession::VoduruSession(const std::string& page, const std::string& start_folder,
                             const std::vector<std::pair<std::string, std::string>>& files,
                             const std::string& program, const Environment& environment)
    : folder_(copy_sample()), start_folder_(start_folder.empty() ? folder_ : folder_ + "/" + start_folder) {
    // The folder exists before the files are written, so a name in `files` may also lie inside it.
    std::filesystem::create_directories(start_folder_);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the program starts; binary mode keeps their line ends as given.
    for (const auto& [name, text] : files) std::ofstream(folder_ + "/" + name, std::ios::binary) << text;
    started_ = std::chrono::steady_clock::now();
    const std::vector<std::string> args = page.empty() ? std::vector<std::string>{} : std::vector<std::string>{folder_ + "/" + page};
    program_ = std::make_unique<Program>(server_, program.empty() ? voduru_program() : program, args, start_folder_,
                                         environment);
}

VoduruSession::~VoduruSession() {
    if (!::testing::Test::HasFailure()) {
        program_.reset();  // the program ends before its folder goes
        remove_sample_copies();
        return;
    }
    // The program still runs here, since program_ is destroyed only after this body, so the
    // picture shows the state at the failure. The folder is not removed on this path.
    keep_screenshot("failure.png");
    std::cerr << "scenario folder: " << folder_ << "\nprogram output:\n" << read_file(start_folder_ + "/program.log") << "\n";
}

bool VoduruSession::close_new_page_with_return() {
    if (!wait_for_window(display(), "Nuova pagina")) return false;
    const auto gone = [&] { return find_windows(display(), "Nuova pagina").empty(); };
    return press_until(display(), "Nuova pagina", [&] { key(display(), XK_Return); }, gone);
}

std::optional<ScreenPoint> VoduruSession::wait_for_colour_run(std::uint32_t colour, int length) {
    std::optional<ScreenPoint> found;
    // The result of the wait is not needed: each try overwrites `found`, which stays empty when no
    // run was seen.
    wait_until([&] {
        found = find_colour_run(screenshot(display()), colour, length);
        return found.has_value();
    });
    return found;
}

bool VoduruSession::wait_for_colour_at(ScreenPoint p, std::uint32_t colour) {
    return wait_until([&] { return screenshot(display()).at(p.x, p.y) == colour; });
}

std::optional<ScreenPoint> VoduruSession::wait_for_page_origin() {
    const std::optional<ScreenPoint> band = wait_for_colour_run(kLezione1Band, 600);
    if (!band) return std::nullopt;
    // The band starts at the page's left edge, 430 rows down: a band found at (200, 530) gives the
    // origin (200, 100).
    return ScreenPoint{band->x, band->y - kLezione1BandTop};
}

XWindow VoduruSession::task_window() {
    const std::vector<XWindow> ws = find_windows(display(), "Pelagrin");
    return ws.empty() ? 0 : ws.front();
}

void VoduruSession::task_key(unsigned long keysym) {
    // Without a task window the key is still sent, with the focus left as it was.
    if (const XWindow task = task_window()) focus(display(), task);
    key(display(), keysym);
}

bool VoduruSession::author_menus_show() {
    const XWindow task = task_window();
    if (!task) return false;
    const ScreenRect r = window_rect(display(), task);
    const Shot shot = screenshot(display());
    // The menu titles after "File" are dark text on the light menu bar.
    int dark = 0;
    for (int y = r.y; y < std::min(r.y + 18, shot.height); ++y)
        for (int x = r.x + 60; x < std::min(r.x + r.width, shot.width); ++x) {
            const std::uint32_t c = shot.at(x, y);
            // A pixel counts only when red, green and blue are all below 0x60: 0x5F5F5F does,
            // 0x60605F does not.
            dark += ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
        }
    return dark > 50;
}

bool VoduruSession::enter_reader_mode(bool first_sound) {
    // The menus must be seen first, or the last wait, which looks for their absence, could succeed
    // before F7 had any effect.
    if (!wait_until([&] { return author_menus_show(); })) return false;
    task_key(XK_F7);
    if (first_sound && !dismiss_note(display())) return false;
    return wait_until([&] { return !author_menus_show(); });
}

bool VoduruSession::lezione_2_shows(ScreenPoint origin) {
    const Shot shot = screenshot(display());
    // Both tests read the same screenshot, so they speak of one moment.
    return shot.at(origin.x + kLezione2Sun.x, origin.y + kLezione2Sun.y) == kSunColour &&
           !find_colour_run(shot, kLezione1Band, 600);
}

std::vector<std::uint32_t> VoduruSession::settled_page(ScreenPoint origin, const std::vector<ScreenRect>& moving) {
    return settled_area(display(), program_->pid(), origin, kPageWidth, kPageHeight, moving);
}

std::optional<std::vector<std::uint32_t>> VoduruSession::page_change(ScreenPoint origin,
                                                                const std::vector<std::uint32_t>& before,
                                                                const Change& change) {
    return settled_change(display(), program_->pid(), origin, kPageWidth, kPageHeight, before, change);
}

// The e2e:: prefix is needed, because the member's name hides the free function's.
long VoduruSession::resident_kb() { return e2e::resident_kb(program_->pid()); }

bool VoduruSession::no_error_box() { return e2e::no_error_box(display()); }

void VoduruSession::keep_screenshot(const std::string& name) { screenshot(display()).save_png(folder_ + "/" + name); }

}  // namespace e2e
