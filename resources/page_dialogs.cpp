// The dialog template of the page-sequence set-up, "Crea Pagine con UP".
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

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

}  // namespace

std::vector<DialogResource> page_dialogs() { return {up_pages_dialog()}; }

}  // namespace resources
