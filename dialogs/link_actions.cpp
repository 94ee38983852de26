// The link-action chooser, the action builders and the read-back.
#include "dialogs/link_actions.h"

#include <algorithm>
#include <map>

#include "dialogs/dialog_controls.h"
#include "dialogs/score_dialog.h"
#include "dialogs/slide_show_dialog.h"
#include "editing/selection_state.h"
#include "media/page_text_size.h"
#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Angle brackets cannot occur in Windows file names, so a target holding both is an instruction
// such as "<zoom in>" and not a path. The builders below leave such targets without a window
// prefix.
bool keyword(const std::string& target) { return holds(target, "<") && holds(target, ">"); }

// The picks that insert their own text in angle brackets.
bool bracketed_pick(const std::string& picked) {
    static const std::vector<std::string> picks{
        "sincronizza realplayer", "domanda successiva", "pag.successiva", "pag.successiva figlia",
        "pag.successiva con suono", "pag.precedente", "pag.precedente figlia", "grafico a torta",
        "grafico a istogrammi", "elimina link", "pulsante irregolare", "ultimo link visitato"};
    return std::find(picks.begin(), picks.end(), picked) != picks.end();
}

std::string selected_type(Window dialog, int selector) {
    const Window box = platform::win_GetCtlHandle(dialog, selector);
    const int index = platform::lbox_GetSelIndex(box);
    return index < 0 ? std::string() : platform::lbox_GetItem(box, index);
}

// "altra pagina": the page path inserted, then the link fields completed from its size.
bool altra_pagina(Window box, const CampiAzione& c) {
    const auto page = file_scelto("*.pag", "Pagina :", "Collega a:", 0);
    if (!page) return false;
    inserisci_azione(box, *page);
    const Window dialog = platform::win_GetParent(box);
    // The position in the selector serves as the window type number, so that list must keep the
    // order of tipi_di_finestra.
    const int index = platform::lbox_GetSelIndex(platform::win_GetCtlHandle(dialog, c.selector));
    return index >= 0 && aggiungi_coordinate_lp(dialog, *page, index, c);
}

// The score picks need the link window's left edge and the type "Valutazione".
bool score_allowed(Window dialog, const CampiAzione& c) {
    return platform::ctl_GetText(dialog, c.left) != "0" && selected_type(dialog, c.selector) == "Valutazione";
}

// A refused pick shows the note and still returns true, because it has been dealt with. With a
// null answer the stored fact is left as it is.
bool score(Window box, const CampiAzione& c, const char* answer) {
    const Window dialog = platform::win_GetParent(box);
    if (!score_allowed(dialog, c)) {
        platform::dlg_Note(kNotePunteggio);
        return true;
    }
    if (answer) {
        auto& state = pagedb::database_stato();
        // Old facts are removed first so that only the current answer remains, and this is done
        // before the score dialog opens.
        state.remove_all("vengo_da_controllo");
        state.add_front(pagedb::Term::compound("vengo_da_controllo",
                                               {pagedb::Term::string("si"), pagedb::Term::string(answer)}));
    }
    dlg_voto_create(dialog);
    return true;
}

// The options offered are those of the pick, and the chosen one goes in between brackets:
// "panorama" and then "zoom in" insert "<zoom in>".
bool options(Window box, const std::string& picked) {
    auto choice = platform::dlg_ListSelect("Opzioni", opzioni_di(picked), 0);
    if (!choice) return false;  // a cancelled choice inserts nothing
    inserisci_azione(box, "<" + choice->text + ">");
    return true;
}

// Two files are asked for, the program and the file to give it, and cancelling either inserts
// nothing. The result has the form "<run>program;file", whose brackets make keyword() accept it as
// an instruction.
bool run(Window box) {
    const auto program = file_scelto("*.exe", "eseguibile :", "Collega a:", 0);
    if (!program) return false;
    auto file = platform::dlg_GetFileName("*.*", {{"file :", "*.*"}}, "Carica il file:", 0);
    if (!file) return false;
    inserisci_azione(box, "<run>" + *program + ";" + file->name);
    return true;
}

bool http(Window box) {
    auto url = platform::dlg_GetStr("Navigazione WEB", "Inserisci URL", "http://");
    if (!url) return false;
    inserisci_azione(box, "<" + *url + ">");  // the address keeps its case: paths may need it
    return true;
}

}  // namespace

// The position of a type is its number throughout: associa_finestra and car_numfinestra hold their
// prefixes in this order, and the tests for types 2, 3 and 4 rely on it. A new type has to be
// added in all these places at the same position.
const std::vector<std::string>& tipi_di_finestra() {
    static const std::vector<std::string> types{"normale/stop suono", "normale/cont.suono", "PopUp/con riquadro",
                                                "PopUp/no riquadro",  "Valutazione",        "Una-altra",
                                                "vai alla principale"};
    return types;
}

