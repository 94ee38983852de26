/*
 * Draws the stored marks as a chart in a child window of the page. `grafico` records the chart
 * kind, creates the window and draws once; later updates come through `win_grafici_eh` and draw
 * again from the store. That store ties the parts together: `distintivo_grafico` holds the kind,
 * `voti_per_grafico` the marks and `finestra_grafico` the open windows. The window's place is
 * worked out from the page's registry entries when it is created, and the teardown hook closes the
 * charts with their page.
 */
#include "zureduv/result_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pagedb/databases.h"
#include "platform/charts/chart_kit.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"
#include "shell/window_teardown.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"

namespace zureduv {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Client area only: 540 wide and 440 high, without title bar and frame.
constexpr platform::Rct kChartRect{60, 30, 600, 470};
// Room a chart's client area leaves in the page: its title bar above, its frame around it.
constexpr int kCaptionRoom = 30, kFrameRoom = 10;
// A chart smaller than this in the room the links leave opens at its usual place instead.
constexpr int kLeastWidth = 240, kLeastHeight = 180;
// Colours with red in the lowest byte: 65280 is 0x00FF00, 255 is 0x0000FF and 8421504 is 0x808080.
constexpr unsigned kHighMark = 65280, kLowMark = 255, kGrey = 8421504;

std::vector<double> marks() {
    std::vector<double> out;
    for (const Term& f : database_lettore().all(Pattern::any("voti_per_grafico"))) out.push_back(f.args()[0].as_real());
    return out;
}

std::optional<std::string> kind() {
    auto fact = database_lettore().first(Pattern::any("distintivo_grafico"));
    if (!fact) return std::nullopt;
    return fact->args()[0].as_string();
}

void metti_titoli(platform::ChartHandle chart, const std::string& kind, const platform::FontBytes& font) {
    if (kind == "torta") {
        platform::cSetTitleText(chart, 0, "Grafico a Torta", 50, 5, font);
        return;
    }
    platform::cSetTitleText(chart, 0, "ISTOGRAMMA ESERCIZIO", 50, 5, font);
    platform::cSetAxisTitle(chart, 1, "Asse dei voti", 4, 40, 65535, font);
    platform::cSetAxisTitle(chart, 0, "Asse delle Domande", 80, 110, 65535, font);
}

// One item per mark, numbered from 1 in mark order.
void fai_stogrammi(platform::ChartHandle chart, platform::Hdc dc, const std::vector<double>& all) {
    const int width = numero_larg(all.size());
    for (std::size_t i = 1; i <= all.size(); ++i) {
        const int item = int(i);
        platform::cSetDevice(chart, dc);
        // The same bound at which `numero_larg` falls to 1; keep the two in step.
        if (all.size() >= 35) platform::cSetBarValueLabel(chart, item, 0, 1, "");
        platform::cSetItemDepth(chart, item, 4);
        // Colour and bar height both use the rounded mark, so they agree: 59.5 becomes 60 and is
        // green, 59.4 becomes 59 and is red.
        const long mark = std::lround(all[i - 1]);
        platform::cSetItemSurfaceColor(chart, item, 0, colore_surf(mark));
        if (kind() == "torta") platform::cSetPieValue(chart, item, 0, 0, item);
        platform::cSetBarValue(chart, item, i == 1 ? 0 : 1, item + 10, int(mark), 0);
        platform::cSetItemWidth(chart, item, width);
    }
}

// Whether a registry entry is an object the pupil acts on: a text with a link, a picture button,
// a form control.
bool chart_link_entry(const Term& entry) {
    const auto& a = entry.args();
    const std::string& kind = a[1].as_string();
    if (kind == "pulsanti" || kind == "controllo") return true;
    const auto& strings = a[6].items();
    // The size is tested before the second string is read; a plain text whose second string is
    // empty is no link and may be covered.
    return kind == "testo semplice" && strings.size() > 1 && !strings[1].as_string().empty();
}

// The parts inside the page window's client area `client` of the objects of `page` the pupil acts
// on.
std::vector<platform::Rct> chart_link_rects(Window page, const platform::Rct& client) {
    std::vector<platform::Rct> out;
    const Pattern entries{"struttura_unica", {shell::window_term(page), {}, {}, {}, {}, {}, {}, {}}};
    for (const Term& entry : pagedb::database_stato().all(entries)) {
        if (!chart_link_entry(entry)) continue;
        // Clipped to what the window shows, so an object lying wholly outside it does not
        // influence the chart's place.
        const platform::Rct shown = platform::rect_Intersect(render::rct_of(entry.args()[5]), client);
        if (!shown.empty()) out.push_back(shown);
    }
    return out;
}

// The chart's client area, as large as the usual one at most, centred in `room` with its title bar
// and frame inside it; empty when it does not fit.
platform::Rct chart_room_fit(const platform::Rct& room) {
    // Example: the room {0, 300, 800, 600} shrinks to {10, 330, 790, 590}. The width is capped at
    // 540 and the height stays 260, so the result is {130, 330, 670, 590}.
    const int left = room.left + kFrameRoom, right = room.right - kFrameRoom;
    const int top = room.top + kCaptionRoom, bottom = room.bottom - kFrameRoom;
    const int width = std::min(right - left, kChartRect.width()), height = std::min(bottom - top, kChartRect.height());
    if (width <= 0 || height <= 0) return {};
    const int x = left + (right - left - width) / 2, y = top + (bottom - top - height) / 2;
    return {x, y, x + width, y + height};
}

}  // namespace

