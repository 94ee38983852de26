// The dialog templates of the timed streams (10457, 10463, 10470), the automatic presentation
// "Senza controlli" (10451), the button automation (10322) and toolbar presentation (10439), the
// drag frame "Trascinamento" (10113), the alignment (10152) and the pickers over the property
// dialogs: effects (10231), clip art (10223) and pop-up text (10216).
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// The control's text is "Custom6" but its window class is "custom5", the same class as the
// gradient swatches. The drag frame uses this helper directly; the background picker gets its
// preview through risorse_preview(), because the helper itself is local to this file.
DialogControl preview(int id, int x, int y, int w, int h) {
    DialogControl c = ctl(id, K::Custom, x, y, w, h, "Custom6");
    c.class_name = "custom5";
    return c;
}

// The buttons every stream dialog ends with; `help` is the id of its help button.
void closing_buttons(std::vector<DialogControl>& controls, int y, int help) {
    // Starts hidden in the stream dialogs, so code that runs the dialog must show it before the
    // user can apply anything. The buttons stand at x 8, 66 and 124 and are 50 wide, so the last
    // ends at 174 and leaves a margin of 8 in a dialog 182 wide. A dialog of another width needs
    // its own positions.
    controls.push_back(hidden(ctl(1, K::DefPushButton, 8, y, 50, 14, "&Applica")));
    controls.push_back(ctl(2, K::PushButton, 66, y, 50, 14, "&Cancella"));
    // The help number is a parameter because it differs: 3 in the image stream, 10464 in the two
    // page streams.
    controls.push_back(ctl(help, K::PushButton, 124, y, 50, 14, "A&iuto"));
}

// Kept in a local variable, not returned at once, so that closing_buttons() can append to its
// controls. "Elimina" starts hidden, while "Aggiungi" is visible from the start. The delay field
// starts at "1000", in milliseconds according to its label.
DialogResource image_stream() {
    DialogResource d{10457, "stream di immagini", "Times New Roman", 8, 60, 40, 182, 150,
                     {
                         ctl(10458, K::Static, 8, 8, 70, 10, "Ritardo in millisec."),
                         ctl(10459, K::Edit, 80, 6, 40, 12, "1000"),
                         ctl(10462, K::Static, 8, 24, 70, 10, "Elenco BMP"),
                         ctl(10461, K::ListBox, 8, 36, 112, 86),
                         ctl(10460, K::PushButton, 126, 36, 48, 14, "Aggiungi"),
                         hidden(ctl(10340, K::PushButton, 126, 54, 48, 14, "Elimina")),
                     }};
    // The row is placed 20 above the dialog's lower edge, here 150 - 20 = 130, which leaves 6
    // below buttons 14 high. The page streams follow the same rule with 186 and 166, so a change
    // of height must be carried into this call.
    closing_buttons(d.controls, 130, 3);
    return d;
}

// Shares the delay label and field, 10458 and 10459, and the hidden "Elimina" 10340 with the image
// stream. "Aggiungi" is 10339 here and 10460 there, and the lists are 10469 and 10461, so handlers
// cannot be shared by number without care.
DialogResource page_stream() {
    DialogResource d{10463, "Stream di pagine", "Times New Roman", 8, 60, 40, 182, 186,
                     {
                         ctl(10458, K::Static, 8, 8, 40, 10, "Ritardo"),
                         ctl(10459, K::Edit, 50, 6, 40, 12, "1000"),
                         ctl(10423, K::Static, 96, 8, 24, 10, "Tipo :"),
                         ctl(10468, K::DropDownList, 122, 6, 52, 40),
                         ctl(10465, K::PushButton, 8, 24, 60, 14, "File sonoro..."),
                         ctl(10466, K::Edit, 72, 25, 102, 12),
                         ctl(10467, K::Static, 8, 44, 60, 10, "Pagine"),
                         ctl(10469, K::ListBox, 8, 56, 112, 102),
                         ctl(10339, K::PushButton, 126, 56, 48, 14, "Aggiungi"),
                         hidden(ctl(10340, K::PushButton, 126, 74, 48, 14, "Elimina")),
                     }};
    closing_buttons(d.controls, 166, 10464);
    return d;
}

