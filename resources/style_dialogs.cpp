// The dialog templates of the style and set-up dialogs: the 3-D shapes "Forme" (10236), the page
// timer "Timer" (10161), the text style "Configura Font" (10296), the drawing defaults "SETUP
// DISEGNI" (10430) and the plain-text extras "Specifiche testo" (10185).
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// Builds an owner-class control by letting ctl fill in the common fields and then adding the
// window class name. In this document "custom3" is used for the small colour fields of the shapes
// dialog and "custom2" for its large field 10285, the one call that also passes a text.
DialogControl custom(int id, const char* class_name, int x, int y, int w, int h, std::string text = {}) {
    DialogControl c = ctl(id, K::Custom, x, y, w, h, std::move(text));
    // The class name is set afterwards because it is not among the arguments handed to ctl above.
    // A K::Custom control built with ctl alone would lack it.
    c.class_name = class_name;
    return c;
}

// The radio ids do not follow the order on screen: 10244 (Triangoli) stands between 10239 and
// 10241, and 10240 (Altri) comes last. A shape therefore cannot be worked out as id minus 10237.
// The shadow fields are crossed in the same way, with X in 10260 and Y in 10259, so look a control
// up by its id and not by its neighbour.
DialogResource shapes_dialog() {
    // Controls are placed relative to the dialog and must stay inside its 235 by 220 area; the
    // widest ones end at 120 + 112 = 232 and the bottom buttons at 202 + 13 = 215. The "Outher"
    // group repeats "Inner" shifted by 116 to the right and 2 down (its "Ombra" label by 114), so
    // a change in one group usually needs its twin in the other.
    return {10236, "Forme", "Times New Roman", 8, 20, 10, 235, 220,
            {
                ctl(10237, K::Radio, 4, 4, 62, 10, "Rettangoli"),
                ctl(10238, K::Radio, 4, 15, 62, 10, "Parallelogrammi"),
                ctl(10239, K::Radio, 4, 26, 62, 10, "Trapezoidi"),
                ctl(10244, K::Radio, 4, 37, 62, 10, "Triangoli"),
                ctl(10241, K::Radio, 4, 48, 62, 10, "Cerchi"),
                ctl(10242, K::Radio, 4, 59, 62, 10, "Stelle"),
                ctl(10243, K::Radio, 4, 70, 62, 10, "Frecce"),
                ctl(10240, K::Radio, 4, 81, 62, 10, "Altri"),
                ctl(10248, K::Static, 70, 4, 40, 9, "Forma"),
                ctl(10245, K::DropDownList, 112, 3, 70, 80),
                ctl(10249, K::Static, 70, 17, 40, 9, "Stile sfondo"),
                ctl(10246, K::DropDownList, 112, 16, 70, 60),
                ctl(10250, K::Static, 70, 30, 40, 9, "Riempimento"),
                ctl(10247, K::DropDownList, 112, 29, 70, 60),
                ctl(10252, K::Static, 70, 44, 40, 9, "Col. fore"),
                custom(10286, "custom3", 112, 43, 20, 10),
                ctl(10253, K::Static, 136, 44, 40, 9, "Colore Back"),
                custom(10287, "custom3", 176, 43, 20, 10),
                ctl(10254, K::GroupBox, 70, 56, 80, 48, "Bordo"),
                ctl(10255, K::Static, 74, 66, 20, 9, "Larg."),
                ctl(10276, K::Edit, 96, 65, 20, 10),
                ctl(10256, K::Static, 120, 66, 24, 9, "Colore"),
                custom(10288, "custom3", 120, 76, 20, 10),
                ctl(10257, K::Static, 74, 80, 20, 9, "Stile"),
                ctl(10277, K::DropDownList, 74, 88, 54, 40),
                ctl(10258, K::GroupBox, 4, 104, 112, 42, "Inner"),
                ctl(10261, K::Static, 8, 114, 20, 9, "Larg."),
                ctl(10271, K::Edit, 30, 113, 20, 10),
                ctl(10262, K::Static, 8, 130, 20, 9, "Stile"),
                ctl(10272, K::DropDownList, 30, 128, 44, 40),
                ctl(10264, K::Static, 54, 114, 30, 9, "Contorno"),
                custom(10289, "custom3", 88, 113, 20, 10),
                ctl(10267, K::Static, 76, 130, 22, 9, "Ombra"),
                custom(10290, "custom3", 98, 129, 14, 10),
                ctl(10268, K::GroupBox, 120, 106, 112, 42, "Outher"),
                ctl(10269, K::Static, 124, 116, 20, 9, "Larg."),
                ctl(10265, K::Edit, 146, 115, 20, 10),
                ctl(10270, K::Static, 124, 132, 20, 9, "Stile"),
                ctl(10266, K::DropDownList, 146, 130, 44, 40),
                ctl(10274, K::Static, 170, 116, 30, 9, "Contorno"),
                custom(10291, "custom3", 204, 115, 20, 10),
                ctl(10275, K::Static, 190, 132, 22, 9, "Ombra"),
                custom(10292, "custom3", 214, 131, 14, 10),
                ctl(10282, K::GroupBox, 154, 56, 78, 48, "Ombra"),
                ctl(10283, K::Static, 158, 66, 10, 9, "X"),
                ctl(10260, K::Edit, 170, 65, 20, 10),
                ctl(10284, K::Static, 194, 66, 10, 9, "Y"),
                ctl(10259, K::Edit, 206, 65, 20, 10),
                ctl(10294, K::Static, 158, 80, 30, 9, "Colore"),
                custom(10293, "custom3", 190, 79, 20, 10),
                ctl(10295, K::Static, 4, 152, 50, 9, "Coordinate"),
                ctl(10278, K::Edit, 4, 163, 26, 10),
                ctl(10279, K::Edit, 32, 163, 26, 10),
                ctl(10280, K::Edit, 60, 163, 26, 10),
                ctl(10281, K::Edit, 88, 163, 26, 10),
                ctl(10251, K::PushButton, 4, 178, 50, 13, "Anteprima"),
                custom(10285, "custom2", 120, 152, 112, 44, "forme"),
                ctl(1, K::DefPushButton, 30, 202, 50, 13, "&Applica"),
                ctl(2, K::PushButton, 92, 202, 50, 13, "&Cancella"),
                ctl(3, K::PushButton, 154, 202, 50, 13, "A&iuto"),
            }};
}