platform::Rct posto_del_grafico(Window page) {
    const platform::Rct c = platform::win_GetClientRect(page);
    const std::vector<platform::Rct> links = chart_link_rects(page, c);
    // The usual place with title bar and frame, {50, 0, 610, 480}: a link under the title bar
    // counts as covered too.
    const platform::Rct usual{kChartRect.left - kFrameRoom, kChartRect.top - kCaptionRoom,
                              kChartRect.right + kFrameRoom, kChartRect.bottom + kFrameRoom};
    const auto under_the_chart = [&](const platform::Rct& r) { return !platform::rect_Intersect(r, usual).empty(); };
    // Also true for a page without links, so `links.front()` below has an element to return.
    if (std::none_of(links.begin(), links.end(), under_the_chart)) return kChartRect;
    platform::Rct all = links.front();
    for (const platform::Rct& r : links) all = platform::rect_Union(all, r);
    // The four sides of the links' common rectangle, each across the whole page.
    const platform::Rct rooms[] = {{c.left, c.top, c.right, all.top}, {c.left, all.bottom, c.right, c.bottom},
                                   {c.left, c.top, all.left, c.bottom}, {all.right, c.top, c.right, c.bottom}};
    // Widened to 64 bits before multiplying, so a large area does not overflow an int.
    const auto area = [](const platform::Rct& r) { return std::int64_t(r.width()) * r.height(); };
    // Starts empty and gives way only to a strictly larger area, so on a tie the earlier room
    // wins: above, below, left, right. Example: client 800 x 600 and one link at {20, 40, 300,
    // 200}. Above and left leave nothing, below gives 540 x 360, right gives 480 x 440, so the
    // chart opens at {310, 90, 790, 530}.
    platform::Rct best{};
    for (const platform::Rct& room : rooms)
        if (const platform::Rct r = chart_room_fit(room); area(r) > area(best)) best = r;
    // Also catches the case where no room fitted, since `best` is then still empty.
    if (best.width() < kLeastWidth || best.height() < kLeastHeight) return kChartRect;
    return best;
}

namespace {

bool grafico(Window w, const std::string& chart_kind) {
    // Stored before the window exists, because an update of the new window reads the kind from
    // here.
    shell::set_single(database_lettore(), shell::str_fact("distintivo_grafico", chart_kind));
    win_grafici_Create(w);
    // `win_grafici_Create` puts its record at the front, so the first fact is the window just
    // made, even with older charts open.
    auto fact = database_lettore().first(Pattern::any("finestra_grafico"));
    return fact && procedura_disegno_grafico(shell::window_of(fact->args()[0]));
}

}  // namespace

int numero_larg(std::size_t n) { return n <= 24 ? 4 : n <= 34 ? 3 : 1; }

unsigned colore_surf(long mark) { return mark >= 60 ? kHighMark : kLowMark; }

Window win_grafici_Create(Window parent) {
    using namespace platform;
    const Window w = win_Create(w_Child, posto_del_grafico(parent), "grafici", 0, parent,
                                {wsf_Border, wsf_TitleBar, wsf_Maximize, wsf_Minimize, wsf_Close, wsf_ClipChildren},
                                Handler(win_grafici_eh));
    database_lettore().add_front(Term::compound("finestra_grafico", {shell::window_term(w)}));
    return w;
}

bool win_grafici_eh(Window w, const platform::Event& e) {
    switch (e.kind) {
    case platform::e_create: return true;
    case platform::e_destroy:
        // The record goes here, whichever way the window ends, so the other code needs no clean-up
        // of its own.
        database_lettore().remove_first(Term::compound("finestra_grafico", {shell::window_term(w)}));
        return true;
    case platform::e_update: procedura_disegno_grafico(w); return true;
    case platform::e_size: return true;
    case platform::e_menu:
        // Passed on to the page window, which handles the menu commands while a chart is in front.
        platform::win_SendEvent(platform::win_GetParent(w), e);
        return true;
    default: return false;
    }
}

bool procedura_disegno_grafico(Window w) {
    const auto chart_kind = kind();
    // Tested before anything is created, so the early return has nothing to release.
    if (!chart_kind || (*chart_kind != "istogrammi" && *chart_kind != "torta")) return false;
    platform::vpi_Sleep(2);
    const std::vector<double> all = marks();
    const platform::FontBytes font = platform::font_Create(platform::ff_Helvetica, platform::fs_Italic, 9);
    platform::win_SetFont(w, font);
    const platform::ChartHandle chart =
        platform::cCreateChart(*chart_kind == "torta" ? platform::kChartPie : platform::kChartBars, int(all.size()), 2);
    const platform::Hdc dc = platform::GetDC(w);
    metti_titoli(chart, *chart_kind, font);
    platform::cSetAxisBknd(chart, kGrey);
    fai_stogrammi(chart, dc, all);
    platform::cShowChart(chart);
    // The chart object serves one drawing. It is deleted before the device context is released,
    // because the items were given that context through `cSetDevice`.
    platform::cDeleteChart(chart);
    platform::ReleaseDC(w, dc);
    return true;
}

void distruggi_grafici() {
    // Destroying a window reaches `win_grafici_eh`, which removes its fact. The trap is set per
    // window, so a failure on one does not keep the rest open.
    for (const Term& chart : database_lettore().all(Pattern::any("finestra_grafico")))
        shell::trap([&] { platform::win_Destroy(shell::window_of(chart.args()[0])); });
}

void install_result_charts() {
    reader_services().grafico = grafico;
    // A chart belongs to the page it was opened on: the page's teardown takes it away.
    shell::services().destroy = [] {
        // Calls the shared teardown directly, not the entry it replaces in the table; the charts
        // follow once that has run.
        shell::destroy();
        distruggi_grafici();
    };
}

}  // namespace zureduv
