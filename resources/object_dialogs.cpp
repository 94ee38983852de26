// The dialog templates of the object property dialogs: "Immagini" (10554, a placed picture),
// "Pulsanti" (10366, a picture button) and its picture list "Lista" (10221).
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// A control of window class "custom". The class name is set after ctl() has filled in the number,
// kind, rectangle and text, since the call passes no class. The text "Custom" and the class name
// "custom" are separate fields, so changing one leaves the other as it was.
DialogControl custom(int id, int x, int y, int w, int h) {
    DialogControl c = ctl(id, K::Custom, x, y, w, h, "Custom");
    c.class_name = "custom";
    return c;
}

// Takes the control by value, changes that copy and returns it, so it can wrap a ctl() call inside
// a control list. It disables the control and replaces any text passed to ctl() with "0". Both
// dialogs use it for the width and height fields, 10046 and 10069.
DialogControl read_only(DialogControl c) {
    c.enabled = false;
    c.text = std::string("0");
    return c;
}

// Many control numbers here return in the button dialog, such as 10370 for the field at the top,
// 10036 for the custom area and 10368, 10369, 10065 and 10117 for the coordinates. A number is
// therefore unique only within its dialog, and its kind can differ: 10390 is a DropDownList here
// and a DropDown there. The help button is 10555, not 3 as in the button dialog.
DialogResource image_dialog() {
    // The controls must stay inside 300 by 214; the help button, for instance, ends at 236 + 56 =
    // 292 and 192 + 15 = 207. The three effect radios count down from 10560 to 10558 as they go
    // down the dialog, so code that works on them as a range has to start from 10558.
    return {10554, "Immagini", "Times New Roman", 8, 40, 30, 300, 214,
            {
                ctl(10005, K::PushButton, 6, 6, 44, 13, "File.."),
                ctl(10370, K::Edit, 56, 6, 238, 13),
                custom(10036, 6, 26, 110, 90),
                ctl(10380, K::Static, 124, 26, 80, 10, "Coordinate"),
                ctl(10368, K::Edit, 124, 38, 38, 12),
                ctl(10369, K::Edit, 166, 38, 38, 12),
                ctl(10065, K::Edit, 208, 38, 38, 12),
                ctl(10117, K::Edit, 250, 38, 38, 12),
                ctl(10556, K::Static, 124, 56, 140, 10, "Comportamento dell'immagine"),
                ctl(10390, K::DropDownList, 124, 68, 164, 12),
                ctl(10567, K::GroupBox, 124, 86, 170, 82, "Effetto animato"),
                ctl(10560, K::Radio, 130, 98, 70, 11, "Scegli effetto"),
                ctl(10559, K::Radio, 130, 111, 70, 11, "predefiniti"),
                ctl(10558, K::Radio, 130, 124, 70, 11, "nessuno"),
                ctl(10561, K::PushButton, 130, 142, 56, 13, "Anteprima"),
                ctl(10563, K::Static, 206, 98, 44, 10, "Codice num."),
                ctl(10557, K::Edit, 252, 97, 36, 12),
                ctl(10010, K::Static, 206, 114, 44, 10, "Ritardo"),
                ctl(10565, K::Edit, 252, 113, 36, 12),
                ctl(10564, K::Static, 206, 130, 44, 10, "Dim."),
                ctl(10566, K::Edit, 252, 129, 36, 12),
                ctl(10080, K::GroupBox, 6, 122, 110, 46, "Attributi"),
                ctl(10269, K::Static, 12, 134, 30, 10, "Larg.="),
                read_only(ctl(10046, K::Edit, 46, 133, 60, 12)),
                ctl(10398, K::Static, 12, 150, 30, 10, "Alt.="),
                read_only(ctl(10069, K::Edit, 46, 149, 60, 12)),
                ctl(10562, K::PushButton, 6, 176, 56, 14, "ClipArt"),
                ctl(1, K::DefPushButton, 112, 192, 56, 15, "&Applica"),
                ctl(2, K::PushButton, 174, 192, 56, 15, "&Cancella"),
                ctl(10555, K::PushButton, 236, 192, 56, 15, "&Aiuto"),
            }};
}

