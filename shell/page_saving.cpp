// The save after an edit (bubba), the object dialogs' apply step (bibbo) and the snapshot text.
#include "shell/page_saving.h"

#include <optional>
#include <utility>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/run_error.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/rect_ops.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/menu_enabling.h"
#include "shell/page_loading.h"
#include "shell/save_failure.h"
#include "shell/services.h"
#include "shell/text_case.h"
#include "shell/unread_lines.h"
#include "shell/window_teardown.h"

namespace shell {

using pagedb::Pattern;
using pagedb::Term;

namespace {

using pagedb::page;
using pagedb::state;

// Every fact of a database, kind by kind, to put it back as it was.
using FactImage = std::vector<std::vector<Term>>;

FactImage image_of(const pagedb::Database& db) {
    FactImage image(static_cast<std::size_t>(db.kind_count()));
    for (int n = 1; n <= db.kind_count(); ++n)
        db.for_each(n, [&](const Term& fact) { image[static_cast<std::size_t>(n - 1)].push_back(fact); });
    return image;
}

void restore_image(pagedb::Database& db, const FactImage& image) {
    for (int n = 1; n <= db.kind_count(); ++n) {
        db.remove_all(n);
        for (const Term& fact : image[static_cast<std::size_t>(n - 1)]) db.add_end_checked(n, fact);
    }
}

// The page content as it stood before the edit: the bytes of the file as last read or written
// (also when the file cannot be read now), or the empty page of a file that did not exist. When
// the page database held another page, it holds none now and the next input reads the file.
void restore_page_content(const std::string& file) {
    const auto held = loaded_text();
    if (!holds_page_of(file)) {
        record_loaded_page("");
        return;
    }
    if (!held) {
        pagedb::cancella_tutto_il_contenuto();
        record_loaded_page(file);
        return;
    }
    reload_page_text(file, *held);
}

// A save that failed changes nothing: the page and state databases are put back as the edit left
// them, then the page content as it was before the edit; the window shows it again and the
// author is told.
class SaveAttempt {
public:
    SaveAttempt(Window w, std::string file) : w_(w), file_(std::move(file)), page_(image_of(page())), state_(image_of(state())) {}

