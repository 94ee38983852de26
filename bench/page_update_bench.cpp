// One full update of a page window (author mode, offscreen Qt) for a page file of 500 objects of
// mixed kinds: the file is read again, every kind is handed to its builder and the page's
// records are written. Most builders are still stand-ins, so this is the page engine's own cost.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "bench/mixed_page.h"
#include "bench/offscreen_main.h"
#include "bench/paired.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_window.h"

namespace {

using namespace pagedb;

constexpr int kObjects = 500;

// The window's picture as painted, 32-bit RGB.
QImage painted(platform::Window w) {
    const platform::Picture picture = platform::pict_GetFromWin(w, platform::win_GetClientRect(w));
    QImage image = platform::pict_Image(picture).convertToFormat(QImage::Format_RGB32);
    platform::pict_Destroy(picture);
    return image;
}

// Checked: the page's look and its records are taken from one untimed update of the page first;
// then the page file is written again (with PELAGRIN_BENCH_EMPTY without objects) and before every
// timed update the window is erased to its background and the facts of the page's file are taken
// out, untimed; the last update must leave that look and those records. An update in author mode
// rebuilds the page when the page facts are marked for it ("prima_volta_di_update"), as after a
// save; the mark goes with the rebuild, so it is set before each update, untimed.
void BM_PageUpdate(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("pagina.pag").toStdString();
    std::ofstream(file, std::ios::binary) << bench::mixed_page_text(kObjects);
    platform::app_Ensure();
    platform::clock_UseVirtual(true);
    platform::set_drive_root('C', dir.path());
    clear_all_databases();
    rimetti_tutto(Term::binary(""));
    const platform::Window w = platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, "C:\\pagina.pag", 0, {},
                                                    {3, 9, 4, 17}, shell::win_finestra_principale_eh());
    const platform::Event update = platform::ev_update(platform::win_GetClientRect(w));
    shell::set_single(database_pagina(), shell::str_fact("prima_volta_di_update", "prima"));
    platform::win_SendEvent(w, update);
    const QImage look = painted(w);
    const std::size_t records = bench::records_in(database_pagina());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bench::mixed_page_text(bench::empty_input() ? 0 : kObjects);
    const auto erase = [&] {
        platform::win_Erase(w);
        for (const char* kind : bench::kMixedPageKinds) database_pagina().remove_all(kind);
        // A page window rebuilds its page on the update that follows this mark, as after a save.
        shell::set_single(database_pagina(), shell::str_fact("prima_volta_di_update", "prima"));
    };
    bench::timed_on_erased(state, erase, [&] { platform::win_SendEvent(w, update); });
    state.counters["objects"] = kObjects;
    state.counters["records"] = double(records);
    if (records < std::size_t(kObjects)) bench::fail(state, "the page's first update did not load its objects");
    else if (bench::records_in(database_pagina()) != records) bench::fail(state, "the last update did not load the page");
    else if (painted(w) != look) bench::fail(state, "the last update did not paint the page");
    platform::win_Destroy(w);
}
BENCHMARK(BM_PageUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
