#pragma once
// The folder slide show: the pictures of a folder shown one after another over the whole page
// window, each painted with a transition effect, with a title line at the top and a subtitle line
// at the bottom, optionally with a sound and in a loop. F7 opens the set-up dialog "Visualizza le
// immagini di una cartella" over the window; its "&Applica" starts the show there. An "<auto>"
// action starts one at once from its ten parameters. The show steps by the window's slide timer
// ("timer") or by the Right and Left keys ("tasti_freccia"); after the last picture it loops or
// ends, and an end loads again the page the show covered: the page the window showed when the
// show was set up, kept by its whole name in the reader's store for that window, whatever names
// the window meanwhile and whichever folder "DIR..." made current.
// The show covers the page: it starts by leaving the page as a page link does, so no banner,
// picture window, video or timer of the page moves over the pictures, and the page comes back
// whole at the end. A listed picture that cannot be
// read (a format that cannot be shown on this computer, named once in the note pages give, or a
// damaged file) shows its step white with the two lines, never the picture before.
//
// The show is facts: the picture list `nomi_file_immagini`, `numero_provvisorio_per` (the count
// + 1), `avanza_che` and `abilitamus` in the state database, the rest in the reader's store
// (reader_state.h). While `numero_assegnato_timer_immagini` names a listed picture, an update of
// the window paints that picture instead of the page. Slide ticks are told by the timer id that
// `timer_dir` records, so the window's other timers never step a show; every end, by the timer
// or by a key, stops the slide timer; Cancel discards what the dialog prepared, and the page
// comes back.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// F7: forgets any picture list, makes picture 1 the current one and opens the set-up dialog
// modally over the window. True.
bool presentazione(Window w);

// The set-up dialog's handler: "DIR..." lists the chosen folder's pictures alphabetically
// ("&Applica" shows when it holds one), "File" chooses the sound, the radio buttons choose the
// advance, "&Applica" starts the show on the dialog's parent (a note when no folder was chosen;
// nothing when the effect or a number is not valid), "&Cancella" and the close box discard the
// prepared show.
bool dlg_visualizza_le_immagini_di_una_cartella_eh(Window dialog, const platform::Event& e);

// The value of parameter `key` (1 to 10) of an "<auto>" action's parameter text: after "$" and
// the key, up to the next comma or the end; nothing without it.
std::optional<std::string> g_my(const std::string& parameters, int key);

// "<auto>$1Folder,$2Sound,$3Effect,$4Ritardo,$5Pixel,$6Loop,$7Seconds,$8Advance,$9Title,
// $10Subtitle": lists the folder (in its listing order) and shows its picture 1 at once, with the
// slide timer started in "timer" mode. False, with the facts set so far left, when it is no such
// action, a parameter is missing, the effect has no number or a number is not a positive integer.
bool presentazione_auto(Window w, const std::string& action);

// The Right and Left keys (platform::k_Right, k_Left): step a show advanced by keys, and end a
// show on its last picture (Right, in either mode) or, advanced by keys, on its first (Left).
// False when no show is on.
bool passo_presentazione(Window w, int key);

// Stops the window's slide timer and forgets it (nothing without one).
void cancella_tim(Window w);

// Where a picture of width x height goes in a client area: the whole area, except for a picture
// smaller in both directions, centred at its own size on a white area.
struct Destinazione {
    platform::Rct rect;
    bool bianco = false;  // the area is cleared to white first
};
Destinazione calcola_dest(int client_width, int client_height, int width, int height);

// Starts the show's sound on the alias "sound" from its beginning; nothing, silently, for an
// empty name or a file that no device plays.
void esegui_file_vocale(const std::string& sound);

// Fills the reader's slide-show services and adds the timer and update clauses of the reader's
// page windows.
void install_slide_show();

}  // namespace zureduv
