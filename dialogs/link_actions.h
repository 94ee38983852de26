#pragma once
// The link-action chooser shared by the picture-button, page-control and hot-spot dialogs. Each
// has an editable action box filled with its list of action names, a window-type selector with
// seven entries and four link fields (the rectangle of the window a linked page opens in):
// - the chooser (`se_è`, `se_èè`, `se_èèè`) runs when the author picks an action name: it asks for
//   what the action needs (a page, a sound, a program, an option, a web address, a score) and
//   inserts the action text at the top of the box, selected;
// - the builders (`aggiungi_asterix` for buttons and page controls, `rottura` for hot spots) make
//   the stored action string from the box text, the window type and the link fields;
// - the read-back (`trova_link_e_aster`) splits a stored string back into those three.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr const char* kNotePunteggio =
    "Per ottenere questa procedura devi prima inserire le coordinate per la finestra del LINK e selezionare la "
    "finestra VALUTAZIONE.";

// The seven window types in selector order; index 2 and 3 carry the link rectangle.
const std::vector<std::string>& tipi_di_finestra();
// Window type to its one-character prefix ("#", "-", "*", "+", "|", "\xB0", "!"); nothing for
// any other name.
std::optional<std::string> associa_finestra(const std::string& window_type);
// Prefix to window-type index; nothing for any other character.
std::optional<int> car_numfinestra(char prefix);

// The controls of a dialog's action: window-type selector and link fields.
struct CampiAzione {
    int selector;
    int left, top, right, bottom;
};
inline constexpr CampiAzione kCampiPulsanti{10375, 10371, 10372, 10373, 10374};
inline constexpr CampiAzione kCampiControlli{10344, 10341, 10342, 10065, 10343};
inline constexpr CampiAzione kCampiCoordinate{10589, 10371, 10372, 10373, 10374};

// A target that names a sound (or video) file by its extension: stored as it is, whatever the
// window type.
bool file_suono(const std::string& target);

// The stored action for buttons and page controls; nothing when the window type is none of the
// seven and the target is not stored unchanged.
std::optional<std::string> aggiungi_asterix(const std::string& window_type, const std::string& target, int left,
                                            int top, int right, int bottom);
// The same for hot spots, the link fields as typed (`coordinates`: the four texts joined by blanks).
std::optional<std::string> rottura(const std::string& window_type, const std::string& target,
                                   const std::string& coordinates);

struct AzioneLetta {
    std::string text;  // the action box text
    int window_type = 0;
    std::string left = "0", top = "0", right = "0", bottom = "0";
    friend bool operator==(const AzioneLetta&, const AzioneLetta&) = default;
};
// A stored action read back into box text, window type and link fields.
AzioneLetta trova_link_e_aster(const std::string& action);

// The stored action `stored` itself while the dialog still shows what its read-back gave
// (`read_back`: box text, window type and link fields): an action the author did not touch is
// written back byte for byte, whatever its form, also the forms the builders do not make (a
// command with arguments and no closing bracket, "<dom.next 2 4"; a score text with no page,
// "|page"; a pop-up page with no rectangle), and an empty action. Nothing once the author changed
// one of them, and for a new object (`avi_condizione` other than "aggiorna"): then the builder
// makes the action.
std::optional<std::string> azione_intatta(const std::string& stored, const AzioneLetta& read_back,
                                          const AzioneLetta& shown);

// Completes the right and bottom fields from the size of `page_file` for window types 2, 3 and 4
// (the file is only read). False when the page cannot be read or measured or a field is not a
// whole number.
bool aggiungi_coordinate_lp(Window dialog, const std::string& page_file, int window_type, const CampiAzione& c);

// Adds `text` at the top of the action box and selects it.
void inserisci_azione(Window box, const std::string& text);

// The chooser for a pick `picked` of the action box `box` (its parent is the dialog). False when
// the pick has no rule, a file or prompt was cancelled, or a step failed.
bool se_è(Window box, const std::string& picked, const CampiAzione& c = kCampiPulsanti);
bool se_èè(Window box, const std::string& picked);   // hot spots: "altra pagina" only
bool se_èèè(Window box, const std::string& picked);  // page controls: "altra pagina" and the scores

// The options of the picks "video", "panorama", "suono" and "uscita".
const std::vector<std::string>& opzioni_di(const std::string& picked);

}  // namespace dialogs
