// The dialog templates of animations and marks: the animation builder "animazioni" (10533), the
// animated button "Pulsanti animati" (10526), the marked sound "Suono marcato" (10494), the video
// marking "marca AVI" (10547) and the two marks they add, "Frase" (10509) and "Immagini " (10520).
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// Builds a control backed by a window class of the program's own. `ctl` has no parameter for the
// class, so it is filled in afterwards. The name must match a registered class exactly, because
// the kind K::Custom alone does not say which window to create.
DialogControl animation_custom(int id, const char* class_name, int x, int y, int w, int h) {
    DialogControl c = ctl(id, K::Custom, x, y, w, h, "Custom");
    c.class_name = class_name;
    return c;
}

// Opens with part of its controls out of use: 10452, 10536, 10541 and 10542 are greyed, while
// 10539, 10540 and "&Crea" are invisible. The template holds just this starting state, so enabling
// or showing them is left to the code that runs the dialog, which finds them by number.
DialogResource animation_builder() {
    // The values follow the field order of DialogResource: number, title, font, points, x, y, w,
    // h, controls. Neighbouring integers can be swapped without a compiler error. Here 8 is the
    // point size and 260 the width; the group boxes end at 6 + 248 = 254, which leaves a margin of
    // 6 units on both sides.
    return {10533, "animazioni", "Times New Roman", 8, 40, 30, 260, 176,
            {
                ctl(10545, K::GroupBox, 6, 4, 248, 56),
                ctl(10537, K::Static, 12, 12, 236, 10, "In file generico inserisci il nome del primo bmp"),
                ctl(10538, K::Static, 12, 22, 236, 10, "della animazione senza l'estensione e il punto."),
                ctl(10543, K::Static, 12, 34, 236, 10, "Esempio : se \"c:\\ciao\\immagine1.bmp\" allora"),
                ctl(10544, K::Static, 12, 44, 236, 10, "inserisci solo \"c:\\ciao\\immagine\" ."),
                ctl(10534, K::PushButton, 6, 66, 60, 13, "File generico"),
                ctl(10535, K::Edit, 72, 66, 182, 13),
                disabled(ctl(10452, K::PushButton, 6, 84, 60, 13, "File vocale")),
                disabled(ctl(10536, K::Edit, 72, 84, 182, 13)),
                hidden(ctl(10539, K::Static, 72, 102, 60, 10, "Collega suono")),
                hidden(ctl(10540, K::SortedDropDownList, 136, 101, 118, 40)),
                disabled(ctl(10541, K::PushButton, 6, 120, 60, 13, "Link")),
                disabled(ctl(10542, K::Edit, 72, 120, 182, 13)),
                ctl(10546, K::GroupBox, 6, 138, 248, 32),
                hidden(ctl(1, K::DefPushButton, 24, 150, 60, 15, "&Crea")),
                ctl(2, K::PushButton, 100, 150, 60, 15, "&Cancella"),
                ctl(3, K::PushButton, 176, 150, 60, 15, "A&iuto"),
            }};
}

// No control is wrapped in `hidden` or `disabled`, so "&Applica" can be pressed at once, while the
// edits are still empty. The drop-down list 10530 has no entries either: DialogControl has a
// single text and no item list, so lists must be filled when the dialog runs.
DialogResource animated_button() {
    return {10526, "Pulsanti animati", "Times New Roman", 8, 40, 30, 220, 124,
            {
                ctl(10005, K::PushButton, 6, 6, 44, 13, "File"),
                ctl(10527, K::Edit, 56, 6, 158, 13),
                ctl(10531, K::PushButton, 6, 24, 44, 13, "Link"),
                ctl(10532, K::Edit, 56, 24, 158, 13),
                ctl(10010, K::Static, 6, 44, 44, 10, "Ritardo"),
                ctl(10045, K::Edit, 56, 42, 50, 13),
                ctl(10530, K::DropDownList, 112, 42, 102, 40),
                ctl(10528, K::Edit, 56, 62, 50, 13),
                ctl(10529, K::Edit, 112, 62, 50, 13),
                ctl(1, K::DefPushButton, 12, 100, 60, 15, "&Applica"),
                ctl(2, K::PushButton, 80, 100, 60, 15, "&Cancella"),
                ctl(3, K::PushButton, 148, 100, 60, 15, "A&iuto"),
            }};
}

