/*
 * Empties the page database in two stages: the reset removes the kinds in its table, and the
 * page-file read deals with the rest. A content kind belongs in the table or in `kLeftByTheReset`,
 * and no kind is in both.
 */
#include "zureduv/page_reset.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/host/files.h"
#include "shell/page_loading.h"
#include "zureduv/hypertext_viewer.h"

namespace zureduv {

namespace {

using pagedb::Store;

// Each entry pairs a kind with the store that holds it; `animazione_i` is the only one outside the
// page store. A kind not listed here survives the reset.
const pagedb::ResetTable& reader_content_kinds() {
    constexpr Store Pg = Store::pagina;
    static const pagedb::ResetTable table = {
        {Pg, "midi"}, {Pg, "timer_pagina"}, {Pg, "automatic_tollbar"}, {Pg, "drag"}, {Pg, "azione_drop"},
        {Store::animazione, "animazione_i"},
        {Pg, "animazione_ii"}, {Pg, "animazione_mia"}, {Pg, "immagini_assolute"}, {Pg, "rettangolo_pulsante_bottone"},
        {Pg, "disegni"}, {Pg, "forme_l"}, {Pg, "p_animati"}, {Pg, "file_avi"}, {Pg, "controlli_pagina"},
        {Pg, "coordinate"}, {Pg, "coordinate_vr"}, {Pg, "coordinate_figlia"}, {Pg, "ipertesti"}, {Pg, "file_rtf"},
        {Pg, "tabelle"}, {Pg, "stream_pagine"}, {Pg, "stream_suoni"}, {Pg, "pulsanti"}, {Pg, "stream_pagine_key"},
        {Pg, "animazione_sfondo"}, {Pg, "testo_semplice"},
    };
    return table;
}

// The content kinds the reset leaves to the page-file read.
constexpr const char* kLeftByTheReset[] = {"sfondo", "suoni", "bottoni", "move", "elenco_alberi", "stream_immagini",
                                           "avanzamento"};

}  // namespace

void cancella_il_cancellabile() {
    declare_hypertext_kinds();
    pagedb::cancella_il_cancellabile(reader_content_kinds());
}

bool carica_il_file(const std::string& page_file) {
    // For example, a `sfondo` fact of the previous page outlives the reset; when the next page
    // file is missing, this loop removes it. The shared read still runs afterwards and gives the
    // result.
    if (!platform::file_exists(page_file))
        for (const char* kind : kLeftByTheReset) pagedb::database_pagina().remove_all(kind);
    // The qualification matters: the bare name would call this function again without end.
    return shell::shared::carica_il_file(page_file);
}

}  // namespace zureduv
