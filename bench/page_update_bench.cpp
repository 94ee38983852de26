// One full update of a page window (author mode, offscreen Qt) for a page file of 500 objects of
// mixed kinds: the file is read again, every kind is handed to its builder and the page's
// records are written. Most builders are still stand-ins, so this is the page engine's own cost.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "bench/mixed_page.h"
#include "bench/offscreen_main.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "shell/handles.h"
#include "shell/page_window.h"

namespace {

using namespace pagedb;

constexpr int kObjects = 500;

void BM_PageUpdate(benchmark::State& state) {
    QTemporaryDir dir;
    std::ofstream(dir.filePath("pagina.pag").toStdString(), std::ios::binary) << bench::mixed_page_text(kObjects);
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

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
