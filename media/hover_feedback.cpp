// Hover feedback of texts with links, colour links and image-map areas in reader mode.
#include "media/hover_feedback.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/button_actions.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/error_sink.h"
#include "shell/mode_switch.h"
#include "shell/page_window.h"
#include "shell/window_teardown.h"
#include "text_controls/text_style.h"
#include "text_controls/text_writers.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;
using shell::window_term;

constexpr int kMoveClauses = 34;
constexpr std::size_t kTextStrings = 3;  // sound file, link, link colour

using pagedb::state;

bool moving(const Event& e) { return e.kind == platform::e_mousemove && pagedb::il(); }
// The enter clauses ask for "vero" and the leave clauses for "falso", so an object must be left
// before another can be entered.
bool flag_is(const char* value) { return shell::holds(state(), "prima_volta_di_pulsante", value); }
void set_flag(const char* kind, const char* value) { shell::set_single(state(), shell::str_fact(kind, value)); }

// A registry record read back: struttura_unica(window, kind, s1, s2, s3, rct, [string], font).
struct Record {
    // The whole fact is kept so that copy_to_entered can store its arguments unchanged.
    Term fact;
    std::string kind, s1, s2, s3;
    platform::Rct rect;
    std::vector<std::string> strings;
    platform::FontBytes font;
};

// A font argument that is not binary gives an empty font. The window, argument 0, is not copied
// into a field of its own; callers compare it on the fact.
Record read(const Term& f) {
    const auto& a = f.args();
    Record r{f, a[1].as_string(), a[2].as_string(), a[3].as_string(), a[4].as_string(), render::rct_of(a[5]), {}, {}};
    for (const Term& s : a[6].items()) r.strings.push_back(s.as_string());
    if (a[7].is(Term::Kind::Binary)) r.font.assign(a[7].as_binary().begin(), a[7].as_binary().end());
    return r;
}

