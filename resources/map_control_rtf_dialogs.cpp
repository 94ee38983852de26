// The dialog templates of the hot-spot dialog "coordinate" (10583), the page-control dialog
// "Specifiche controlli" (10334) and the rich-text file dialog "File RTF" (10479).
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// The closing buttons are 10584, 10551 and 10585 instead of 1, 2 and 3, so handlers for the usual
// numbers do not see them; in Windows the Escape key sends 2, which no button here carries. 10551
// is also the "Testo" button of the video marking. The map coordinates are 10368, 10369, 10065 and
// 10117, the window coordinates 10371 to 10374.
DialogResource hotspot_dialog() {
    return {10583, "coordinate", "Times New Roman", 8, 40, 30, 212, 122,
            {
                ctl(10407, K::Static, 6, 7, 44, 10, "Grafica"),
                ctl(10390, K::DropDownList, 54, 6, 152, 12),
                ctl(10586, K::Static, 6, 23, 44, 10, "Collega con :"),
                ctl(10591, K::DropDown, 54, 22, 152, 12),
                ctl(10590, K::Static, 6, 39, 44, 10, "Tipo finestra"),
                ctl(10589, K::DropDownList, 54, 38, 152, 12),
                ctl(10588, K::Static, 6, 56, 90, 10, "Coord. Mappa"),
                ctl(10368, K::Edit, 6, 67, 44, 12),
                ctl(10369, K::Edit, 52, 67, 44, 12),
                ctl(10065, K::Edit, 6, 81, 44, 12),
                ctl(10117, K::Edit, 52, 81, 44, 12),
                ctl(10587, K::Static, 116, 56, 90, 10, "Coord. finestra"),
                ctl(10371, K::Edit, 116, 67, 44, 12),
                ctl(10372, K::Edit, 162, 67, 44, 12),
                ctl(10373, K::Edit, 116, 81, 44, 12),
                ctl(10374, K::Edit, 162, 81, 44, 12),
                ctl(10584, K::DefPushButton, 6, 102, 62, 14, "&Applica"),
                ctl(10551, K::PushButton, 75, 102, 62, 14, "&Cancella"),
                ctl(10585, K::PushButton, 144, 102, 62, 14, "&Aiuto"),
            }};
}

// The rows from y 118 to 158 look empty on opening, because 10350, 10338, 10339 and 10340 are
// hidden there; do not use that space for other controls. The link coordinates run 10341, 10342,
// 10065, 10343 from left to right, so counting up from 10341 misses the third. Both rows of four
// end at the right edge of the text edit: 200 + 26 = 226 and 191 + 35 = 226.
DialogResource page_control_dialog() {
    return {10334, "Specifiche controlli", "Times New Roman", 8, 40, 30, 232, 196,
            {
                ctl(10347, K::Static, 6, 6, 90, 10, "Tipo controllo"),
                ctl(10346, K::DropDownList, 6, 17, 100, 12),
                ctl(10348, K::Static, 116, 6, 110, 10, "Coordinate del controllo"),
                ctl(10117, K::Edit, 116, 17, 26, 12),
                ctl(10118, K::Edit, 144, 17, 26, 12),
                ctl(10119, K::Edit, 172, 17, 26, 12),
                ctl(10345, K::Edit, 200, 17, 26, 12),
                ctl(10335, K::Static, 6, 35, 100, 10, "Testo del controllo"),
                ctl(10336, K::Edit, 6, 46, 220, 12),
                ctl(10337, K::PushButton, 6, 64, 70, 12, "Collegamento a:"),
                ctl(10351, K::DropDown, 80, 64, 146, 12),
                ctl(10179, K::Static, 6, 82, 70, 10, "Tipo finestra"),
                ctl(10344, K::DropDownList, 80, 81, 146, 12),
                ctl(10349, K::Static, 6, 99, 70, 10, "Coord. Link"),
                ctl(10341, K::Edit, 80, 98, 35, 12),
                ctl(10342, K::Edit, 117, 98, 35, 12),
                ctl(10065, K::Edit, 154, 98, 35, 12),
                ctl(10343, K::Edit, 191, 98, 35, 12),
                hidden(ctl(10350, K::Static, 6, 118, 140, 10, "Clicca su Aggiungi link")),
                hidden(ctl(10338, K::DropDown, 6, 130, 140, 12)),
                hidden(ctl(10339, K::PushButton, 152, 129, 74, 13, "Aggiungi link")),
                hidden(ctl(10340, K::PushButton, 152, 145, 74, 13, "Elimina link")),
                ctl(1, K::DefPushButton, 6, 176, 68, 14, "&Applica"),
                ctl(2, K::PushButton, 82, 176, 68, 14, "&Cancella"),
                ctl(3, K::PushButton, 158, 176, 68, 14, "A&iuto"),
            }};
}

// The coordinate edits are not numbered from left to right: at x 6, 50, 94 and 138 stand 10482,
// 10484, 10483 and 10485. Reading them in number order swaps the second and the third. "&Applica"
// is 10480 and "A&iuto" 10481, while "&Cancella" keeps 2. Unlike the other two templates here,
// this one has no K::DefPushButton, so it names no default button for the Enter key.
DialogResource rich_text_dialog() {
    return {10479, "File RTF", "Times New Roman", 8, 40, 30, 232, 124,
            {
                ctl(10005, K::PushButton, 6, 6, 46, 13, "File..."),
                ctl(10486, K::Edit, 58, 6, 168, 13),
                ctl(10487, K::PushButton, 6, 24, 46, 13, "Sfondo"),
                ctl(10488, K::Edit, 58, 24, 168, 13),
                ctl(10295, K::Static, 6, 44, 60, 10, "coordinate"),
                ctl(10482, K::Edit, 6, 55, 40, 12),
                ctl(10484, K::Edit, 50, 55, 40, 12),
                ctl(10483, K::Edit, 94, 55, 40, 12),
                ctl(10485, K::Edit, 138, 55, 40, 12),
                ctl(10491, K::Static, 6, 73, 70, 10, "Scroll verticale"),
                ctl(10492, K::SortedDropDownList, 6, 84, 64, 12),
                ctl(10490, K::Static, 80, 73, 70, 10, "Scroll orizzontale"),
                ctl(10493, K::SortedDropDownList, 80, 84, 64, 12),
                ctl(10489, K::PushButton, 160, 83, 66, 14, "&Edita"),
                ctl(10480, K::PushButton, 6, 104, 68, 14, "&Applica"),
                ctl(2, K::PushButton, 82, 104, 68, 14, "&Cancella"),
                ctl(10481, K::PushButton, 158, 104, 68, 14, "A&iuto"),
            }};
}

}  // namespace

// The three templates are built anew on each call. `all_dialog_resources` calls this once and
// keeps the result, so a change made to a returned copy does not reach the shared list.
std::vector<DialogResource> map_control_rtf_dialogs() {
    return {hotspot_dialog(), page_control_dialog(), rich_text_dialog()};
}

}  // namespace resources
