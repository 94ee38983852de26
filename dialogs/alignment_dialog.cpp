// The alignment dialog.
#include "dialogs/alignment_dialog.h"

#include <algorithm>
#include <cstdint>

#include "dialogs/dialog_closing.h"
#include "editing/replace_rect.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using pagedb::Term;
using platform::Event;

// The order is fixed: entry i belongs to radio button kAllineaSinistra + i, and entry 0 is the
// mode the dialog starts with. ricava_rect_giusto_per compares these same strings, so a name
// changed here alone would match no branch there and no object would move.
constexpr const char* kModes[] = {"sinistra",      "destra",        "alto", "basso",
                                  "centrato vert", "centrato oriz", "centro verticale e orizzontale"};
constexpr int kHelpContext = 82;

using pagedb::state;

// The rectangles meet when they overlap or touch.
bool meet(const Rct& a, const Rct& b) {
    // Both comparisons include equality, which is what makes touching count: a rectangle ending at
    // x = 10 meets one starting at x = 10, provided their vertical ranges meet too.
    return std::max(a.left, b.left) <= std::min(a.right, b.right) && std::max(a.top, b.top) <= std::min(a.bottom, b.bottom);
}

// Aligns every object of the page window that meets `ref`.
void trasporta_tutto(Window page, const std::string& mode, const Rct& ref) {
    // The entries are gathered before any object is moved, so the loop below does not walk the
    // page's facts while it changes them.
    std::vector<render::Entry> entries;
    for (const Term& f : state().all(pagedb::Pattern::any("struttura_unica"))) entries.push_back(editing::entry_of(f));
    for (const render::Entry& o : entries) {
        if (o.window != page || !meet(o.rect, ref)) continue;
        const auto moved = ricava_rect_giusto_per(mode, ref, o.rect);
        // An object without a target or one that cannot be moved is skipped alone; the loop goes
        // on with the next.
        if (!moved || !editing::cancella_ripristina(o, *moved)) continue;
        const Term area = render::rct_term(o.rect);
        shell::set_single(state(), Term::compound("rettangolo_per_update", {area, area}));
    }
}

bool on_event(Window d, const Event& e, const std::optional<Rct>& ref) {
    if (e.kind == platform::e_create) {
        // This only marks the button; the matching fact was already set by
        // dlg_allineamento_Create.
        platform::ctl_SetChecked(d, kAllineaSinistra, true);
        return true;
    }
    // The range test also protects the table lookup, since modo_allineamento does not check its
    // index.
    if (e.kind == platform::e_control && e.id >= kAllineaSinistra && e.id < kAllineaSinistra + 7) {
        shell::set_single(state(), shell::str_fact("allinea_oggetti", modo_allineamento(e.id)));
        return true;
    }
    // The rectangle is captured by value. Without a rectangle or a mode nothing moves, yet the
    // result is still true, so this does not count as refused input.
    return clausole_di_chiusura(d, e, Chiusura{"allineamento", kHelpContext}, [ref](Window page) {
        const auto mode = editing::str_value(state(), "allinea_oggetti");
        if (ref && mode) trasporta_tutto(page, *mode, *ref);
        return true;
    });
}

}  // namespace

const char* modo_allineamento(int radio) { return kModes[radio - kAllineaSinistra]; }

std::optional<Rct> ricava_rect_giusto_per(const std::string& mode, const Rct& ref, const Rct& o) {
    // Widened to 64 bits before subtracting, so that far apart coordinates cannot overflow.
    const std::int64_t w = std::int64_t{o.right} - o.left, h = std::int64_t{o.bottom} - o.top;
    // Halves are cut to whole numbers: for a reference from 10 to 31 the centre is 10 + 21 / 2 =
    // 20, and an object 10 wide then starts at 15.
    const std::int64_t cx = ref.left + (std::int64_t{ref.right} - ref.left) / 2;
    const std::int64_t cy = ref.top + (std::int64_t{ref.bottom} - ref.top) / 2;
    std::int64_t left = o.left, top = o.top;
    // Each mode changes only the coordinate it aligns. "centrato vert" centres on the vertical
    // centre line and so changes left, while "centrato oriz" changes top.
    if (mode == "sinistra") left = ref.left;
    else if (mode == "destra") left = ref.right - w;
    else if (mode == "alto") top = ref.top;
    else if (mode == "basso") top = ref.bottom - h;
    else if (mode == "centrato vert") left = cx - w / 2;
    else if (mode == "centrato oriz") top = cy - h / 2;
    else if (mode == "centro verticale e orizzontale") left = cx - w / 2, top = cy - h / 2;
    else return std::nullopt;
    return editing::rect_at(o, left, top);
}

bool dlg_allineamento_Create(Window page) {
    // Set before the dialog opens, because Apply reads the mode from this fact even when the
    // author never touches a radio button.
    shell::set_single(state(), shell::str_fact("allinea_oggetti", kModes[0]));
    const auto ref = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgAllineamento, page,
                                  platform::Handler([ref](Window d, const Event& e) { return on_event(d, e, ref); }));
    return true;
}

}  // namespace dialogs