// Edges included on all four sides.
bool holds_point(const platform::Rct& r, platform::Pnt p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The window's registry records of `kind`, newest first.
std::vector<Record> records(Window w, const char* kind) {
    // Gathered into a list of copies first, so callers may change state facts while going through
    // it, as entrato_nel_testo does when it calls copy_to_entered inside its loop.
    std::vector<Record> out;
    state().for_each(Pattern::any("struttura_unica"), [&](const Term& f) {
        if (shell::window_of(f.args()[0]) == w && f.args()[1].as_string() == kind) out.push_back(read(f));
    });
    return out;
}

// Texts and areas share the single fact struttura_unica_1, so the kind decides which leave clause
// may act on it, and the window keeps a move in one window from leaving an object entered in
// another.
std::optional<Record> entered_record(Window w, const char* kind) {
    auto f = state().first(Pattern::any("struttura_unica_1"));
    if (!f) return std::nullopt;
    Record r = read(*f);
    if (shell::window_of(f->args()[0]) != w || r.kind != kind) return std::nullopt;
    return r;
}

// A colour written as a number, rounded half away from zero.
std::optional<platform::Colour> colour_of(const std::string& text) {
    // Only the leading number counts: "255 x" gives 255 and "2.5" gives 3, while an empty text or
    // one that starts with a letter gives no colour.
    std::istringstream in(text);
    double v = 0;
    if (!(in >> v)) return std::nullopt;
    return static_cast<platform::Colour>(static_cast<std::int64_t>(std::llround(v)));
}

// The text in the colour `colour_text` names, with the movement `movement` (empty: the letters
// plain in that colour). False, with nothing drawn, for a colour or style string that is not numbers.
bool draw_text(Window w, const Record& t, const std::string& colour_text, const std::string& movement) {
    auto colour = colour_of(colour_text);
    if (!colour || !text_controls::separa_align(t.s3)) return false;
    // For a text record s1 is the text and s3 its style string. Drawing goes through the
    // replaceable service, not straight to redraw_text.
    hover_services().disegna_testo(w, TestoRegistrato{t.s1, t.rect, t.s3, movement, t.font}, *colour);
    return true;
}

// Keeps the registry record's argument layout, so entered_record can read it back with the same
// `read`. set_single leaves one such fact, whichever object was entered before.
void copy_to_entered(const Record& r) { shell::set_single(state(), Term::compound("struttura_unica_1", r.fact.args())); }

// Runs "<elimina link>", which closes a link window when one is open; its answer does not matter.
void elimina_link(Window w, platform::Pnt p, const platform::Rct& r) { render::azione_2(w, "<elimina link>", p, r); }

// The page area saved under an area's look, painted back at (x, y) and forgotten.
void se_ancora_ce(Window w, int x, int y) {
    auto saved = state().first(Pattern::any("pittura_per_update"));
    if (!saved) return;
    const platform::Picture picture = shell::picture_of(saved->args()[0]);
    // The size comes from the picture itself, so it goes back unscaled; only the top left corner
    // has to be given.
    const platform::PictSize size = platform::pict_GetSize(picture);
    platform::pict_Draw(w, picture, {x, y, x + size.width, y + size.height}, {0, 0, size.width, size.height},
                        platform::dm_CopyPen);
    shell::distruggi_pit_update();
}

// The colour link whose key "colore N" names the colour `c`; keys are compared as colours, so
// every colour finds its own link whatever digits its key was written with.
std::optional<Record> colour_link(Window w, platform::Colour c) {
    for (const Record& r : records(w, "coordinate colore")) {
        // The first word is split off without being checked and the rest is read as a number:
        // "colore 255" and "colore 255.0" both match colour 255. When two links have the same
        // colour, the newest wins, as `records` lists it first.
        std::istringstream in(r.s1);
        std::string word;
        in >> word;
        std::string rest;
        std::getline(in, rest);
        auto key = colour_of(rest);
        if (key && *key == c) return r;
    }
    return std::nullopt;
}

void ricava_link(Window w, const std::string& text) {
    // What follows the first semicolon is the link to run: "a;b" runs "b". Without a semicolon, or
    // while the service slot is empty, nothing happens.
    const auto semi = text.find(';');
    auto& act = shell::mode_switch_services().azione_ipertestuale;
    if (semi != std::string::npos && act) act(w, text.substr(semi + 1));
}

// The page's redraw of the text (the rotated 3-D text at its rectangle with its style and font),
// in the colour given.
void redraw_text(Window w, const TestoRegistrato& t, platform::Colour c) {
    const auto styling = text_controls::separa_align(t.style);
    if (!styling) return;
    text_controls::Scrittura s;
    s.window = w;
    s.rect = t.rect;
    s.movement = text_controls::pulisci_ancora_stringa(t.movement);
    s.text = t.text;
    s.style = t.style;
    s.font = t.font;
    s.colour = c;
    s.flags = styling->flags();
    s.depth_x = styling->depth_x;
    s.depth_y = styling->depth_y;
    s.shadow = styling->shadow;
    s.highlight = styling->highlight;
    // The writer gets the angle in tenths: 45 in the style string becomes 450.
    s.angle = styling->angle * 10;
    shell::trap([&] { return text_controls::operazione_scrittura_2(s); });
}

}  // namespace

// Starts with redraw_text and is returned by reference, so a caller can put another drawing
// function in its place.
HoverServices& hover_services() {
    static HoverServices s{redraw_text};
    return s;
}

bool entrato_nel_testo(Window w, const Event& e) {
    if (!moving(e) || !flag_is("vero")) return false;
    for (const Record& t : records(w, "testo semplice")) {
        if (t.strings.size() != kTextStrings || t.strings[1].empty() || !holds_point(t.rect, e.point)) continue;
        copy_to_entered(t);
        // A link colour or style that is not numbers draws nothing; the search then goes on to the
        // next text under the pointer, with the flag still "vero".
        if (!draw_text(w, t, t.strings[2], "")) continue;
        platform::cursor_Set(w, render::kCursoreMano);
        set_flag("prima_volta_di_pulsante", "falso");
        return true;
    }
    return false;
}

// Draws the text again in its own colour, s2. The redraw's answer is ignored, so flag, cursor and
// entered fact are reset even when nothing could be drawn. As entrato_nel_testo is tried first, a
// move straight from one text onto another only leaves the first; the second is entered on a later
// move.
bool uscito_dal_testo(Window w, const Event& e) {
    if (!moving(e)) return false;
    auto t = entered_record(w, "testo semplice");
    if (!t || t->strings.size() != kTextStrings || holds_point(t->rect, e.point) || !flag_is("falso")) return false;
    draw_text(w, *t, t->s2, t->strings[0]);
    set_flag("prima_volta_di_pulsante", "vero");
    platform::cursor_Set(w, render::kCursoreFreccia);
    set_flag("prima_volta_di_pulsante_collegato", "vero");
    state().remove_all("struttura_unica_1");
    return true;
}

