// Pasting page objects from the clipboard text.
#include "editing/paste.h"

#include <cstdint>

#include "editing/edit_menu.h"
#include "editing/list_primitives.h"
#include "editing/moving.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/window.h"
#include "shell/menu_enabling.h"

namespace editing {

namespace {

// The rectangle moved to the origin with its size; nothing when a side does not fit in 32 bits.
bool to_origin(pagedb::Rct& r) {
    // Turns clipboard text into a page object and puts it into the page database. incolla checks
    // the command and splits the text into keyword and term; azione_ripristino reads the object,
    // moves it if the mode asks for it and stores it; then the page is saved and repainted. The
    // object is a variant, so one visitor picks the move and another the fact name by record type.
    // Text that cannot be read stops the paste before the database is touched.
    const std::int64_t width = std::int64_t{r.right} - r.left;
    const std::int64_t height = std::int64_t{r.bottom} - r.top;
    // The sides are computed in 64 bits because int could overflow: from -2000000000 to 2000000000
    // is 4000000000, refused here. The rectangle is written only after this test.
    if (width < INT32_MIN || width > INT32_MAX || height < INT32_MIN || height > INT32_MAX) return false;
    r = {0, 0, static_cast<int>(width), static_cast<int>(height)};
    return true;
}

// The plain overloads serve kinds that are not moved by their rectangle; the template takes the
// others. A new kind without a `rect` needs an overload of its own to compile.
struct ToOrigin {
    bool operator()(pagedb::PulsantiAnimati& a) const { return a.x = 0, a.y = 0, true; }
    bool operator()(pagedb::Drop& d) const { return d.first_x = 0, d.first_y = 0, true; }
    bool operator()(pagedb::TimerPagina&) const { return true; }
    template <class R>
    bool operator()(R& record) const {
        return to_origin(record.rect);
    }
};

// The page fact that holds the kind's list.
struct ListFact {
    // Each kind in the variant needs an overload here, or the visit does not compile.
    const char* operator()(const pagedb::PulsantiAnimati&) const { return "p_animati"; }
    const char* operator()(const pagedb::Drop&) const { return "drag"; }
    const char* operator()(const pagedb::TimerPagina&) const { return "timer_pagina"; }
    const char* operator()(const pagedb::Pulsante&) const { return "pulsanti"; }
    const char* operator()(const pagedb::TestoSem&) const { return "testo_semplice"; }
    const char* operator()(const pagedb::FormaL&) const { return "forme_l"; }
    const char* operator()(const pagedb::FileAvi1&) const { return "file_avi"; }
    const char* operator()(const pagedb::Immagine&) const { return "immagini_assolute"; }
    const char* operator()(const pagedb::OggettoG&) const { return "disegni"; }
};

void put_in_page(const pagedb::OggettoAppunti& object) {
    const char* fact = std::visit(ListFact{}, object);
    std::visit(
        [fact](const auto& record) {
            using R = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<R, pagedb::TimerPagina>) {
                // The timer is a fact of its own, not a list, so the old one is removed before the
                // new one is added.
                auto& page = pagedb::database_pagina();
                page.remove_all(fact);
                page.add_front(pagedb::to_term(record));
            } else {
                metti_lista(fact, unisci(record, prendi_lista<R>(fact)));
            }
        },
        object);
}

bool incolla(platform::Window w, const platform::Event& e, int command, const char* mode) {
    if (e.kind != platform::e_menu || e.command != command || !platform::cb_StringAvailable()) return false;
    const auto parts = pagedb::dividi_appunti(platform::cb_GetString());
    if (!parts || !azione_ripristino(parts->keyword, parts->term, mode)) return false;
    continua_attiva(w, platform::win_GetClientRect(w));
    shell::incolla_secondo_appunti(w);  // the object is still there for the next paste
    return true;
}

}  // namespace

std::optional<pagedb::OggettoAppunti> allo_zero(const pagedb::OggettoAppunti& object) {
    // The visitor changes the object in place, so it works on a copy and the caller's object stays
    // as it was.
    pagedb::OggettoAppunti moved = object;
    if (!std::visit(ToOrigin{}, moved)) return std::nullopt;
    return moved;
}

bool azione_ripristino(const std::string& keyword, const std::string& text, const std::string& mode) {
    const bool timer = keyword == "timer_pagina";
    // A timer passes with any mode, since the move leaves it alone.
    if (!timer && mode != "zero" && mode != "posizione") return false;
    auto object = pagedb::leggi_oggetto(keyword, text);
    // A failed move empties `object`, so the next test catches it together with unreadable text.
    if (object && mode == "zero") object = allo_zero(*object);
    if (!object) return false;
    put_in_page(*object);
    return true;
}

bool incolla_zero(platform::Window w, const platform::Event& e) { return incolla(w, e, kCmdIncolla, "zero"); }

bool incolla_posizione(platform::Window w, const platform::Event& e) {
    return incolla(w, e, kCmdIncollaPosizione, "posizione");
}

}  // namespace editing