// The four rectangle edits 10162 to 10165 stand 40 units apart and are 36 wide, which leaves a gap
// of 4 between them. Ids such as 10010, 10072 and 10133 lie outside the run that starts at 10161;
// control ids need to be unique only within their own dialog.
DialogResource timer_dialog() {
    // Buttons 1 and 2 carry the standard Windows ids for OK and Cancel, whatever their captions
    // say. The other dialogs here use the same pair, so keep these numbers when a caption changes.
    return {10161, "Timer", "Times New Roman", 8, 60, 40, 170, 100,
            {
                ctl(10174, K::Static, 4, 4, 60, 9, "Rettangolo"),
                ctl(10162, K::Edit, 4, 14, 36, 11),
                ctl(10163, K::Edit, 44, 14, 36, 11),
                ctl(10164, K::Edit, 84, 14, 36, 11),
                ctl(10165, K::Edit, 124, 14, 36, 11),
                ctl(10010, K::Static, 4, 31, 40, 9, "Ritardo"),
                ctl(10166, K::Edit, 50, 30, 50, 11),
                ctl(10167, K::Static, 4, 47, 46, 9, "Punto pulsante"),
                ctl(10168, K::Edit, 50, 46, 36, 11),
                ctl(10169, K::Edit, 90, 46, 36, 11),
                ctl(10133, K::PushButton, 4, 62, 40, 12, "Colore"),
                ctl(10170, K::Edit, 50, 62, 50, 11),
                ctl(10072, K::Static, 106, 63, 20, 9, "Voto"),
                ctl(10171, K::Edit, 128, 62, 32, 11),
                ctl(1, K::DefPushButton, 4, 82, 50, 13, "&Applica"),
                ctl(2, K::PushButton, 60, 82, 50, 13, "&Cancella"),
                ctl(3, K::PushButton, 116, 82, 50, 13, "&Help"),
            }};
}

