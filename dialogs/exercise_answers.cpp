/*
 * Composes the question and answer parts of an exercise page from named sections of a template
 * text, filled with coordinates, marks and folders. Questions depend on the kind of content alone;
 * answers branch into multiple choice, true or false, and completion. The first two draw their
 * places at random from fixed tables, through one generator that the whole file shares and that
 * can be reseeded. Multiple choice also leaves its draw in the state database as `pick_up` facts.
 * An unknown kind or a missing section gives nothing, never a half-filled result.
 */
#include "dialogs/exercise_answers.h"

#include <random>
#include <vector>

#include "dialogs/composition_folder.h"
#include "dialogs/composition_templates.h"
#include "pagedb/databases.h"
#include <algorithm>
#include "platform/host/paths.h"

namespace dialogs {

namespace {

using Valori = std::vector<Valore>;

// Each row is one slot: first the rectangle of the answer, then that of its button, 17 by 17. They
// are strings because they go into the template text as they stand. Here the answers are lines of
// text, one under the other.
constexpr const char* kPiazzare[4][2] = {{"130,271,620,295", "100,270,117,287"},
                                         {"130,309,620,328", "100,308,117,325"},
                                         {"130,346,620,367", "100,345,117,362"},
                                         {"130,381,620,399", "100,381,117,398"}};
// Picture answers are 150 by 100 in two columns: slots 1 and 2 on the left, 3 and 4 on the right.
constexpr const char* kPiazzare1[4][2] = {{"135,235,285,335", "100,270,117,287"},
                                          {"135,336,285,436", "100,360,117,377"},
                                          {"380,235,530,335", "340,270,357,287"},
                                          {"380,336,530,436", "340,360,357,377"}};
// Sound answers stand side by side in a single row, slot 1 leftmost.
constexpr const char* kPiazzare2[4][2] = {{"64,315,117,365", "35,330,52,347"},
                                          {"210,315,263,365", "181,330,198,347"},
                                          {"367,315,420,365", "340,330,357,347"},
                                          {"517,315,570,365", "487,330,504,347"}};
// The two places for true and false; slot 1 is the right-hand one.
constexpr const char* kPiazzare4[2][2] = {{"416,320,536,336", "382,318,399,335"},
                                          {"181,320,303,336", "149,318,166,335"}};

// Seeded from the system once, at the first use; every later draw continues the same sequence
// until seme_composizione restarts it.
std::mt19937& generatore() {
    static std::mt19937 g(static_cast<std::uint32_t>(std::random_device{}()));
    return g;
}

// The row count comes from the table's type, so one function serves tables of four and of two
// rows. Slots count from 1: slot 1 is row 0, and slot 3 of kPiazzare4 gives nothing.
template <std::size_t N>
std::optional<Posto> look_up(const char* const (&table)[N][2], int slot) {
    if (slot < 1 || slot > static_cast<int>(N)) return std::nullopt;
    return Posto{table[slot - 1][0], table[slot - 1][1]};
}

std::optional<std::string> section(const std::string& text, const std::string& name, const Valori& values) {
    const auto body = estrai_sezione(text, name);
    if (!body) return std::nullopt;
    return compila_sezione(*body, values);
}

// Button 2 is the text between "<S2=>" and "<!S2!>". `folder` comes already converted by
// testo_termine in procura_risposte, while the mark is converted here; converting the folder again
// would change it twice.
std::optional<std::string> answer_button(const std::string& text, int i, const std::string& box, const std::string& mark,
                                         const std::string& folder) {
    const std::string n = std::to_string(i);
    const auto body = estrai_sezione(text, "<S" + n + "=>", "<!S" + n + "!>");
    if (!body) return std::nullopt;
    return compila_sezione(*body, {program_folder_term(), box, testo_termine(mark), folder, folder});
}

// Four distinct slots in a uniformly random order, kept in `pick_up` as they are drawn (the last
// drawn first), after the marker 100.
std::vector<int> estrai_la_sequenza() {
    auto& state = pagedb::database_stato();
    state.remove_all("pick_up");
    state.add_front(pagedb::Term::compound("pick_up", {pagedb::Term::integer(100)}));
    std::vector<int> drawn;
    while (drawn.size() < 4) {
        const int x = 1 + casuale(4);
        // A number already drawn is thrown away and drawn again, which leaves the remaining ones
        // equally likely.
        if (std::find(drawn.begin(), drawn.end(), x) != drawn.end()) continue;
        drawn.push_back(x);
        state.add_front(pagedb::Term::compound("pick_up", {pagedb::Term::integer(x)}));
    }
    // Reversed to match the facts, where each new one went to the front: draws 3, 1, 4, 2 return
    // as 2, 4, 1, 3.
    return {drawn.rbegin(), drawn.rend()};
}

// The number of values per answer depends on the kind: one for text, two for a picture, four for a
// sound, so four answers give 4, 8 or 16 values in the order of `at`.
std::optional<std::string> procura_anche(const std::string& kind, const std::string& text, const std::vector<Posto>& at) {
    Valori values;
    const char* name = nullptr;
    if (kind == "Solo testo") {
        name = "testo scelta multipla";
        for (const Posto& p : at) values.push_back(p.answer);
    } else if (kind == "Immagine") {
        name = "immagine scelta multipla";
        for (const Posto& p : at) values.insert(values.end(), {program_folder_term(), p.answer});
    } else if (kind == "Suono") {
        name = "suono scelta multipla";
        for (const Posto& p : at) values.insert(values.end(), {program_folder_term(), p.answer, program_folder_term(), program_folder_term()});
    } else {
        return std::nullopt;
    }
    return section(text, name, values);
}

std::optional<Risposte> scelta_multipla(const std::string& kind, const Voti& marks, const std::string& folder) {
    // Tested before anything is drawn, so an unknown kind neither advances the generator nor
    // replaces the `pick_up` facts.
    if (kind != "Solo testo" && kind != "Immagine" && kind != "Suono") return std::nullopt;
    const std::string text = leggi_modello(kModelloEsercizio);
    const std::vector<int> order = estrai_la_sequenza();
    // The right answer is always button 1; only its place is shuffled. With the order 2, 4, 1, 3
    // it stands in slot 2, and the second wrong answer in slot 3.
    const std::string mark[4] = {marks.right, marks.absurd, marks.first, marks.second};
    std::vector<Posto> at;
    Risposte r;
    for (int i = 0; i < 4; ++i) {
        const auto place = metti_piazzare(kind, order[i]);
        const auto button = place ? answer_button(text, i + 1, place->box, mark[i], folder) : std::nullopt;
        if (!button) return std::nullopt;
        at.push_back(*place);
        r.buttons += (i ? "," : "") + *button;
    }
    // Uses the places in button order, so each answer's content lands beside its own button.
    const auto extra = procura_anche(kind, text, at);
    if (!extra) return std::nullopt;
    r.extra = *extra;
    return r;
}

std::optional<Risposte> vero_falso(const Voti& marks, const std::string& folder) {
    const std::string text = leggi_modello(kModelloEsercizio);
    // v is 1 or 2 and w is the other one, so both places are used. Both numbers are rows of
    // kPiazzare4, which is why the results below can be dereferenced without a test.
    const int v = 1 + casuale(2), w = v == 1 ? 2 : 1;
    const Posto right = *piazzare4(v), wrong = *piazzare4(w);
    const auto a1 = answer_button(text, 1, right.box, marks.right, folder);
    const auto a2 = answer_button(text, 2, wrong.box, marks.absurd, folder);
    const auto labels = section(text, "testo vero falso", {right.answer, wrong.answer});
    if (!a1 || !a2 || !labels) return std::nullopt;
    return Risposte{*a1 + "," + *a2, *labels};
}

}  // namespace

// Gives 0 to n - 1, both included, so n must be at least 1; callers add 1 to get a slot.
int casuale(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generatore()); }

