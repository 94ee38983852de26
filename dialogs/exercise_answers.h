#pragma once
// The question and answer pieces of one page of a composed exercise, made from sections of the
// exercise template: the question's text, picture and sound, and by exercise kind the completion
// answer, the two true/false answers or the four multiple-choice answers, each with its check box
// and its mark. Answer 1 is always the right one; its place among the others is drawn at random
// for every page.
#include <cstdint>
#include <optional>
#include <string>

namespace dialogs {

struct Domanda {
    std::string text, image, sound;
};

struct Risposte {
    std::string buttons;  // the answers' check boxes, items of the buttons line
    std::string extra;    // the answers' texts, pictures or sound buttons
};

struct Voti {
    std::string right, absurd, first, second;  // Mark1 … Mark4
};

// The slots of a table: the answer's rectangle and its check box's, each "L,T,R,B".
struct Posto {
    std::string answer, box;
};

// The uniform draw 0 … n-1 of the composition; `seme_composizione` makes the draws repeatable.
int casuale(int n);
void seme_composizione(std::uint32_t seed);

// The slot tables: `piazzare` (text answers), `piazzare1` (pictures), `piazzare2` (sounds),
// `piazzare4` (true/false). Nothing outside a table.
std::optional<Posto> metti_piazzare(const std::string& answer_kind, int slot);
std::optional<Posto> piazzare4(int slot);

// The question pieces of a question kind; nothing for a kind not known or a missing section.
std::optional<Domanda> procura_domande(const std::string& question_kind);

// The answer pieces; nothing for a kind not known ("Video" too) or a missing section or folder.
// For "Scelta multipla" the four slots drawn are left in `pick_up`, the last drawn first.
std::optional<Risposte> procura_risposte(const std::string& exercise_kind, const std::string& answer_kind,
                                         const Voti& marks);

// The target folder of the exercise (cartella_composizione), with its closing backslash.
std::optional<std::string> cartella_esercizio();

}  // namespace dialogs