// Two columns share the dialog: the left one ends at x 68 and the right one starts at 72. The
// upper row of four fields, 10368, 10369, 10065 and 10117, holds the button's coordinates, and
// 10371 to 10374 below hold those of the link.
DialogResource button_dialog() {
    // The mouse radios touch without a gap: 76 + 34 = 110, 110 + 26 = 136, 136 + 38 = 174, and the
    // last ends at 216, inside the group box that ends at 220. Widening one means moving those
    // after it. The three lists below are 13 apart, and the last ends at 174, just above the box's
    // lower edge at 177.
    return {10366, "Pulsanti", "Times New Roman", 8, 30, 20, 224, 212,
            {
                ctl(10367, K::PushButton, 4, 4, 40, 12, "File..."),  // Enter stays with "&Applica"
                ctl(10370, K::Edit, 48, 4, 172, 12),
                custom(10036, 4, 20, 64, 50),
                ctl(10380, K::Static, 72, 20, 60, 9, "Coord. Puls."),
                ctl(10368, K::Edit, 72, 30, 34, 11),
                ctl(10369, K::Edit, 108, 30, 34, 11),
                ctl(10065, K::Edit, 144, 30, 34, 11),
                ctl(10117, K::Edit, 180, 30, 34, 11),
                ctl(10381, K::Static, 72, 44, 60, 9, "Coord. Link"),
                ctl(10371, K::Edit, 72, 54, 34, 11),
                ctl(10372, K::Edit, 108, 54, 34, 11),
                ctl(10373, K::Edit, 144, 54, 34, 11),
                ctl(10374, K::Edit, 180, 54, 34, 11),
                ctl(10080, K::GroupBox, 4, 72, 64, 34, "Attributi"),
                ctl(10269, K::Static, 8, 82, 20, 9, "Larg."),
                read_only(ctl(10046, K::Edit, 30, 81, 34, 10)),
                ctl(10398, K::Static, 8, 94, 20, 9, "Alt."),
                read_only(ctl(10069, K::Edit, 30, 93, 34, 10)),
                ctl(10400, K::GroupBox, 4, 108, 64, 56, "Scegli le risorse"),
                ctl(10397, K::ListBox, 8, 118, 56, 42),
                ctl(10399, K::GroupBox, 72, 68, 148, 44, "Scegli la Finestra"),
                ctl(10375, K::ListBox, 76, 78, 140, 30),
                ctl(10382, K::GroupBox, 72, 114, 148, 63, "Azioni del mouse e del pulsante"),
                ctl(10386, K::Radio, 76, 124, 34, 10, "Down"),
                ctl(10387, K::Radio, 110, 124, 26, 10, "Up"),
                ctl(10388, K::Radio, 136, 124, 38, 10, "Move in"),
                ctl(10389, K::Radio, 174, 124, 42, 10, "Move out"),
                ctl(10383, K::Static, 76, 137, 30, 9, "Grafica"),
                ctl(10390, K::DropDown, 108, 136, 108, 12),
                ctl(10384, K::Static, 76, 150, 30, 9, "Azione"),
                ctl(10391, K::DropDown, 108, 149, 108, 12),
                ctl(10385, K::Static, 76, 163, 30, 9, "Cursore"),
                ctl(10392, K::DropDown, 108, 162, 108, 12),
                ctl(10394, K::PushButton, 4, 168, 30, 11, "Suono"),
                ctl(10393, K::Edit, 36, 168, 32, 11),
                ctl(10396, K::PushButton, 4, 181, 30, 11, "Testo"),
                ctl(10395, K::Edit, 36, 181, 32, 11),
                ctl(10376, K::PushButton, 72, 181, 40, 11, "Anteprima"),
                ctl(10377, K::Edit, 114, 181, 32, 11),
                ctl(10378, K::Edit, 148, 181, 32, 11),
                ctl(10379, K::Edit, 182, 181, 32, 11),
                ctl(1, K::DefPushButton, 72, 196, 46, 13, "&Applica"),
                ctl(2, K::PushButton, 122, 196, 46, 13, "&Cancella"),
                ctl(3, K::PushButton, 172, 196, 46, 13, "&Aiuto"),
            }};
}

// Has only the "&OK" button, number 1, and no button with number 2, so the template offers no
// cancel. Both controls are centred in the width of 140: 6 + 128 + 6 for the list and 44 + 52 + 44
// for the button.
DialogResource list_dialog() {
    return {10221, "Lista", "Times New Roman", 8, 80, 40, 140, 130,
            {
                ctl(10222, K::ListBox, 6, 6, 128, 96),
                ctl(1, K::DefPushButton, 44, 108, 52, 15, "&OK"),
            }};
}

}  // namespace

// Builds the templates anew on each call, and the caller owns the result. The builders are local
// to this file, so a new dialog is reachable only once it is added here. The list is not in number
// order (10554, 10366, 10221), so a search by number must not rely on sorting.
std::vector<DialogResource> object_dialogs() { return {image_dialog(), button_dialog(), list_dialog()}; }

}  // namespace resources
