// "Salva &pagina come..." (10603, F9): the page database written to a file of the author's
// choice, and the page window moved to that file.
#include <optional>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/run_error.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/page_file_clauses.h"
#include "shell/page_file_commands.h"
#include "shell/page_file_steps.h"
#include "shell/page_loading.h"
#include "shell/page_saving.h"
#include "shell/save_failure.h"
#include "shell/services.h"
#include "shell/unread_lines.h"
#include "shell/window_teardown.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;
using pagedb::state;

// The insertion mode and the drawing defaults, which the save keeps.
struct Kept {
    Term operation;
    Term defaults;
};

std::optional<Kept> kept_settings() {
    auto operation = page().first(Pattern::any("tipo_operazione"));
    auto defaults = state().first(Pattern::any("setup_default_disegni"));
    if (!operation || !defaults) return std::nullopt;
    return Kept{*operation, *defaults};
}

// The dialog starts in the folder of the page shown in `w` (its title), so that a bare name lands
// beside the page, whatever file was chosen last.
std::optional<std::string> chosen_file(Window w) {
    auto chosen = platform::dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Salva la pagina", platform::fd_Save,
                                            folder_part(platform::win_GetText(w)));
    if (!chosen) return std::nullopt;
    return chosen->name;
}

// Leaves only page content in the page database.
void remove_working_facts() {
    services().destroy();
    distruggi_controlli();
    page().remove_all("prima_volta_apri");
    page().remove_all("toolbar_p");
    pagedb::cancella_tutto_bene();
    pagedb::ancora();
}

// The working defaults again, with the kept settings in front and the author mode.
void restore_working_facts(Window w, const Kept& kept) {
    reset_working_facts(w);
    page().add_front(kept.operation);
    keep_caller_settings(kept.defaults);
    set_single(page(), Term::compound("rettangolo_vecchio_per_maniglie", {pagedb::to_term(pagedb::Rct{})}));
}

}  // namespace

bool salva_pagina_come(Window w) {
    if (!pagedb::al()) return false;
    const auto file = chosen_file(w);
    if (!file) return false;
    camb_dir(*file);
    try {
        load_own_page(platform::win_GetText(w));
    } catch (const pagedb::RunError& error) {
        // The page shown cannot be read back from its own file (too large to read, say): nothing
        // is written, and the author is told, as for any save that cannot be made.
        nota_salvataggio_fallito(platform::win_GetText(w), error);
        return false;
    }
    const auto kept = kept_settings();
    if (!kept) return false;
    remove_working_facts();
    services().se_temporanea(*file);
    try {
        platform::write_bytes(*file, page_text_to_write());
        page_file_rewritten(*file);
    } catch (const pagedb::RunError& error) {
        // The page file keeps its old content (the write replaces it whole or not at all); the
        // working state comes back so that author mode stays usable, and the author is told.
        restore_working_facts(w, *kept);
        nota_salvataggio_fallito(*file, error);
        return false;
    }
    shell::cancella_il_cancellabile();
    platform::win_Invalidate(w);
    platform::win_SetText(w, *file);
    restore_working_facts(w, *kept);
    // The file now holds this page: later changes are measured against what was saved.
    if (auto saved = trap([&] { return platform::read_text(*file); })) page_file::set_snapshot(*saved);
    return true;
}

namespace page_file {

bool salva_come_clause(Window page, const Event& e) {
    if (!is_menu(e, kCmdSalvaPaginaCome)) return false;
    salva_pagina_come(page);
    return true;
}

}  // namespace page_file

}  // namespace shell
