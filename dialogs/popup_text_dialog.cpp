// The pop-up text dialog.
#include "dialogs/popup_text_dialog.h"

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"

namespace dialogs {

namespace {

using platform::Event;

// The picker starts from colour 0; the field receives the choice as a decimal number and keeps its
// old text when nothing is chosen.
void scegli_colore(Window d, int field) {
    if (auto colour = platform::dlg_ChooseColor(0)) platform::ctl_SetText(d, field, std::to_string(*colour));
}

// Returns true on each path, since the click is handled whether or not a result was written.
bool accetta(Window d) {
    const std::string text = platform::ctl_GetText(d, kTestoTesto);
    const std::string size = platform::ctl_GetText(d, kTestoCar);
    const std::string colour = platform::ctl_GetText(d, kTestoColore);
    const std::string background = platform::ctl_GetText(d, kTestoSfondo);
    if (text.find(';') != std::string::npos) {
        platform::dlg_Note(kNotePuntoEVirgola);
        return true;
    }
    const auto box = calcola_ablp(d, text, size);
    if (!box || !pagedb::whole_number(colour) || !pagedb::whole_number(background)) {
        platform::dlg_Note(kNoteDatiNonCompleti);
        platform::win_Destroy(d);
        return true;
    }
    // For "Ciao" in size 12 with colours 0 and 16777215 and the box 130, 84, 190, 100 this gives
    // "Ciao;130 84 190 100;12 0 16777215".
    const std::string result = text + ";" + std::to_string(box->left) + " " + std::to_string(box->top) + " " +
                               std::to_string(box->right) + " " + std::to_string(box->bottom) + ";" + size + " " +
                               colour + " " + background;
    // The parent is found through the dialog, so the result must be written before the dialog is
    // destroyed.
    platform::ctl_SetText(platform::win_GetParent(d), kTestoAzione, result);
    platform::win_Destroy(d);
    return true;
}

}  // namespace

// For a button 100, 50, 200, 80 and a text of 40 x 16: left is 100 + 50 - 20 = 130, top 80 + 4 =
// 84, right 130 + 40 + 20 = 190, bottom 84 + 16 = 100. The 20 extra pixels all go to the right
// side.
Rct riquadro_popup(const Rct& button, int width, int height) {
    const int left = button.left + (button.right - button.left) / 2 - width / 2;
    const int top = button.bottom + 4;
    return {left, top, left + width + 20, top + height};
}

std::optional<Rct> calcola_ablp(Window w, const std::string& text, const std::string& size) {
    const auto points = pagedb::whole_number(size);
    const auto button = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    // Sizes above 1000 are refused as well, before a font is made.
    if (!points || *points < 1 || *points > 1000 || !button) return std::nullopt;
    // The text is measured in the window's current font, so the font has to be set first; it stays
    // set on `w` afterwards.
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, 0, *points));
    // An empty text counts as 0 x 0, which gives a box 20 pixels wide and 0 high.
    const platform::Pnt extent = text.empty() ? platform::Pnt{0, 0} : platform::win_GetTextExtent(w, text);
    return riquadro_popup(*button, extent.x, extent.y);
}

void dlg_testo_da_azione_create(Window button_dialog) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgTesto, button_dialog,
                                  platform::Handler([](Window d, const Event& e) {
                                      if (clicked(e, kTestoColoreT)) scegli_colore(d, kTestoColore);
                                      else if (clicked(e, kTestoColoreSf)) scegli_colore(d, kTestoSfondo);
                                      else if (clicked(e, 1)) return accetta(d);
                                      else return false;
                                      // Reached after a colour button; other events leave through
                                      // the `return false` above and stay unhandled.
                                      return true;
                                  }));
}

}  // namespace dialogs
