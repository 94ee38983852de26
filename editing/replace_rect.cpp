// Replacing an object's rectangle, kind by kind.
#include "editing/replace_rect.h"

#include <functional>
#include <map>

#include "editing/list_primitives.h"
#include "editing/records.h"
#include "pagedb/term_text.h"
#include "pagedb/types.h"
#include "pagedb/whole_number.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/handles.h"

namespace editing {

namespace {

using pagedb::Term;
using Strings = std::vector<std::string>;

// Reads a sound stream's marks from their term text. Text that gives no term yields nothing, while
// an empty list yields an empty vector, so the caller can tell the two apart. An item that does
// not convert to an Elenco is left out of the result.
std::optional<std::vector<pagedb::Elenco>> marks_text(const std::string& text) {
    const auto term = shell::trap([&] { return pagedb::string_to_term(text, pagedb::type_named("[elenco]")); });
    if (!term) return std::nullopt;
    std::vector<pagedb::Elenco> marks;
    for (const Term& t : term->items())
        if (auto m = pagedb::from_term<pagedb::Elenco>(t)) marks.push_back(*m);
    return marks;
}

// Each kind: its record rebuilt from the selection with a given rectangle, or nothing.
using Rebuild = std::function<bool(const Oggetto&, const Rct&)>;

// The returned function keeps `fact` as a bare pointer, so the name must outlive it; the table
// below passes string literals.
template <class R>
Rebuild list_kind(const char* fact, std::function<std::optional<R>(const Oggetto&, const Rct&)> record) {
    return [fact, record](const Oggetto& o, const Rct& new_rect) {
        // The same entry is rebuilt twice. With its own rectangle it gives the record to look for,
        // so the rebuild has to reproduce the stored record; with `new_rect` it gives the
        // replacement, and the two differ only in what the rebuild takes from the rectangle.
        const auto old_record = record(o, o.rect);
        const auto new_record = record(o, new_rect);
        // The short circuit keeps the list untouched unless both records could be rebuilt.
        return old_record && new_record && sostituisci(fact, *old_record, *new_record);
    };
}

// Pictures, buttons and videos are registered with their files as the file search found them,
// which is not always the name their record holds ("albero.bmp" found in the clip-art folder):
// the record registered so is the one, and it keeps its own names with the new rectangle.
template <class R>
Rebuild found_file_kind(const char* fact, std::function<std::optional<R>(const Oggetto&, const Rct&)> record,
                        const CampiFile<R>& files) {
    // Capturing by value copies `files` although it arrives by reference, so the stored function
    // does not refer to a parameter that is gone by the time it runs.
    return [=](const Oggetto& o, const Rct& new_rect) {
        const auto old_record = record(o, o.rect);
        auto new_record = record(o, new_rect);
        // Nothing is looked up unless both rebuilds succeeded. `taken` carries the record found
        // and the rest of the list, which are joined again below.
        const auto taken = old_record && new_record ? togli_registrato(fact, *old_record, files) : std::nullopt;
        if (!taken) return false;
        // Each element of `files` points to a string member of R, so one loop serves videos,
        // pictures and buttons alike. The rebuilt record holds the names from the registry entry;
        // they are overwritten here with those of the record found.
        for (std::string R::*file : files) (*new_record).*file = taken->record.*file;
        metti_lista(fact, unisci(*new_record, taken->rest));
        return true;
    };
}

// `testo_del_registro` has two overloads, so its bare name cannot be turned into the std::function
// that `list_kind` takes; this wrapper picks the one with a rectangle.
std::optional<pagedb::TestoSem> text_record(const Oggetto& o, const Rct& r) { return testo_del_registro(o, r); }

// Kinds found by their own fields rather than their rectangle.
bool forme(const Oggetto& o, const Rct& new_rect) {
    // The entry's own rectangle plays no part here: the old record, rectangle included, comes from
    // S3 and serves as the search key.
    const auto shape = forma_del_registro(o);
    if (!shape) return false;
    pagedb::FormaL moved = *shape;
    moved.rect = from_rct(new_rect);
    return sostituisci("forme_l", *shape, moved);
}

// Only the start point moves, to the top-left corner of `new_rect`; its right and bottom are
// ignored and the target stays. A new rectangle of 30 40 90 80 puts the start at 30, 40.
bool trascinamento(const Oggetto& o, const Rct& new_rect) {
    const auto old_drop = drop_del_registro(o);
    if (!old_drop) return false;
    pagedb::Drop new_drop = *old_drop;
    new_drop.first_x = new_rect.left;
    new_drop.first_y = new_rect.top;
    return sostituisci("drag", *old_drop, new_drop);
}

// Whole-fact kinds.
bool stream_di_suoni(const Oggetto& o, const Rct& new_rect) {
    // An entry with a string list is refused. The marks are read before any fact is removed, so a
    // failure here leaves both databases as they were.
    const auto marks = o.strings.empty() ? marks_text(o.s2) : std::nullopt;
    if (!marks) return false;
    pagedb::database_stato().remove_all("serve_per_stream");
    auto& page = pagedb::database_pagina();
    page.remove_all("stream_suoni");
    page.add_front(pagedb::to_term(pagedb::StreamSuoni{o.s1, rect_text(new_rect), *marks}));
    return true;
}

// The old fact is dropped whatever it holds, so no record with the old rectangle is needed to find
// it. The new one is built first, and a failed rebuild therefore keeps the present timer.
bool timer_pagina(const Oggetto& o, const Rct& new_rect) {
    const auto timer = timer_del_registro(o, new_rect);
    if (!timer) return false;
    auto& page = pagedb::database_pagina();
    page.remove_all("timer_pagina");
    page.add_front(pagedb::to_term(*timer));
    return true;
}

// Reads the bar's own rectangle from the first four of exactly six strings; the last two are the
// registry fields and are not checked here. The list 10, 20, 110, 60, a, b gives the rectangle 10
// 20 110 60.
std::optional<pagedb::Rct> bar_rect(const Strings& s) {
    if (s.size() != 6) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = pagedb::whole_number(s[i]);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    return pagedb::Rct{v[0], v[1], v[2], v[3]};
}

// Here the moved rectangle goes into the fact's last field, as text, while the bar's rectangle is
// carried over from the string list. `toolbar` does the reverse: it changes the bar's rectangle
// and keeps the other fields.
bool finestra_toolbar(const Oggetto& o, const Rct& new_rect) {
    const auto bar = bar_rect(o.strings);
    if (!bar) return false;
    auto& page = pagedb::database_pagina();
    page.remove_all("avanzamento");
    page.add_front(pagedb::to_term(
        pagedb::Avanzamento{o.s1, o.strings[4], o.strings[5], o.s2, *bar, rect_text(new_rect)}));
    return true;
}

// The fact to change must agree with the entry in picture, both registry fields and old rectangle;
// the first four strings are not compared.
bool toolbar(const Oggetto& o, const Rct& new_rect) {
    if (o.strings.size() != 6) return false;
    auto& page = pagedb::database_pagina();
    for (const Term& fact : page.all(pagedb::Pattern::any("avanzamento"))) {
        auto bar = pagedb::from_term<pagedb::Avanzamento>(fact);
        if (!bar || bar->picture != o.s1 || bar->registry1 != o.strings[4] || bar->registry2 != o.strings[5] ||
            to_rct(bar->rect) != o.rect)
            continue;
        // Only the matching fact is removed, and the function returns straight after the change,
        // so the loop never goes on once the database has been altered.
        page.remove_first(fact);
        bar->rect = from_rct(new_rect);
        page.add_front(pagedb::to_term(*bar));
        return true;
    }
    return false;
}

// A table is found by its old rectangle and rows, so the page's other tables stay.
bool tabelle(const Oggetto& o, const Rct& new_rect) {
    // A table's entry has its three strings empty and its rows in the string list; an entry with
    // text in any of them is refused.
    if (!o.s1.empty() || !o.s2.empty() || !o.s3.empty()) return false;
    if (!sostituisci("tabelle", pagedb::Tabella{from_rct(o.rect), o.strings},
                     pagedb::Tabella{from_rct(new_rect), o.strings}))
        return false;
    // Reached only once the record has been replaced. Without an active window fact, or when its
    // window no longer exists, the repaint request is skipped and the result is still true.
    auto active = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
    if (active) {
        const platform::Window w = shell::window_of(active->args()[0]);
        if (platform::win_Exists(w)) platform::win_Invalidate(w);
    }
    return true;
}

// Built on the first call. The keys are the kind texts of registry entries, which often differ
// from the fact names: "albero" is kept under "elenco_alberi". Leaving a kind out of this table is
// what makes it immovable.
const std::map<std::string, Rebuild>& kinds() {
    static const std::map<std::string, Rebuild> table = {
        {"stream_di_suoni", stream_di_suoni},
        {"timer pagina", timer_pagina},
        {"albero", list_kind<pagedb::Albero>("elenco_alberi", albero_del_registro)},
        {"finestra-toolbar", finestra_toolbar},
        {"toolbar", toolbar},
        {"controllo", list_kind<pagedb::Controllo>("controlli_pagina", controllo_del_registro)},
        {"forme", forme},
        {"testo semplice", list_kind<pagedb::TestoSem>("testo_semplice", text_record)},
        {"avi", found_file_kind<pagedb::FileAvi1>("file_avi", avi_del_registro, kFileVideo)},
        {"pulsanti animati", list_kind<pagedb::PulsantiAnimati>("p_animati", animato_del_registro)},
        {"rtf", list_kind<pagedb::FileRtf>("file_rtf", rtf_del_registro)},
        {"tabelle", tabelle},
        {"immagini semplici", found_file_kind<pagedb::Immagine>("immagini_assolute", immagine_del_registro, kFileImmagine)},
        {"pulsanti", found_file_kind<pagedb::Pulsante>("pulsanti", pulsante_del_registro, kFilePulsante)},
        {"coordinate", list_kind<pagedb::Coord>("coordinate", coord_del_registro)},
        {"trascinamento", trascinamento},
        {"disegni", list_kind<pagedb::OggettoG>("disegni", disegno_del_registro)},
    };
    return table;
}

}  // namespace

// The end check must come first, since the iterator is dereferenced right after it.
bool cancella_ripristina(const Oggetto& object, const Rct& new_rect) {
    const auto it = kinds().find(object.kind);
    return it != kinds().end() && it->second(object, new_rect);
}

std::optional<pagedb::TestoSem> testo_del_registro(const Oggetto& o) { return testo_del_registro(o, o.rect); }

}  // namespace editing
