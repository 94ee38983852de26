// Reading page files into the page database: the load of a repaint and the page size.
#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/file_bytes.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/too_large_files.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_loading.h"
#include "shell/text_case.h"
#include "shell/unread_lines.h"

#include <optional>
#include <string>
#include <utility>

namespace shell {

using pagedb::Pattern;
using pagedb::Term;

void record_loaded_page(const std::string& page_file) {
    set_single(pagedb::database_pagina_caricata(), str_fact("pagina_caricata", page_file));
    pagedb::database_pagina_caricata().remove_all("testo_caricato");
    pagedb::database_pagina_caricata().remove_all("riga_illeggibile");
}

void record_loaded_text(const std::string& page_file, std::string bytes) {
    record_loaded_page(page_file);
    pagedb::database_pagina_caricata().add_front(str_fact("testo_caricato", std::move(bytes)));
}

std::optional<std::string> loaded_text() {
    auto text = pagedb::database_pagina_caricata().first(Pattern::any("testo_caricato"));
    if (!text) return std::nullopt;
    return text->args()[0].as_string();
}

namespace {

constexpr platform::TooLargeNote kPageTooLarge{"della pagina", "la pagina non viene mostrata"};
constexpr platform::TooLargeNote kPageNotOpened{"della pagina", "la pagina non viene aperta"};

// The page file's bytes. A page over the size of fact files is refused before it is read and
// named to the user once in the run (`pagina_troppo_grande`): a page is read again on every
// repaint, and the page's window shows nothing of it.
std::string read_page_bytes(const std::string& page_file) {
    auto& loaded = pagedb::database_pagina_caricata();
    const Pattern refused{"pagina_troppo_grande", {Term::string(page_file)}};
    const bool told = loaded.first(refused).has_value();
    try {
        return platform::read_bytes_or_tell(page_file, pagedb::kMaxFactFileBytes, kPageTooLarge, told);
    } catch (const pagedb::RunError& e) {
        if (e.code() == pagedb::kErrFileTooLarge && !told) loaded.add_end(str_fact("pagina_troppo_grande", page_file));
        throw;
    }
}

}  // namespace

std::optional<std::string> read_page_to_edit(const std::string& page_file) {
    try {
        return platform::read_text_or_tell(page_file, pagedb::kMaxFactFileBytes, kPageNotOpened);
    } catch (const pagedb::RunError& e) {
        if (e.code() == pagedb::kErrFileTooLarge) return std::nullopt;
        throw;
    }
}

bool page_refused_for_size(const std::string& page_file) {
    return platform::too_large_told(page_file, pagedb::kMaxFactFileBytes, kPageNotOpened);
}

namespace {

// Reads the recorded page text into the page database, every line that reads, and records the
// lines that do not; gives those. The page is read from its text where it was recorded, so that
// a large page's text is not copied for the load.
std::vector<pagedb::UnreadLine> load_recorded_text() {
    std::vector<pagedb::UnreadLine> unread;
    pagedb::database_pagina_caricata().for_each(Pattern::any("testo_caricato"), [&](const Term& text) {
        unread = pagedb::load_readable_text(pagedb::database_pagina(), text.args()[0].as_string());
        return false;
    });
    record_unread_lines(unread);
    return unread;
}

}  // namespace

namespace {

// Empties the page's content and names `page_file` loaded, without text: what a failed read leaves.
void forget_content_of(const std::string& page_file) {
    pagedb::cancella_tutto_il_contenuto();
    record_loaded_page(page_file);
}

// Reads `bytes`, the page file's, into the emptied page database, and names `page_file` loaded
// with them.
void load_read_bytes(const std::string& page_file, std::string bytes) {
    record_loaded_text(page_file, std::move(bytes));
    tell_unread_once(page_file, load_recorded_text());
}

}  // namespace

void load_page_file(const std::string& page_file) {
    forget_content_of(page_file);
    load_read_bytes(page_file, read_page_bytes(page_file));
}

void reload_page_text(const std::string& page_file, std::string bytes) {
    pagedb::cancella_tutto_il_contenuto();
    record_loaded_text(page_file, std::move(bytes));
    load_recorded_text();
}

std::optional<std::string> loaded_page() {
    auto loaded = pagedb::database_pagina_caricata().first(Pattern::any("pagina_caricata"));
    if (!loaded) return std::nullopt;
    return loaded->args()[0].as_string();
}

bool holds_page_of(const std::string& file) {
    const auto loaded = loaded_page();
    return loaded && same_name(*loaded, file);
}

namespace {

// The kinds a missing page file empties; the others keep what an earlier load left.
constexpr const char* kClearedWhenMissing[] = {"tabelle", "sfondo",   "immagini_assolute", "testo_incorporato",
                                               "controlli_pagina", "suoni", "bottoni", "pulsanti", "move"};

// The record `sfondo_f` of the page's first background: the file name, then the background's two
// lists. The record it replaces is written over (its strings and lists take the new values in
// the room they have), as the loader reads a page over the facts of the last one.
bool read_with_background(const std::string& page_file) {
    // The file is read without a test of its name first, which would look its path up once more
    // on every repaint; only when the read fails is it asked whether the file is there. A missing
    // file leaves the page as it is, for the caller; one there but not read (too large, not
    // readable) leaves it emptied, as a failed load does.
    std::optional<std::string> bytes = trap([&] { return read_page_bytes(page_file); });
    if (!bytes) {
        if (trap([&] { return platform::file_exists(page_file); })) forget_content_of(page_file);
        return false;
    }
    if (!trap([&] {
            // The text read names the page loaded itself: only the content is emptied first.
            pagedb::cancella_tutto_il_contenuto();
            load_read_bytes(page_file, std::move(*bytes));
        }))
        return false;
    auto& page = pagedb::database_pagina();
    auto& state = pagedb::database_stato();
    bool found = false;
    page.for_each(Pattern::any("sfondo"), [&](const Term& background) {
        const int number = state.declared_number("sfondo_f");
        state.remove_all(number);
        Term record = state.take_spare(number);
        if (!record.is_compound("sfondo_f") || record.args().size() != 3)
            record = Term::compound("sfondo_f", std::vector<Term>(3));
        auto& args = record.args();
        args[0] = Term::string(page_file);
        // A repaint reads the same background again: a list the record already holds is left as
        // it is rather than written over term by term.
        for (std::size_t list : {0u, 1u})
            if (!(args[list + 1] == background.args()[list])) args[list + 1] = background.args()[list];
        // The lists were checked as the background's argument types when the page was read; the
        // record's are the same types, so they are not walked again.
        const auto& read_as = page.kind(page.declared_number("sfondo")).args;
        const pagedb::Type* known[] = {nullptr, read_as[0], read_as[1]};
        state.add_front(std::move(record), known);
        found = true;
        return false;
    });
    return found;
}

}  // namespace

bool shared::carica_il_file(const std::string& page_file) {
    if (read_with_background(page_file)) return true;
    if (platform::file_exists(page_file)) return false;
    for (const char* kind : kClearedWhenMissing) pagedb::database_pagina().remove_all(kind);
    record_loaded_page(page_file);
    return true;
}

namespace {

// The rectangle (0, 0, R, B) of the background when its list `list` (0 colours, 1 pictures)
// holds exactly one record of type R and its other list is empty.
template <class R>
std::optional<platform::Rct> single_background(const Term& background, std::size_t list) {
    const auto& entries = background.args()[list].items();
    if (entries.size() != 1 || !background.args()[1 - list].items().empty()) return std::nullopt;
    const std::optional<R> record = pagedb::from_term<R>(entries.front());
    if (!record) return std::nullopt;
    return platform::Rct{0, 0, record->rect.right, record->rect.bottom};
}

// The rectangle (0, 0, R, B) of the page text's first background made of exactly one colour, or
// failing that of exactly one picture; nothing when there is neither. A line that does not read
// is passed over, as the page's load passes over it. The backgrounds are read without building
// the page: the page's build loads it right after, and a large page loaded here as well cost its
// opening a second load. Each background's lists are kept to their ends, which tell a list of one.
std::optional<platform::Rct> single_background_size(const std::string& text) {
    const auto& page = pagedb::database_pagina();
    const int background = page.declared_number("sfondo");
    std::optional<platform::Rct> colour, picture;
    pagedb::scan_facts(page, text, [&](int number, const Term& fact) {
        if (number != background) return;
        if (!colour) colour = single_background<pagedb::Colore>(fact, 0);
        if (!picture) picture = single_background<pagedb::Immagine>(fact, 1);
    });
    return colour ? colour : picture;
}

}  // namespace

std::optional<platform::Rct> shared::prendi_larg(const std::string& page_file) {
    pagedb::cancella_tutto_il_contenuto();
    if (!platform::file_exists(page_file)) return std::nullopt;
    const platform::Rct unknown{0, 0, 640, 480};
    const auto size = trap([&] { return single_background_size(read_page_bytes(page_file)); });
    pagedb::cancella_tutto_il_contenuto();
    return size.value_or(unknown);
}

}  // namespace shell
