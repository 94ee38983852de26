#include "zureduv/keys.h"

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "reader/page_links.h"
#include "render/window_entries.h"
#include "shell/command_line.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/page_loading.h"
#include "shell/page_window.h"
#include "zureduv/page_loading.h"
#include "zureduv/page_windows.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"

namespace zureduv {

namespace {

constexpr int F(int n) { return platform::k_F1 + n - 1; }

bool esc(Window frame) {
    if (platform::dlg_Ask("", "Sei sicuro di voler uscire ?", {"Si", "No"}) != 0) return true;
    return shell::trap([&] { platform::win_Destroy(frame); });
}

// The function and arrow keys type no character: the screen gives them only as pressed keys.
bool types_nothing(int key) {
    return (key >= F(1) && key <= F(12)) || key == platform::k_Right || key == platform::k_Left;
}

void web_switch(Window frame) {
    const bool on = !web_mode();
    set_web_mode(on);
    reader_services().http_library(on);
    reader_services().scrivi_informaz(frame, on ? "attiva" : "inattiva", kStatusRect);
}

}  // namespace

std::optional<Window> main_page_window() { return shell::finestra_principale(); }

bool apri_pagina(Window page, Window frame) {
    reader_services().cancella_tim(page);
    database_lettore().remove_all("numero_assegnato_timer_immagini");
    database_lettore().remove_all("voti_per_grafico");
    const auto file = chiedi_pagina();
    if (!file) return true;
    const platform::Rct size = prendi_larg(*file);
    const platform::Rct rect = shell::centred_rect(platform::win_GetClientRect(frame), size.right, size.bottom);
    platform::win_SetText(page, *file);
    // The old page goes as a '#' link takes it: its videos, trees, boxes, charts and sub-windows
    // never stay over the new page, and the new page makes its own. That reset also makes the
    // file's folder current and drops what can be cancelled.
    reader::lascia_la_pagina(page, *file);
    render::forget_window_objects(page);
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_di_update", "prima"));
    platform::win_Move(page, rect);
    platform::win_Invalidate(page);
    return true;
}

bool reader_key(const KeyTarget& t, const platform::Event& e) {
    if (e.kind != platform::e_char && !(e.kind == platform::e_keydown && types_nothing(e.key))) return false;
    auto& s = reader_services();
    switch (e.key) {
    case platform::k_Esc: return esc(t.frame);
    case F(3):
        if (!t.page) return false;
        s.procedura_stampa(t.page);
        return true;
    case platform::k_Tab: platform::win_SetState(t.frame, {platform::wsf_Minimized}); return true;
    case platform::k_Right:
    case platform::k_Left: return t.page && s.passo_presentazione(t.page, e.key);
    case F(7): return t.page && s.presentazione(t.page);
    case F(6): return t.page && s.sincronizza(t.page, false, t.main);
    case F(5): return t.page && s.sincronizza(t.page, true, t.main);
    case F(4): return t.page && apri_pagina(t.page, t.frame);
    case F(1): web_switch(t.frame); return true;
    default: return false;
    }
}

}  // namespace zureduv
