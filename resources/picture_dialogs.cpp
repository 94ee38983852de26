// The dialog templates of the link and score dialogs and of the background and transition set-up
// dialogs.
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// The "Voto :" label and its field are both wrapped in disabled(), so that the pair starts in the
// same state; code that enables one should enable the other too. The four coordinate fields start
// at "0" and are 46 apart, 40 for the field and 6 for the gap.
DialogResource link_dialog() {
    return {10172, "Link", "Times New Roman", 8, 60, 40, 240, 142,
            {
                ctl(10183, K::Radio, 6, 6, 100, 11, "Collega un File"),
                ctl(10184, K::Radio, 120, 6, 100, 11, "Collega un comando"),
                ctl(10005, K::PushButton, 6, 24, 52, 13, "File..."),
                ctl(10173, K::Edit, 64, 24, 168, 13),
                ctl(10178, K::Static, 6, 44, 120, 10, "coordinate per la pagina"),
                ctl(10174, K::Edit, 6, 57, 40, 12, "0"),
                ctl(10175, K::Edit, 52, 57, 40, 12, "0"),
                ctl(10176, K::Edit, 98, 57, 40, 12, "0"),
                ctl(10177, K::Edit, 144, 57, 40, 12, "0"),
                ctl(10179, K::Static, 6, 77, 70, 10, "Tipo Finestra"),
                ctl(10180, K::DropDownList, 84, 75, 148, 40),
                disabled(ctl(10181, K::Static, 6, 95, 34, 10, "Voto :")),
                disabled(ctl(10182, K::Edit, 44, 93, 46, 12)),
                ctl(1, K::DefPushButton, 100, 118, 58, 15, "&OK"),
                ctl(2, K::PushButton, 166, 118, 58, 15, "&Cancella"),
            }};
}

// Number 1 is the only closing button; there is no number 2 for cancelling. The message field
// 10215 is a MultiEdit, unlike the one-line page and score fields above it.
DialogResource score_dialog() {
    return {10209, "voto", "Times New Roman", 8, 70, 50, 210, 128,
            {
                ctl(10210, K::PushButton, 6, 6, 46, 13, "Pag..."),
                ctl(10211, K::Edit, 58, 6, 146, 13),
                ctl(10212, K::Static, 6, 27, 46, 10, "Voto :"),
                ctl(10213, K::Edit, 58, 25, 46, 12),
                ctl(10214, K::Static, 6, 45, 60, 10, "Messaggio :"),
                ctl(10215, K::MultiEdit, 6, 58, 198, 40),
                ctl(1, K::DefPushButton, 80, 106, 52, 15, "&OK"),
            }};
}

// A colour swatch of the gradient dialog (window class "custom5").
DialogControl swatch(int id, int x, int y, int w, int h) {
    DialogControl c = ctl(id, K::Custom, x, y, w, h);
    // Set after ctl(), which is given no class here. Control 10036 is a swatch in the gradient
    // dialog but has class "custom" in the picture dialogs, so the number alone does not tell the
    // class.
    c.class_name = "custom5";
    return c;
}

// The texts hold Windows-1252 bytes as hex escapes: \xB0 is the degree sign and \xE0 is an a with
// grave accent. A hex escape takes in all hex digits that follow it, so the space after \xB0 and
// the bracket after \xE0 also end the escapes; a letter from a to f there would change the byte.
DialogResource gradient_dialog() {
    // The type radios are 17 apart and the last ends at 86 + 12 = 98. A sixth would end at 115,
    // below the group box's edge at 110. The drop-down's height of 60 takes in the open list, as
    // is usual in Windows templates, which is why its rectangle reaches over the box below it.
    return {10309, "Gradient", "Times New Roman", 8, 70, 50, 240, 148,
            {
                ctl(10320, K::GroupBox, 6, 6, 106, 104, "Scegli il Gradient"),
                ctl(10313, K::Radio, 12, 18, 94, 12, "Lineari"),
                ctl(10314, K::Radio, 12, 35, 94, 12, "Angolari"),
                ctl(10315, K::Radio, 12, 52, 94, 12, "Rettangolari"),
                ctl(10316, K::Radio, 12, 69, 94, 12, "Ellittici"),
                ctl(10317, K::Radio, 12, 86, 94, 12, "Conici"),
                ctl(10310, K::SortedDropDownList, 120, 6, 114, 60),
                ctl(10321, K::GroupBox, 120, 24, 114, 86, "Scegli i colori del Gradient"),
                ctl(10273, K::Static, 126, 36, 50, 10, "1\xB0 colore"),
                ctl(10318, K::Static, 126, 53, 50, 10, "2\xB0 colore"),
                swatch(10036, 180, 34, 40, 13),
                swatch(10319, 180, 51, 40, 13),
                ctl(10311, K::Static, 126, 70, 100, 10, "Granularit\xE0(2<G>256)"),
                ctl(10312, K::Edit, 126, 84, 46, 12, "256"),
                ctl(1, K::DefPushButton, 26, 124, 52, 15, "&OK"),
                ctl(2, K::PushButton, 92, 124, 52, 15, "&Cancella"),
                ctl(3, K::PushButton, 158, 124, 52, 15, "&Aiuto"),
            }};
}

// The preview comes from risorse_preview(), defined with the stream and picker dialogs. It sits at
// x 106, 6 to the right of the list, with the same top and height of 98, so a change to the list's
// size or place must be matched there.
DialogResource resources_dialog() {
    return {10228, "Risorse", "Times New Roman", 8, 70, 50, 210, 132,
            {
                ctl(10229, K::ListBox, 6, 6, 94, 98),
                risorse_preview(),
                ctl(1, K::DefPushButton, 40, 112, 52, 15, "&OK"),
                ctl(2, K::PushButton, 118, 112, 52, 15, "&Esci"),
            }};
}

// Uses Tahoma, unlike the other dialogs of this group. The group box 10033 has no caption and only
// frames the two buttons. Delay and pixel fields start at "6" and "2".
DialogResource transition_dialog() {
    return {10027, "Transizione", "Tahoma", 8, 70, 50, 186, 110,
            {
                ctl(10032, K::Static, 6, 8, 46, 10, "Effetto :"),
                ctl(10028, K::SortedDropDownList, 58, 6, 120, 60),
                ctl(10029, K::Static, 6, 27, 46, 10, "Ritardo :"),
                ctl(10030, K::Edit, 58, 25, 40, 12, "6"),
                ctl(10011, K::Static, 6, 46, 46, 10, "Pixel    :"),
                ctl(10031, K::Edit, 58, 44, 40, 12, "2"),
                ctl(10033, K::GroupBox, 6, 64, 172, 36),
                ctl(1, K::DefPushButton, 20, 77, 60, 15, "&Applica"),
                ctl(2, K::PushButton, 104, 77, 60, 15, "&Cancella"),
            }};
}

}  // namespace

// The order is not by number, since transition_dialog(), 10027, comes last; look dialogs up by
// their id and not by position.
std::vector<DialogResource> picture_dialogs() {
    return {link_dialog(), score_dialog(), gradient_dialog(), resources_dialog(), transition_dialog()};
}

}  // namespace resources
