#pragma once
// voduru on a fresh copy of the sample course, on its own X server, with the steps and checks
// that many scenarios share.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

// The colour of the band at the foot of "lezione_1.pag" (page rows 430 to 479), by which the
// scenarios find where that page lies on the screen.
inline constexpr std::uint32_t kLezione1Band = 0xE0E0E0;
inline constexpr int kLezione1BandTop = 430;
// Points of the sample pages, in page coordinates: lezione_1's forward button, lezione_2's back
// button, and a point of the sun that only lezione_2 shows (with its colour).
inline constexpr ScreenPoint kForwardButton{605, 455};
inline constexpr ScreenPoint kBackButton{565, 455};
inline constexpr ScreenPoint kLezione2Sun{470, 170};
inline constexpr std::uint32_t kSunColour = 0xFAD71E;
// The background of the sample pages that keep the default white, as the screen shows it.
inline constexpr std::uint32_t kPageWhite = 0xFEFFFF;

class VoduruSession {
public:
    // Starts voduru with `page` (a file of the sample course) on its command line, given by its
    // full path; with no page when `page` is empty. The program starts in the course's folder, or, with `start_folder`, in that
    // sub-folder of it (made empty), as a user starts it from anywhere. `files` (name and text)
    // are written into the course's folder first. `program` names another program file to run
    // (a copy of the one under test, voduru_program()); `environment` is set for the program alone.
    explicit VoduruSession(const std::string& page, const std::string& start_folder = "",
                           const std::vector<std::pair<std::string, std::string>>& files = {},
                           const std::string& program = "", const Environment& environment = {});
    ~VoduruSession();
    Display* display() const { return server_.display(); }
    Program& program() { return *program_; }
    const std::string& folder() const { return folder_; }
    // When the program was started (after its folder was made).
    std::chrono::steady_clock::time_point started() const { return started_; }

    // Waits for "Nuova pagina", focuses it and presses Return; true when it closed.
    bool close_new_page_with_return();
    // The screen point of lezione_1's page origin, once the page shows.
    std::optional<ScreenPoint> wait_for_page_origin();
    // The leftmost point of the first screen row with `length` pixels of `colour` in a row, once
    // one shows.
    std::optional<ScreenPoint> wait_for_colour_run(std::uint32_t colour, int length);
    // True once the screen shows `colour` at `p`.
    bool wait_for_colour_at(ScreenPoint p, std::uint32_t colour);
    // The window of the task (the program's main window).
    XWindow task_window();
    // Focuses the task window and presses a key there (the program's accelerators live there).
    void task_key(unsigned long keysym);
    // True when the task window's menu bar shows the author's menus (more than "File").
    bool author_menus_show();
    // Once the author's menus show, presses F7 and waits until they go; true when reader mode came.
    // `first_sound`: the page opens the program's first sound (dismiss_note).
    bool enter_reader_mode(bool first_sound = false);
    // True when the page at `origin` shows lezione_2 (its sun, and no lezione_1 band).
    bool lezione_2_shows(ScreenPoint origin);
    // The pixels of the page at `origin` once they stop changing, its `moving` parts left out (the
    // pointer is moved away first, so that no button keeps a hover look): settled_area.
    std::vector<std::uint32_t> settled_page(ScreenPoint origin, const std::vector<ScreenRect>& moving = {});
    // Once the page at `origin` has settled on a look that differs from `before` as `change` says:
    // that look (settled_change).
    std::optional<std::vector<std::uint32_t>> page_change(ScreenPoint origin, const std::vector<std::uint32_t>& before,
                                                          const Change& change = {});
    // The program's resident memory in kB.
    long resident_kb();
    // True when no error box is shown.
    bool no_error_box();
    // Saves a screenshot beside the program's log, for a failing scenario.
    void keep_screenshot(const std::string& name);

private:
    XServer server_;
    std::string folder_;
    std::string start_folder_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<Program> program_;
};

// The program under test: the one built beside the tests, or PELAGRIN_E2E_VODURU (for instance a
// release build, to take figures).
std::string voduru_program();

// A program folder of its own for a scenario (PELAGRIN_HOME), with the program's templates and
// pictures, so that the wizards write there.
std::string program_folder_copy();

// The origin of the page whose background `colour` shows as a run of 600 pixels, once it shows.
inline std::optional<ScreenPoint> page_origin(VoduruSession& s, std::uint32_t colour) {
    return s.wait_for_colour_run(colour, 600);
}

// True once the page at `origin` shows the background `colour` in its middle.
inline bool shows(VoduruSession& s, ScreenPoint origin, std::uint32_t colour) {
    return s.wait_for_colour_at(at(origin, {300, 200}), colour);
}

}  // namespace e2e
