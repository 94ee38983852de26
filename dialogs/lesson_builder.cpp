/*
 * Composes the text of the pages of a numbered lesson by filling sections of a template, and
 * writes them to disk. For one page, the layout name picks a section and a list of values, the
 * page's place in the run picks the navigation buttons, and the two filled texts are joined, with
 * a sound line on page 1 when one applies. Values go in by position, so each list has to follow
 * the order of its section's placeholders. An empty optional passed up the chain means that the
 * page cannot be made, and it ends the run.
 */
#include "dialogs/lesson_builder.h"

#include <array>
#include <vector>

#include "dialogs/composition_templates.h"
#include "pagedb/whole_number.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/services.h"

namespace dialogs {

namespace {

using Valori = std::vector<Valore>;

// The names must match those of kEffetti, because the dialog passes on the text of the selected
// list entry. An effect without a row here makes testo_pagina_lezione give nothing, so no page is
// written.
constexpr std::pair<const char*, const char*> kAnimazioni[] = {
    {"Lineare", "2000 10 4"}, {"Rettangolo", "3000 10 1"}, {"Circolari", "4000 2 2"},   {"Push", "5000 4 4"},
    {"Slide", "6000 4 4"},    {"Rolls", "7000 6 1"},       {"Rotates", "8000 2 10"},    {"Zoom", "9000 4 4"},
    {"Drips", "10000 4 10"},  {"Blinds", "11000 2 10"},    {"Random", "12000 1 8"},     {"Check", "13000 2 1"},
    {"Blocks", "14000 10 20"}, {"Ellisse", "15000 4 4"}};

// The match is exact, spaces included: the layout names carry runs of spaces that belong to the
// key.
bool is_one_of(const std::string& layout, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (layout == n) return true;
    return false;
}

// These are the layouts whose list in valori_layout holds the delay. The two must change together,
// or a delay would reach a page without the check for at least 1.
bool usa_ritardo(const std::string& layout) {
    return is_one_of(layout, {"Timer Invisibile", "Timer e immagini", "Timer   e   loop", "Timer   Visibile"});
}

// The values of the layout's section, in the order of its placeholders. Every text goes between
// the double quotes of a page-file string, so it is given escaped; the colour and the delay stand
// as numbers.
std::optional<Valori> valori_layout(const Lezione& l, const std::string& pf, const std::string& anim) {
    const Valore colour = l.colour, title = testo_termine(l.title), folder = pf, effect = anim, delay = l.delay;
    // Four pictures, each taking a folder and an effect, give eight values. With the colour before
    // and the title after, "Molte   Immagini" has ten.
    const Valori four = {folder, effect, folder, effect, folder, effect, folder, effect};
    // The head and tail are taken by value, so the shared list of four pairs is left unchanged.
    auto with = [](Valori head, const Valori& middle, Valori tail) {
        head.insert(head.end(), middle.begin(), middle.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::string& n = l.layout;
    if (n == "Immagine e Suono") return Valori{colour, folder, folder, effect, title};
    if (is_one_of(n, {"Solo    Immagine", "Immagine e Testo", "Testo e Immagine"})) return Valori{colour, folder, effect, title};
    if (n == "Molte   Immagini") return with({colour}, four, {title});
    if (n == "Solo    Pulsanti") return Valori{colour};
    if (is_one_of(n, {"Titolo--Pulsanti", "  Solo  Titolo  "})) return Valori{colour, title};
    if (is_one_of(n, {"R.T.F.  Generico", "Esercizio R.T.F."})) return Valori{colour, folder, title};
    if (is_one_of(n, {"Timer Invisibile", "Timer   e   loop"})) return Valori{colour, delay};
    if (n == "Timer e immagini") return with({colour}, four, {delay});
    if (n == "Timer   Visibile") return Valori{colour, folder, effect, title, delay};
    // A layout without a row has no value list, and the caller gives up the page.
    return std::nullopt;
}

// The parentheses matter: they ask for n copies of the folder, where braces would ask for a list
// of elements.
Valori folders(const std::string& pf, int n) { return Valori(n, Valore{pf}); }

// Nothing comes back only when the section is missing. A section with too few placeholders raises
// RunError instead.
std::optional<std::string> filled(const std::string& text, const char* section, const Valori& values) {
    const auto body = estrai_sezione(text, section);
    if (!body) return std::nullopt;
    return compila_sezione(*body, values);
}

// The first of the sections that is found, filled with its values.
std::optional<std::string> prima_trovata(const std::string& text,
                                         std::initializer_list<std::pair<const char*, Valori>> rules) {
    // The next section is tried only when this one is missing; an error raised while filling
    // leaves the loop at once.
    for (const auto& [section, values] : rules)
        if (auto done = filled(text, section, values)) return done;
    return std::nullopt;
}

// Index 1 is tested before the last place, so a lesson of a single page gets the buttons of a
// first page. The first and last places fall back on the normal section when the template has none
// of their own.
std::optional<std::string> prosegui_pulsante(int index, int count, const std::string& text, const std::string& pf,
                                             const std::string& first) {
    // Seven values: the folder five times, the path of page 1, and the folder again.
    Valori five_first = folders(pf, 5);
    five_first.insert(five_first.end(), {first, pf});
    if (index == 1) return prima_trovata(text, {{"pulsante prima nosound", folders(pf, 2)}, {"pulsante normale nosound", five_first}});
    if (index == count) return prima_trovata(text, {{"pulsante ultima nosound", five_first}, {"pulsante normale nosound", five_first}});
    return filled(text, "pulsante normale nosound", five_first);
}

// An empty text means a page that rightly has no buttons, while an empty optional means that the
// buttons could not be made. The caller stops only on the second.
std::optional<std::string> ricerca_pulsante(const std::string& layout, int index, int count, const std::string& text,
                                            const std::string& pf, const std::string& first) {
    if (is_one_of(layout, {"  Solo  Titolo  ", "R.T.F.  Generico", "Esercizio R.T.F."})) return "";
    if (is_one_of(layout, {"Solo    Immagine", "Immagine e Testo", "Testo e Immagine", "Molte   Immagini",
                           "Solo    Pulsanti", "Titolo--Pulsanti"}))
        return prosegui_pulsante(index, count, text, pf, first);
    const bool last = index == count;
    // This must come before the general timer rules below, which would otherwise give the last
    // page a button too. In a lesson of one timer page, that page is the last and gets none.
    if (last && is_one_of(layout, {"Timer Invisibile", "Timer e immagini", "Timer   Visibile"})) return "";
    // The looping layout ends with a section that is given the path of page 1, where the other
    // timer layouts end with nothing.
    if (last && layout == "Timer   e   loop") return filled(text, "loop per timer", {pf, first});
    if (is_one_of(layout, {"Timer Invisibile", "Timer e immagini", "Timer   e   loop"}))
        return filled(text, "pulsante timer", {pf});
    if (layout == "Timer   Visibile") return filled(text, "pulsante prima nosound", folders(pf, 2));
    if (layout != "Immagine e Suono") return std::nullopt;
    // Nine values: the folder seven times, the path of page 1, and the folder again.
    Valori seven_first = folders(pf, 7);
    seven_first.insert(seven_first.end(), {first, pf});
    if (index == 1) return filled(text, "pulsante prima", folders(pf, 4));
    if (last) return filled(text, "pulsante ultima", seven_first);
    return filled(text, "pulsante normale", seven_first);
}

// A sound that is not on disk is left out without a word, and the page is still made.
std::string agiungi_suono_se(int index, const std::string& sound, const std::string& page) {
    if (index != 1 || sound.empty() || !platform::file_exists(sound)) return page;
    return page + "\nsuoni([suono(" + stringa_termine(sound) + ",\"\",0,0)])";
}

}  // namespace

std::optional<std::string> associa_animazione(const std::string& effect) {
    for (const auto& [name, anim] : kAnimazioni)
        if (effect == name) return std::string(anim);
    return std::nullopt;
}

std::string pagina_lezione(const std::string& base, int index) { return base + "_" + std::to_string(index) + ".pag"; }

std::optional<std::string> testo_pagina_lezione(const Lezione& lesson, int index) {
    const auto section = cambia_(lesson.layout);
    const auto anim = associa_animazione(lesson.effect);
    // The colour goes into the page as a bare number outside quotes, so text that is not a whole
    // number is refused here.
    if (!section || !anim || !pagedb::whole_number(lesson.colour)) return std::nullopt;
    if (usa_ritardo(lesson.layout) && pagedb::whole_number(lesson.delay).value_or(0) < 1) return std::nullopt;
    // The folder is escaped once here, and the same escaped text serves both the layout and the
    // buttons.
    const std::string pf = testo_termine(platform::program_folder());
    const auto values = valori_layout(lesson, pf, *anim);
    if (!values) return std::nullopt;
    const std::string layout_text = compila_sezione(*section, *values);
    const std::string text = leggi_modello(kModelloLezione);
    const auto buttons = ricerca_pulsante(lesson.layout, index, lesson.count, text, pf,
                                          testo_termine(pagina_lezione(lesson.base, 1)));
    if (!buttons) return std::nullopt;
    return agiungi_suono_se(index, lesson.sound, layout_text + "\n" + *buttons);
}

// With a count of 3, a failure on page 3 leaves the loop with index 3 and gives 2; a full run
// leaves it with index 4 and gives 3. Each text is finished before its file is written, so a page
// that cannot be made leaves the earlier ones in place.
int crea_le_pagine(int index, const Lezione& lesson) {
    for (; index <= lesson.count; ++index) {
        const auto text = testo_pagina_lezione(lesson, index);
        if (!text) break;
        const std::string file = pagina_lezione(lesson.base, index);
        shell::services().se_temporanea(file);
        platform::write_text(file, *text, true);
    }
    return index - 1;
}

}  // namespace dialogs
