// The help-line readouts.
#include "editing/help_line.h"

#include <cstdio>
#include <optional>
#include <string>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "shell/handles.h"

namespace editing {

namespace {

// What a readout needs from the first `fin_help` fact. It is looked up again on each call and
// never kept, so a readout does not draw on a window recorded earlier.
struct HelpLine {
    platform::Window window;
    platform::FontBytes font;
};

std::optional<HelpLine> help_line() {
    auto fact = pagedb::database_stato().first(pagedb::Pattern::any("fin_help"));
    if (!fact) return std::nullopt;
    const platform::Window w = shell::window_of(fact->args()[0]);
    // A fact whose window no longer exists counts as no help line, so the readouts answer false
    // instead of drawing.
    if (!platform::win_Exists(w)) return std::nullopt;
    const std::string& bytes = fact->args()[1].as_binary();
    return HelpLine{w, platform::FontBytes(bytes.begin(), bytes.end())};
}

void write(const HelpLine& h, const Rct& box, const std::string& text) {
    platform::win_SetForeColor(h.window, 0);
    // With an empty font the window keeps the font it already has.
    if (!h.font.empty()) platform::win_SetFont(h.window, h.font);
    platform::draw_TextInRect(h.window, box, text, -1, platform::dt_Left);
}

// Sets only the pen; the fill comes from the brush the window already holds.
void clear(const HelpLine& h, const Rct& box) {
    cambia_colore(h.window);
    platform::draw_Rect(h.window, box);
}

std::string pointer_text(const char* name, int v) {
    char buf[32];
    // The number is padded to four places and never cut: 57 gives "X=  57", 12345 gives "X=12345".
    // Both fit the buffer easily.
    std::snprintf(buf, sizeof buf, "%s=%4d", name, v);
    return buf;
}

}  // namespace

void cambia_colore(platform::Window help) {
    platform::win_SetPen(help, platform::Pen{1, platform::ps_Dash, platform::vpi_ComposeRGB(129, 136, 217)});
}

bool copri_riquadro(const Rct& box) {
    const auto h = help_line();
    if (!h) return false;
    clear(*h, box);
    return true;
}

bool mostra_rettangolo(const Rct& r, const Rct& box) {
    const auto h = help_line();
    if (!h) return false;
    clear(*h, box);
    write(*h, box,
          "A=" + std::to_string(r.left) + " B=" + std::to_string(r.top) + " L=" + std::to_string(r.right) +
              " P=" + std::to_string(r.bottom));
    return true;
}

bool mostra_puntatore(int x, int y) {
    const auto h = help_line();
    if (!h) return false;
    // This box spans both pointer boxes (250 to 350), so one clearing must come before both texts;
    // clearing after the first would wipe it.
    clear(*h, kPointerBoxes);
    write(*h, {250, 6, 300, 20}, pointer_text("X", x));
    write(*h, {300, 6, 350, 20}, pointer_text("Y", y));
    return true;
}

}  // namespace editing
