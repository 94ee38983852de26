// The drawing pass of the simple texts and their sounds.
#include "text_controls/simple_texts.h"

#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/media_calls.h"
#include "text_controls/text_records.h"
#include "text_controls/text_rules.h"
#include "text_controls/text_style.h"
#include "text_controls/text_writers.h"

namespace text_controls {

namespace {

using pagedb::state;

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

enum class Disegno { autore, prima_volta, ancora };

// Draws one text; `registers` false when its record is in the registry already.
bool draw_one(Window w, const pagedb::TestoSem& t, const Specifica& styling, Disegno how, bool registers) {
    const TextRules& rules = text_rules();
    const Scrittura s = scrittura(w, t, styling, how == Disegno::autore);
    if (registers && (how != Disegno::ancora || rules.register_every_walk)) registra_testo(w, t);
    if (how == Disegno::prima_volta) esegui_suono_se_presente(t.movement);
    const auto quietly = [&] { return shell::trap([&] { return operazione_scrittura_2(s); }); };
    if (how == Disegno::ancora) return quietly();
    if (shell::trap([&] { return operazione_scrittura(s); })) return true;
    return how == Disegno::prima_volta && rules.quiet_fallback && quietly();
}

}  // namespace

bool disegna_il_testo_semplice(Window w, const std::string& page_name, const std::vector<pagedb::TestoSemP>& texts) {
    const bool author = pagedb::al();
    if (!author && !pagedb::il()) return false;
    // The off-screen picture of a page transition shows the texts still; their first drawing is
    // made on the window itself, where they are registered and move.
    const bool off_screen = platform::win_GetType(w) == platform::w_Picture;
    const Disegno how = author ? Disegno::autore
                        : off_screen || shell::holds(state(), "evita_update", "si") ? Disegno::ancora
                                                                                    : Disegno::prima_volta;
    // The pass gets through the texts before the first of another page or with a style string
    // it cannot read.
    std::vector<Specifica> styles;
    styles.reserve(texts.size());
    for (const pagedb::TestoSemP& t : texts) {
        const auto styling = t.page == page_name ? separa_align(t.text.layout) : std::nullopt;
        if (!styling) break;
        styles.push_back(*styling);
    }
    // An author repaint of an unchanged page finds the records it would make, in place: it keeps
    // them rather than remove and make them again.
    const bool kept = author && texts_registered(w, texts, styles.size());
    if (author && !kept) forget_texts_of(w);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (draw_one(w, texts[i].text, styles[i], how, !kept)) continue;
        // The texts after this one are not registered.
        if (kept) drop_first_records(styles.size() - 1 - i);
        return false;
    }
    if (styles.size() < texts.size()) return false;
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
