// Roll-over looks of linked buttons.
#include "reader/rollover.h"

#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::state;

constexpr const char* kFlag = "prima_volta_di_pulsante_collegato";

bool starts_with_movein(const std::string& text) {
    auto first = pagedb::fronttoken(text);
    return first && first->text == "movein";
}

// Draws the picture of the first fact of `kind` at `at`, destroys it and forgets the fact.
bool put_back(Window w, const char* kind, platform::Pnt at) {
    // Without a saved fact nothing is drawn. Otherwise the picture is drawn before it is
    // destroyed, and the fact goes with it, so a later call cannot reach the dead handle.
    auto saved = state().first(Pattern::any(kind));
    if (!saved) return false;
    const platform::Picture picture = shell::picture_of(saved->args()[0]);
    platform::pict_Draw(w, picture, at, platform::dm_CopyPen);
    platform::pict_Destroy(picture);
    state().remove_all(kind);
    return true;
}

}  // namespace

// "movein 10 20 110 50" gives the rectangle (10, 20, 110, 50). Text after the fourth number is not
// looked at.
std::optional<platform::Rct> movein_rect(const std::string& entry) {
    auto token = pagedb::fronttoken(entry);
    if (!token || token->text != "movein") return std::nullopt;
    int n[4];
    for (int& value : n) {
        token = pagedb::fronttoken(token->rest);
        // At most nine digits are let through: 999999999 still fits a 32-bit int, so the stoi
        // below cannot throw for range.
        if (!token || token->kind != pagedb::TokenKind::integer || token->text.size() > 9) return std::nullopt;
        value = std::stoi(std::string(token->text));
    }
    return platform::Rct{n[0], n[1], n[2], n[3]};
}

bool analizza_il_resto(Window w, const std::string& rest) {
    // Once the look is raised, further pointer messages end here, so the raised look is never
    // saved over the original picture.
    if (shell::holds(state(), kFlag, "falso")) return starts_with_movein(rest);
    auto r = movein_rect(rest);
    if (!shell::holds(state(), kFlag, "vero") || !r) return false;
    // Taken before the press is sent, while the rectangle still shows the page as it was.
    const platform::Picture saved = platform::pict_GetFromWin(w, *r);
    shell::set_single(state(), Term::compound("questa_pittura_per_collegato", {shell::picture_term(saved)}));
    // The flag must change before the event goes out: the press is handled inside the call, and a
    // roll-over reached from there has to find "falso".
    shell::set_single(state(), shell::str_fact(kFlag, "falso"));
    platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, {r->left + 6, r->top + 6}, platform::mb_Left));
    return true;
}

bool roll_over(Window w, const std::string& action) {
    auto first = pagedb::fronttoken(action);
    auto second = first ? pagedb::fronttoken(first->rest) : std::nullopt;
    // Two tokens are skipped without being compared with anything, so the caller must already have
    // recognised the action.
    return second && analizza_il_resto(w, std::string(second->rest));
}

platform::Rct spedisci_update_movein(Window w, const std::string& text) {
    auto r = movein_rect(text);
    // An empty rectangle tells the caller that nothing was redrawn, either because the text is no
    // entry or because no picture was saved.
    if (!r || !put_back(w, "questa_pittura_per_collegato", {r->left, r->top})) return {};
    return *r;
}

void se_ancora_ce(Window w, int x, int y) { put_back(w, "pittura_per_update", {x, y}); }

}  // namespace reader
