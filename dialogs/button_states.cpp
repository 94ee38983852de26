// The mouse-state records of the picture-button dialog.
#include "dialogs/button_states.h"

#include <map>

#include "dialogs/link_actions.h"
#include "dialogs/object_lists.h"
#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "platform/gui/dialog.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Splits a button's stored action strings into per-state records, and moves those records to and
// from the dialog's controls. The first character of an action selects the window type; for two of
// the types the text is cut after ".pag", and the link rectangle is taken from what follows.
// Loading goes through fai_ass, showing through leggi_stato and metti_giusto_giusto, and saving
// through raccogli, which must run before another state is shown or the edits are lost. The four
// link fields here stand in the order left, top, right, bottom, the order of StatoMouse::link.
constexpr int kLinkFields[] = {10371, 10372, 10373, 10374};

// Doubles as the validity test for state names: the readers and writers of records give up when it
// returns nothing.
std::optional<std::string> record_kind(const std::string& state) {
    static const std::map<std::string, std::string> kinds{
        {"down", "down"}, {"up", "up"}, {"move in", "move_in"}, {"move out", "move_out"}};
    auto it = kinds.find(state);
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

// The position right after the ".pag" of `text`, whatever its case.
std::optional<std::size_t> after_pag(const std::string& text) {
    // The first ".pag" counts: "Casa.PAG" has it at 4 and gives 8. Callers apply the offset to the
    // unfolded text, so folding must not change the length.
    const auto dot = pagedb::fold_case(text).find(".pag");
    if (dot == std::string::npos) return std::nullopt;
    return dot + 4;
}

void fill_combo(Window dialog, int id, const std::vector<std::string>& items) {
    const Window box = platform::win_GetCtlHandle(dialog, id);
    platform::lbox_Clear(box);
    for (const std::string& item : items) platform::lbox_Add(box, -1, item);
}

}  // namespace

const std::vector<std::string>& stati_mouse() {
    static const std::vector<std::string> states{"down", "up", "move in", "move out"};
    return states;
}

// The accented letter is the single byte E0; retyped as UTF-8 it would be a different string.
const std::vector<std::string>& mouse_scegli() {
    static const std::vector<std::string> looks{"niente", "animazione", "altra immagine", "inset", "raised",
                                                "intensit\xE0", "contrasto", "hue", "mosaico", "olio", "noise",
                                                "saturazione", "inverti", "emboss"};
    return looks;
}

const std::vector<std::string>& cursore() {
    static const std::vector<std::string> cursors{"mano", "freccia"};
    return cursors;
}

// The first character is stored as the window character even when it is no prefix; the action text
// then still contains it. Each call also overwrites `tipo_finestra_num` through elimina_y, so
// after several states the last one's index remains.
bool fai_ass(const std::string& state, const pagedb::ButtonState& stored) {
    if (stored.action.empty() || !record_kind(state)) return false;
    StatoMouse values{stored.look, elimina_y(stored.action), stored.cursor, stored.sound, stored.text,
                      stored.action[0], trova_coordinate_per(stored.action)};
    scrivi_stato(state, values);
    return true;
}

std::optional<StatoMouse> leggi_stato(const std::string& state) {
    const auto kind = record_kind(state);
    if (!kind) return std::nullopt;
    auto fact = pagedb::database_stato().first(Pattern::any(*kind));
    if (!fact) return std::nullopt;
    // Positions follow the argument order of scrivi_stato: five texts, the window character at 5,
    // the link at 6 to 9. Change both together.
    const auto& a = fact->args();
    return StatoMouse{a[0].as_string(), a[1].as_string(), a[2].as_string(), a[3].as_string(), a[4].as_string(),
                      a[5].as_char(),   {a[6].as_string(), a[7].as_string(), a[8].as_string(), a[9].as_string()}};
}

void scrivi_stato(const std::string& state, const StatoMouse& v) {
    const auto kind = record_kind(state);
    if (!kind) return;
    std::vector<Term> args{Term::string(v.graphic), Term::string(v.action), Term::string(v.cursor),
                           Term::string(v.sound),   Term::string(v.text),   Term::character(v.window)};
    for (const std::string& l : v.link) args.push_back(Term::string(l));
    shell::set_single(pagedb::database_stato(), Term::compound(*kind, std::move(args)));
}

namespace {

// The window-type index and the action text `elimina_y` reads from `action`.
std::pair<int, std::string> read_action(const std::string& action) {
    // Types 2 and 3 carry a page and a rectangle, so they need a ".pag": "*casa.pag 10 20 110 60"
    // gives "casa.pag". Without one, or with no known prefix, the result is index 0 and the whole
    // action, first character included.
    const auto prefix = action.empty() ? std::nullopt : car_numfinestra(action[0]);
    if (prefix && *prefix != 2 && *prefix != 3) return {*prefix, action.substr(1)};
    if (prefix) {
        // The page part ends with its ".pag"; a folder holding a "." does not cut it short.
        const std::string rest = action.substr(1);
        if (auto end = after_pag(rest)) return {*prefix, rest.substr(0, *end)};
    }
    return {0, action};
}

}  // namespace

