#pragma once
// The steps with which every edit changes a page-object list: take the kind's list (starting an
// empty one), drop the first record equal to the old one, put the new record in front, and put
// the list back as the kind's only fact. None of them saves or draws.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "shell/file_location.h"
#include "shell/page_saving.h"

namespace editing {

// The list without its first record equal to `record` (every field equal, letter case counting);
// nothing when no record is equal.
template <class R>
std::optional<std::vector<R>> cancella_elem(const R& record, const std::vector<R>& list) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!(*it == record)) continue;
        std::vector<R> rest(list.begin(), it);
        rest.insert(rest.end(), it + 1, list.end());
        return rest;
    }
    return std::nullopt;
}

// The fields of a record that name files which the page registers as the file search found them
// (the picture of a button, the file of a placed picture, a video and its mark file).
template <class R>
using CampiFile = std::vector<std::string R::*>;
inline const CampiFile<pagedb::Pulsante> kFilePulsante{&pagedb::Pulsante::picture};
inline const CampiFile<pagedb::Immagine> kFileImmagine{&pagedb::Immagine::file};
inline const CampiFile<pagedb::FileAvi1> kFileVideo{&pagedb::FileAvi1::video, &pagedb::FileAvi1::mark};

// The position in `list` of the record the page registered as `registered`: the first record
// equal to it, else the first whose stored names in `files` are registered as those of
// `registered` (`shell::nome_registrato`), every other field equal.
template <class R>
std::optional<std::size_t> trova_registrato(const std::vector<R>& list, const R& registered, const CampiFile<R>& files) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == registered) return i;
    for (std::size_t i = 0; i < list.size(); ++i) {
        R as_registered = list[i];
        bool names_match = true;
        for (std::string R::*file : files) {
            names_match = names_match && shell::nome_registrato(list[i].*file, registered.*file);
            as_registered.*file = registered.*file;
        }
        if (names_match && as_registered == registered) return i;
    }
    return std::nullopt;
}

// A record taken out of the page's list: the record as stored and the list without it.
template <class R>
struct Tolto {
    R record;
    std::vector<R> rest;
};

// The record registered as `registered` (`trova_registrato`) taken out of the page's first fact
// `kind`; nothing, changing nothing, when the page holds no such list or no such record. The
// caller puts the list back.
template <class R>
std::optional<Tolto<R>> togli_registrato(const std::string& kind, const R& registered, const CampiFile<R>& files) {
    const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any(kind));
    auto list = fact ? pagedb::from_list_fact<R>(*fact) : std::nullopt;
    const auto at = list ? trova_registrato(*list, registered, files) : std::nullopt;
    if (!at) return std::nullopt;
    Tolto<R> out{(*list)[*at], std::move(*list)};
    out.rest.erase(out.rest.begin() + std::ptrdiff_t(*at));
    return out;
}

// `record` in front of `list`.
template <class R>
std::vector<R> unisci(const R& record, std::vector<R> list) {
    list.insert(list.begin(), record);
    return list;
}

// The list of the first fact `kind` of the page database; a page without one is given the empty
// list fact first. A fact that holds no such list reads as empty.
template <class R>
std::vector<R> prendi_lista(const std::string& kind) {
    auto& page = pagedb::database_pagina();
    auto fact = page.first(pagedb::Pattern::any(kind));
    if (!fact) {
        page.add_front(pagedb::list_fact(kind, std::vector<R>{}));
        return {};
    }
    return pagedb::from_list_fact<R>(*fact).value_or(std::vector<R>{});
}

// Every fact `kind` replaced by one holding `list`, at the front.
template <class R>
void metti_lista(const std::string& kind, const std::vector<R>& list) {
    auto& page = pagedb::database_pagina();
    page.remove_all(kind);
    page.add_front(pagedb::list_fact(kind, list));
}

// In the page's list `kind`, the first record for which `matches` holds replaced by
// `changed`(record) put in front. False, changing nothing, when the page holds no such list or no
// such record. A page with several facts of the kind: the first list that holds one is used.
template <class R, class Match, class Change>
bool sostituisci_se(const std::string& kind, Match matches, Change changed) {
    for (const pagedb::Term& fact : pagedb::database_pagina().all(pagedb::Pattern::any(kind))) {
        auto list = pagedb::from_list_fact<R>(fact);
        if (!list) continue;
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (!matches(*it)) continue;
            const R moved = changed(*it);
            list->erase(it);
            metti_lista(kind, unisci(moved, *list));
            return true;
        }
    }
    return false;
}

// The first record equal to `old_record` replaced by `new_record` put in front.
template <class R>
bool sostituisci(const std::string& kind, const R& old_record, const R& new_record) {
    return sostituisci_se<R>(kind, [&](const R& r) { return r == old_record; }, [&](const R&) { return new_record; });
}

// The page's background copy kept per page file (`sfondo_f`, state): colours and pictures; a page
// without one is given an empty entry.
struct Sfondo {
    std::vector<pagedb::Colore> colours;
    std::vector<pagedb::Immagine> pictures;
};
Sfondo prendi_lo_sfondo(const std::string& page);

// The drawing defaults (`setup_default_disegni`) in the order the save takes them; nothing
// without them.
std::optional<shell::DrawingDefaults> ritrova_spec();

// Stores `action` as the action of mouse state `state` ("down", "up" or "movein") of the button
// `button`, which the caller has taken out of `list`, and adds `pulsanti` holding the button in
// front of `list`. The button keeps its own link rectangle. False for any other state.
bool prima_di_puls(const std::string& action, const std::string& state, const std::vector<pagedb::Pulsante>& list,
                   pagedb::Pulsante button);

}  // namespace editing
