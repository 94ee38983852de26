// One full update of a page window (author mode, offscreen Qt) for a page file of 500 objects of
// mixed kinds: the file is read again, every kind is handed to its builder and the page's
// records are written. Most builders are still stand-ins, so this is the page engine's own cost.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "shell/handles.h"
#include "shell/page_window.h"

namespace {

using namespace pagedb;

constexpr int kObjects = 500;

Rct rect_of(int i) { return Rct{i % 600, i % 400, i % 600 + 40, i % 400 + 20}; }

template <class R>
void add_line(std::string& page, const char* kind, const std::vector<R>& items) {
    page += term_to_string(list_fact(kind, items)) + "\r\n";
}

// Buttons, texts, absolute images, drawings, hot spots and controls in equal shares.
std::string make_page() {
    std::vector<Pulsante> buttons;
    std::vector<TestoSem> texts;
    std::vector<Immagine> images;
    std::vector<OggettoG> drawings;
    std::vector<Coord> spots;
    std::vector<Controllo> controls;
    for (int i = 0; i < kObjects; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 6) {
        case 0: buttons.push_back({"p" + n + ".bmp", rect_of(i), rect_of(i + 1), {"a", "#p" + n + ".pag", "mano", "", ""}, {}, {}, {}}); break;
        case 1: texts.push_back({"statico", "", "", "Testo " + n, rect_of(i), "0x0000 0x0000 2 2 8421504 16777215 0", Font{std::string(60, 'x')}, 255}); break;
        case 2: images.push_back({"i" + n + ".bmp", "semplice", "1000 1 1", rect_of(i)}); break;
        case 3: drawings.push_back({"rettangolo", "solido", 1, 0, 16777215, rect_of(i)}); break;
        case 4: spots.push_back({rect_of(i), "<storia>", ""}); break;
        default: controls.push_back({"edit", "t" + n, "", rect_of(i), {}}); break;
        }
    }
    std::string page = "sfondo([colore(16777214,0,0,640,480)],[])\r\n";
    add_line(page, "immagini_assolute", images);
    add_line(page, "testo_semplice", texts);
    add_line(page, "pulsanti", buttons);
    add_line(page, "coordinate", spots);
    add_line(page, "disegni", drawings);
    add_line(page, "controlli_pagina", controls);
    return page;
}

void BM_PageUpdate(benchmark::State& state) {
    QTemporaryDir dir;
    std::ofstream(dir.filePath("pagina.pag").toStdString(), std::ios::binary) << make_page();
    platform::app_Ensure();
    platform::clock_UseVirtual(true);
    platform::set_drive_root('C', dir.path());
    clear_all_databases();
    rimetti_tutto(Term::binary(""));
    const platform::Window w = platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, "C:\\pagina.pag", 0, {},
                                                    {3, 9, 4, 17}, shell::win_finestra_principale_eh());
    const platform::Event update = platform::ev_update(platform::win_GetClientRect(w));
    for (auto _ : state) platform::win_SendEvent(w, update);
    state.counters["objects"] = kObjects;
    platform::win_Destroy(w);
}
BENCHMARK(BM_PageUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
