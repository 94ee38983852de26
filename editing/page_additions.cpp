// Ready-made buttons, the exit area and the placeholder picture.
#include "editing/page_additions.h"

#include <functional>
#include <vector>

#include "editing/list_primitives.h"
#include "editing/moving.h"
#include "editing/selection_state.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"

namespace editing {

namespace {

using pagedb::Term;

// Which of a command's two pictures must exist before it changes anything.
enum class Tested { first, both };

// Turns Buttons-menu commands into page records and saves the page. A table gives each ready-made
// command one button or a panel of three; pulsanti_pronti finds the row, tests the picture files,
// expands the folder mark in the texts and builds the records. The exit area and the placeholder
// picture have handlers of their own. The additions all go through save_or_restore, which changes
// the page database first and then has it saved and repainted. An event that belongs to another
// command makes a handler return false.
struct Button {
    const char* picture;  // formats: '%' stands for the program folder
    const char* move_in;
    const char* action;
    Rct rect;
};

// One row of the table. `buttons` must hold at least one button, because pulsanti_pronti takes the
// front one without looking at the size.
struct ReadyCommand {
    int command;
    Tested tested;  // of the first button
    std::vector<Button> buttons;
};

constexpr Rct kSingle{10, 10, 39, 39};
constexpr Rct kAnswer{10, 10, 27, 27};
// The three places stand side by side, each 27 wide and 20 high with a gap of 3: 10 to 37, 40 to
// 67, 70 to 97.
constexpr Rct kPanel[3] = {{10, 10, 37, 30}, {40, 10, 67, 30}, {70, 10, 97, 30}};

// Sound, stream and video panels share the same six pictures; only the three actions differ.
std::vector<Button> panel(const char* start, const char* pause, const char* resume) {
    return {{"%pulsanti\\suono01.bmp", "%pulsanti\\suono02.bmp", start, kPanel[0]},
            {"%pulsanti\\suono03.bmp", "%pulsanti\\suono04.bmp", pause, kPanel[1]},
            {"%pulsanti\\suono05.bmp", "%pulsanti\\suono06.bmp", resume, kPanel[2]}};
}

// The table is a function static, built on the first call and kept, so the returned reference
// stays valid between calls.
const std::vector<ReadyCommand>& ready_commands() {
    static const char* const kAvanti[2] = {"%pulsanti\\avanti1.bmp", "%pulsanti\\avanti2.bmp"};
    static const char* const kIndietro[2] = {"%pulsanti\\indietro1.bmp", "%pulsanti\\indietro2.bmp"};
    static const char* const kUscita[2] = {"%pulsanti\\uscita8.bmp", "%pulsanti\\uscita7.bmp"};
    static const char* const kGenerico[2] = {"%pulsanti\\generici10.bmp", "%pulsanti\\generici11.bmp"};
    // Makes a row with a single button. Taking the pictures as a reference to an array of two lets
    // the compiler refuse a set of another size.
    auto one = [](int command, Tested tested, const char* const (&pictures)[2], const char* action, Rct r) {
        return ReadyCommand{command, tested, {{pictures[0], pictures[1], action, r}}};
    };
    // The numbers skip 10680, which elimina_finestra handles.
    static const std::vector<ReadyCommand> table = {
        one(10673, Tested::both, kAvanti, "<pag.successiva>", kSingle),
        one(10674, Tested::first, kAvanti, "<pag.successiva con suono>", kSingle),
        one(10675, Tested::first, kIndietro, "<pag.precedente>", kSingle),
        one(10676, Tested::first, kAvanti, "<pag.successiva figlia>", kSingle),
        one(10677, Tested::first, kIndietro, "<pag.precedente figlia>", kSingle),
        one(10678, Tested::first, kUscita, "<uscita dalla finestra principale>", kSingle),
        one(10679, Tested::first, kUscita, "<elimina link>", kSingle),
        one(10681, Tested::first, kUscita, "<ritorno alla domanda>", kSingle),
        one(10682, Tested::first, kAvanti, "<domanda successiva>", kSingle),
        one(10683, Tested::first, kGenerico, "|80 *%vero.pag 50 50 300 300;", kAnswer),
        one(10684, Tested::first, kGenerico, "|45 *%falso.pag 50 50 300 300;", kAnswer),
        {10685, Tested::first, panel("<inizia suono>", "<pausa suono>", "<ricomincia suono>")},
        {10686, Tested::first, panel("<inizia stream>", "<pausa stream>", "<ricomincia stream>")},
        {10687, Tested::first, panel("<inizia video>", "<pausa video>", "<ricomincia video>")},
    };
    return table;
}

// The format with each '%' replaced by the program folder (which ends in a backslash).
std::string in_program_folder(const std::string& format) {
    const std::string folder = platform::program_folder();
    std::string out;
    // Each '%' is replaced wherever it stands, also inside an action: with the folder "C:\p\",
    // "|80 *%vero.pag 50 50 300 300;" becomes "|80 *C:\p\vero.pag 50 50 300 300;". The inserted
    // folder is not scanned again, so a '%' in its own name stays.
    for (char c : format) {
        if (c == '%') out += folder;
        else out += c;
    }
    return out;
}

// A file test whose run-time error counts as a missing file.
bool exists(const std::string& file) { return shell::trap([&] { return platform::file_exists(file); }); }

// Runs `change` on the page's facts and saves the page of `w`, repainting it whole. A save that
// fails puts the page back as it was.
bool save_or_restore(Window w, const std::function<void()>& change) {
    // The change comes first because the save writes what the page database holds at that moment.
    change();
    return continua_attiva(w, platform::win_GetClientRect(w));
}

// The records go in one after the other, each in front of the list so far, so the last button of a
// panel ends up first. The list is written back once, after the last record.
void add_buttons(const std::vector<pagedb::Pulsante>& records) {
    std::vector<pagedb::Pulsante> list = prendi_lista<pagedb::Pulsante>("pulsanti");
    for (const auto& record : records) list = unisci(record, list);
    metti_lista("pulsanti", list);
}

}  // namespace

pagedb::Pulsante pulsante_pronto(const std::string& picture, const std::string& move_in, const std::string& action,
                                 const Rct& r) {
    pagedb::Pulsante b;
    b.picture = picture;
    b.rect = from_rct(r);
    b.link_rect = {0, 0, 0, 0};
    // In each state the first value is the picture, the second the action and the third the
    // cursor; "niente" and "nessuna" fill the places without a picture or an action.
    b.down = {"niente", "nessuna", "mano", "", ""};
    b.up = {"niente", action, "mano", "", ""};
    b.move_in = {move_in, "nessuna", "mano", "", ""};
    b.move_out = {"niente", "nessuna", "freccia", "", ""};
    return b;
}

bool eleonora(Window w, const std::string& picture, const std::string& move_in, const std::string& action,
              const Rct& r) {
    // The paths and the action are used as given: '%' is not expanded and no file is tested here,
    // unlike in pulsanti_pronti.
    return save_or_restore(w, [&] { add_buttons({pulsante_pronto(picture, move_in, action, r)}); });
}

void messaggio_1() { platform::dlg_Note("Non riesco a trovare i file grafici per costruire i pulsanti"); }

bool pulsanti_pronti(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu) return false;
    for (const ReadyCommand& c : ready_commands()) {
        if (c.command != e.command) continue;
        const Button& first = c.buttons.front();
        // Only the first button is tested, also for a panel, and only 10673 needs its `move_in`
        // picture too. The test precedes any change, so a missing file leaves the page as it was.
        if (!exists(in_program_folder(first.picture)) ||
            (c.tested == Tested::both && !exists(in_program_folder(first.move_in)))) {
            messaggio_1();
            return true;
        }
        // A panel is one edit: its three buttons are saved together or not at all.
        std::vector<pagedb::Pulsante> records;
        for (const Button& b : c.buttons)
            records.push_back(pulsante_pronto(in_program_folder(b.picture), in_program_folder(b.move_in),
                                              in_program_folder(b.action), b.rect));
        // The result is not passed on: the command counts as handled even when the save fails.
        save_or_restore(w, [&] { add_buttons(records); });
        return true;
    }
    return false;
}

