// Finding the button under the pointer, the press and release clauses, and their installation.
#include "render/button_reader_clauses.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "render/button_actions.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kPressClauses = 31, kReleaseClauses = 32, kMoveClauses = 34;

// A link that replaced the page in the window also ends the pointer's stay on a button: the
// button, and the area saved under it, belonged to the page that is gone.
void fine_della_pagina(Window w, const std::string& title) {
    // The link may have closed the window, so its existence is tested before its title is read. An
    // unchanged title counts as the same page.
    if (!platform::win_Exists(w) || platform::win_GetText(w) == title) return;
    pagedb::Database& state = pagedb::database_stato();
    // entrato_nel_pulsante acts only while this is "vero"; left at "falso" by the old page's
    // button, it would keep the new page's buttons from being entered.
    shell::set_single(state, shell::str_fact("prima_volta_di_pulsante", "vero"));
    shell::set_single(state, shell::str_fact("prima_volta_di_pulsante_collegato", "vero"));
    shell::distruggi_pit_update();
}

bool left_button(const platform::Event& e, platform::EventKind kind) {
    return e.kind == kind && e.button == platform::mb_Left && pagedb::il();
}

// The down link goes into the visited-links history before the button's look is drawn.
bool down_set(Window w, const PulsanteRegistrato& b, platform::Pnt p) {
    // Recorded before azione_1 can fail, so the link is in the history even when the chain stops
    // at the look.
    shell::services().asserta_per_utlimo_link(platform::win_GetText(w), b.parte(kGiu, kAzione));
    if (!azione_1(w, b.parte(kGiu, kGrafica), b.picture, b.rect)) return false;
    azione_3(w, b.parte(kGiu, kCursore));
    azione_4(b.parte(kGiu, kSuono));
    azione_5(w, b.parte(kGiu, kTesto));
    // The action runs last because it can replace the page or close the window that the calls
    // above draw on.
    return azione_2(w, b.parte(kGiu, kAzione), p, b.rect);
}

// The pointer goes back to the arrow whatever cursor the Up set names; that string is not read
// here.
bool up_set(Window w, const PulsanteRegistrato& b, platform::Pnt p) {
    if (!azione_1(w, b.parte(kSu, kGrafica), b.picture, b.rect)) return false;
    azione_3(w, "freccia");
    azione_4(b.parte(kSu, kSuono));
    azione_5(w, b.parte(kSu, kTesto));
    return azione_2(w, b.parte(kSu, kAzione), p, b.rect);
}

// The first button under the point whose set runs through.
template <class Set>
bool first_button(Window w, platform::Pnt p, Set set) {
    // Read before the set runs, since its action may change the title that fine_della_pagina
    // compares.
    const std::string title = platform::win_GetText(w);
    // The loop walks a list of copies, so an action may change the registry meanwhile. A set that
    // fails partway leaves what it has already drawn and passes the turn to the next button.
    for (const PulsanteRegistrato& b : pulsanti_sotto(w, p))
        if (set(w, b, p)) {
            fine_della_pagina(w, title);
            return true;
        }
    return false;
}

}  // namespace

// A rectangle 10 10 50 30 holds the point (50, 30) but not (51, 30).
bool dentro(const platform::Rct& r, platform::Pnt p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

std::optional<PulsanteRegistrato> pulsante_della_pagina(const Term& fact, Window w) {
    const auto& a = fact.args();
    if (shell::window_of(a[0]) != w || a[1].as_string() != "pulsanti" || !a[3].as_string().empty()) return std::nullopt;
    // The count of 24 is what keeps parte() in range: it indexes without a check, up to 19 + 4 =
    // 23.
    if (a[4].as_string() != platform::win_GetText(w) || a[6].items().size() != 24) return std::nullopt;
    // The fact itself is kept too, because the hover clauses copy its arguments to remember the
    // entered button.
    PulsanteRegistrato b{fact, a[2].as_string(), rct_of(a[5]), {}};
    for (const Term& s : a[6].items()) b.strings.push_back(s.as_string());
    return b;
}

std::vector<PulsanteRegistrato> pulsanti_sotto(Window w, platform::Pnt p) {
    std::vector<PulsanteRegistrato> out;
    for (const Term& fact : pagedb::database_stato().all(Pattern::any("struttura_unica")))
        if (auto b = pulsante_della_pagina(fact, w); b && dentro(b->rect, p)) out.push_back(std::move(*b));
    return out;
}

bool premuto_il_pulsante(Window w, const platform::Event& e) {
    return left_button(e, platform::e_mousedown) && first_button(w, e.point, down_set);
}

bool rilasciato_il_pulsante(Window w, const platform::Event& e) {
    return left_button(e, platform::e_mouseup) && first_button(w, e.point, up_set);
}

void install_button_reader_clauses() {
    // The static initialiser runs on the first call only; adding the clauses again would give the
    // groups duplicates.
    static const bool installed = [] {
        shell::page_clauses(kPressClauses).push_back(premuto_il_pulsante);
        shell::page_clauses(kReleaseClauses).push_back(rilasciato_il_pulsante);
        auto& moves = shell::page_clauses(kMoveClauses);
        // The order matters. A completed irregular leave sets the flag back to "vero", so
        // uscito_dal_pulsante does not leave the same button again. With entering placed first, a
        // move that leaves one button can enter another only at the next move.
        moves.insert(moves.end(), {entrato_nel_pulsante, uscito_dal_pulsante_irregolare, uscito_dal_pulsante});
        return true;
    }();
    (void)installed;
}

}  // namespace render