// Has neither a delay field nor a type list, unlike the timed page stream. The sound button and
// field also have other numbers, 10471 and 10472 in place of 10465 and 10466, and the page list is
// 10473. Label 10467 and the buttons 10339, 10340 and 10464 are the same.
DialogResource key_page_stream() {
    DialogResource d{10470, "stream pagine:readchar", "Times New Roman", 8, 60, 40, 182, 166,
                     {
                         ctl(10471, K::PushButton, 8, 6, 60, 14, "File sonoro ..."),
                         ctl(10472, K::Edit, 72, 7, 102, 12),
                         ctl(10467, K::Static, 8, 26, 60, 10, "Pagine :"),
                         ctl(10473, K::ListBox, 8, 38, 112, 102),
                         ctl(10339, K::PushButton, 126, 38, 48, 14, "Aggiungi"),
                         hidden(ctl(10340, K::PushButton, 126, 56, 48, 14, "Elimina")),
                     }};
    closing_buttons(d.controls, 146, 10464);
    return d;
}

// "Aggiungi", "Elimina" and "&Applica" all start hidden, so at first the user can only choose
// files, fill in fields, cancel or ask for help. The closing buttons are written out because this
// dialog is 220 wide and places them at 20, 84 and 148. Fields 10117 and 10118 hold the sound and
// picture files here, but coordinates in the drag frame.
DialogResource automatic_presentation() {
    return {10451, "Senza controlli", "Times New Roman", 8, 60, 40, 220, 170,
            {
                ctl(10452, K::PushButton, 8, 6, 36, 14, "WAV"),
                ctl(10117, K::Edit, 48, 7, 164, 12),
                ctl(10453, K::PushButton, 8, 24, 36, 14, "BMP"),
                ctl(10118, K::Edit, 48, 25, 164, 12),
                ctl(10455, K::Static, 8, 44, 70, 10, "Coord. xy per bmp"),
                ctl(10454, K::Edit, 80, 42, 36, 12),
                ctl(10065, K::Edit, 120, 42, 36, 12),
                hidden(ctl(10339, K::PushButton, 162, 41, 50, 14, "Aggiungi")),
                ctl(10456, K::ListBox, 8, 60, 150, 84),
                hidden(ctl(10340, K::PushButton, 162, 60, 50, 14, "Elimina")),
                hidden(ctl(1, K::DefPushButton, 20, 150, 50, 14, "&Applica")),
                ctl(2, K::PushButton, 84, 150, 50, 14, "&Cancella"),
                ctl(3, K::PushButton, 148, 150, 50, 14, "A&iuto"),
            }};
}

// Numbers pair up by fixed offsets: the page buttons 10324 and 10325 go with fields 10326 and
// 10327, and the labels 10328 to 10330 with the lists 10331 to 10333. A control inserted between
// them should keep these pairs intact.
DialogResource button_automation() {
    return {10322, "Automazione pulsanti", "Times New Roman", 8, 60, 40, 220, 140,
            {
                ctl(10323, K::Static, 8, 6, 200, 10, "Scelta pagine della presentazione"),
                ctl(10324, K::PushButton, 8, 20, 44, 14, "Prima..."),
                ctl(10326, K::Edit, 56, 21, 156, 12),
                ctl(10325, K::PushButton, 8, 38, 44, 14, "Ultima..."),
                ctl(10327, K::Edit, 56, 39, 156, 12),
                ctl(10328, K::Static, 8, 60, 80, 10, "Tipo di tasti"),
                ctl(10331, K::DropDownList, 96, 58, 116, 60),
                ctl(10329, K::Static, 8, 78, 80, 10, "Orientamento toolbar"),
                ctl(10332, K::DropDownList, 96, 76, 116, 50),
                ctl(10330, K::Static, 8, 96, 80, 10, "Grandezza toolbar"),
                ctl(10333, K::DropDownList, 96, 94, 116, 50),
                ctl(1, K::DefPushButton, 20, 118, 50, 14, "&Applica"),
                ctl(2, K::PushButton, 84, 118, 50, 14, "&Cancella"),
                ctl(3, K::PushButton, 148, 118, 50, 14, "A&iuto"),
            }};
}

