// Operations that only keep records: the selection picture, the active page window, the page
// folder and the page's timers.
#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_bookkeeping.h"

namespace shell::bookkeeping {

using pagedb::Pattern;
using pagedb::Term;

void elimina_ptt() { pagedb::database_stato().remove_all("pittura_per_individuazione"); }

void attiva(Window w) {
    set_single(pagedb::database_finestre_prime(), Term::compound("finestra_prima_a", {window_term(w)}));
}

// `directory` holds the page's full name; what stands before the bare name's first occurrence in
// it is the folder, with its closing backslash.
void registra_la_directory(const std::string& path) {
    auto& page = pagedb::database_pagina();
    auto fact = page.first(Pattern::any("directory"));
    if (!fact) return;
    const std::string recorded = fact->args()[0].as_string();
    const std::string bare = path.substr(path.rfind('\\') == std::string::npos ? 0 : path.rfind('\\') + 1);
    const std::size_t at = recorded.find(bare);
    set_single(page, str_fact("directory", recorded.substr(0, at == std::string::npos ? 0 : at)));
}

void cancella_timer(Window w) {
    set_single(pagedb::database_stato(), str_fact("solo_prima", "falso"));
    auto& page = pagedb::database_pagina();
    page.remove_all("ritardo");
    page.remove_all("timer_pagina");
    pagedb::database_stato().remove_all("analizza_differita");
    page.for_each(Pattern{"timermov", {window_term(w), std::nullopt}}, [&](const Term& fact) {
        trap([&] { platform::timer_Kill(static_cast<int>(fact.args()[1].as_integer())); });
        page.remove_first(fact);
    });
}

void killtimervr(Window) {
    auto& page = pagedb::database_pagina();
    auto fact = page.first(Pattern::any("timervr"));
    if (!fact) return;
    platform::timer_Kill(static_cast<int>(fact->args()[1].as_integer()));
    page.remove_all("timervr");
}

// Only the window's own animation timer stops: a rebuild of one window (a voice stream's zone, a
// page of a timed stream) leaves the timers and pending kinds of the others, and its own stream,
// running.
void killtimervr1(Window w) {
    pagedb::database_animazione().remove_all("animazione_i");
    auto& page = pagedb::database_pagina();
    const Pattern own{"timervr1", {window_term(w), {}}};
    auto fact = page.first(own);
    if (!fact) return;
    page.remove_all("dammi_il_numero_per_pulsanti_animati");
    trap([&] { platform::timer_Kill(static_cast<int>(fact->args()[1].as_integer())); });
    while (page.remove_first(own)) {
    }
}

// Every panorama picture is destroyed and its record removed.
void cancella_pittura_vr() {
    auto& page = pagedb::database_pagina();
    page.for_each(Pattern::any("immagine_panorama"), [](const Term& fact) {
        trap([&] { platform::pict_Destroy(picture_of(fact.args()[2])); });
    });
    page.remove_all("immagine_panorama");
}

}  // namespace shell::bookkeeping
