// Insertion modes and the removal of the page's sounds.
#include "editing/insertion_modes.h"

#include <map>

#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/menu_enabling.h"
#include "shell/page_saving.h"

namespace editing {

namespace {

constexpr int kCmdSuoniWav = 10615, kCmdSuoniMidi = 10616;

}  // namespace

std::string modo_del_comando(int command) {
    // Built once, at the first call. Numbers between the entries, such as 10638, are not insertion
    // commands and give the empty string.
    static const std::map<int, std::string> modes = {
        {10634, "immagini"},        {10635, "pulsanti"},     {10636, "testo semplice"}, {10637, "video"},
        {10639, "tabella"},         {10640, "albero"},       {10641, "controllo"},      {10642, "rtf"},
        {10643, "pulsanti animati"}, {10645, "con toolbar"}, {10664, "suonomarcato"},   {10666, "coordinate"},
        {10669, "timer pagina"},    {10670, "allineamento"}, {10863, "testo"},          {10868, "lead"},
    };
    const auto it = modes.find(command);
    return it == modes.end() ? std::string() : it->second;
}

bool scegli_inserimento(platform::Window, const platform::Event& e) {
    if (e.kind != platform::e_menu) return false;
    const std::string mode = modo_del_comando(e.command);
    // The empty string means "not an insertion command", so the event is passed on and the current
    // mode stays as it is.
    if (mode.empty()) return false;
    set_tipo_operazione(mode);
    return true;
}

// Before the first edit since the start no area to repaint is recorded: the whole window is.
bool elimina_suoni(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || (e.command != kCmdSuoniWav && e.command != kCmdSuoniMidi)) return false;
    // The test above lets only two commands through, so whatever is not the wave command is the
    // MIDI one.
    pagedb::database_pagina().remove_all(e.command == kCmdSuoniWav ? "suoni" : "midi");
    shell::disabilita_menu(w, e.command);
    const auto defaults = ritrova_spec();
    if (!defaults) return false;
    auto& state = pagedb::database_stato();
    // An area that is already recorded is left alone; only a missing one is filled in.
    if (!state.contains(pagedb::Pattern::any("rettangolo_per_update"))) {
        const pagedb::Term client = render::rct_term(platform::win_GetClientRect(w));
        // The fact takes two rectangles, and both get the client area: a window of 800 by 600
        // records {0, 0, 800, 600} twice.
        state.add_front(pagedb::Term::compound("rettangolo_per_update", {client, client}));
    }
    // The rebuild registers the page's objects again.
    svuota_registro();
    // Comes after the removal, so that the page is saved without the sounds. The result of the
    // save is the clause's answer.
    return shell::bubba(w, "", *defaults);
}

}  // namespace editing