// The wrappers combine, since each one clears just its own flag on a copy. 10502 and 10503
// therefore start both invisible and greyed, and showing them is not enough to make them usable;
// 10504 is merely hidden and works as soon as it is shown. The nesting order makes no difference.
DialogResource marked_sound() {
    return {10494, "Suono marcato", "Times New Roman", 8, 40, 30, 250, 186,
            {
                ctl(10495, K::PushButton, 6, 6, 44, 13, "Wav ..."),
                ctl(10496, K::Edit, 56, 6, 188, 13),
                hidden(ctl(10497, K::PushButton, 6, 24, 44, 13, "Esegui")),
                hidden(ctl(10498, K::PushButton, 56, 24, 44, 13, "Pausa")),
                hidden(ctl(10499, K::Edit, 106, 24, 60, 13)),
                ctl(10501, K::ListBox, 6, 42, 238, 70),
                hidden(ctl(10340, K::PushButton, 6, 116, 44, 13, "Elimina")),
                ctl(10500, K::Static, 56, 118, 40, 10, "Associa :"),
                hidden(disabled(ctl(10502, K::PushButton, 98, 116, 44, 13, "Frase"))),
                hidden(disabled(ctl(10503, K::PushButton, 146, 116, 44, 13, "Immagine"))),
                hidden(ctl(10504, K::PushButton, 194, 116, 44, 13, "Pagina")),
                ctl(10505, K::Edit, 6, 138, 40, 13),
                ctl(10506, K::Edit, 50, 138, 40, 13),
                ctl(10507, K::Edit, 94, 138, 40, 13),
                ctl(10508, K::Edit, 138, 138, 40, 13),
                hidden(ctl(1, K::DefPushButton, 20, 162, 60, 15, "&Applica")),
                ctl(2, K::PushButton, 94, 162, 60, 15, "&Cancella"),
                ctl(3, K::PushButton, 168, 162, 60, 15, "A&iuto"),
            }};
}

// Control numbers are unique within a template but not between templates: 10497, 10498 and 10340
// also occur in the marked sound, and 10036 is a custom control of another class in the image
// mark. A lookup by control number must therefore be tied to one dialog.
DialogResource video_marking() {
    return {10547, "marca AVI", "Times New Roman", 8, 30, 20, 270, 214,
            {
                ctl(10548, K::PushButton, 6, 6, 44, 13, "AVI ..."),
                ctl(10549, K::Edit, 56, 6, 208, 13),
                animation_custom(10036, "custom1", 6, 24, 140, 106),
                hidden(ctl(10497, K::PushButton, 152, 24, 50, 13, "Esegui")),
                hidden(ctl(10498, K::PushButton, 208, 24, 50, 13, "Pausa")),
                ctl(10553, K::Static, 152, 44, 30, 10, "Frame"),
                ctl(10552, K::Edit, 186, 42, 72, 13),
                hidden(ctl(10339, K::PushButton, 152, 62, 50, 13, "Immagini")),
                hidden(disabled(ctl(10551, K::PushButton, 208, 62, 50, 13, "Testo"))),
                hidden(ctl(10340, K::PushButton, 152, 80, 50, 13, "elimina")),
                ctl(10550, K::ListBox, 6, 136, 258, 50),
                hidden(ctl(1, K::DefPushButton, 30, 192, 60, 15, "&Applica")),
                ctl(2, K::PushButton, 104, 192, 60, 15, "&Cancella"),
                ctl(3, K::PushButton, 178, 192, 60, 15, "A&iuto"),
            }};
}