// The two rows of four fields have no labels, so only their position tells them apart. Both use x
// 8, 60, 112 and 164. The upper row starts with 10065 and goes on with 10444 to 10446, since 10443
// is the contents field; the lower row runs from 10447 to 10450.
DialogResource toolbar_presentation() {
    return {10439, "Presentazione Con Toolbar", "Times New Roman", 8, 60, 40, 220, 120,
            {
                ctl(10440, K::PushButton, 8, 6, 56, 14, "File Toolbar"),
                ctl(10442, K::Edit, 68, 7, 144, 12),
                ctl(10441, K::PushButton, 8, 24, 56, 14, "Contenuti"),
                ctl(10443, K::Edit, 68, 25, 144, 12),
                ctl(10065, K::Edit, 8, 46, 44, 12),
                ctl(10444, K::Edit, 60, 46, 44, 12),
                ctl(10445, K::Edit, 112, 46, 44, 12),
                ctl(10446, K::Edit, 164, 46, 44, 12),
                ctl(10447, K::Edit, 8, 66, 44, 12),
                ctl(10448, K::Edit, 60, 66, 44, 12),
                ctl(10449, K::Edit, 112, 66, 44, 12),
                ctl(10450, K::Edit, 164, 66, 44, 12),
                ctl(1, K::DefPushButton, 20, 98, 50, 14, "&Applica"),
                ctl(2, K::PushButton, 84, 98, 50, 14, "&Cancella"),
                ctl(3, K::PushButton, 148, 98, 50, 14, "&Aiuto"),
            }};
}

// The start position goes into 10065 and 10117, the target into 10118 and 10119. The two
// instruction labels are 18 high, not 10, which gives their long texts room to wrap. Labels and
// file fields end at x 144, 6 short of the preview at 150, so they cannot be widened without
// moving it.
DialogResource drag_frame() {
    return {10113, "Trascinamento", "Times New Roman", 8, 60, 40, 230, 150,
            {
                preview(10036, 150, 6, 72, 72),
                ctl(10005, K::PushButton, 8, 6, 40, 14, "File..."),
                ctl(10114, K::Edit, 52, 7, 92, 12),
                ctl(10115, K::PushButton, 8, 24, 40, 14, "Link"),
                ctl(10116, K::Edit, 52, 25, 92, 12),
                ctl(10120, K::Static, 8, 44, 136, 18, "Posizione iniziale del frame (click sinistro del mouse)"),
                ctl(10065, K::Edit, 8, 64, 40, 12),
                ctl(10117, K::Edit, 52, 64, 40, 12),
                ctl(10121, K::Static, 8, 82, 136, 18, "X,Y  in cui trascinare il frame (click destro del mouse)"),
                ctl(10118, K::Edit, 8, 102, 40, 12),
                ctl(10119, K::Edit, 52, 102, 40, 12),
                ctl(1, K::DefPushButton, 20, 128, 50, 14, "&Applica"),
                ctl(2, K::PushButton, 86, 128, 50, 14, "&Cancella"),
                ctl(3, K::PushButton, 152, 128, 50, 14, "&Aiuto"),
            }};
}

