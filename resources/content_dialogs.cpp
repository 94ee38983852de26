// The dialog templates of the object dialogs for videos ("video" 10401), the page's sound ("suono"
// 10408), tables ("tabella" 10411) and trees ("albero" 10420).
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// "&Applica", "&Cancella" and "A&iuto" side by side from `x` on row `y`.
void closing_buttons(std::vector<DialogControl>& controls, int x, int y, bool apply_visible) {
    // The buttons are 50 wide at a step of 56, so `x` = 30 puts them at 30, 86 and 142, and the
    // last one ends at 192. The dialog must be at least that wide, as nothing here checks it.
    DialogControl apply = ctl(1, K::DefPushButton, x, y, 50, 14, "&Applica");
    // The button is added even when it is not to be seen, so that running code can find control 1
    // and show it later.
    controls.push_back(apply_visible ? apply : hidden(apply));
    controls.push_back(ctl(2, K::PushButton, x + 56, y, 50, 14, "&Cancella"));
    controls.push_back(ctl(3, K::PushButton, x + 112, y, 50, 14, "A&iuto"));
}

// The first two of the four small edits can be used at once; 10404 and 10405 start greyed until
// running code enables them. The type list 10406 has no entries in the template.
DialogResource video_dialog() {
    DialogResource d{10401, "video", "Times New Roman", 8, 40, 30, 230, 120,
                     {
                         ctl(10402, K::PushButton, 6, 6, 50, 13, "File AVI ..."),
                         ctl(10065, K::Edit, 62, 6, 162, 13),
                         ctl(10403, K::PushButton, 6, 24, 50, 13, "File Mappa"),
                         ctl(10117, K::Edit, 62, 24, 162, 13),
                         ctl(10118, K::Edit, 6, 46, 38, 12),
                         ctl(10119, K::Edit, 48, 46, 38, 12),
                         disabled(ctl(10404, K::Edit, 90, 46, 38, 12)),
                         disabled(ctl(10405, K::Edit, 132, 46, 38, 12)),
                         ctl(10407, K::Static, 6, 66, 80, 10, "Tipologia"),
                         ctl(10406, K::DropDownList, 90, 64, 80, 60),
                     }};
    // Appending comes after the other controls, so the buttons stay last in template order, which
    // is also the tab order in Windows.
    closing_buttons(d.controls, 30, 98, true);
    return d;
}

// "&Applica" starts hidden, so on opening the dialog can only be cancelled, asked for help or
// given a sound file.
DialogResource sound_dialog() {
    DialogResource d{10408, "suono", "Times New Roman", 8, 40, 30, 230, 64,
                     {
                         ctl(10409, K::PushButton, 6, 8, 60, 13, "File sonori ..."),
                         ctl(10410, K::Edit, 72, 8, 152, 13),
                     }};
    closing_buttons(d.controls, 30, 40, false);
    return d;
}

// Three controls wait for running code to show them: 10418, 10419 and, through the `false` below,
// "&Applica". The label "Titolo " has a trailing space that belongs to its text.
DialogResource table_dialog() {
    DialogResource d{10411, "tabella", "Times New Roman", 8, 40, 30, 230, 170,
                     {
                         ctl(10295, K::Static, 6, 6, 80, 10, "Coordinate"),
                         ctl(10065, K::Edit, 6, 18, 38, 12),
                         ctl(10412, K::Edit, 48, 18, 38, 12),
                         ctl(10413, K::Edit, 90, 18, 38, 12),
                         ctl(10414, K::Edit, 132, 18, 38, 12),
                         ctl(10416, K::Static, 6, 38, 30, 10, "Titolo "),
                         ctl(10417, K::Edit, 38, 36, 132, 12),
                         hidden(ctl(10418, K::PushButton, 176, 36, 48, 13, "Pag...")),
                         ctl(10415, K::ListBox, 6, 54, 164, 90),
                         hidden(ctl(10419, K::PushButton, 176, 54, 48, 13, "Elimina")),
                     }};
    closing_buttons(d.controls, 30, 150, false);
    return d;
}

// The four coordinates form two rows of two and are numbered 10117, 10424, 10425, 10426, so a loop
// over consecutive numbers would miss the first. The font height starts as the text "12" and needs
// converting when it is read.
DialogResource tree_dialog() {
    DialogResource d{10420, "albero", "Times New Roman", 8, 40, 30, 230, 130,
                     {
                         ctl(10421, K::PushButton, 6, 6, 44, 13, "File ..."),
                         ctl(10065, K::Edit, 56, 6, 168, 13),
                         ctl(10423, K::Static, 6, 28, 40, 10, "Tipo"),
                         ctl(10422, K::SortedDropDownList, 6, 40, 80, 60),
                         ctl(10428, K::Static, 6, 60, 80, 10, "Font altezza"),
                         ctl(10429, K::DropDown, 6, 72, 80, 80, "12"),
                         ctl(10427, K::GroupBox, 100, 26, 124, 56, "Coordinate"),
                         ctl(10117, K::Edit, 108, 40, 50, 12),
                         ctl(10424, K::Edit, 166, 40, 50, 12),
                         ctl(10425, K::Edit, 108, 60, 50, 12),
                         ctl(10426, K::Edit, 166, 60, 50, 12),
                     }};
    closing_buttons(d.controls, 30, 108, true);
    return d;
}

}  // namespace

// A new object dialog has to be added here as well, or its number is not found.
std::vector<DialogResource> content_dialogs() { return {video_dialog(), sound_dialog(), table_dialog(), tree_dialog()}; }

}  // namespace resources