// Goes by the colour of the pixel under the pointer, not by a rectangle, so a link covers every
// spot of its colour in the window.
bool entrato_nel_colore(Window w, const Event& e) {
    if (!moving(e) || !flag_is("vero")) return false;
    const platform::Colour c = platform::win_GetPixel(w, e.point);
    auto link = colour_link(w, c);
    if (!link) return false;
    // The colour is what uscito_dal_colore compares with the pixel under later moves, so it must
    // be stored before the clause answers true.
    shell::set_single(state(), Term::compound("colore_prescelto", {Term::integer(c), Term::integer(link->rect.left),
                                                                   Term::integer(link->rect.top)}));
    platform::cursor_Set(w, render::kCursoreMano);
    ricava_link(w, link->s2);
    set_flag("prima_volta_di_pulsante", "falso");
    return true;
}

bool entrato_nella_zona(Window w, const Event& e) {
    if (!moving(e)) return false;
    const std::string title = platform::win_GetText(w);
    for (const Record& area : records(w, "coordinate")) {
        // An area's s3 holds the title of the window it was registered for, so areas of a page
        // with another title do not react in the same window.
        if (area.s3 != title || !holds_point(area.rect, e.point) || !flag_is("vero")) continue;
        // add_front adds without replacing, so a picture saved earlier must go first. The new one
        // is taken before azione_11 runs, while the page still shows there without the area's
        // look.
        shell::distruggi_pit_update();
        state().add_front(Term::compound("pittura_per_update",
                                         {shell::picture_term(platform::pict_GetFromWin(w, area.rect))}));
        copy_to_entered(area);
        render::azione_3(w, "mano");
        // On a false answer the flag stays "vero" and the next area is tried; if that one is hit
        // too, it discards the picture saved here.
        if (!render::azione_11(w, area.s2, "coordinate", area.rect)) continue;
        set_flag("prima_volta_di_pulsante", "falso");
        return true;
    }
    return false;
}

bool uscito_dal_colore(Window w, const Event& e) {
    if (!moving(e) || !flag_is("falso")) return false;
    auto chosen = state().first(Pattern::any("colore_prescelto"));
    // Moving between two separate spots of the same colour is not a leave: the link stays entered
    // until the pixel colour differs.
    if (!chosen || platform::win_GetPixel(w, e.point) == static_cast<platform::Colour>(chosen->args()[0].as_integer()))
        return false;
    platform::cursor_Set(w, render::kCursoreFreccia);
    elimina_link(w, e.point, {0, 0, 0, 0});
    set_flag("prima_volta_di_pulsante", "vero");
    state().remove_all("colore_prescelto");
    return true;
}

bool uscito_dalla_zona(Window w, const Event& e) {
    if (!moving(e)) return false;
    auto area = entered_record(w, "coordinate");
    if (!area || area->s3 != platform::win_GetText(w) || holds_point(area->rect, e.point) || !flag_is("falso"))
        return false;
    render::azione_3(w, "freccia");
    elimina_link(w, e.point, area->rect);
    set_flag("prima_volta_di_pulsante", "vero");
    // The picture was taken from the area's rectangle, so its left top corner is where it belongs.
    // The link window is closed before the page is painted back.
    se_ancora_ce(w, area->rect.left, area->rect.top);
    state().remove_all("struttura_unica_1");
    return true;
}

bool uscito_dalla_finestra(Window w, const Event& e) {
    if (e.kind != platform::e_mouseleave || !pagedb::il()) return false;
    platform::Event away = platform::ev_plain(platform::e_mousemove);
    // The point must be negative because holds_point includes the edges: {0, 0} would still lie in
    // an object that starts at the window's corner.
    away.point = {-1, -1};
    platform::win_SendEvent(w, away);
    return true;
}

// Each call adds the clauses again, so it must run once; install() sees to that. Colour links come
// before areas, so where both lie under the pointer the colour link is entered and its "falso"
// flag keeps the area out.
void install_hover_feedback() {
    auto& moves = shell::page_clauses(kMoveClauses);
    moves.insert(moves.begin(), {uscito_dalla_finestra, entrato_nel_testo, uscito_dal_testo});
    for (platform::Clause c : {entrato_nel_colore, entrato_nella_zona, uscito_dal_colore, uscito_dalla_zona})
        moves.push_back(c);
}

}  // namespace media