// The alignment radios are 10154 (left), 10302 (centre) and 10155 (right), so the choice has to be
// mapped id by id. The numbers 10154 and 10155 also name cursors in make_pictures.cpp; control ids
// and cursor resources are separate sets and do not clash.
DialogResource font_dialog() {
    return {10296, "Configura Font", "Times New Roman", 8, 60, 40, 200, 120,
            {
                ctl(10297, K::Static, 4, 6, 60, 9, "Tipologia testo :"),
                ctl(10298, K::DropDownList, 66, 4, 90, 80),
                ctl(10303, K::Static, 4, 22, 40, 9, "Colori :"),
                ctl(10306, K::PushButton, 44, 20, 30, 12, "Omb."),
                ctl(10307, K::Edit, 78, 20, 50, 12),
                ctl(10299, K::PushButton, 44, 36, 30, 12, "Cont."),
                ctl(10308, K::Edit, 78, 36, 50, 12),
                ctl(10062, K::GroupBox, 136, 18, 60, 48, "Allinea il testo"),
                ctl(10154, K::Radio, 140, 28, 50, 10, "Sinistra"),
                ctl(10302, K::Radio, 140, 40, 50, 10, "Centrato"),
                ctl(10155, K::Radio, 140, 52, 50, 10, "Destra"),
                ctl(10304, K::Static, 4, 56, 30, 9, "Ombra X"),
                ctl(10065, K::Edit, 36, 54, 30, 12),
                ctl(10305, K::Static, 70, 56, 30, 9, "Ombra Y"),
                ctl(10031, K::Edit, 102, 54, 30, 12),
                ctl(10300, K::Static, 4, 74, 30, 9, "Angolo"),
                ctl(10301, K::Edit, 36, 72, 30, 12),
                ctl(1, K::DefPushButton, 10, 98, 50, 14, "&OK"),
                ctl(2, K::PushButton, 74, 98, 50, 14, "&Cancella"),
                ctl(3, K::PushButton, 138, 98, 50, 14, "&Help"),
            }};
}

// Each colour button has its edit on the same row: 10433 with 10437 at y 36, and 10434 with 10438
// at y 54. The size list 10436 is the sorted kind, so the row of an entry need not match the order
// in which entries were added; use the entry's text rather than its index.
DialogResource drawing_defaults_dialog() {
    return {10430, "SETUP DISEGNI", "Times New Roman", 8, 60, 40, 180, 100,
            {
                ctl(10432, K::Static, 4, 4, 80, 9, "Tipo Riempimento"),
                ctl(10431, K::DropDownList, 4, 14, 80, 90),
                ctl(10435, K::Static, 96, 4, 80, 9, "Grandezza Pennello"),
                ctl(10436, K::SortedDropDownList, 96, 14, 40, 90),
                ctl(10433, K::PushButton, 4, 36, 70, 13, "Colore Pennello"),
                ctl(10437, K::Edit, 80, 36, 60, 12),
                ctl(10434, K::PushButton, 4, 54, 70, 13, "Colore sfondo"),
                ctl(10438, K::Edit, 80, 54, 60, 12),
                ctl(1, K::DefPushButton, 4, 80, 50, 14, "&Applica"),
                ctl(2, K::PushButton, 64, 80, 50, 14, "&Cancella"),
                ctl(3, K::PushButton, 124, 80, 50, 14, "A&iuto"),
            }};
}

// This dialog has no button with id 3, unlike the other four, so shared code must not count on
// finding one. The sound list 10193 is a DropDown where the other lists here are drop-down lists
// without free typing, so its text may be something that is not among its entries.
DialogResource text_details_dialog() {
    // A drop-down's height includes its opened list, as in Windows dialog templates. List 10186
    // starts at y 10 with height 120 and so reaches 130, past the dialog's height of 110, and it
    // overlaps the controls below it in numbers although not when closed.
    return {10185, "Specifiche testo", "Times New Roman", 8, 60, 40, 200, 110,
            {
                ctl(10191, K::GroupBox, 2, 2, 196, 82),
                ctl(10187, K::Static, 8, 12, 40, 9, "Movimento"),
                ctl(10186, K::DropDownList, 50, 10, 140, 120),
                ctl(10192, K::Static, 8, 30, 40, 9, "Suono"),
                ctl(10193, K::DropDown, 50, 28, 140, 80),
                ctl(10115, K::PushButton, 8, 46, 40, 12, "Link"),
                ctl(10188, K::Edit, 50, 46, 140, 12),
                ctl(10189, K::PushButton, 8, 64, 40, 12, "Colore Link"),
                ctl(10190, K::Edit, 50, 64, 60, 12, "0"),
                ctl(1, K::DefPushButton, 30, 90, 60, 14, "&Applica"),
                ctl(2, K::PushButton, 110, 90, 60, 14, "&Cancella"),
            }};
}

}  // namespace

// Builds all five templates afresh on each call and returns them by value. A pointer or reference
// to one of them is valid only while the caller keeps the returned vector, so hold on to the
// vector or copy the template.
std::vector<DialogResource> style_dialogs() {
    return {shapes_dialog(), timer_dialog(), font_dialog(), drawing_defaults_dialog(), text_details_dialog()};
}

}  // namespace resources