std::optional<std::string> associa_finestra(const std::string& window_type) {
    // One prefix for each window type, found by position: "PopUp/con riquadro" is at index 2 and
    // gives "*".
    static const char* const prefixes[] = {"#", "-", "*", "+", "|", "\xB0", "!"};
    const auto& types = tipi_di_finestra();
    auto it = std::find(types.begin(), types.end(), window_type);
    if (it == types.end()) return std::nullopt;
    return std::string(prefixes[it - types.begin()]);
}

// The inverse of associa_finestra: "*" gives 2. A character that is no prefix gives nothing, which
// is how a plain path or a bracketed instruction is told apart.
std::optional<int> car_numfinestra(char prefix) {
    static const std::string prefixes = "#-*+|\xB0!";
    const auto at = prefixes.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    return static_cast<int>(at);
}

bool file_suono(const std::string& target) {
    static const std::vector<std::string> extensions{"wav", "au",  "snd", "aif", "aiff", "aifc",
                                                     "mid", "rmi", "rm",  "mp3", "mpg",  "mpeg"};
    const auto dot = target.rfind('.');
    // A separator after the last dot means that the dot belongs to a folder name, as in
    // "C:\a.b\song", so the file has no extension.
    if (dot == std::string::npos || target.find_first_of("\\/", dot) != std::string::npos) return false;
    const std::string extension = pagedb::fold_case(target.substr(dot + 1));
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// Only the two PopUp types carry the rectangle: "PopUp/con riquadro" with "C:\a.pag" and 10, 20,
// 300, 200 gives "*C:\a.pag 10 20 300 200". The other types get the prefix alone, and an unknown
// type gives nothing.
std::optional<std::string> aggiungi_asterix(const std::string& window_type, const std::string& target, int left,
                                            int top, int right, int bottom) {
    // These targets open no page window, so they go out unchanged, and the window type is not even
    // looked up.
    if (target == "nessuna" || file_suono(target) || keyword(target)) return target;
    const auto prefix = associa_finestra(window_type);
    if (!prefix) return std::nullopt;
    if (*prefix == "*" || *prefix == "+")
        return *prefix + target + " " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) +
               " " + std::to_string(bottom);
    return *prefix + target;
}

// Follows the same rules as aggiungi_asterix, for a caller that already has the rectangle as one
// text. The two must stay in step, since trova_link_e_aster reads the results of both.
std::optional<std::string> rottura(const std::string& window_type, const std::string& target,
                                   const std::string& coordinates) {
    if (target == "nessuna" || keyword(target) || file_suono(target)) return target;
    const auto prefix = associa_finestra(window_type);
    if (!prefix) return std::nullopt;
    if (*prefix == "*" || *prefix == "+") return *prefix + target + " " + coordinates;
    return *prefix + target;
}

