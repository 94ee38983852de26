// The dialog template of the about box "Informazioni".
#include "resources/dialogs.h"

namespace resources {

DialogResource about_dialog() {
    using K = DialogControl::Kind;
    // The positions fit the dialog's width of 214: the button at 80, 54 wide, leaves 80 on its
    // right, and the texts end at 42 + 162 = 204. Changing the width means moving both.
    return {10356, "Informazioni", "Times New Roman", 8, 50, 40, 214, 134,
            {
                icon(0, 9012, 10, 10),
                ctl(0, K::Static, 42, 10, 162, 12, "P E L A G R I N"),
                ctl(0, K::Static, 42, 26, 162, 10, "presenta"),
                ctl(0, K::Static, 42, 40, 162, 10, "Sistema Voduru Multimediale"),
                ctl(0, K::Static, 42, 62, 162, 20, "Autori e collaboratori del progetto Pelagrin"),
                ctl(1, K::DefPushButton, 80, 106, 54, 16, "OK"),
            }};
}

}  // namespace resources
