// The seven text animations.
#include "text_controls/text_animations.h"

#include <optional>
#include <string_view>

#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "text_controls/movement_tables.h"

namespace text_controls {

namespace {

using platform::Pnt;
using platform::Rct;

// One step of a movement: where the text is drawn, how, and whether the step is erased.
struct Passo {
    Rct rect;
    bool erased = true;
    std::optional<platform::Colour> colour;
    std::optional<int> angle;
};

struct Movimento {
    std::string_view name;
    int last_step;  // the final draw comes at the step after it
    int pause_ms;
    std::optional<Passo> (*step)(const Scrittura& s, int step);
};

Rct sized_at(Pnt p, const Rct& text) { return {p.x, p.y, p.x + text.width(), p.y + text.height()}; }
Rct client(const Scrittura& s) { return platform::win_GetClientRect(s.window); }

std::optional<Passo> slid_to(const std::optional<Pnt>& p, const Scrittura& s) {
    if (!p) return std::nullopt;
    return Passo{sized_at(*p, s.rect), true, {}, {}};
}

const Movimento kMovimenti[] = {
    {"spirale", 10, 30,
     [](const Scrittura& s, int n) {
         const Rct c = client(s);
         return slid_to(numero_spirale(n, c.right, c.bottom), s);
     }},
    {"alto-basso", 10, 60,
     [](const Scrittura& s, int n) -> std::optional<Passo> {
         const auto r = numero_alto_basso(n, s.rect.left, s.rect.right);
         if (!r) return std::nullopt;
         return Passo{*r, true, {}, {}};
     }},
    {"basso-alto", 9, 60,
     [](const Scrittura& s, int n) -> std::optional<Passo> {
         const auto r = numero_basso_alto(n, s.rect.left, s.rect.right, client(s).bottom);
         if (!r) return std::nullopt;
         return Passo{*r, true, {}, {}};
     }},
    {"lampeggia", 7, 200,
     [](const Scrittura& s, int n) -> std::optional<Passo> {
         const auto colour = numero_lampeggia(n);
         if (!colour) return std::nullopt;
         return Passo{s.rect, false, *colour, {}};
     }},
    {"ruota", 11, 10,
     [](const Scrittura& s, int n) -> std::optional<Passo> {
         return Passo{s.rect, true, {}, n * 100};
     }},
    {"destra-sinistra", 10, 60,
     [](const Scrittura& s, int n) { return slid_to(numero_destra_sinistra(n, client(s).right, s.rect.top), s); }},
    {"sinistra-destra", 10, 60,
     [](const Scrittura& s, int n) { return slid_to(numero_sinistra_destra(n, s.rect.top), s); }},
};

const Movimento* movimento_of(const std::string& name) {
    for (const Movimento& m : kMovimenti)
        if (m.name == name) return &m;
    return nullptr;
}

// Draws one step, pauses, and paints the saved pixels back. The letters of a step may reach past
// its rectangle (a tall text in a low rectangle, a turned one), so the whole client area is saved
// and painted back: nothing else draws during the pause, and no trace of a step stays.
void show_step(const Scrittura& s, const Passo& p, int pause_ms) {
    std::optional<platform::Picture> saved;
    if (p.erased) saved = platform::pict_GetFromWin(s.window, client(s));
    Scrittura moved = s;
    moved.rect = p.rect;
    if (p.colour) moved.colour = *p.colour;
    if (p.angle) moved.angle = *p.angle;
    disegna_fermo(moved);
    platform::vpi_Sleep(pause_ms);
    if (!saved) return;
    platform::pict_Draw(s.window, *saved, Pnt{0, 0});
    platform::pict_Destroy(*saved);
}

}  // namespace

bool anima_testo(const Scrittura& s) {
    const Movimento* m = movimento_of(s.movement);
    if (!m) return false;
    for (int n = s.step; n <= m->last_step; ++n)
        if (const auto p = m->step(s, n)) show_step(s, *p, m->pause_ms);
    disegna_fermo(s);
    return true;
}

}  // namespace text_controls
