// The dialog templates of the page dialogs: the page-sequence set-up "Crea Pagine con UP", the
// page multiplication "Moltiplica la pagina" and the page size "Attributi".
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// The delay field starts with "10", while the name field starts without text. The two buttons
// touch, the first ending at 10 + 12 = 22 where the second begins, so neither can grow in height
// without moving the other.
DialogResource up_pages_dialog() {
    return {10352, "Crea Pagine con UP", "Times New Roman", 8, 50, 40, 166, 41,
            {
                ctl(10010, K::Static, 2, 2, 46, 12, "Ritardo  :"),
                ctl(10355, K::Edit, 54, 2, 35, 11, "10"),
                ctl(10353, K::Static, 2, 16, 118, 10, "Nome Generico per i le pagine"),
                ctl(10354, K::Edit, 1, 27, 121, 12),
                ctl(1, K::DefPushButton, 125, 10, 40, 12, "&OK"),
                ctl(2, K::PushButton, 125, 22, 40, 12, "&Cancella"),
            }};
}

// Labels and fields are not paired by a fixed number offset: label 10581 goes with field 10580,
// but label 10576 with field 10579. One label, 10577, serves the two size fields 10578 and 10065.
DialogResource page_copies_dialog() {
    // The layout fills the dialog to its edges: the list 10582 ends at 74 + 91 = 165, the full
    // width, and the buttons end at 71 + 12 = 83, the full height. Another row needs a taller
    // dialog.
    return {10574, "Moltiplica la pagina", "Times New Roman", 8, 50, 40, 165, 83,
            {
                ctl(10575, K::Static, 1, 0, 107, 10, "Dimmi il numero delle pagine :"),
                ctl(10014, K::Edit, 130, 0, 33, 10),
                ctl(10581, K::Static, 1, 9, 51, 11, "Prima pagina   :"),
                ctl(10580, K::Edit, 53, 10, 110, 10),
                ctl(10576, K::Static, 1, 22, 51, 10, "Ultima pagina  :"),
                ctl(10579, K::Edit, 53, 21, 110, 10),
                ctl(10577, K::Static, 1, 34, 110, 11, "Larghezza-altezza delle finestre :"),
                ctl(10578, K::Edit, 112, 34, 25, 11),
                ctl(10065, K::Edit, 138, 34, 25, 11),
                ctl(10141, K::Static, 1, 50, 72, 11, "Tipo avanzamento :"),
                ctl(10582, K::DropDownList, 74, 50, 91, 12),
                ctl(1, K::DefPushButton, 2, 71, 55, 12, "&Applica"),
                ctl(2, K::PushButton, 60, 71, 56, 12, "&Cancella"),
                ctl(3, K::PushButton, 119, 71, 45, 12, "&Aiuto"),
            }};
}

// Width goes into 10593 and height into 10594. The button row ends at 70 + 28 = 98, one unit short
// of the dialog's width, so a longer caption needs a wider dialog.
DialogResource page_attributes_dialog() {
    return {10592, "Attributi", "Times New Roman", 8, 50, 40, 99, 56,
            {
                ctl(10263, K::Static, 11, 8, 36, 9, "Larghezza"),
                ctl(10593, K::Edit, 64, 8, 25, 9),
                ctl(10569, K::Static, 12, 22, 29, 9, "Altezza"),
                ctl(10594, K::Edit, 64, 23, 25, 9),
                ctl(1, K::DefPushButton, 1, 41, 30, 12, "&Applica"),
                ctl(2, K::PushButton, 34, 41, 33, 12, "&Cancella"),
                ctl(3, K::PushButton, 70, 41, 28, 11, "&Aiuto"),
            }};
}

}  // namespace

// Returns newly built templates on each call; a page dialog not listed here cannot be reached from
// other files.
std::vector<DialogResource> page_dialogs() { return {up_pages_dialog(), page_copies_dialog(), page_attributes_dialog()}; }

}  // namespace resources