bool elimina_finestra(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != 10680) return false;
    // The rectangle is stored as numbers, so the area covers the window as large as it is when the
    // command arrives.
    const Rct client = platform::win_GetClientRect(w);
    // Here the outcome of the save is returned, so false means either another event or a failed
    // save.
    return save_or_restore(w, [&] {
        auto areas = prendi_lista<pagedb::Coord>("coordinate");
        metti_lista("coordinate", unisci(pagedb::Coord{from_rct(client), "<elimina link>", ""}, areas));
    });
}

bool inserisci_immagine(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != 10688) return false;
    const std::string picture = platform::program_folder() + "spuria.jpg";
    if (!exists(picture)) {
        messaggio_1();
        return true;
    }
    save_or_restore(w, [&] {
        auto& page = pagedb::database_pagina();
        // The list must be read before its fact is removed, or the pictures already on the page
        // would be lost.
        auto pictures = prendi_lista<pagedb::Immagine>("immagini_assolute");
        page.remove_first(pagedb::Pattern::any("immagini_assolute"));
        page.add_front(pagedb::list_fact(
            "immagini_assolute", unisci(pagedb::Immagine{picture, "semplice", "1000 1 1", {0, 0, 417, 370}}, pictures)));
    });
    return true;
}

}  // namespace editing