// Restarts the shared generator, so the same seed followed by the same calls repeats the same
// places.
void seme_composizione(std::uint32_t seed) { generatore().seed(seed); }

std::optional<Posto> metti_piazzare(const std::string& answer_kind, int slot) {
    if (answer_kind == "Solo testo") return look_up(kPiazzare, slot);
    if (answer_kind == "Immagine") return look_up(kPiazzare1, slot);
    if (answer_kind == "Suono") return look_up(kPiazzare2, slot);
    return std::nullopt;
}

std::optional<Posto> piazzare4(int slot) { return look_up(kPiazzare4, slot); }

std::optional<std::string> cartella_esercizio() { return cartella_composizione(); }

std::optional<Domanda> procura_domande(const std::string& kind) {
    // The two flags are independent: "Testo, immagine e suono" sets both, "Solo testo" neither.
    // Any other kind with neither flag set is refused before the template is read.
    const bool image = kind == "Testo e immagine" || kind == "Testo, immagine e suono";
    const bool sound = kind == "Testo e suono" || kind == "Testo, immagine e suono";
    if (!image && !sound && kind != "Solo testo") return std::nullopt;
    const std::string text = leggi_modello(kModelloEsercizio);
    // A picture changes the question's own section as well as adding one; a sound only adds its
    // section.
    const auto question = estrai_sezione(text, image ? "domanda testo e immagine" : "domanda solo testo");
    if (!question) return std::nullopt;
    Domanda d{*question, "", ""};
    if (image) {
        const auto picture = section(text, "immagine per domanda", {program_folder_term()});
        if (!picture) return std::nullopt;
        d.image = *picture;
    }
    if (sound) {
        const auto voice = section(text, "suono per domanda", {program_folder_term()});
        if (!voice) return std::nullopt;
        d.sound = *voice;
    }
    return d;
}

std::optional<Risposte> procura_risposte(const std::string& exercise_kind, const std::string& answer_kind,
                                         const Voti& marks) {
    // The folder is needed by every kind of exercise, so without it nothing is drawn or composed.
    const auto target = cartella_esercizio();
    if (!target) return std::nullopt;
    const std::string folder = testo_termine(*target);
    if (exercise_kind == "Scelta multipla") return scelta_multipla(answer_kind, marks, folder);
    if (exercise_kind == "Vero / Falso") return vero_falso(marks, folder);
    if (exercise_kind != "Completamento") return std::nullopt;
    const auto body = estrai_sezione(leggi_modello(kModelloEsercizio), "risposta completamento");
    if (!body) return std::nullopt;
    // Completion has one section with just the right and the absurd mark, each followed by the
    // folder. It starts on a new line and has no extra part; `answer_kind` plays no role here.
    return Risposte{std::string("\n").append(compila_sezione(*body, {testo_termine(marks.right), folder, testo_termine(marks.absurd), folder})), ""};
}

}  // namespace dialogs
