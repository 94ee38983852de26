// The least forms of the operations the mode commands call before their owners exist: the action
// interpreter for "<pag.successiva>" and "<pag.precedente>", and a window attributes dialog that
// opens nothing.
#include <string>

#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/mode_switch.h"
#include "shell/page_numbers.h"
#include "shell/services.h"
#include "shell/text_case.h"

namespace shell {

namespace {

// The page file whose number, ending the name before ".pag", differs by `step`; empty when the
// name carries no such number.
std::string numbered_neighbour(const std::string& file, int step) {
    const std::size_t ext = file.rfind(".pag");
    if (ext == std::string::npos) return {};
    const auto stem = renumbered(file.substr(0, ext), step);
    return stem ? *stem + ".pag" : std::string();
}

// The page link to `file` on the same window: the page's special windows go and the window
// shows the new page at its next repaint.
void follow_page_link(Window w, const std::string& file) {
    services().destroy();
    platform::win_SetText(w, file);
    platform::win_Invalidate(w);
}

bool next_or_previous_page(Window w, const std::string& action) {
    const int step = action == "<pag.successiva>" ? 1 : action == "<pag.precedente>" ? -1 : 0;
    if (step == 0) return false;
    const std::string title = lower_case(platform::win_GetText(w));
    if (!trap([&] { camb_dir(title); })) return false;
    const std::string file = numbered_neighbour(title, step);
    if (file.empty() || !trap([&] { return platform::file_exists(file); })) return false;
    services().cancella_timer(w);
    follow_page_link(w, file);
    return true;
}

}  // namespace

ModeSwitchServices& mode_switch_services() {
    static ModeSwitchServices table{next_or_previous_page, [](Window) {}};
    return table;
}

}  // namespace shell
