// The step tables and the external movement list.
#include "text_controls/movement_tables.h"

#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "text_controls/text_rules.h"
#include "text_controls/text_style.h"

namespace text_controls {

namespace {

// Steps count from 1 but the arrays from 0, so this check must come before any indexing with step
// - 1.
bool in(int step, int last) { return step >= 1 && step <= last; }

constexpr const char* kListFile = "lista_movimento_testo.lst";

}  // namespace

// One shared instance, built at first use and returned by reference: a change made through it
// holds for later look-ups.
TextRules& text_rules() {
    static TextRules rules;
    return rules;
}

// The points climb from the left edge to the top centre, then descend on the right: 800 by 600
// gives (10, 300) at step 1, (400, 60) at step 5 and (500, 300) at step 10. Each quotient is cut
// before the sum.
std::optional<Pnt> numero_spirale(int step, int width, int height) {
    switch (step) {
    case 1: return Pnt{10, height / 2};
    case 2: return Pnt{width / 8, height / 4};
    case 3: return Pnt{width / 6, height / 6};
    case 4: return Pnt{width / 4, height / 8};
    case 5: return Pnt{width / 2, height / 10};
    case 6: return Pnt{width / 8 + width / 2, height / 8};
    case 7: return Pnt{width / 6 + width / 2, height / 6};
    case 8: return Pnt{width / 6 + width / 2, height / 4};
    case 9: return Pnt{width / 6 + width / 2, height / 3};
    case 10: return Pnt{width / 8 + width / 2, height / 2};
    default: return std::nullopt;
    }
}

// Successive bands touch without overlapping: step 1 covers 10 to 30, step 2 covers 30 to 50.
std::optional<Rct> numero_alto_basso(int step, int left, int right) {
    if (!in(step, 10)) return std::nullopt;
    return Rct{left, 20 * step - 10, right, 20 * step + 10};
}

std::optional<Rct> numero_basso_alto(int step, int left, int right, int bottom) {
    // Distances up from the bottom edge, kA to the band's lower side and kB to its upper. With a
    // bottom of 600, step 2 spans 550 to 575; step 1 is an empty band on the edge itself.
    static constexpr int kA[] = {0, 25, 60, 90, 120, 150, 180, 205, 240, 275};
    static constexpr int kB[] = {0, 50, 85, 115, 145, 175, 195, 230, 265, 295};
    if (!in(step, 10)) return std::nullopt;
    return Rct{left, bottom - kB[step - 1], right, bottom - kA[step - 1]};
}

// Step 1 stands on the right edge itself; at width 800, step 10 reaches 665.
std::optional<Pnt> numero_destra_sinistra(int step, int width, int y) {
    if (!in(step, 10)) return std::nullopt;
    return Pnt{width - 15 * (step - 1), y};
}

std::optional<Pnt> numero_sinistra_destra(int step, int y) {
    if (!in(step, 10)) return std::nullopt;
    return Pnt{15 * step, y};
}

std::optional<platform::Colour> numero_lampeggia(int step) {
    // The limit of 7 below must match the number of entries here.
    static constexpr platform::Colour kColours[] = {16777215, 12632256, 8421504, 0, 8421504, 16711935, 16711680};
    if (!in(step, 7)) return std::nullopt;
    return kColours[step - 1];
}

MovimentoEsterno ricava_i_parametri(const std::string& movement) {
    const std::string name = pulisci_ancora_stringa(movement);
    pagedb::Database& list = pagedb::database_movimenti_testo();
    // Starts with the fallback values, so every path that finds nothing returns them unchanged.
    MovimentoEsterno found = text_rules().missing_movement;
    // A failure while reading ends the load but not the look-up. Entries loaded before it are not
    // searched, even if the name is among them.
    const bool read = shell::trap([&] {
        const std::string file = platform::program_folder() + kListFile;
        if (!platform::file_exists(file)) return;
        pagedb::load_text(list, platform::read_text(file));
    });
    if (read) {
        // The empty places in the pattern match any value, so the name alone selects the entry.
        const auto fact = list.first(pagedb::Pattern{"movimento_testo_esterno", {pagedb::Term::string(name), {}, {}, {}}});
        if (fact)
            found = {int(fact->args()[1].as_integer()), int(fact->args()[2].as_integer()),
                     int(fact->args()[3].as_integer())};
    }
    // Runs after a failed read too, so that a partly loaded list cannot answer the next look-up.
    list.remove_all("movimento_testo_esterno");
    return found;
}

}  // namespace text_controls
