#pragma once
// The two marks a marking dialog adds through a modal dialog of its own: the phrase "Frase"
// (10509: a text with its size and colour name, the point where it starts and a page link) and
// the picture "Immagini " (10520: a picture file with a preview, its point and a link). The opener
// first sets `discrimina_bo`: "suono" for the marked sound (its position field 10499, mark list
// 10501), "avi" for the video marking (frame field 10552, list 10550). On "&Applica" the dialog
// appends the mark's line to the opener's list, switches the opener's buttons and closes itself.
//
// A mark line is the text of a mark term's six arguments without its functor: the time or frame,
// the content, x, y, an effect (always empty) and the link. Its strings are written as the term
// text writes them (backslashes and double quotes escaped), so the page's marked sound and the
// mark file read back exactly the paths and phrases the author chose.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgFrase = 10509, kDlgImg = 10520;

inline constexpr const char* kNotePosizione = "La posizione del segno deve essere un numero intero";

// The link text of a video's picture mark: "*link l1 l2 l3 l4" when the lower-cased link holds
// ".pag", else the link itself.
std::string disc_pag_suono(const std::string& link, const std::string& l1, const std::string& l2, const std::string& l3,
                           const std::string& l4);
// The link text of a phrase mark and of a sound's picture mark: always "*link l1 l2 l3 l4".
std::string link_con_asterisco(const std::string& link, const std::string& l1, const std::string& l2,
                               const std::string& l3, const std::string& l4);

// The lines of a mark: `time`, `x` and `y` are whole numbers.
std::string riga_segno(int time, const std::string& content, int x, int y, const std::string& link);
// The content of a phrase mark: size, colour name and text separated by single blanks.
std::string contenuto_frase(const std::string& size, const std::string& colour, const std::string& text);

// The opener's position (time or frame) for a new mark: its field as a whole number; nothing,
// after the note, when the field holds anything else.
std::optional<int> posizione_del_segno(Window opener, int field);

// Opens a mark's dialog (`open`) over the opener that `who` names ("suono", "avi") when the
// opener's position field holds a whole number; otherwise only the note.
void apri_segno(Window opener, const std::string& who, bool (*open)(Window));

// The two dialogs over the opener; each returns when it is closed.
bool dlg_frase_Create(Window opener);
bool dlg_img_Create(Window opener);
bool dlg_frase_eh(Window dialog, const platform::Event& e);
bool dlg_img_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