// The radio numbers follow their order on screen, with y = 20 + 12 * (id - 10154): "Basso", 10157,
// is at 56 and the last, 10160, at 92. Code may treat them as a range only as long as new choices
// keep to that order. The first four numbers are also cursor numbers in the picture table, which
// is a separate lookup.
DialogResource alignment() {
    return {10152, "Allineamento", "Times New Roman", 8, 60, 40, 190, 140,
            {
                ctl(10153, K::Static, 8, 6, 120, 10, "Allinea gli oggetti a :"),
                ctl(10154, K::Radio, 12, 20, 100, 10, "Sinistra"),
                ctl(10155, K::Radio, 12, 32, 100, 10, "Destra"),
                ctl(10156, K::Radio, 12, 44, 100, 10, "Alto"),
                ctl(10157, K::Radio, 12, 56, 100, 10, "Basso"),
                ctl(10158, K::Radio, 12, 68, 100, 10, "Centrato vert."),
                ctl(10159, K::Radio, 12, 80, 100, 10, "Centrato oriz."),
                ctl(10160, K::Radio, 12, 92, 160, 10, "Centro verticale e orizzontale"),
                ctl(1, K::DefPushButton, 14, 118, 50, 14, "&Applica"),
                ctl(2, K::PushButton, 70, 118, 50, 14, "&Cancella"),
                ctl(3, K::PushButton, 126, 118, 50, 14, "A&iuto"),
            }};
}

// The two lists stand side by side with the same size, and each label is numbered two above its
// list: 10234 over 10232 and 10235 over 10233.
DialogResource effects_picker() {
    return {10231, "Effetti", "Times New Roman", 8, 60, 40, 200, 130,
            {
                ctl(10234, K::Static, 8, 6, 86, 10, "Tipologia effetti"),
                ctl(10232, K::ListBox, 8, 18, 86, 84),
                ctl(10235, K::Static, 104, 6, 86, 10, "Sottotipologia"),
                ctl(10233, K::ListBox, 104, 18, 86, 84),
                ctl(1, K::DefPushButton, 40, 110, 50, 14, "&OK"),
                ctl(2, K::PushButton, 110, 110, 50, 14, "&Cancella"),
            }};
}

// Laid out like the effects picker, but its only button is number 2, "&Esci". With no number 1,
// the template has nothing to confirm a choice with, so a choice has to be taken from the lists
// themselves.
DialogResource clipart_picker() {
    return {10223, "ClipArt", "Times New Roman", 8, 60, 40, 200, 130,
            {
                ctl(10226, K::Static, 8, 6, 86, 10, "Categoria"),
                ctl(10224, K::ListBox, 8, 18, 86, 84),
                ctl(10227, K::Static, 104, 6, 86, 10, "File"),
                ctl(10225, K::ListBox, 104, 18, 86, 84),
                ctl(2, K::PushButton, 75, 110, 50, 14, "&Esci"),
            }};
}

// The main text goes into 10065, a MultiEdit here and a coordinate field in other dialogs. The
// colours are plain decimal numbers: 0 is black, and 16777215, which is 0xFFFFFF, is white as a
// Windows colour value. The only closing button is number 1, "&Accetta".
DialogResource popup_text() {
    return {10216, "Testo", "Times New Roman", 8, 60, 40, 200, 120,
            {
                ctl(10065, K::MultiEdit, 8, 6, 184, 56),
                ctl(10218, K::Static, 8, 70, 20, 10, "Car."),
                ctl(10217, K::Edit, 30, 68, 30, 12, "12"),
                ctl(10133, K::PushButton, 8, 86, 50, 14, "Colore T"),
                ctl(10046, K::Edit, 62, 87, 50, 12, "0"),
                ctl(10219, K::PushButton, 8, 102, 50, 14, "Colore SF."),
                ctl(10220, K::Edit, 62, 103, 50, 12, "16777215"),
                ctl(1, K::DefPushButton, 142, 102, 50, 14, "&Accetta"),
            }};
}

}  // namespace

// Builds the templates on each call and returns them by value. They are not in number order, so a
// search has to compare ids. The preview made by risorse_preview() is a single control for another
// dialog and does not belong in this list.
std::vector<DialogResource> stream_and_picker_dialogs() {
    return {image_stream(),  page_stream(), key_page_stream(), automatic_presentation(), button_automation(),
            toolbar_presentation(), drag_frame(), alignment(), effects_picker(), clipart_picker(), popup_text()};
}

// The preview of the background picker, beside its list.
DialogControl risorse_preview() { return preview(10230, 106, 6, 98, 98); }

}  // namespace resources
