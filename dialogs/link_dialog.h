#pragma once
// The modeless dialog "Link": the author picks a link target (a file, one of four commands, or a
// page shown in a framed pop-up window or used as a scored exercise answer), and the link is
// written into the rich-text control at its caret: the code text as hidden text, then the
// clipboard's text as the visible phrase. While it is open, presses on a page window pick the
// pop-up window's corners.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgLink = 10172;

using platform::Window;

inline constexpr const char* kNoteValoriZero = "I valori del link devono essere diversi da 'zero'  ";
inline constexpr const char* kNoteVoto = "Devi inserire un valore numerico per il voto";
inline constexpr const char* kNoteCoordinate = "Devi inserire le coordinate per la pagina";
inline constexpr int kLinkPhraseColour = 16711680;  // blue

// What the dialog's fields hold when OK is pressed: the target, the four edges as typed, the
// score and the window type (0 pop-up with a frame, 1 scored exercise answer).
struct LinkFields {
    std::string target, left, top, right, bottom, score;
    int window_type = 0;
};

// The link's code text, or the note that refuses the fields (then no link is written).
struct LinkCode {
    std::optional<std::string> code;
    std::string note;
};
LinkCode parser(const LinkFields& fields);

// Opens the dialog over the rich-text control `control` and records it in `finestra_per_link_s`;
// the author sub-mode becomes "coordinate_per_link_S" until the dialog is gone.
Window dlg_link_Create(Window control);
bool dlg_link_eh(Window dialog, const platform::Event& e);

// The page window's corner picking for an open Link dialog: a left press writes the point into
// the left and top fields, a right press into the right and bottom fields.
bool coordinate_per_link(Window page, const platform::Event& e);

}  // namespace dialogs
