#pragma once
// The four mouse states of a picture button while its dialog is open. The dialog shows one state
// at a time; the values of each state are kept in one record of the state database (`down`, `up`,
// `move_in`, `move_out`: graphic, action text, cursor, sound, text, window character, link left,
// top, right, bottom). Values move between three places:
// - the stored strings of a button, whose action carries a window prefix and, for the pop-up
//   windows, the link rectangle (`fai_ass` splits them into a record);
// - the records;
// - the dialog's controls (`metti_giusto_giusto` shows a record, `raccogli` stores the controls).
// Apply joins them again with `carattere_stringa` and `aggiungi_asterix`.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/link_actions.h"
#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

// Controls of the picture-button dialog that show a state.
inline constexpr int kGrafica = 10390, kAzione = 10391, kCursore = 10392, kSuono = 10393, kTesto = 10395;
inline constexpr int kTipoFinestra = 10375;

struct StatoMouse {
    std::string graphic, action, cursor, sound, text;
    char window = '#';
    std::array<std::string, 4> link{"0", "0", "0", "0"};
    bool operator==(const StatoMouse&) const = default;
};

// The four states in the order of a button's stored groups: "down", "up", "move in", "move out".
const std::vector<std::string>& stati_mouse();

// The looks (14) and cursors (2) the dialog offers.
const std::vector<std::string>& mouse_scegli();
const std::vector<std::string>& cursore();

// The record of `state` made from a stored group (`fai_ass1` to `fai_ass4`); false, writing
// nothing, for an empty action or an unknown state.
bool fai_ass(const std::string& state, const pagedb::ButtonState& stored);

std::optional<StatoMouse> leggi_stato(const std::string& state);
void scrivi_stato(const std::string& state, const StatoMouse& values);

// The action without its window prefix (and for "*" and "+" without the link rectangle after
// its ".pag"); records the prefix's window-type index as `tipo_finestra_num`.
std::string elimina_y(const std::string& action);
// The link rectangle written after a page's ".pag"; four "0" for the prefixes without one.
std::array<std::string, 4> trova_coordinate_per(const std::string& action);
// What the dialog shows of the stored action `action` of a state: the action text of `elimina_y`,
// the link rectangle of `trova_coordinate_per` and the window type: for the state the dialog
// opens on (`first_shown`, Down) the one `elimina_y` reads, for the others that of the first
// character (0 for a character that is no prefix). Records nothing.
AzioneLetta lettura_pulsante(const std::string& action, bool first_shown);
// The window-type name of a prefix; "normale/stop suono" for any other character.
std::string carattere_stringa(char prefix);

// The controls' values; nothing when no window type is selected.
std::optional<StatoMouse> procura(Window dialog);
// The controls stored into the record of `state`; false for an unknown state or no window type.
bool raccogli(Window dialog, const std::string& state);
// Shows a record in the controls, the three combo boxes refilled with their fixed lists. False
// (all else done) when the window character is no prefix: the window type shown is then the
// first, "normale/stop suono", the one `carattere_stringa` gives such a character, so a state
// only looked at is stored as it was read.
bool metti_giusto_giusto(Window dialog, const StatoMouse& values);
// Window types without a link rectangle set the four link fields to "0"; false outside 0-6.
bool aggiungi_zeri(Window dialog, int index);

}  // namespace dialogs
