// Loading a page file of 10,000 objects of mixed kinds into the page database, against two bare
// scans of the same bytes for line ends: memchr (the physical floor, vector instructions) and a
// byte-at-a-time loop (the floor of any reader that looks at every byte once).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"

namespace {

using namespace pagedb;

constexpr int kObjects = 10000;

Rct rect_of(int i) { return Rct{i % 800, i % 600, i % 800 + 120, i % 600 + 40}; }

std::string name_of(const char* stem, int i) { return "C:\\corso\\" + std::string(stem) + std::to_string(i) + ".bmp"; }

// A page with buttons, texts with fonts, pictures, drawings, 3-D shapes, controls and hot spots.
std::string make_page() {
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
    for (int i = 0; i < kObjects; ++i) {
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

const std::string& page() {
    static const std::string text = make_page();
    return text;
}

std::size_t count_line_ends_memchr(const std::string& text) {
    std::size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
        ++lines;
        p = static_cast<const char*>(lf) + 1;
    }
    return lines;
}

// Walks to each line end one byte at a time, as a hand-written line reader does. The early exit
// at every line end keeps the compiler from turning it into a vector count.
std::size_t count_line_ends_bytes(const std::string& text) {
    std::size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        benchmark::DoNotOptimize(p);
        while (p != end && *p != '\n') ++p;
        if (p == end) break;
        ++lines;
        ++p;
    }
    return lines;
}

using Scan = std::size_t (*)(const std::string&);

template <Scan scan>
void BM_Scan(benchmark::State& state) {
    const std::string& text = page();
    for (auto _ : state) benchmark::DoNotOptimize(scan(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Seconds per scan, measured over enough repetitions to be steady.
double scan_seconds(Scan scan, int repetitions) {
    const std::string& text = page();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) benchmark::DoNotOptimize(scan(text));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

void BM_LoadPage(benchmark::State& state) {
    const std::string& text = page();
    Database& db = database_pagina();
    double load_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();  // emptying the previous page is not part of the load
        db.clear();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        load_text(db, text);
        load_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double per_load = load_seconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["page_bytes"] = static_cast<double>(text.size());
    // How many times slower the load is than each bare scan of the same bytes.
    state.counters["x_memchr"] = per_load / scan_seconds(count_line_ends_memchr, 2000);
    state.counters["x_byte_loop"] = per_load / scan_seconds(count_line_ends_bytes, 200);
}

BENCHMARK(BM_Scan<count_line_ends_memchr>)->Name("BM_ScanLineEnds_memchr");
BENCHMARK(BM_Scan<count_line_ends_bytes>)->Name("BM_ScanLineEnds_byte_loop");
BENCHMARK(BM_LoadPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
