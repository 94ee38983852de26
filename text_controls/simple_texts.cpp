// The drawing pass of the simple texts, their registry records and their sounds.
#include "text_controls/simple_texts.h"

#include <cstdio>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "text_controls/text_rules.h"
#include "text_controls/text_style.h"
#include "text_controls/text_writers.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;

pagedb::Database& state() { return pagedb::database_stato(); }

// Colours with up to ten significant digits: every 32-bit value comes back unchanged.
std::string colour_text(platform::Colour c) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", double(c));
    return text;
}

Scrittura scrittura(Window w, const pagedb::TestoSem& t, const Specifica& styling, bool author) {
    return Scrittura{1,
                     w,
                     {t.rect.left, t.rect.top, t.rect.right, t.rect.bottom},
                     author ? t.movement : pulisci_ancora_stringa(t.movement),
                     t.link,
                     t.text,
                     t.layout,
                     platform::FontBytes(t.font.bytes.begin(), t.font.bytes.end()),
                     platform::Colour(t.color),
                     styling.flags(),
                     styling.depth_x,
                     styling.depth_y,
                     styling.shadow,
                     styling.highlight,
                     styling.angle * 10};
}

// An author-mode pass registers the texts anew: the window's records of them from the repaint
// before go first, so repaints never pile records up.
void forget_texts_of(Window w) {
    const Pattern texts{"struttura_unica", {shell::window_term(w), Term::string("testo semplice"), {}, {}, {}, {}, {}, {}}};
    while (state().remove_first(texts)) {
    }
}

enum class Disegno { autore, prima_volta, ancora };

bool draw_one(Window w, const pagedb::TestoSem& t, const Specifica& styling, Disegno how) {
    const TextRules& rules = text_rules();
    const Scrittura s = scrittura(w, t, styling, how == Disegno::autore);
    if (how != Disegno::ancora || rules.register_every_walk) registra_testo(w, t);
    if (how == Disegno::prima_volta) esegui_suono_se_presente(t.movement);
    const auto quietly = [&] { return shell::trap([&] { return operazione_scrittura_2(s); }); };
    if (how == Disegno::ancora) return quietly();
    if (shell::trap([&] { return operazione_scrittura(s); })) return true;
    return how == Disegno::prima_volta && rules.quiet_fallback && quietly();
}

}  // namespace

void registra_testo(Window w, const pagedb::TestoSem& t) {
    render::registra({w, "testo semplice", t.text, colour_text(platform::Colour(t.color)), t.layout,
                      {t.rect.left, t.rect.top, t.rect.right, t.rect.bottom}, {t.movement, t.link, t.link_colour},
                      Term::binary(t.font.bytes)});
}

bool disegna_il_testo_semplice(Window w, const std::string& page_name, const std::vector<pagedb::TestoSemP>& texts) {
    const bool author = pagedb::al();
    if (!author && !pagedb::il()) return false;
    // The off-screen picture of a page transition shows the texts still; their first drawing is
    // made on the window itself, where they are registered and move.
    const bool off_screen = platform::win_GetType(w) == platform::w_Picture;
    const Disegno how = author ? Disegno::autore
                        : off_screen || shell::holds(state(), "evita_update", "si") ? Disegno::ancora
                                                                                    : Disegno::prima_volta;
    if (author) forget_texts_of(w);
    for (const pagedb::TestoSemP& t : texts) {
        if (t.page != page_name) return false;
        const auto styling = separa_align(t.text.layout);
        if (!styling || !draw_one(w, t.text, *styling, how)) return false;
    }
    if (author) shell::set_single(state(), shell::str_fact("evita_update", "no"));
    else if (!off_screen) shell::set_single(state(), shell::str_fact("evita_update", "si"));
    return true;
}

void esegui_suono_se_presente(const std::string& field) {
    const std::size_t semicolon = field.find(';');
    if (semicolon != std::string::npos) esegui_ora_suono(field.substr(semicolon + 1));
}

void esegui_ora_suono(const std::string& sound) {
    const char* file = sound == "Macchina da scrivere"   ? "dattilo.wav"
                       : sound == "Macchina fotografica" ? "foto.wav"
                       : sound == "Laser"                ? "laser.wav"
                                                         : nullptr;
    if (!file) {
        shell::sndPlaySoundA(sound, 1);
        return;
    }
    if (const auto folder = shell::trap([] { return platform::program_folder(); }))
        shell::sndPlaySoundA(*folder + file, 1);
}

}  // namespace text_controls
