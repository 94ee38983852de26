// The pop-up text of a button state and the restore of the page area under it.
#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/picture.h"
#include "render/button_actions.h"
#include "render/button_actions_texts.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/window_teardown.h"

namespace render {

using pagedb::Pattern;
using pagedb::Term;

// A text that leggi_testo_popup cannot read changes nothing: an earlier pop-up keeps its facts and
// its saved area.
void azione_5(Window w, const std::string& testo) {
    const auto popup = leggi_testo_popup(testo);
    if (!popup) return;
    pagedb::Database& state = pagedb::database_stato();
    // se_ce_testo looks this fact up by window to learn where the saved area goes back.
    shell::set_single(state, Term::compound("testo_da_updatare", {shell::window_term(w), rct_term(popup->box)}));
    // The earlier saved area can no longer be put back: only the newest one is.
    shell::distruggi_pic_di_testo();
    // Taken before any drawing below; later, the picture would hold the pop-up itself and not the
    // page under it.
    const platform::Picture under = platform::pict_GetFromWin(w, popup->box);
    state.add_front(Term::compound("pittura_per_testo", {shell::picture_term(under)}));

    platform::win_SetFont(w, platform::font_Create(platform::ff_Helvetica, 0, popup->size));
    platform::win_SetForeColor(w, popup->foreground);
    platform::win_SetPen(w, {1, platform::ps_Solid, 0});
    platform::win_SetBrush(w, {platform::pat_Solid, popup->background});
    platform::draw_Rect(w, popup->box);
    platform::draw_TextInRect(w, popup->box, popup->text, -1, platform::dt_Center);
}

// Needs both the box recorded for this window and a saved picture. The box fact stays afterwards,
// but the picture fact goes, so a second call finds nothing to paint and returns.
void se_ce_testo(Window w) {
    pagedb::Database& state = pagedb::database_stato();
    const auto box = state.first({"testo_da_updatare", {shell::window_term(w), std::nullopt}});
    const auto saved = state.first(Pattern::any("pittura_per_testo"));
    if (!box || !saved) return;
    // The box is in window coordinates while the picture starts at its own origin: a box of 10 20
    // 110 60 is filled from the source 0 0 100 40.
    const platform::Rct r = rct_of(box->args()[1]);
    const platform::Picture picture = shell::picture_of(saved->args()[0]);
    platform::pict_Draw(w, picture, r, {0, 0, r.width(), r.height()}, platform::dm_CopyPen);
    // The fact carries the picture's handle, so both go together; a fact left behind would make
    // the next call draw a destroyed picture.
    platform::pict_Destroy(picture);
    state.remove_all("pittura_per_testo");
}

}  // namespace render
