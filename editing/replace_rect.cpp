// Replacing an object's rectangle, kind by kind.
#include "editing/replace_rect.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "editing/list_primitives.h"
#include "pagedb/term_text.h"
#include "pagedb/types.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/handles.h"

namespace editing {

namespace {

using pagedb::Term;
using Strings = std::vector<std::string>;

// An integer text: an optional sign and decimal digits, nothing else.
std::optional<int> integer_text(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

// A number text: read as a real and rounded to the nearest whole number, halves away from zero.
std::optional<int> number_text(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(d) || std::fabs(d) > 2147483647.0) return std::nullopt;
    return static_cast<int>(std::lround(d));
}

// "% % % %" of a rectangle.
std::string rect_text(const Rct& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

// A term of the named type read from text; nothing for text that is no such term.
template <class R>
std::optional<R> record_text(const std::string& text, const char* type) {
    const auto term = shell::trap([&] { return pagedb::string_to_term(text, pagedb::type_named(type)); });
    if (!term) return std::nullopt;
    return pagedb::from_term<R>(*term);
}

std::optional<std::vector<pagedb::Elenco>> marks_text(const std::string& text) {
    const auto term = shell::trap([&] { return pagedb::string_to_term(text, pagedb::type_named("[elenco]")); });
    if (!term) return std::nullopt;
    std::vector<pagedb::Elenco> marks;
    for (const Term& t : term->items())
        if (auto m = pagedb::from_term<pagedb::Elenco>(t)) marks.push_back(*m);
    return marks;
}

pagedb::Font font_of(const Oggetto& o) {
    return o.font.is(Term::Kind::Binary) ? pagedb::Font{o.font.as_binary()} : pagedb::Font{};
}

// Each kind: its record rebuilt from the selection with a given rectangle, or nothing.
using Rebuild = std::function<bool(const Oggetto&, const Rct&)>;

template <class R>
Rebuild list_kind(const char* fact, std::function<std::optional<R>(const Oggetto&, const Rct&)> record) {
    return [fact, record](const Oggetto& o, const Rct& new_rect) {
        const auto old_record = record(o, o.rect);
        const auto new_record = record(o, new_rect);
        return old_record && new_record && sostituisci(fact, *old_record, *new_record);
    };
}

std::optional<pagedb::Albero> albero(const Oggetto& o, const Rct& r) {
    const auto height = integer_text(o.s2);
    if (!o.strings.empty() || !height) return std::nullopt;
    return pagedb::Albero{o.s1, from_rct(r), *height, o.s3};
}
std::optional<pagedb::Controllo> controllo(const Oggetto& o, const Rct& r) {
    return pagedb::Controllo{o.s1, o.s2, o.s3, from_rct(r), o.strings};
}
std::optional<pagedb::TestoSem> testo(const Oggetto& o, const Rct& r) {
    const auto colour = number_text(o.s2);
    if (o.strings.size() != 3 || !colour) return std::nullopt;
    return pagedb::TestoSem{o.strings[0], o.strings[1], o.strings[2], o.s1, from_rct(r), o.s3, font_of(o), *colour};
}
std::optional<pagedb::FileAvi1> avi(const Oggetto& o, const Rct& r) {
    if (!o.strings.empty()) return std::nullopt;
    return pagedb::FileAvi1{o.s3, o.s1, o.s2, from_rct(r)};
}
std::optional<pagedb::PulsantiAnimati> animato(const Oggetto& o, const Rct& r) {
    if (!o.strings.empty()) return std::nullopt;
    return pagedb::PulsantiAnimati{o.s1, r.left, r.top, o.s2, o.s3};
}
std::optional<pagedb::FileRtf> rtf(const Oggetto& o, const Rct& r) {
    if (!o.s3.empty() || o.strings.size() != 2) return std::nullopt;
    return pagedb::FileRtf{o.s1, o.s2, o.strings[0], o.strings[1], from_rct(r)};
}
std::optional<pagedb::Immagine> immagine(const Oggetto& o, const Rct& r) {
    return pagedb::Immagine{o.s1, o.s2, o.s3, from_rct(r)};
}
std::optional<pagedb::Pulsante> pulsante(const Oggetto& o, const Rct& r) {
    if (o.strings.size() != 24) return std::nullopt;
    int link[4];
    for (int i = 0; i < 4; ++i) {
        const auto v = integer_text(o.strings[i]);
        if (!v) return std::nullopt;
        link[i] = *v;
    }
    const Strings& s = o.strings;
    auto state = [&](int at) { return pagedb::ButtonState{s[at], s[at + 1], s[at + 2], s[at + 3], s[at + 4]}; };
    return pagedb::Pulsante{o.s1, from_rct(r), {link[0], link[1], link[2], link[3]},
                            state(4), state(9), state(14), state(19)};
}
std::optional<pagedb::Coord> coord(const Oggetto& o, const Rct& r) { return pagedb::Coord{from_rct(r), o.s1, o.s2}; }
std::optional<pagedb::OggettoG> disegno(const Oggetto& o, const Rct& r) {
    std::istringstream in(o.s3);
    std::string a, b, c, extra;
    if (!(in >> a >> b >> c) || (in >> extra)) return std::nullopt;
    const auto width = integer_text(a);
    const auto colour1 = number_text(b);
    const auto colour2 = number_text(c);
    if (!width || !colour1 || !colour2) return std::nullopt;
    return pagedb::OggettoG{o.s1, o.s2, *width, *colour1, *colour2, from_rct(r)};
}

// Pictures and buttons are registered with their file as the file search found it, which is not
// always the name their record holds ("albero.bmp" found in the clip-art folder). When no record
// holds the found name itself, the record whose own name the search turns into it is the one:
// it keeps its own name and takes the new rectangle.
template <class R>
Rebuild found_file_kind(const char* fact, std::function<std::optional<R>(const Oggetto&, const Rct&)> record,
                        std::string R::*file) {
    const Rebuild exact = list_kind<R>(fact, record);
    return [=](const Oggetto& o, const Rct& new_rect) {
        if (exact(o, new_rect)) return true;
        const auto old_record = record(o, o.rect);
        const auto new_record = record(o, new_rect);
        if (!old_record || !new_record) return false;
        auto found_as_registered = [&](const R& r) {
            R as_found = r;
            as_found.*file = shell::tentativi(r.*file).value_or(r.*file);
            return as_found == *old_record;
        };
        auto moved = [&](const R& r) {
            R out = *new_record;
            out.*file = r.*file;
            return out;
        };
        return sostituisci_se<R>(fact, found_as_registered, moved);
    };
}

// Kinds found by their own fields rather than their rectangle.
bool forme(const Oggetto& o, const Rct& new_rect) {
    if (!o.s1.empty() || !o.s2.empty()) return false;
    const auto shape = record_text<pagedb::FormaL>(o.s3, "forma_l");
    if (!shape) return false;
    pagedb::FormaL moved = *shape;
    moved.rect = from_rct(new_rect);
    return sostituisci("forme_l", *shape, moved);
}

bool trascinamento(const Oggetto& o, const Rct& new_rect) {
    if (!o.s2.empty() || o.strings.size() != 4) return false;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = integer_text(o.strings[i]);
        if (!n) return false;
        v[i] = *n;
    }
    const pagedb::Drop old_drop{v[0], v[1], o.s3, o.s1, v[2], v[3]};
    const pagedb::Drop new_drop{new_rect.left, new_rect.top, o.s3, o.s1, v[2], v[3]};
    return sostituisci("drag", old_drop, new_drop);
}

// Whole-fact kinds.
bool stream_di_suoni(const Oggetto& o, const Rct& new_rect) {
    const auto marks = o.strings.empty() ? marks_text(o.s2) : std::nullopt;
    if (!marks) return false;
    pagedb::database_stato().remove_all("serve_per_stream");
    auto& page = pagedb::database_pagina();
    page.remove_all("stream_suoni");
    page.add_front(pagedb::to_term(pagedb::StreamSuoni{o.s1, rect_text(new_rect), *marks}));
    return true;
}

bool timer_pagina(const Oggetto& o, const Rct& new_rect) {
    if (!o.s1.empty() || !o.s2.empty() || !o.s3.empty() || o.strings.size() != 5) return false;
    const auto delay = number_text(o.strings[0]);
    const auto x = integer_text(o.strings[1]);
    const auto y = integer_text(o.strings[2]);
    const auto colour = number_text(o.strings[3]);
    const auto vote = integer_text(o.strings[4]);
    if (!delay || !x || !y || !colour || !vote) return false;
    auto& page = pagedb::database_pagina();
    page.remove_all("timer_pagina");
    page.add_front(pagedb::to_term(pagedb::TimerPagina{*delay, from_rct(new_rect), {*x, *y}, *colour, *vote}));
    return true;
}

std::optional<pagedb::Rct> bar_rect(const Strings& s) {
    if (s.size() != 6) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = integer_text(s[i]);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    return pagedb::Rct{v[0], v[1], v[2], v[3]};
}

bool finestra_toolbar(const Oggetto& o, const Rct& new_rect) {
    const auto bar = bar_rect(o.strings);
    if (!bar) return false;
    auto& page = pagedb::database_pagina();
    page.remove_all("avanzamento");
    page.add_front(pagedb::to_term(
        pagedb::Avanzamento{o.s1, o.strings[4], o.strings[5], o.s2, *bar, rect_text(new_rect)}));
    return true;
}

bool toolbar(const Oggetto& o, const Rct& new_rect) {
    if (o.strings.size() != 6) return false;
    auto& page = pagedb::database_pagina();
    for (const Term& fact : page.all(pagedb::Pattern::any("avanzamento"))) {
        auto bar = pagedb::from_term<pagedb::Avanzamento>(fact);
        if (!bar || bar->picture != o.s1 || bar->registry1 != o.strings[4] || bar->registry2 != o.strings[5] ||
            to_rct(bar->rect) != o.rect)
            continue;
        page.remove_first(fact);
        bar->rect = from_rct(new_rect);
        page.add_front(pagedb::to_term(*bar));
        return true;
    }
    return false;
}

// A table is found by its old rectangle and rows, so the page's other tables stay.
bool tabelle(const Oggetto& o, const Rct& new_rect) {
    if (!o.s1.empty() || !o.s2.empty() || !o.s3.empty()) return false;
    if (!sostituisci("tabelle", pagedb::Tabella{from_rct(o.rect), o.strings},
                     pagedb::Tabella{from_rct(new_rect), o.strings}))
        return false;
    auto active = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
    if (active) {
        const platform::Window w = shell::window_of(active->args()[0]);
        if (platform::win_Exists(w)) platform::win_Invalidate(w);
    }
    return true;
}

const std::map<std::string, Rebuild>& kinds() {
    static const std::map<std::string, Rebuild> table = {
        {"stream_di_suoni", stream_di_suoni},
        {"timer pagina", timer_pagina},
        {"albero", list_kind<pagedb::Albero>("elenco_alberi", albero)},
        {"finestra-toolbar", finestra_toolbar},
        {"toolbar", toolbar},
        {"controllo", list_kind<pagedb::Controllo>("controlli_pagina", controllo)},
        {"forme", forme},
        {"testo semplice", list_kind<pagedb::TestoSem>("testo_semplice", testo)},
        {"avi", list_kind<pagedb::FileAvi1>("file_avi", avi)},
        {"pulsanti animati", list_kind<pagedb::PulsantiAnimati>("p_animati", animato)},
        {"rtf", list_kind<pagedb::FileRtf>("file_rtf", rtf)},
        {"tabelle", tabelle},
        {"immagini semplici", found_file_kind<pagedb::Immagine>("immagini_assolute", immagine, &pagedb::Immagine::file)},
        {"pulsanti", found_file_kind<pagedb::Pulsante>("pulsanti", pulsante, &pagedb::Pulsante::picture)},
        {"coordinate", list_kind<pagedb::Coord>("coordinate", coord)},
        {"trascinamento", trascinamento},
        {"disegni", list_kind<pagedb::OggettoG>("disegni", disegno)},
    };
    return table;
}

}  // namespace

bool cancella_ripristina(const Oggetto& object, const Rct& new_rect) {
    const auto it = kinds().find(object.kind);
    return it != kinds().end() && it->second(object, new_rect);
}

std::optional<pagedb::TestoSem> testo_del_registro(const Oggetto& o) { return testo(o, o.rect); }

}  // namespace editing
