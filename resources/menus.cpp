/*
 * Describes four menus as trees of MenuItem values and looks up menus and commands in them. Small
 * builders make commands, separators and popups, and further functions assemble these into whole
 * menus. The first call of all_menu_resources() stores the finished trees in a static list, which
 * menu_resource() searches by menu number. find_menu_item() then walks one menu recursively for a
 * command. Lookups hand out pointers into the searched data, not copies.
 */
#include "resources/menus.h"

#include <algorithm>

namespace resources {

std::string MenuItem::full_text() const {
    // The tab is added only when there is a key text, so an item without one gets no trailing tab.
    // "Immagini" with "Ctrl+I" gives "Immagini", a tab and "Ctrl+I"; a separator gives an empty
    // string. The '&' stays in the result.
    return key_text.empty() ? text : text + "\t" + key_text;
}

namespace {

using Kind = MenuItem::Kind;

// Relies on MenuItem's default kind, Command. The key is display text only: changing it here
// alters the label and binds nothing.
MenuItem cmd(int id, std::string text, std::string key = {}, bool greyed = false) {
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    item.key_text = std::move(key);
    item.greyed = greyed;
    return item;
}

// The item is still a Command with its own number, so find_menu_item() finds it like an enabled
// one.
MenuItem greyed(int id, std::string text, std::string key = {}) {
    return cmd(id, std::move(text), std::move(key), true);
}

MenuItem sep() {
    MenuItem item;
    item.kind = Kind::Separator;
    return item;
}

// The id stays 0, so a popup can't be looked up by number, only reached through its menu's items.
MenuItem popup(std::string text, std::vector<MenuItem> items) {
    MenuItem item;
    item.kind = Kind::Popup;
    item.text = std::move(text);
    item.popup = std::move(items);
    return item;
}

// Start menu of the task window, shown while no page is open.
MenuDesc start_menu() {
    // The bar mixes a popup with a plain command, 10701, so code that walks the items must not
    // assume that the top level holds popups only.
    return {10695,
            {popup("File", {cmd(10696, "&Nuovo", "ctrl + N"), cmd(10697, "&Apri", "ctrl + A"), sep(),
                            cmd(10698, "Autocomposizione lezione", "Ctrl + L"),
                            cmd(10699, "Autocomposizione esercizio", "Ctrl + Q"), sep(),
                            cmd(10659, "Word Processor", "ctrl + W"), cmd(10700, "E&sci")}),
             cmd(10701, "Aiuto")}};
}

MenuItem file_popup() {
    return popup("&File", {cmd(10601, "&Nuova pagina", "F1"), cmd(10602, "&Apri pagina", "F8"),
                           cmd(10603, "Salva &pagina come...", "F9"), sep(),
                           cmd(10604, "Testo pag. corrente", "Ctrl+E"),
                           cmd(10605, "Testo della pagina ..."), greyed(10606, "&Salva testo pagina..."),
                           sep(), greyed(10607, "Configura Stampa"), greyed(10608, "Stampa"), sep(),
                           cmd(10609, "Canc&ella  i file"), sep(), cmd(10610, "E&sci")});
}

// Cut, delete, copy, paste and the font items follow the selection, so they start greyed.
MenuItem edit_popup() {
    // Only "Attributi finestra" (10622) starts enabled; the other commands here stay greyed until
    // something else enables them.
    return popup("&Edit", {greyed(10612, "&Ripristina", "Ctrl+Z"), sep(), greyed(10613, "Taglia", "Ctrl+X"),
                           greyed(10614, "Elimina", "Ctrl+Canc"), greyed(10615, "Elimina suono - wav"),
                           greyed(10616, "Elimina suono - midi"), sep(), greyed(10617, "&Copia", "Ctrl+C"),
                           greyed(10618, "&Incolla 0,0", "Ctrl+V"),
                           greyed(10619, "Incolla e tieni posizione", "alt+V"), sep(), greyed(10620, "Font"),
                           greyed(10621, "Configura Font", "Ctrl+S"), sep(), cmd(10622, "Attributi finestra")});
}

MenuItem backgrounds_popup() {
    return popup("&Sfondi", {cmd(10624, "Colore unico"), cmd(10625, "Immagini da file"),
                             cmd(10626, "Immagini da risorse"), cmd(10627, "Gradient"), sep(),
                             cmd(10628, "Transizione")});
}

MenuItem operations_popup() {
    return popup("&Operazioni", {cmd(10630, "Zureduv ", "F7"), cmd(10631, "Successiva", "Alt+freccia des."),
                                 cmd(10632, "Precedente", "Alt+freccia sin.")});
}

MenuItem objects_popup() {
    return popup("O&ggetti", {cmd(10634, "Immagini", "Ctrl+I"), cmd(10635, "Pulsanti", "Ctrl+P"),
                              cmd(10636, "Testo", "Ctrl+T"), cmd(10637, "Video"), cmd(10638, "Suono", "Ctrl+M"),
                              cmd(10639, "Tab"), cmd(10640, "Albero"), cmd(10641, "Controlli"),
                              cmd(10642, "File RTF"), cmd(10643, "Pulsanti animati")});
}

MenuItem presentation_popup() {
    return popup("&Presentazione", {cmd(10645, "Con toolbar"), greyed(10647, "Senza controlli"), sep(),
                                    cmd(10648, "Immagini con timer"), cmd(10649, "Pagine con timer"),
                                    cmd(10650, "Pagine con readchar"), sep(), cmd(10651, "Moltiplica pagina")});
}

MenuItem view_popup() {
    return popup("&Visualizza", {cmd(10654, "Disegni"), cmd(10655, "Diagrammi"), sep(),
                                 cmd(10656, "Setup disegni"), cmd(10657, "Numero per colore")});
}

// "Word Processor" has number 10659 here and in the start menu, so the number alone does not tell
// which menu a command came from. Numbers need to be unique only within one menu, because a lookup
// searches one menu.
MenuItem production_popup() {
    return popup("Pr&oduzione",
                 {cmd(10659, "Word Processor", "ctrl + W"), cmd(10660, "Editor di testo"), sep(),
                  cmd(10661, "Crea animazioni"), cmd(10662, "Crea pagine con UP"),
                  greyed(10663, "Stop crea pagine con up"), sep(), cmd(10664, "Marca Suono"),
                  greyed(10665, "Marca AVI"), sep(), cmd(10666, "Mappa immagini"),
                  greyed(10667, "Mappa sottofinestra"), greyed(10668, "Mappa panorama"), sep(),
                  cmd(10669, "Timer", "Ctrl+R"), sep(), cmd(10670, "Allineamento"), cmd(10671, "Trascinamento")});
}

MenuItem buttons_popup() {
    return popup("P&ulsanti",
                 {cmd(10673, "Avanti"), cmd(10674, "Avanti con suono"), cmd(10675, "Indietro"), sep(),
                  cmd(10676, "Avanti figlia"), cmd(10677, "Indietro figlia"), sep(), cmd(10678, "Uscita"),
                  cmd(10679, "Elimina link"), cmd(10680, "Elimina finestra"), sep(),
                  cmd(10681, "Ritorno alla domanda"), cmd(10682, "Domanda successiva"),
                  cmd(10683, "Pulsante vero"), cmd(10684, "Pulsante falso"), sep(),
                  cmd(10685, "Pulsantiera suoni"), cmd(10686, "Pulsantiera Stream sonoro"),
                  cmd(10687, "Pulsantiera video"), sep(), cmd(10688, "Inserisci immagine")});
}

MenuItem help_popup() {
    return popup("&Aiuto", {cmd(10690, "&Contenuti", "Ctrl-F1"), cmd(10691, "&Copyright")});
}

// Author menu of every page window.
MenuDesc author_menu() {
    // The order of this list is the order of the menu bar.
    return {10599,
            {file_popup(), edit_popup(), backgrounds_popup(), operations_popup(), objects_popup(),
             presentation_popup(), view_popup(), production_popup(), buttons_popup(), help_popup()}};
}

// Reader menu of a page window in reader mode.
MenuDesc reader_menu() {
    return {10595, {popup("File", {cmd(10597, "Voduru/ Esc"), cmd(10598, "Esci")})}};
}

// The print menu that holds the print set-up command.
MenuDesc print_menu() {
    return {10692, {popup("&Stampa", {cmd(10693, "Configura stampa")})}};
}

// Tests an item first and then its popup, before going on to the next item. Looking for 10613 in
// the author menu goes through all of "&File" without a hit, then enters "&Edit", passes 10612 and
// a separator, and returns the third item. The vector is taken by reference because the result
// points into it.
const MenuItem* find_in(const std::vector<MenuItem>& items, int command) {
    for (const MenuItem& item : items) {
        // The kind test matters for command 0: separators and popups keep id 0 and would match
        // without it.
        if (item.kind == Kind::Command && item.id == command) return &item;
        // Commands and separators have an empty popup, so the call returns nullptr at once and no
        // kind test is needed.
        if (const MenuItem* found = find_in(item.popup, command)) return found;
    }
    return nullptr;
}

}  // namespace

const std::vector<MenuDesc>& all_menu_resources() {
    // Built on the first call and shared by later ones. The number order (10595, 10599, 10692,
    // 10695) is kept by hand, so a new menu must be put in its place.
    static const std::vector<MenuDesc> menus = {reader_menu(), author_menu(), print_menu(), start_menu()};
    return menus;
}

const MenuDesc* menu_resource(int id) {
    const auto& menus = all_menu_resources();
    auto it = std::find_if(menus.begin(), menus.end(), [id](const MenuDesc& m) { return m.id == id; });
    // The pointer leads into the static list, which is const and never resized, so callers may
    // keep it.
    return it == menus.end() ? nullptr : &*it;
}

// The result belongs to the menu passed in: if that is a temporary copy, the pointer dies with it.
const MenuItem* find_menu_item(const MenuDesc& menu, int command) {
    return find_in(menu.items, command);
}

}  // namespace resources
