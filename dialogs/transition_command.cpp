// The transition command and its page guard.
#include "dialogs/transition_command.h"

#include "dialogs/setup_dialogs.h"
#include "editing/clipboard_keys.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

// Marks of the objects that cannot take a transition, wherever they stand in the page text.
constexpr const char* kAnywhere[] = {"finestra",  "panorama", "alto_basso", "sinistra_destra",
                                     "A-B",       "S-D",      "B-A",        "D-S",
                                     "spirale",   "file_avi([file_avi1",     "controlli_pagina([controllo",
                                     "elenco_alberi([albero", "tabelle([tabella", "stream_suoni(",
                                     "file_rtf([file_rt"};
// Text effects that cannot take one, looked for only in the text-object list, as quoted strings.
constexpr const char* kTextEffects[] = {"\"ruota\"",      "\"lampeggia\"",       "\"spirale\"",       "\"alto-basso\"",
                                        "\"basso-alto\"", "\"destra-sinistra\"", "\"sinistra-destra\"", "@"};

// The text-object list of the page text: from the first "testo_semplice([testo_sem" to the first
// ")])" after it; empty when the page has none.
std::string_view text_objects(std::string_view page_text) {
    const std::size_t start = page_text.find("testo_semplice([testo_sem");
    if (start == std::string_view::npos) return {};
    const std::size_t end = page_text.find(")])", start);
    if (end == std::string_view::npos) return {};
    return page_text.substr(start, end - start);
}

bool forbidden(std::string_view page_text) {
    for (const char* mark : kAnywhere)
        if (page_text.find(mark) != std::string_view::npos) return true;
    const std::string_view texts = text_objects(page_text);
    if (texts.empty()) return false;
    for (const char* effect : kTextEffects)
        if (texts.find(effect) != std::string_view::npos) return true;
    return false;
}

}  // namespace

int fai_ulteriorecontrollo(const std::string&, const std::string& page_text) {
    if (forbidden(page_text)) {
        editing::costanzo();
        return kPaginaProibita;
    }
    shell::set_single(pagedb::database_stato(), shell::str_fact("pagine_proibite", "non proibite"));
    return kPaginaPermessa;
}

bool transizione(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kCmdTransizione) return false;
    const std::string file = platform::win_GetText(w);
    auto current = pagedb::database_pagina().first(pagedb::Pattern::any("animazione_sfondo"));
    // The file is only read: its read-only mark stays (the dialog's save clears it if it saves).
    const std::string text = platform::read_text(file);
    if (current && fai_ulteriorecontrollo(file, text) != kPaginaProibita) {
        const auto& a = current->args();
        if (dlg_transizione_Create(w, std::to_string(a[0].as_integer()), std::to_string(a[1].as_integer()),
                                   std::to_string(a[2].as_integer())))
            return true;
    }
    if (fai_ulteriorecontrollo(file, text) == kPaginaProibita) {
        platform::dlg_Note(kNoteTransizioneProibita);
        return true;
    }
    return dlg_transizione_Create(w, "2000", "6", "2");
}

}  // namespace dialogs