// Takes an action apart again. "*C:\a.pag 10 20 300 200" gives the target "C:\a.pag", type 2 and
// the fields 10, 20, 300 and 200. Whatever does not fit the expected form comes back whole as
// plain text, so no part of it is lost.
AzioneLetta trova_link_e_aster(const std::string& action) {
    AzioneLetta plain{action};
    if (action.empty()) return plain;
    const auto type = car_numfinestra(action[0]);
    if (!type) return plain;
    const std::string rest = action.substr(1);
    // Types 0, 1, 5 and 6 have no rectangle, so all that follows the prefix is the target.
    if (*type != 2 && *type != 3 && *type != 4) return {rest, *type};
    // The page part ends with ".pag"; the link rectangle follows it.
    const auto dot = pagedb::fold_case(rest).find(".pag");
    if (dot == std::string::npos) return plain;
    // Five characters skip ".pag" and the space after it. When the action ends at ".pag" that
    // would lie one past the end, where substr throws, so the offset is held to the text's size.
    std::string_view tail = std::string_view(rest).substr(std::min(rest.size(), dot + 5));
    std::string fields[3];
    for (std::string& field : fields) {
        auto token = pagedb::fronttoken(tail);
        if (!token) return plain;
        field = std::string(token->text);
        tail = token->rest;
    }
    while (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
    if (tail.empty()) return plain;
    std::string bottom(tail);
    // When a semicolon shows that more text follows the rectangle, only the first token is the
    // bottom edge.
    if (holds(bottom, ";")) bottom = std::string(pagedb::fronttoken(tail)->text);
    // Type 4 keeps the whole rest as its target, rectangle included, because the builders add no
    // coordinates for it; cutting them here would lose them when the action is built again. The
    // PopUp types keep only the path, up to and including ".pag".
    return {*type == 4 ? rest : rest.substr(0, dot + 4), *type, fields[0], fields[1], fields[2], bottom};
}

// Nothing as a result means that the action has to be built anew from the fields. Handing back the
// stored text spares an untouched action a rebuild that might not give the same characters.
std::optional<std::string> azione_intatta(const std::string& stored, const AzioneLetta& read_back,
                                          const AzioneLetta& shown) {
    // A new object has no stored action yet: its builder makes one. An existing object keeps even
    // an empty action while the dialog shows what it was read as.
    const auto condition = editing::str_value(pagedb::database_stato(), "avi_condizione");
    if (condition != "aggiorna" || !(read_back == shown)) return std::nullopt;
    return stored;
}

// Works out the right and bottom edges from the left and top and the size found in the page: left
// 10 and width 640 give right 650. Types outside 2 to 4 need no rectangle and succeed untouched.
// The two fields are set only when the page can be read, its size is found and both starting edges
// are whole numbers.
bool aggiungi_coordinate_lp(Window dialog, const std::string& page_file, int window_type, const CampiAzione& c) {
    if (window_type < 2 || window_type > 4) return true;
    const auto text = shell::trap([&] { return platform::read_text(page_file); });
    const auto size = text ? media::cerca_sfondo(*text) : std::nullopt;
    const auto left = pagedb::whole_number(platform::ctl_GetText(dialog, c.left));
    const auto top = pagedb::whole_number(platform::ctl_GetText(dialog, c.top));
    if (!size || !left || !top) return false;
    platform::ctl_SetText(dialog, c.right, std::to_string(*left + size->width));
    platform::ctl_SetText(dialog, c.bottom, std::to_string(*top + size->height));
    return true;
}

// The text goes in at the top and is selected, so the newest action becomes the current one.
void inserisci_azione(Window box, const std::string& text) {
    platform::lbox_Add(box, 0, text);
    platform::lbox_SetSel(box, 0);
}

// An empty list means that the pick has no options, and se_è uses that as its test. The lists are
// static, so the references given out stay valid.
const std::vector<std::string>& opzioni_di(const std::string& picked) {
    static const std::map<std::string, std::vector<std::string>> options{
        {"video", {"inizia video", "ricomincia video", "pausa video", "avanti uno", "indietro uno"}},
        {"panorama", {"zoom in", "zoom out", "destra", "sinistra", "alto", "basso"}},
        {"suono",
         {"inizia stream", "pausa stream", "ricomincia stream", "inizia suono", "pausa suono", "ricomincia suono",
          "inizia registrazione", "ferma registrazione", "ascolta registrazione", "salva suono"}},
        {"uscita",
         {"uscita dalla finestra principale", "ritorno alla domanda", "*ritorno alla finestra principale",
          "*uscita dalla finestra figlia", "*uscita dalla finestra_mci", "*uscita dal toolbar"}},
    };
    static const std::vector<std::string> none;
    auto it = options.find(picked);
    return it == options.end() ? none : it->second;
}

// Carries out a pick from the action list. False means that the pick is unknown, was cancelled, or
// left its link fields incomplete. The dialog's own field set is passed along because the same
// picks serve dialogs with different controls.
bool se_è(Window box, const std::string& picked, const CampiAzione& c) {
    if (bracketed_pick(picked)) {
        inserisci_azione(box, "<" + picked + ">");
        return true;
    }
    if (!opzioni_di(picked).empty()) return options(box, picked);
    if (picked == "file vocale") {
        const std::string mask = "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3";
        const auto sound = file_scelto(mask, "Suoni", "Collega a:", 0);
        // The path goes in without brackets: file_suono knows these targets by their extension,
        // and the builders then leave them without a prefix.
        if (sound) inserisci_azione(box, *sound);
        return sound.has_value();
    }
    if (picked == "altra pagina") return altra_pagina(box, c);
    if (picked == "run") return run(box);
    if (picked == "auto") {
        dlg_visualizza_le_immagini_di_una_cartella_Create(platform::win_GetParent(box));
        return true;
    }
    if (picked == "http") return http(box);
    if (picked == "punteggio") return score(box, c, nullptr);
    return false;
}

// The narrowest of the three choosers: a page is the only pick it takes, and the edges go to the
// coordinate fields.
bool se_èè(Window box, const std::string& picked) {
    return picked == "altra pagina" && altra_pagina(box, kCampiCoordinate);
}

// For the controls dialog, which keeps a score for each of two answers. The answer is stored
// before the score dialog opens, so the two picks differ only in that word.
bool se_èèè(Window box, const std::string& picked) {
    if (picked == "altra pagina") return altra_pagina(box, kCampiControlli);
    if (picked == "punteggio per vero") return score(box, kCampiControlli, "vero");
    if (picked == "punteggio per falso") return score(box, kCampiControlli, "falso");
    return false;
}

}  // namespace dialogs