    void fail(const pagedb::RunError& error) const {
        restore_image(page(), page_);
        restore_image(state(), state_);
        restore_page_content(file_);
        rifai_finestre_della_pagina();  // the save closed them before it wrote
        if (platform::win_Exists(w_)) platform::win_Invalidate(w_);
        nota_salvataggio_fallito(file_, error);
    }

private:
    Window w_;
    std::string file_;
    FactImage page_;
    FactImage state_;
};

// Leaves only page content in the page database and writes it to the file whole; the undo
// snapshot of the file's previous bytes goes on the stack (after emptying it when `only_own`),
// and the working defaults come back. A failure anywhere changes nothing (see SaveAttempt).
bool write_page(Window w, const std::string& file, bool only_own) {
    const SaveAttempt attempt(w, file);
    try {
        load_own_page(file);
        const Istantanea before = senza_ripris(file);
        pagedb::cancella_tutto_bene();
        pagedb::ancora();
        const std::string text = page_text_to_write();
        services().se_temporanea(file);
        platform::write_bytes(file, text);
        record_written_text(file, text);
        if (only_own) pagedb::database_ripristino().remove_all("ripristina");
        push_snapshot(file, before);
    } catch (const pagedb::RunError& error) {
        attempt.fail(error);
        return false;
    }
    reset_working_facts(w);
    return true;
}

Term defaults_fact(const DrawingDefaults& d) {
    return Term::compound("setup_default_disegni", {Term::string(d.option1), Term::string(d.option2),
                                                    Term::integer(d.colour1), Term::integer(d.colour2), d.font});
}

Term empty_rct() { return pagedb::to_term(pagedb::Rct{}); }

// Repaints the changed area now: the update carries the rectangle, the clip is the rectangle
// grown by 3 pixels and goes back to the client area afterwards.
void repaint_changed_area(Window w, const platform::Rct& area) {
    const platform::Rct client = platform::win_GetClientRect(w);
    platform::win_SetClip(w, platform::rect_Inflate(area, 3, 3));
    platform::win_SendEvent(w, platform::ev_update(area));
    platform::win_SetClip(w, client);
}

std::optional<platform::Rct> changed_area() {
    auto fact = state().first(Pattern::any("rettangolo_per_update"));
    if (!fact) return std::nullopt;
    auto second = pagedb::from_term<pagedb::Rct>(fact->args()[1]);
    if (!second) return std::nullopt;
    return platform::Rct{second->left, second->top, second->right, second->bottom};
}

}  // namespace

void load_own_page(const std::string& file) {
    // With no record at all nothing was loaded yet: what the database holds was put there directly.
    if (file.empty() || !loaded_page()) return;
    // A page recorded without a file text came from a missing file (its folder away, say): once
    // the file is there, the database does not hold its page.
    if (holds_page_of(file) && (loaded_text() || !platform::file_exists(file))) return;
    if (platform::file_exists(file)) {
        load_page_file(file);
        return;
    }
    // A page not written yet is empty: nothing of the page held before belongs to it.
    pagedb::cancella_tutto_il_contenuto();
    record_loaded_page(file);
}

bool own_page_before_input(Window w, const platform::Event& e) {
    using namespace platform;
    const bool input = (e.kind >= e_mousedown && e.kind <= e_keyup) || e.kind == e_menu;
    if (input && pagedb::al()) trap([&] { load_own_page(win_GetText(w)); });
    return false;
}

void page_file_rewritten(const std::string& file) {
    if (holds_page_of(file)) record_loaded_page("");  // the database holds an older text of the file
    for (const Term& fact : pagedb::database_finestre_prime().all(Pattern::any("finestra_prima"))) {
        const Window shown = window_of(fact.args()[0]);
        if (platform::win_Exists(shown) && same_name(platform::win_GetText(shown), file))
            platform::win_Invalidate(shown);
    }
}

void reset_working_facts(Window w) {
    const platform::FontBytes swiss = platform::font_Create(platform::ff_Helvetica, 0, 12);
    pagedb::rimetti_tutto(Term::binary(std::string(swiss.begin(), swiss.end())));
    pagedb::rimetti_tutto1(window_term(w));
}

void keep_caller_settings(const Term& defaults) {
    state().add_front(defaults);
    set_single(state(), str_fact("voduru_zureduv", "voduru"));
    set_single(page(), str_fact("prima_volta_di_update", "prima"));
    set_single(state(), str_fact("voduru_zureduv1", "normale"));
    set_single(page(), str_fact("voduru_per_trascina", "vero"));
}

bool bubba(Window w, const std::string& operation, const DrawingDefaults& defaults) {
    services().distruggi_scorr();
    services().distruggi_scroll();
    distruggi_controlli();
    distruggi_rtf();
    distruggi_tutto_tutto();
    distruggi_albero();
    page().remove_all("prima_volta_apri");
    page().remove_all("toolbar_p");
    if (!write_page(w, platform::win_GetText(w), false)) return false;
    const auto area = changed_area();
    if (area) repaint_changed_area(w, *area);
    page().add_front(str_fact("tipo_operazione", operation));
    keep_caller_settings(defaults_fact(defaults));
    return area.has_value();
}

void chiudi_finestre_della_pagina() {
    services().distruggi_scroll();
    distruggi_controlli();
    distruggi_rtf();
    distruggi_albero();
    distruggi_tutto_tutto();
    page().remove_all("prima_volta_apri");
    page().remove_all("toolbar_p");
}

void rifai_finestre_della_pagina() {
    for (const char* flag : {"prima_volta_per_rtf", "prima_volta_per_albero", "prima_volta_per_controlli",
                             "prima_volta_per_immagini"})
        set_single(state(), str_fact(flag, "vero"));
}

bool bibbo(Window dialog, Window page_window, const std::string& kind, const DrawingDefaults& defaults) {
    chiudi_finestre_della_pagina();
    const FactImage modeless = image_of(state());
    state().remove_all("finestra_modeless");
    if (!write_page(page_window, platform::win_GetText(page_window), true)) {
        restore_image(state(), modeless);
        rifai_finestre_della_pagina();
        return false;
    }
    set_single(page(), str_fact("tipo_operazione", kind));
    keep_caller_settings(defaults_fact(defaults));
    set_single(page(), Term::compound("rettangolo_vecchio_per_maniglie", {empty_rct()}));
    platform::win_Destroy(dialog);
    const platform::Rct client = platform::win_GetClientRect(page_window);
    if (!state().contains(Pattern::any("rettangolo_per_dialogo"))) return false;
    set_single(state(), Term::compound("rettangolo_per_dialogo", {empty_rct()}));
    set_single(state(), Term::compound("zona_selezionata", {pagedb::to_term(pagedb::Rct{0, 0, -10, -10})}));
    platform::win_Invalidate(page_window, client);
    return true;
}

Istantanea senza_ripris(const std::string& file) {
    if (!platform::file_exists(file)) return {false, ""};
    if (auto main = pagedb::database_finestre_prime().first(Pattern::any("finestra_prima_a")))
        abilita_menu(window_of(main->args()[0]), kCmdRipristina);
    services().se_temporanea(file);
    return {true, platform::read_bytes(file)};
}

void push_snapshot(const std::string& file, const Istantanea& before) {
    pagedb::database_ripristino().add_front(Term::compound(
        "ripristina", {Term::string(file), Term::string(before.testo), Term::integer(before.esisteva ? 1 : 0)}));
}

std::string invertistringa1(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

}  // namespace shell
