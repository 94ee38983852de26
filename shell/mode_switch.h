#pragma once
// The switch between author mode and reader mode of the page windows, and the page window
// commands beside it: F7 (10630) enters reader mode or restarts the page, Esc (10597) returns to
// author mode, Alt+Right and Alt+Left (10631, 10632) go to the next and previous page while
// authoring, 10622 opens the window attributes, 10690 the help contents and 10691 the about box.
// The mode is the one state fact `voduru_zureduv` that every page window shares.
#include <functional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

inline constexpr int kReaderMenu = 10595;
inline constexpr int kReaderIcon = 10710;

// Operations of later subsystems that the commands here call and the shared services table has
// no slot for yet; each starts as its least stand-in and its owner replaces it.
struct ModeSwitchServices {
    // Runs one action string on the page window; true when it applied. The stand-in knows only
    // "<pag.successiva>" and "<pag.precedente>" (see next_page_action.cpp).
    std::function<bool(Window, const std::string&)> azione_ipertestuale;
    // The window attributes dialog of a page window; the stand-in opens nothing.
    std::function<void(Window)> dlg_attributi_Create;
};
ModeSwitchServices& mode_switch_services();

// True when the mode `voduru_zureduv` is `mode` ("voduru", "zureduv" or a marking mode).
bool mode_is(const char* mode);

// The reader-side windows, each closed by its record. Every destruction runs under an error
// trap; a window whose destruction fails keeps its record. Each always succeeds.
// The frame of the page-advance bar or the sound-stream window (`finestra_toolbar`).
void se_ce_toolbar();
// The same record, then a pause of 60 ms when there was one.
void se_ce_fin_stream();
// The tables' windows (`finestra_tabella_pulsanti`), then a pause of 60 ms when there was one.
void se_ce_tabella();
// Every video child window (`finestra_figlia_per_avi`).
void se_ce_avi();
// The scrolling window (`finestra_scorrimento`). The page is not saved here: a reader-mode
// repaint may have loaded another page into the page database, which a save would write over
// the main page's file.
void se_ce_scorr();

// Appends the clauses of these commands to the page window handler's groups 20 to 23.
void install_mode_switch_clauses();

}  // namespace shell
