// The image and page stream dialogs.
#include "dialogs/stream_dialogs.h"

#include <string>
#include <vector>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/up_pages_dialog.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using pagedb::Term;
using platform::Event;

constexpr const char* kSuoniDigitali = "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3";

// What sets one dialog of the family apart.
struct Serie {
    // Besides naming the resource, this id decides in stream_fact which arguments are read and in
    // on_event whether the kind list is filled.
    int dialog;
    // The name of the page fact that Apply writes.
    const char* fact;
    int list, add_button;
    const char* filter_name;
    const char* pattern;
    const char* title;
    int sound_button = 0, sound_field = 0;  // none for the picture stream
    const char* sound_title = "";
};

// The sound members keep their defaults of 0, which switches off both the sound button in on_event
// and the sound argument in stream_fact.
const Serie kImmagini{kDlgStreamImmagini, "stream_immagini", kStreamListaImmagini, kStreamAggiungiImmagini,
                      "File grafici", "*.bmp", "Carica il file grafico"};
const Serie kPagine{kDlgStreamPagine, "stream_pagine", kStreamListaPagine, kStreamAggiungiPagine, "Pagine", "*.pag",
                    "Carica le pagine", kStreamScegliSuono, kStreamSuono, "Carica il file sonoro"};
// Shares the add button id with kPagine but has its own list and sound controls.
const Serie kPagineKey{kDlgStreamPagineKey, "stream_pagine_key", kStreamListaPagineKey, kStreamAggiungiPagine, "Pagine",
                       "*.pag", "Carica le pagine", kStreamScegliSuonoKey, kStreamSuonoKey, "Carica il suono"};

void show(Window dialog, int id) {
    platform::win_SetState(platform::win_GetCtlHandle(dialog, id), {platform::wsf_Visible});
}

// The files the author chose, the first of them existing; nothing when the choice was cancelled.
std::optional<std::vector<std::string>> choose(const char* filter_name, const char* pattern, const char* title) {
    auto names = platform::dlg_GetFileName(pattern, {{filter_name, pattern}}, title, platform::fd_Multiple);
    // A cancelled choice, an empty name and an error while testing the file all end the same way,
    // with nothing chosen. Only the first name is tested.
    if (!names || names->name.empty() || !shell::trap([&] { return platform::file_exists(names->name); }))
        return std::nullopt;
    shell::camb_dir_scelta(names->name);
    // When the list of all names is empty the single name stands in for it, so a result that is
    // present holds at least one file whenever this branch is taken.
    if (names->all.empty()) return std::vector<std::string>{names->name};
    return names->all;
}

// Appends at the end of the list, in the order the choice gives. That order matters, since
// items_of later copies the list from top to bottom into the fact. Files already listed are added
// again.
void aggiungi(Window dialog, const Serie& s) {
    auto files = choose(s.filter_name, s.pattern, s.title);
    if (!files) return;
    const Window list = platform::win_GetCtlHandle(dialog, s.list);
    for (const std::string& f : *files) platform::lbox_Add(list, -1, f);
    // Control 1 is Apply. It and the remove button are shown after files have been added; a
    // cancelled choice returns before this.
    show(dialog, 1);
    show(dialog, kStreamElimina);
}

void elimina(Window dialog, const Serie& s) {
    const Window list = platform::win_GetCtlHandle(dialog, s.list);
    const int at = platform::lbox_GetSelIndex(list);
    // A negative index means that no row is selected, and then nothing is deleted.
    if (at >= 0) platform::lbox_Delete(list, at);
}

void scegli_suono(Window dialog, const Serie& s) {
    // The choice allows several files, but the field takes only the first.
    if (auto files = choose("Suoni digitali", kSuoniDigitali, s.sound_title))
        platform::ctl_SetText(dialog, s.sound_field, files->front());
}

