// The action, cursor and sound of a button state.
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "render/button_actions.h"
#include "render/exercise_marks.h"
#include "shell/error_sink.h"
#include "shell/media_calls.h"
#include "shell/mode_switch.h"
#include "shell/program_operations.h"

namespace render {

// An override in shell::program().azione_2 replaces the whole body, even the "nessuna" case.
// Otherwise "nessuna" succeeds at once, and a result from azione_con_colore is final; only an
// action it leaves open reaches introduci_quad and then the hypertext service. In the button
// chains a false result makes the caller try the next button.
bool azione_2(Window w, const std::string& azione, platform::Pnt point, const platform::Rct& rect) {
    if (const auto& own = shell::program().azione_2) return own(w, azione, point, rect);
    if (azione == "nessuna") return true;
    if (auto guarded = azione_con_colore(w, azione, point, rect)) return *guarded;
    introduci_quad(w, azione, rect);
    return shell::mode_switch_services().azione_ipertestuale(w, azione);
}

// A word other than these two, the empty one included, leaves the pointer as it is.
void azione_3(Window w, const std::string& cursore) {
    if (cursore == "freccia") platform::cursor_Set(w, kCursoreFreccia);
    if (cursore == "mano") platform::cursor_Set(w, kCursoreMano);
}

// Returns nothing, so a sound that is empty or not found is skipped without ending the button's
// chain of calls.
void azione_4(const std::string& suono) {
    if (suono.empty()) return;
    if (!shell::trap([&] { return platform::file_exists(suono); })) return;
    shell::sndPlaySoundA(suono, 1);
}

}  // namespace render
