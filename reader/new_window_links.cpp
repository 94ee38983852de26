// Page links that open a page in a new window.
#include "reader/new_window_links.h"

#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "reader/action_interpreter.h"
#include "reader/clean_up.h"
#include "reader/link_rectangle.h"
#include "reader/page_links.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/media_calls.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace reader {

namespace {

using pagedb::Term;

using pagedb::state;
using pagedb::page;
void vero(pagedb::Database& db, const char* kind) { shell::set_single(db, shell::str_fact(kind, "vero")); }

struct Destinazione {
    std::string file;
    platform::Rct rect;
};

// The page name and rectangle after a one-character prefix: the name runs up to its ".pag", one
// separator follows, then the rectangle. `source` is the action in the case the name is used in.
std::optional<std::pair<std::string, std::string>> name_and_rectangle(const std::string& action, const std::string& source) {
    // `ext` counts the prefix character, while `rest` below no longer has it; every offset into
    // `rest` is therefore one less than in `action`.
    const std::size_t ext = pagedb::fold_case(action).find(".pag");
    const auto prefix = pagedb::fronttoken(source);
    if (ext == std::string::npos || !prefix) return std::nullopt;
    const std::string rest(prefix->rest);
    // Makes sure the whole ".pag" lies inside `rest` before it is cut.
    if (rest.size() < ext + 3) return std::nullopt;
    // For "*casa.pag 10 20 300 200" `ext` is 5, so the name is the first 8 characters, "casa.pag",
    // and the rectangle starts at 9, past the blank. With nothing after the separator the
    // rectangle text is empty, which dammi_il_rettangolo later refuses.
    return std::pair{rest.substr(0, ext + 3), rest.size() > ext + 4 ? rest.substr(ext + 4) : std::string()};
}

// '*' and '+': a page that exists and a rectangle that reads, from the lower-cased action.
std::optional<Destinazione> popup_target(const std::string& action) {
    // The extension is sought in the action while the name is cut from its lower-cased copy;
    // folding keeps the length, so the offsets fit both.
    const auto parts = name_and_rectangle(action, pagedb::fold_case(action));
    if (!parts) return std::nullopt;
    const auto file = shell::tentativi(parts->first);
    if (!file || !se_esiste_si(*file)) return std::nullopt;
    const auto rect = dammi_il_rettangolo(parts->second);
    if (!rect) return std::nullopt;
    return Destinazione{*file, *rect};
}

// The flags that a new pop-up's page is built with, and the panorama of the window let go.
void popup_flags() {
    vero(page(), "prima_volta_del_suono");
    vero(state(), "prima_volta_per_avi");
    // This is the exact fact that premuto_il_panorama waits for, so the next press on a panorama
    // counts as the first again.
    shell::set_single(state(), Term::compound("premuto_per_panorama",
                                              {Term::string("prima volta"), Term::integer(0), Term::integer(0)}));
    page().remove_all("immagine_panorama");
    vero(state(), "prima_volta_per_controlli");
}

// Both pop-up cases set these after the old pop-up is taken down and just before the new window is
// created, so the new page is built with all of them "vero".
void first_build_flags() {
    for (const char* flag : {"solo_prima", "prima_volta_di_creare", "prima_volta_per_immagini"}) vero(state(), flag);
    vero(page(), "prima_volta_disegno_tabella");
}

// The link succeeds or fails with the creation of the window; `kind` tells the window what sort of
// pop-up it is.
bool open(Window w, const Destinazione& d, const char* kind) {
    return shell::win_finestra_principale_Create(w, d.rect, d.file, platform::w_Child, kind);
}

}  // namespace

bool collegamento_popup(Window w, const std::string& action) {
    // The page and the rectangle are settled before anything is stopped or closed, so a link that
    // does not apply leaves the sound, the timers and the open pop-up as they were.
    const auto target = popup_target(action);
    if (!target) return false;
    shell::sndPlaySoundA("", 0);
    shell::services().killTimerMCI(w);
    page().remove_all("stream_suoni");
    popup_flags();
    vero(state(), "prima_volta_per_rtf");
    shell::services().cancella_timer(w);
    shell::se_non_destroy();
    first_build_flags();
    return open(w, *target, "tabella");
}

// Follows the same path as the framed pop-up but leaves the sound, the stream's timer and records
// and the `prima_volta_per_rtf` flag alone, and closes the old pop-up through the shell's
// `destroy` service.
bool collegamento_popup_senza_bordo(Window w, const std::string& action) {
    const auto target = popup_target(action);
    if (!target) return false;
    popup_flags();
    shell::services().cancella_timer(w);
    shell::services().destroy();
    first_build_flags();
    return open(w, *target, "niente");
}

bool collegamento_mobile(Window w, const std::string& action) {
    // The action serves as its own source, so the page name keeps its letter case, unlike in the
    // two pop-up cases.
    const auto parts = name_and_rectangle(action, action);
    if (!parts) return false;
    const auto rect = dammi_il_rettangolo(parts->second);
    // The page is looked up only when the rectangle reads. Nothing is closed and no flag is set on
    // this path.
    const auto file = rect ? existing_page(parts->first) : std::nullopt;
    return file && open(w, {*file, *rect}, "move");
}

bool collegamento_semplice(Window w, const std::string& action) {
    const std::size_t ext = pagedb::fold_case(action).find(".pag");
    if (ext == std::string::npos || action.size() <= ext + 4) return false;
    // There is no prefix here, so the offsets are one more than in name_and_rectangle: in
    // "casa.pag 10 20 300 200" `ext` is 4, the name is the first 8 characters and the rectangle
    // starts at 9.
    const auto rect = dammi_il_rettangolo(action.substr(std::min(ext + 5, action.size())));
    if (!rect) return false;
    // Clearing begins only once the rectangle has been read, so a plain link without one leaves
    // the window untouched. The page itself is looked up after these two calls.
    shell::cancella_il_cancellabile();
    chiudi_finestra_tabella();
    const auto file = existing_page(action.substr(0, ext + 4));
    if (!file) return false;
    // Closes every multimedia device the program has open, so the aliases of sound, stream, video
    // and recording have to be opened again before use.
    shell::mciSendStringA("close all");
    shell::se_non_destroy();
    vero(page(), "prima_volta_disegno_tabella");
    return open(w, {*file, *rect}, "tabella");
}

// The interpreter reaches the four cases through this shared table; assigning them again does no
// harm.
void install_new_window_links() {
    ReaderCases& cases = reader_cases();
    cases.tabella_link = collegamento_popup;
    cases.niente_link = collegamento_popup_senza_bordo;
    cases.move_link = collegamento_mobile;
    cases.plain_link = collegamento_semplice;
}

}  // namespace reader
