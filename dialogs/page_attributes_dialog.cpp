// The page attributes dialog.
#include "dialogs/page_attributes_dialog.h"

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_numbers.h"
#include "dialogs/new_page_dialog.h"
#include "pagedb/databases.h"
#include "pagedb/term_codec.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "shell/command_line.h"
#include "shell/handles.h"
#include "shell/page_saving.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

// 255 in each of the three colour bytes: 255 + 255 * 256 + 255 * 65536.
constexpr pagedb::Color kWhite = 16777215;

// Multiplies before dividing, in `long long` so that the product cannot overflow an int, and drops
// the fraction: 33 on a width of 640 becomes 33 * 800 / 640 = 41 on 800. An old size of 0 or less
// leaves the value as it is, which also avoids dividing by zero.
int scaled(int v, int from, int to) { return from > 0 ? static_cast<int>(static_cast<long long>(v) * to / from) : v; }

// Horizontal edges scale by the widths and vertical ones by the heights. An edge lying on the old
// border lands exactly on the new one: {0, 0, 640, 480} becomes {0, 0, 800, 600}.
pagedb::Rct scaled(const pagedb::Rct& r, platform::Pnt from, platform::Pnt to) {
    return {scaled(r.left, from.x, to.x), scaled(r.top, from.y, to.y), scaled(r.right, from.x, to.x),
            scaled(r.bottom, from.y, to.y)};
}

// Compares with the window named by the fact `finestra_prima_a`; without that fact no window
// qualifies.
bool is_main_page_window(Window w) {
    auto main = pagedb::database_finestre_prime().first(Pattern::any("finestra_prima_a"));
    return main && shell::window_of(main->args()[0]) == w;
}

// The page's background fitted to the new size, in place; a page without one gets a white one.
void adatta_sfondo(platform::Pnt from, platform::Pnt to) {
    auto& page = pagedb::database_pagina();
    std::vector<Term> backgrounds = page.all(Pattern::any("sfondo"));
    if (backgrounds.empty()) {
        const Term white = pagedb::to_term(pagedb::Colore{kWhite, {0, 0, to.x, to.y}});
        page.add_front(Term::compound("sfondo", {Term::list({white}), Term::list({})}));
        return;
    }
    // Each fitted term goes to the front, so the walk runs from last to first to keep the
    // backgrounds in their old order.
    page.remove_all("sfondo");
    for (auto it = backgrounds.rbegin(); it != backgrounds.rend(); ++it) page.add_front(sfondo_adattato(*it, from, to));
}

bool applica_misure(Window dialog) {
    const auto width = intero(platform::ctl_GetText(dialog, kAttributiLarghezza));
    const auto height = intero(platform::ctl_GetText(dialog, kAttributiAltezza));
    const Window w = platform::win_GetParent(dialog);
    // Everything is checked before the page is loaded or changed. The limits themselves are
    // accepted, zero is not, and the answer is true because the click has been dealt with either
    // way.
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxWidth || *height > kMaxHeight ||
        !is_main_page_window(w)) {
        platform::dlg_Note(kNoteValoreEccedente);
        return true;
    }
    // The old size is the window's present client area, so it has to be read before the window
    // moves.
    const platform::Rct client = platform::win_GetClientRect(w);
    const std::string file = platform::win_GetText(w);
    shell::load_own_page(file);
    adatta_sfondo({client.right, client.bottom}, {*width, *height});
    if (!shell::bibbo(dialog, w, "attributi", ritrova_spec1())) {
        shell::page_file_rewritten(file);  // the save told its failure; the window stays as it was
        return true;
    }
    // Only reached once the save has succeeded, so the window never takes a size that the save
    // refused.
    platform::win_Move(w, shell::centred_rect(platform::win_GetClientRect(platform::task_window()), *width, *height));
    return true;
}

}  // namespace

// A term without exactly two arguments comes back unchanged. Inside the two lists, an item that
// does not decode as a colour or a picture is copied as it stands, so nothing is lost and the
// order stays.
Term sfondo_adattato(const Term& sfondo, platform::Pnt from, platform::Pnt to) {
    if (sfondo.args().size() != 2) return sfondo;
    std::vector<Term> colours, pictures;
    for (const Term& t : sfondo.args()[0].items()) {
        auto c = pagedb::from_term<pagedb::Colore>(t);
        if (c) c->rect = scaled(c->rect, from, to);
        colours.push_back(c ? pagedb::to_term(*c) : t);
    }
    for (const Term& t : sfondo.args()[1].items()) {
        auto i = pagedb::from_term<pagedb::Immagine>(t);
        if (i) i->rect = scaled(i->rect, from, to);
        pictures.push_back(i ? pagedb::to_term(*i) : t);
    }
    return Term::compound("sfondo", {Term::list(std::move(colours)), Term::list(std::move(pictures))});
}

// The size is captured by value for the creation event, which fills the two fields; later events
// go to `dlg_attributi_eh`.
void dlg_attributi_Create(Window page) {
    const platform::Rct client = platform::win_GetClientRect(page);
    platform::Handler handler([client](Window dialog, const Event& e) {
        if (e.kind != platform::e_create) return dlg_attributi_eh(dialog, e);
        platform::ctl_SetText(dialog, kAttributiLarghezza, std::to_string(client.right));
        platform::ctl_SetText(dialog, kAttributiAltezza, std::to_string(client.bottom));
        return true;
    });
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgAttributi, page, std::move(handler));
}

bool dlg_attributi_eh(Window dialog, const Event& e) {
    if (clicked(e, 3)) ass(16);
    else if (clicked(e, 2)) platform::win_Destroy(dialog);
    else if (clicked(e, 1)) return applica_misure(dialog);
    else return false;
    return true;
}

}  // namespace dialogs