// Reads the rows by index from 0, so the term keeps the order seen on screen. A list box without
// rows gives an empty list term.
Term items_of(Window dialog, int id) {
    const Window list = platform::win_GetCtlHandle(dialog, id);
    std::vector<Term> items;
    for (int i = 0; i < platform::lbox_CountAll(list); ++i) items.push_back(Term::string(platform::lbox_GetItem(list, i)));
    return Term::list(std::move(items));
}

// The page fact the fields make; nothing for bad input.
std::optional<Term> stream_fact(Window dialog, const Serie& s) {
    // The arguments are pushed in the order the fact stores them: delay, kind, sound, files, each
    // present only if the dialog has it. A page stream with delay 5, kind "loop", sound a.mp3 and
    // two pages becomes stream_pagine(5, "loop", "a.mp3", ["p1.pag", "p2.pag"]).
    std::vector<Term> args;
    // The key-driven dialog has no delay, because there the reader turns the pages.
    if (s.dialog != kDlgStreamPagineKey) {
        const auto delay = ritardo_per_up(platform::ctl_GetText(dialog, kStreamRitardo));
        if (!delay) return std::nullopt;
        args.push_back(Term::integer(*delay));
    }
    if (s.dialog == kDlgStreamPagine) {
        const Window kinds = platform::win_GetCtlHandle(dialog, kStreamTipo);
        const int at = platform::lbox_GetSelIndex(kinds);
        // The fact needs a kind, so a list without a selection counts as bad input.
        if (at < 0) return std::nullopt;
        args.push_back(Term::string(platform::lbox_GetItem(kinds, at)));
    }
    if (s.sound_field) {
        const std::string sound = platform::ctl_GetText(dialog, s.sound_field);
        // The test runs inside trap, so an error while looking for the file is treated like a
        // missing file.
        if (sound.empty() || !shell::trap([&] { return platform::file_exists(sound); })) return std::nullopt;
        args.push_back(Term::string(sound));
    }
    args.push_back(items_of(dialog, s.list));
    return Term::compound(s.fact, std::move(args));
}

bool on_event(Window dialog, const Event& e, const Serie& s) {
    if (e.kind == platform::e_create) {
        // Only this dialog has the kind list. Its first entry, "semplice", is selected from the
        // start, so Apply finds a kind even if the author never touches the list.
        if (s.dialog == kDlgStreamPagine) {
            const Window kinds = platform::win_GetCtlHandle(dialog, kStreamTipo);
            for (const char* kind : {"semplice", "loop"}) platform::lbox_Add(kinds, -1, kind);
            platform::lbox_SetSel(kinds, 0);
        }
        return true;
    }
    if (clicked(e, s.add_button)) aggiungi(dialog, s);
    else if (clicked(e, kStreamElimina)) elimina(dialog, s);
    else if (s.sound_button && clicked(e, s.sound_button)) scegli_suono(dialog, s);
    else {
        // Whatever is not a button of the family goes to the shared closing clauses, whose result
        // tells whether the event was handled.
        const Chiusura c = *chiusura_di(s.dialog);
        return clausole_di_chiusura(dialog, e, c, [dialog, &s](Window) {
            auto fact = stream_fact(dialog, s);
            // The whole fact is built before the page is touched, so bad input leaves the page's
            // old fact in place.
            if (!fact) return false;
            shell::set_single(pagedb::database_pagina(), *fact);
            return true;
        });
    }
    return true;
}

bool open(Window page, const Serie& s) {
    // The handler keeps a reference to the series and not a copy. The series passed in must
    // therefore outlive the dialog, as the three constants above do.
    platform::win_CreateResDialog(platform::w_ModalDialog, s.dialog, page,
                                  platform::Handler([&s](Window d, const Event& e) { return on_event(d, e, s); }));
    return true;
}

}  // namespace

bool dlg_stream_di_immagini_Create(Window page) { return open(page, kImmagini); }
bool dlg_stream_di_pagine_Create(Window page) { return open(page, kPagine); }
bool dlg_stream_paginereadchar_Create(Window page) { return open(page, kPagineKey); }

}  // namespace dialogs
