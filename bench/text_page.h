#pragma once
// The generated page of simple texts: `count` texts of mixed fonts (faces, sizes, weights,
// italics), styles, alignments and angles, with links, on a plain background of 800 x 600.
#include <cstring>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"

namespace bench {

struct BenchText {
    pagedb::TestoSem text;
    int style, align, angle, points, weight;
    bool italic;
    const char* face;
};

inline std::vector<BenchText> bench_texts(int count) {
    static const char* const kFaces[] = {"Times New Roman", "Arial", "Courier New", "Verdana"};
    static const int kStyles[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15};
    static const int kAngles[] = {0, 0, 0, 15, -30, 90, 0, 45};
    std::vector<BenchText> out;
    for (int i = 0; i < count; ++i) {
        BenchText s{{}, kStyles[i % 13], (i % 3) * 16, kAngles[i % 8], 10 + (i % 5) * 4, i % 2 ? 700 : 400, i % 7 == 0,
                   kFaces[i % 4]};
        pagedb::Font font{std::string(60, '\0')};
        const int height = -(s.points * 96 + 36) / 72, weight = s.weight;
        std::memcpy(font.bytes.data(), &height, 4);
        std::memcpy(font.bytes.data() + 16, &weight, 4);
        font.bytes[20] = s.italic ? 1 : 0;
        std::memcpy(font.bytes.data() + 28, s.face, std::strlen(s.face));
        const int x = (i * 37) % 680, y = (i * 53) % 560;
        s.text = {"statico", "<pag.successiva>", "0", "Testo " + std::to_string(i), {x, y, x + 120, y + 40},
                  std::to_string(s.style) + " " + std::to_string(s.align) + " 2 2 8421504 16777215 " + std::to_string(s.angle),
                  font, int((i * 2654435761u) & 0xFFFFFF)};
        out.push_back(std::move(s));
    }
    return out;
}

// The page's background colour (a Windows colour: blue, green, red from the high byte down).
constexpr int kTextPageBackground = 16777214;

inline std::string text_page_text(const std::vector<BenchText>& items) {
    std::vector<pagedb::TestoSem> texts;
    for (const BenchText& s : items) texts.push_back(s.text);
    pagedb::Database& db = pagedb::database_pagina();
    db.clear();
    db.add_end(pagedb::Term::compound(
        "sfondo", {pagedb::Term::list({pagedb::to_term(pagedb::Colore{kTextPageBackground, {0, 0, 800, 600}})}), pagedb::Term::list({})}));
    db.add_end(pagedb::list_fact("testo_semplice", texts));
    std::string text = pagedb::database_to_text(db);
    db.clear();
    return text;
}

}  // namespace bench
