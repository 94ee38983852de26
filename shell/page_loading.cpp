// The page rebuild: the background step, then one step per kind of page object in a fixed order.
#include "shell/page_loading.h"

#include <algorithm>

#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/fact_values.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using Strings = std::vector<std::string>;

using pagedb::page;

// The argument `i` of a fact as a typed value; nothing when it is not of that type.
template <class T>
std::optional<T> arg(const Term& fact, std::size_t i) {
    T value{};
    return pagedb::codec::get(fact.args(), i, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

// The step rule: each fact of the kind in store order until `try_fact` succeeds for one. True
// when one did. The facts are read where they are stored, not copied (a list of hundreds of
// objects would be copied on every repaint).
template <class Try>
bool step_rule(const char* kind, Try&& try_fact) {
    bool done = false;
    page().for_each(Pattern::any(kind), [&](const Term& fact) {
        done = try_fact(fact);
        return !done;
    });
    return done;
}

// A step whose fact is one list of records, handed to the builder with `extra` arguments after it.
template <class R, class... Extra>
void list_step(const char* kind, const Services::Builder<const std::vector<R>&, Extra...>& builder, Window w,
               Extra... extra) {
    step_rule(kind, [&](const Term& fact) {
        auto items = arg<std::vector<R>>(fact, 0);
        return items && builder(w, *items, extra...);
    });
}

void replace_delay(const Term& delay) { set_single(page(), Term::compound("ritardo", {delay})); }

// The images of the page's list (which decoded as images) tagged with the page: immagine_p
// terms, the page's name before the fields of each immagine term.
Term tagged_images(const std::string& title, const Term& list) {
    static const Term tagged = Term::compound("immagine_p");
    std::vector<Term> items;
    items.reserve(list.items().size());
    for (const Term& image : list.items()) {
        std::vector<Term> fields;
        fields.reserve(image.args().size() + 1);
        fields.push_back(Term::string(title));
        fields.insert(fields.end(), image.args().begin(), image.args().end());
        items.push_back(with_args(tagged, std::move(fields)));
    }
    return Term::list(std::move(items));
}

// Whether the images of `list` tagged with `title` are those of `recorded`, field for field.
bool same_tagged(const Term& recorded, const Term& title, const Term& list) {
    const auto& records = recorded.items();
    const auto& images = list.items();
    return std::equal(records.begin(), records.end(), images.begin(), images.end(),
                      [&](const Term& record, const Term& image) {
                          const auto& fields = record.args();
                          return record.is_compound("immagine_p") && fields.size() == image.args().size() + 1 &&
                                 fields[0] == title &&
                                 std::equal(fields.begin() + 1, fields.end(), image.args().begin());
                      });
}

// Whether the first record of tagged images is the page's, holding the images of `list`, with no
// other record of the page after it: the record would be written again as it stands.
bool record_stands(const Term& title, const Term& list) {
    bool first = true, stands = false;
    pagedb::database_stato().for_each(Pattern::any("immagini_assolute_p"), [&](const Term& record) {
        const bool own = record.args()[0] == title;
        stands = first ? own && same_tagged(record.args()[1], title, list) : stands && !own;
        first = false;
        return stands;
    });
    return stands;
}

// The record of the page's tagged images, first of all records; an earlier record of the same
// page goes (readers take the first record of their page, so it would never be read again, and
// every repaint would keep another copy of the list). A repaint of an unchanged page finds its
// record already standing so and leaves it, not copying the list once more.
void record_tagged_images(const std::string& title, const Term& list) {
    const Term title_term = Term::string(title);
    if (record_stands(title_term, list)) return;
    // Made from the page fact's own terms: they decoded as images, so they hold exactly the
    // fields the records would be written with.
    std::vector<Term> fact_args;
    fact_args.reserve(2);
    fact_args.push_back(title_term);
    fact_args.push_back(tagged_images(title, list));
    while (pagedb::database_stato().remove_first(Pattern{"immagini_assolute_p", {title_term, {}}})) {}
    pagedb::database_stato().add_front(Term::compound("immagini_assolute_p", std::move(fact_args)));
}

// The room of the tagged list handed to the drawer. It holds nothing between repaints that
// anyone reads: every repaint writes the whole list again from the page fact before the drawer
// sees it. A repaint that starts while another one's drawer runs (a window painted from inside a
// transition) takes a list of its own.
class TaggedRoom {
public:
    TaggedRoom() : shared_(!in_use()) {
        if (shared_) in_use() = true;
    }
    ~TaggedRoom() {
        if (shared_) in_use() = false;
    }
    TaggedRoom(const TaggedRoom&) = delete;
    TaggedRoom& operator=(const TaggedRoom&) = delete;
    std::vector<pagedb::ImmagineP>& list() { return shared_ ? kept() : own_; }

private:
    static bool& in_use() {
        static bool used = false;
        return used;
    }
    static std::vector<pagedb::ImmagineP>& kept() {
        static std::vector<pagedb::ImmagineP> list;
        return list;
    }
    bool shared_;
    std::vector<pagedb::ImmagineP> own_;
};

void carica_le_immagini_assolute(Window w) {
    const std::string title = platform::win_GetText(w);
    TaggedRoom room;
    step_rule("immagini_assolute", [&](const Term& fact) {
        std::vector<pagedb::ImmagineP>& tagged = room.list();
        if (fact.args().empty() || !pagedb::lista_nuova_im_ass(title, fact.args()[0], tagged)) return false;
        record_tagged_images(title, fact.args()[0]);
        return services().disegna_le_immagini_assolute(w, title, 1, tagged);
    });
}

bool draw_animated_buttons(Window w) {
    return step_rule("p_animati", [&](const Term& fact) {
        auto buttons = arg<std::vector<pagedb::PulsantiAnimati>>(fact, 0);
        return buttons && services().disegna_pulsanti_animati(w, *buttons, 1);
    });
}

// In reader mode the drawn animated buttons get the 200 ms timer. The timer recorded before for
// this window is stopped first (another window's keeps running), so that rebuilds never leave timers running; an off-screen picture window gets
// none, since it is closed into a picture right after the build.
void carica_i_pulsanti_animati(Window w) {
    if (pagedb::al()) {
        draw_animated_buttons(w);
        return;
    }
    if (!pagedb::il()) return;
    set_single(page(), Term::compound("dammi_il_numero_per_pulsanti_animati", {Term::integer(1)}));
    if (!draw_animated_buttons(w) || platform::win_GetType(w) == platform::w_Picture) return;
    const Pattern own{"timervr1", {window_term(w), {}}};
    if (auto recorded = page().first(own))
        trap([&] { platform::timer_Kill(static_cast<int>(recorded->args()[1].as_integer())); });
    const int id = platform::timer_Set(w, 200);
    while (page().remove_first(own)) {
    }
    page().add_end(Term::compound("timervr1", {window_term(w), Term::integer(id)}));
}

// The voice-stream zone is registered in struttura_unica before its builder runs.
void carica_stream_suono(Window w) {
    step_rule("stream_suoni", [&](const Term& fact) {
        auto sound = arg<std::string>(fact, 0);
        auto rect_text = arg<std::string>(fact, 1);
        auto marks = arg<std::vector<pagedb::Elenco>>(fact, 2);
        if (!sound || !rect_text || !marks) return false;
        auto rect = pagedb::dammi_rect_giusto(*rect_text);
        if (!rect) return false;
        pagedb::database_stato().add_front(Term::compound(
            "struttura_unica", {window_term(w), Term::string("stream_di_suoni"), Term::string(*sound),
                                Term::string(pagedb::term_to_string(fact.args()[2])), Term::string(""),
                                pagedb::to_term(*rect), Term::list({}), Term::binary("")}));
        return services().crea_stream_sonoro(w, *sound, *rect_text, *marks, 1);
    });
}

void carica_stream_delle_immagini(Window w) {
    step_rule("stream_immagini", [&](const Term& fact) {
        auto pictures = arg<Strings>(fact, 1);
        if (!pictures) return false;
        replace_delay(fact.args()[0]);
        return services().crea_stream_immagini(w, *pictures, 1);
    });
}

void carica_stream_delle_pagine(Window w) {
    step_rule("stream_pagine", [&](const Term& fact) {
        auto text1 = arg<std::string>(fact, 1);
        auto text2 = arg<std::string>(fact, 2);
        auto pages = arg<Strings>(fact, 3);
        if (!text1 || !text2 || !pages) return false;
        replace_delay(fact.args()[0]);
        return services().crea_stream_pagine(w, *text1, *text2, *pages, 1);
    });
}

void carica_stream_delle_pagine_key(Window w) {
    step_rule("stream_pagine_key", [&](const Term& fact) {
        auto sound = arg<std::string>(fact, 0);
        auto pages = arg<Strings>(fact, 1);
        return sound && pages && services().crea_stream_pagine_Key(w, *sound, *pages, 1);
    });
}

void carica_il_suono_midi(Window w) {
    step_rule("midi", [&](const Term& fact) {
        auto file = arg<std::string>(fact, 0);
        auto option = arg<std::string>(fact, 1);
        return file && option && services().crea_suono_midi(w, *file, *option);
    });
}

void carica_il_testo_semplice(Window w) {
    const std::string title = platform::win_GetText(w);
    step_rule("testo_semplice", [&](const Term& fact) {
        auto texts = arg<std::vector<pagedb::TestoSem>>(fact, 0);
        return texts && services().disegna_il_testo_semplice(w, title, 1, pagedb::lista_nuova_ts(title, std::move(*texts)));
    });
}

}  // namespace

void carica_lo_sfondo(Window w, const std::string& page_file) {
    if (page_file.empty() || !carica_il_file(page_file)) return;
    std::optional<std::vector<pagedb::Colore>> colours;
    std::optional<std::vector<pagedb::Immagine>> images;
    pagedb::database_stato().for_each(Pattern{"sfondo_f", {Term::string(page_file), {}, {}}}, [&](const Term& recorded) {
        colours = arg<std::vector<pagedb::Colore>>(recorded, 1);
        images = arg<std::vector<pagedb::Immagine>>(recorded, 2);
        return false;  // the first record only
    });
    if (colours && images && services().crea_sfondo_colori(w, page_file, *colours))
        services().crea_sfondo_immagini(w, page_file, *images);
}

void carica_passo(Window w, const std::string& page_file, LoadingStep step) {
    const Services& s = services();
    switch (step) {
    case LoadingStep::sfondo: carica_lo_sfondo(w, page_file); break;
    case LoadingStep::oggetti_grafici: list_step("disegni", s.disegna_oggetti, w); break;
    case LoadingStep::forme: s.carica_le_forme(w); break;
    case LoadingStep::timer: s.carica_timer(w); break;
    case LoadingStep::suono: list_step("suoni", s.crea_suono, w); break;
    case LoadingStep::suono_midi: carica_il_suono_midi(w); break;
    case LoadingStep::immagini_assolute: carica_le_immagini_assolute(w); break;
    case LoadingStep::pulsanti_animati: carica_i_pulsanti_animati(w); break;
    case LoadingStep::pulsanti: list_step("bottoni", s.disegna_i_pulsanti_bottone, w); break;
    case LoadingStep::stream_suono: carica_stream_suono(w); break;
    case LoadingStep::tabelle: list_step("tabelle", s.disegna_controllo_tabella, w); break;
    case LoadingStep::file_rtf: list_step("file_rtf", s.disegna_controllo_RTF, w); break;
    case LoadingStep::alberi: list_step("elenco_alberi", s.disegna_controllo_albero, w); break;
    case LoadingStep::stream_immagini: carica_stream_delle_immagini(w); break;
    case LoadingStep::stream_pagine: carica_stream_delle_pagine(w); break;
    case LoadingStep::stream_pagine_key: carica_stream_delle_pagine_key(w); break;
    case LoadingStep::drag: list_step("drag", s.crea_drag, w); break;
    case LoadingStep::toolbar: s.carica_il_toolbar(w); break;
    case LoadingStep::coordinate: list_step("coordinate", s.carica_coordinate_mappe, w); break;
    case LoadingStep::pulsanti_1: s.carica_i_pulsanti_1(w); break;
    case LoadingStep::testo_semplice: carica_il_testo_semplice(w); break;
    case LoadingStep::avanzamento: s.carica_avanzamento(w); break;
    case LoadingStep::coordinate_vr: list_step("coordinate_vr", s.carica_coordinate_mappe_VR, w); break;
    case LoadingStep::avi: list_step("file_avi", s.disegna_gli_avi, w, 1); break;
    case LoadingStep::controlli: list_step("controlli_pagina", s.disegna_i_controlli, w, 1); break;
    }
}

void shared::carica_la_pagina(Window w, const std::string& page_file) {
    using enum LoadingStep;
    for (LoadingStep step : {sfondo, oggetti_grafici, forme, timer, suono, suono_midi, immagini_assolute,
                             pulsanti_animati, pulsanti, stream_suono, tabelle, file_rtf, alberi, stream_immagini,
                             stream_pagine, stream_pagine_key, drag, toolbar, coordinate, pulsanti_1, testo_semplice,
                             avanzamento, coordinate_vr, avi, controlli})
        carica_passo(w, page_file, step);
}

}  // namespace shell
