// Dragging a placed picture over a page file of 500 objects of mixed kinds in author mode: each
// pointer move only inverts the frame (no page rebuild), and the release saves the page with its
// undo snapshot and rebuilds it once. Most builders are still stand-ins, so the rebuild is the
// page engine's own cost; the dragged picture is registered by hand after each rebuild. Checked:
// after the moves the window shows the frame at the last pointer position (its picture differs
// from the one after an untimed first move on the outlines of the two frames alone), and before each
// release (and after the last) the page, as the release before saved and rebuilt it, holds the
// picture where that release left it. With PELAGRIN_BENCH_EMPTY the page holds no objects, so
// there is no picture under the pointer to drag.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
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
#include "platform/gui/picture.h"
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
        std::ofstream(dir.filePath("pagina.pag").toStdString(), std::ios::binary)
            << bench::mixed_page_text(bench::empty_input() ? 0 : kObjects);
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

    // The first placed picture of the page, registered as its drawing code registers it; on a
    // page without pictures, the place the page of kObjects has it (nothing is registered).
    platform::Rct register_picture() {
        const auto fact = database_pagina().first(Pattern::any("immagini_assolute"));
        const auto pictures = fact ? from_list_fact<Immagine>(*fact) : std::nullopt;
        if (!pictures || pictures->empty()) return editing::to_rct(bench::rect_of(2));
        const Immagine& p = pictures->front();
        const platform::Rct r = editing::to_rct(p.rect);
        render::registra({w, "immagini semplici", p.file, p.mode, p.effect, r, {}});
        return r;
    }
    QImage picture() const {
        const platform::Picture p = platform::pict_GetFromWin(w, platform::win_GetClientRect(w));
        QImage image = platform::pict_Image(p).convertToFormat(QImage::Format_RGB32);
        platform::pict_Destroy(p);
        return image;
    }
    void send(platform::EventKind kind, int x, int y) {
        platform::win_SendEvent(w, platform::ev_mouse(kind, {x, y}, platform::mb_Left));
    }
};

// Whether `p` lies within 2 pixels of the outline of `r`.
bool near_outline(const platform::Rct& r, int x, int y) {
    const bool in_x = x >= r.left - 2 && x <= r.right + 2, in_y = y >= r.top - 2 && y <= r.bottom + 2;
    const bool on_x = std::abs(x - r.left) <= 2 || std::abs(x - r.right) <= 2;
    const bool on_y = std::abs(y - r.top) <= 2 || std::abs(y - r.bottom) <= 2;
    return (on_x && in_y) || (on_y && in_x);
}

// Whether `after` differs from `before` as a frame moved from `from` to `to` makes it differ: on
// those two outlines alone, and on much of the outline of `to`.
bool frame_moved(const QImage& before, const QImage& after, const platform::Rct& from, const platform::Rct& to) {
    int on_to = 0, elsewhere = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y) || near_outline(from, x, y)) continue;
            (near_outline(to, x, y) ? on_to : elsewhere) += 1;
        }
    return elsewhere == 0 && on_to >= (to.right - to.left + to.bottom - to.top) / 2;
}

platform::Rct moved(const platform::Rct& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Each move takes the frame 1 to 50 pixels right and 1 to 30 down of where the drag began; the
// untimed first move, 60 right and 40 down, where no timed one takes it.
void BM_DragMove(benchmark::State& state) {
    DragPage page;
    const platform::Rct r = page.register_picture();
    page.send(platform::e_mousedown, r.left + 5, r.top + 5);
    page.send(platform::e_mousemove, r.left + 5 + 60, r.top + 5 + 40);
    const QImage before = page.picture();
    int step = 0, dx = 0, dy = 0;
    for (auto _ : state) {
        ++step;
        dx = 1 + step % 50;
        dy = 1 + step % 30;
        page.send(platform::e_mousemove, r.left + 5 + dx, r.top + 5 + dy);
    }
    const QImage after = page.picture();
    page.send(platform::e_mouseup, r.left + 5, r.top + 5);
    state.counters["objects"] = kObjects;
    if (!frame_moved(before, after, moved(r, 60, 40), moved(r, dx, dy)))
        bench::fail(state, "the window does not show the frame at the last pointer position");
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

void BM_DragRelease(benchmark::State& state) {
    DragPage page;
    int step = 0;
    platform::Rct expected = page.register_picture();
    bool moved = true;
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Rct r = page.register_picture();
        moved = moved && r.left == expected.left && r.top == expected.top;
        const int d = ++step % 2 ? 3 : -3;
        expected = {r.left + d, r.top + d, r.right + d, r.bottom + d};
        page.send(platform::e_mousedown, r.left + 5, r.top + 5);
        page.send(platform::e_mousemove, r.left + 5 + d, r.top + 5 + d);
        state.ResumeTiming();
        page.send(platform::e_mouseup, r.left + 5 + d, r.top + 5 + d);
    }
    state.counters["objects"] = kObjects;
    state.counters["snapshots"] = double(database_ripristino().count("ripristina"));
    const platform::Rct last = page.register_picture();
    if (!moved || last.left != expected.left || last.top != expected.top)
        bench::fail(state, "a release did not leave the page with the picture where it was dropped");
}
BENCHMARK(BM_DragRelease)->Unit(benchmark::kMicrosecond);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