std::string elimina_y(const std::string& action) {
    auto [index, text] = read_action(action);
    shell::set_single(pagedb::database_stato(), Term::compound("tipo_finestra_num", {Term::integer(index)}));
    return text;
}

AzioneLetta lettura_pulsante(const std::string& action, bool first_shown) {
    const auto link = trova_coordinate_per(action);
    const auto [index, text] = read_action(action);
    // The two indexes differ for a prefix of type 2 or 3 whose action has no ".pag": read_action
    // falls back to 0, while this one keeps the prefix's own type.
    const auto type = action.empty() ? std::nullopt : car_numfinestra(action[0]);
    return {text, first_shown ? index : type.value_or(0), link[0], link[1], link[2], link[3]};
}

std::array<std::string, 4> trova_coordinate_per(const std::string& action) {
    const std::array<std::string, 4> zeros{"0", "0", "0", "0"};
    if (action.empty() || std::string("#-\xB0!").find(action[0]) != std::string::npos) return zeros;
    const auto end = after_pag(action);
    // One separator after ".pag" is skipped. In "*casa.pag 10 20 110 60" the end is 9, so reading
    // starts at 10 and yields "10", "20", "110" and " 60". An action that stops at its ".pag", or
    // has fewer than three tokens after it, gives four zeros.
    if (!end || action.size() < *end + 1) return zeros;
    std::string_view rest = std::string_view(action).substr(*end + 1);
    std::array<std::string, 4> link;
    for (int i = 0; i < 3; ++i) {
        auto token = pagedb::fronttoken(rest);
        if (!token) return zeros;
        link[i] = std::string(token->text);
        rest = token->rest;
    }
    // The bottom keeps its leading blanks; a score text ends it at its ";" before the message.
    link[3] = std::string(rest);
    if (link[3].find(';') != std::string::npos) link[3] = std::string(pagedb::fronttoken(rest)->text);
    return link;
}

std::string carattere_stringa(char prefix) {
    const auto index = car_numfinestra(prefix);
    return tipi_di_finestra()[index ? *index : 0];
}

// The link fields are taken as typed, with no check that they are numbers. The window character is
// the first one of the prefix that associa_finestra gives for the selected type name.
std::optional<StatoMouse> procura(Window dialog) {
    auto text = [&](int id) { return platform::ctl_GetText(dialog, id); };
    StatoMouse v{text(kGrafica), text(kAzione), text(kCursore), text(kSuono), text(kTesto)};
    for (int i = 0; i < 4; ++i) v.link[i] = text(kLinkFields[i]);
    const Window types = platform::win_GetCtlHandle(dialog, kTipoFinestra);
    const int index = platform::lbox_GetSelIndex(types);
    if (index < 0) return std::nullopt;
    const auto prefix = associa_finestra(platform::lbox_GetItem(types, index));
    if (!prefix) return std::nullopt;
    v.window = (*prefix)[0];
    return v;
}

bool raccogli(Window dialog, const std::string& state) {
    if (!record_kind(state)) return false;
    const auto values = procura(dialog);
    if (!values) return false;
    scrivi_stato(state, *values);
    return true;
}

bool metti_giusto_giusto(Window dialog, const StatoMouse& v) {
    // The lists are refilled before any text is set, so clearing a box cannot disturb the value
    // shown in it.
    fill_combo(dialog, kGrafica, mouse_scegli());
    fill_combo(dialog, kAzione, dammi_tutti_i_link());
    fill_combo(dialog, kCursore, cursore());
    platform::ctl_SetText(dialog, kSuono, v.sound);
    platform::ctl_SetText(dialog, kTesto, v.text);
    platform::ctl_SetText(dialog, kCursore, v.cursor);
    platform::ctl_SetText(dialog, kGrafica, v.graphic);
    platform::ctl_SetText(dialog, kAzione, v.action);
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(dialog, kLinkFields[i], v.link[i]);
    const auto index = car_numfinestra(v.window);
    platform::lbox_SetSel(platform::win_GetCtlHandle(dialog, kTipoFinestra), index.value_or(0));
    return index.has_value();
}

bool aggiungi_zeri(Window dialog, int index) {
    if (index < 0 || index > 6) return false;
    // These types keep the link fields as they are; 0, 1, 5 and 6 reset them.
    if (index == 2 || index == 3 || index == 4) return true;
    for (int id : kLinkFields) platform::ctl_SetText(dialog, id, "0");
    return true;
}

}  // namespace dialogs
