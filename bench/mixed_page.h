#pragma once
// The generated page of the benchmarks: a page file of `objects` objects of mixed kinds (buttons,
// texts with fonts, pictures, drawings, 3-D shapes, form controls and hot spots in equal shares)
// on a plain background of `width` x `height` (800 x 600 unless given), in the text the program
// writes.
#include <cstring>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"

namespace bench {

using namespace pagedb;

inline Rct rect_of(int i, int width = 800, int height = 600) {
    return Rct{i % width, i % height, i % width + 120, i % height + 40};
}

inline std::string name_of(const char* stem, int i) {
    return "C:\\corso\\" + std::string(stem) + std::to_string(i) + ".bmp";
}

// The kinds of the facts a mixed page's file holds.
inline constexpr const char* kMixedPageKinds[] = {"sfondo",           "pulsanti",        "testo_semplice",
                                                  "immagini_assolute", "disegni",         "forme_l",
                                                  "controlli_pagina",  "coordinate",      "animazione_sfondo"};

inline std::string mixed_page_text(int objects, int width = 800, int height = 600) {
    const auto rect_of = [&](int i) { return bench::rect_of(i, width, height); };
    std::vector<Pulsante> buttons;
    std::vector<TestoSem> texts;
    std::vector<Immagine> pictures;
    std::vector<OggettoG> drawings;
    std::vector<FormaL> shapes;
    std::vector<Controllo> controls;
    std::vector<Coord> spots;
    Font font{std::string(60, '\0')};
    std::memcpy(font.bytes.data(), "\xF4\xFF\xFF\xFF\0\0\0\0\0\0\0\0\x90\x01", 14);
    std::memcpy(font.bytes.data() + 28, "Times New Roman", 15);
    for (int i = 0; i < objects; ++i) {
        switch (i % 7) {
        case 0: {
            Pulsante b{name_of("pulsante", i), rect_of(i), rect_of(i + 1), {}, {}, {}, {}};
            b.down = {name_of("giu", i), "#pagina" + std::to_string(i) + ".pag", "mano", "clic.wav", "Avanti"};
            b.up = {name_of("su", i), "<pag.successiva>", "", "", ""};
            b.move_in = {"", "", "mano", "", "Vai alla pagina \"successiva\""};
            buttons.push_back(b);
            break;
        }
        case 1:
            texts.push_back({"testo", "", "", "Testo numero " + std::to_string(i) + "\ncon due righe", rect_of(i),
                             "0x0000 0x0000 2 2 8421504 16777215 0", font, 16711680 + i});
            break;
        case 2: pictures.push_back({name_of("immagine", i), "stira", "1000 6 2", rect_of(i)}); break;
        case 3: drawings.push_back({"rettangolo", "solido", 2, 255, 16777215 - i, rect_of(i)}); break;
        case 4:
            shapes.push_back({"", 3, 16777215, 1, 255, 1, 0, 1, 2, 16777215, 8421504, 1, 2, 16777215, 8421504,
                              1, 2, 4, 4, 0, rect_of(i)});
            break;
        case 5: controls.push_back({"lista", "Scegli", "<verifica>", rect_of(i), {"uno", "due", "tre"}}); break;
        case 6: spots.push_back({rect_of(i), "-mappa" + std::to_string(i) + ".pag", ""}); break;
        }
    }
    Database& db = database_pagina();
    db.clear();
    db.add_end(Term::compound("sfondo", {Term::list({to_term(Colore{16777214, {0, 0, width, height}})}), Term::list({})}));
    db.add_end(list_fact("pulsanti", buttons));
    db.add_end(list_fact("testo_semplice", texts));
    db.add_end(list_fact("immagini_assolute", pictures));
    db.add_end(list_fact("disegni", drawings));
    db.add_end(list_fact("forme_l", shapes));
    db.add_end(list_fact("controlli_pagina", controls));
    db.add_end(list_fact("coordinate", spots));
    db.add_end(to_term(AnimazioneSfondo{1000, 6, 2}));
    std::string text = database_to_text(db);
    db.clear();
    return text;
}

// The page's objects as loaded into `db`: the records of every list its facts hold.
inline std::size_t records_in(const Database& db) {
    std::size_t records = 0;
    for (int number = 1; number <= db.kind_count(); ++number)
        db.for_each(number, [&](const Term& fact) {
            for (const Term& arg : fact.args())
                if (arg.kind() == Term::Kind::List) records += arg.items().size();
        });
    return records;
}

}  // namespace bench