// The number of a control says nothing about its role in another template. Here 10065 is the
// second start coordinate and 10118 the last of the four link coordinates; in `image_mark` 10065
// is the last link coordinate and 10118 the edit beside "Link..". Code shared by the two marks
// cannot read these fields by the same numbers.
DialogResource phrase_mark() {
    return {10509, "Frase", "Times New Roman", 8, 50, 40, 230, 150,
            {
                ctl(10511, K::Static, 6, 8, 40, 10, "Testo"),
                ctl(10510, K::Edit, 50, 6, 174, 13),
                ctl(10218, K::Static, 6, 26, 40, 10, "Font"),
                ctl(10512, K::DropDown, 50, 24, 50, 60),
                ctl(10256, K::Static, 110, 26, 40, 10, "Colore"),
                ctl(10513, K::DropDownList, 150, 24, 74, 60),
                ctl(10115, K::PushButton, 6, 44, 40, 13, "Link"),
                ctl(10514, K::Edit, 50, 44, 174, 13),
                ctl(10515, K::Static, 6, 64, 90, 10, "Coord. inizio testo :"),
                ctl(10516, K::Edit, 100, 62, 40, 13),
                ctl(10065, K::Edit, 146, 62, 40, 13),
                ctl(10519, K::Static, 6, 84, 90, 10, "Coordinate per il link :"),
                ctl(10517, K::Edit, 6, 96, 50, 13),
                ctl(10518, K::Edit, 60, 96, 50, 13),
                ctl(10117, K::Edit, 114, 96, 50, 13),
                ctl(10118, K::Edit, 168, 96, 50, 13),
                ctl(1, K::DefPushButton, 14, 126, 60, 15, "&Applica"),
                ctl(2, K::PushButton, 84, 126, 60, 15, "&Cancella"),
                ctl(3, K::PushButton, 154, 126, 60, 15, "A&iuto"),
            }};
}

// The help button is 10521, not 3 as in the other five templates here, so a handler that tests for
// 3 does not catch it. The title ends in a space, which counts if the title is compared. The four
// link edits are 28 wide at a step of 30: 112, 142, 172 and 202, ending at 230 in a width of 240.
DialogResource image_mark() {
    return {10520, "Immagini ", "Times New Roman", 8, 50, 40, 240, 176,
            {
                ctl(10141, K::Static, 6, 8, 70, 10, "Scegli l'immagine :"),
                ctl(10367, K::PushButton, 80, 6, 44, 13, "File ..."),
                ctl(10370, K::Edit, 6, 24, 228, 13),
                animation_custom(10036, "custom", 6, 42, 100, 80),
                ctl(10380, K::Static, 112, 44, 80, 10, "Coordinate  X,Y"),
                ctl(10368, K::Edit, 112, 56, 50, 13),
                ctl(10369, K::Edit, 168, 56, 50, 13),
                ctl(10377, K::PushButton, 112, 76, 44, 13, "Link.."),
                ctl(10118, K::Edit, 160, 76, 74, 13),
                ctl(10525, K::Static, 112, 94, 100, 10, "Coordinate per il link"),
                ctl(10522, K::Edit, 112, 106, 28, 13),
                ctl(10523, K::Edit, 142, 106, 28, 13),
                ctl(10524, K::Edit, 172, 106, 28, 13),
                ctl(10065, K::Edit, 202, 106, 28, 13),
                hidden(ctl(1, K::DefPushButton, 20, 152, 60, 15, "&Applica")),
                ctl(2, K::PushButton, 90, 152, 60, 15, "&Cancella"),
                ctl(10521, K::PushButton, 160, 152, 60, 15, "&Aiuto"),
            }};
}

}  // namespace

// A template function has to be listed here to be found by `dialog_resource`. The order is free,
// because `all_dialog_resources` sorts the merged list by number.
std::vector<DialogResource> animation_dialogs() {
    return {animation_builder(), animated_button(), marked_sound(), video_marking(), phrase_mark(), image_mark()};
}

}  // namespace resources
