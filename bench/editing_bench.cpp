// Dragging a placed picture over a page file of 500 objects of mixed kinds in author mode: each
// pointer move only inverts the frame (no page rebuild), and the release saves the page with its
// undo snapshot and rebuilds it once. Most builders are still stand-ins, so the rebuild is the
// page engine's own cost; the dragged picture is registered by hand after each rebuild.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "bench/mixed_page.h"
#include "bench/offscreen_main.h"
#include "editing/install.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "render/registry.h"
#include "shell/page_window.h"
#include "shell/shell_install.h"
#include "shell/task_window.h"

namespace {

using namespace pagedb;

constexpr int kObjects = 500;

struct DragPage {
    QTemporaryDir dir;
    platform::Window w;

    DragPage() {
        std::ofstream(dir.filePath("pagina.pag").toStdString(), std::ios::binary) << bench::mixed_page_text(kObjects);
        platform::app_Ensure();
        platform::clock_UseVirtual(true);
        platform::set_drive_root('C', dir.path());
        clear_all_databases();
        rimetti_tutto(Term::binary(""));
        shell::install_shell();
        editing::install();
        shell::set_task_defaults();
        w = platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, "C:\\pagina.pag", 0, {}, {3, 9, 4, 17},
                                 shell::win_finestra_principale_eh());
        shell::tb_help_line_Create(w);
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    }
    ~DragPage() { platform::win_Destroy(w); }

    // The first placed picture of the page, registered as its drawing code registers it.
    platform::Rct register_picture() {
        auto fact = database_pagina().first(Pattern::any("immagini_assolute"));
        const Immagine p = from_list_fact<Immagine>(*fact)->front();
        const platform::Rct r = editing::to_rct(p.rect);
        render::registra({w, "immagini semplici", p.file, p.mode, p.effect, r, {}});
        return r;
    }
    void send(platform::EventKind kind, int x, int y) {
        platform::win_SendEvent(w, platform::ev_mouse(kind, {x, y}, platform::mb_Left));
    }
};

void BM_DragMove(benchmark::State& state) {
    DragPage page;
    const platform::Rct r = page.register_picture();
    page.send(platform::e_mousedown, r.left + 5, r.top + 5);
    int step = 0;
    for (auto _ : state) {
        ++step;
        page.send(platform::e_mousemove, r.left + 5 + step % 50, r.top + 5 + step % 30);
    }
    page.send(platform::e_mouseup, r.left + 5, r.top + 5);
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

void BM_DragRelease(benchmark::State& state) {
    DragPage page;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Rct r = page.register_picture();
        const int d = ++step % 2 ? 3 : -3;
        page.send(platform::e_mousedown, r.left + 5, r.top + 5);
        page.send(platform::e_mousemove, r.left + 5 + d, r.top + 5 + d);
        state.ResumeTiming();
        page.send(platform::e_mouseup, r.left + 5 + d, r.top + 5 + d);
    }
    state.counters["objects"] = kObjects;
    state.counters["snapshots"] = double(database_ripristino().count("ripristina"));
}
BENCHMARK(BM_DragRelease)->Unit(benchmark::kMicrosecond);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
