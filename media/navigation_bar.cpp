// The automatic navigation bar: geometry, drawing, and the reader's press and release.
#include "media/navigation_bar.h"

#include <vector>

#include "media/page_streams.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "render/fill_styles.h"
#include "render/loading_steps.h"
#include "render/registry.h"
#include "render/shape_catalogue.h"
#include "shell/mode_switch.h"
#include "shell/page_window.h"

namespace media {

namespace {

// The page window's clause group of the reader's releases that comes after every other.
constexpr int kLastReleaseClauses = 45;

// Each of the three has equal red, green and blue bytes (grey is 0x808080), so the order of the
// channels does not matter.
constexpr platform::Colour kWhite = 16777215;
constexpr platform::Colour kGrey = 8421504;
constexpr platform::Colour kBlack = 0;

const char* const kForward = "avanti";
const char* const kBack = "indietro";
const char* const kBoth = "avanti-indietro";

bool inside(Pnt p, const Rct& r) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

Rct bar_rect(const pagedb::AutomaticTollbar& bar) {
    return {bar.rect.left, bar.rect.top, bar.rect.right, bar.rect.bottom};
}

// The buttons of a bar's kind in the order they are tried; none for an unknown kind.
std::vector<std::string> buttons_of(const std::string& kind, bool back_first) {
    // Every name returned from here is one that ricava_rct knows; the callers rely on this when
    // they dereference its result without a check.
    if (kind == kForward || kind == kBack) return {kind};
    if (kind != kBoth) return {};
    if (back_first) return {kBack, kForward};
    return {kForward, kBack};
}

void pen(Window w, int width, platform::Colour colour) { platform::win_SetPen(w, {width, platform::ps_Solid, colour}); }

std::optional<pagedb::AutomaticTollbar> first_bar() {
    auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("automatic_tollbar"));
    return fact ? pagedb::from_term<pagedb::AutomaticTollbar>(*fact) : std::nullopt;
}

// A fact that does not read as a bar counts as a miss, so the press goes on to step the page
// series.
bool premuto(Window w, Pnt p, const pagedb::Term& fact) {
    auto bar = pagedb::from_term<pagedb::AutomaticTollbar>(fact);
    return bar && disegna_BOT(w, p, bar_rect(*bar), bar->kind);
}

// Looks the bar up afresh at each release. The result does not depend on whether a button was hit:
// on a page with a bar, a left release in reader mode ends here.
bool rilasciato(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || e.button != 0 || !pagedb::il()) return false;
    const auto bar = first_bar();
    if (!bar) return false;
    disegna_bot_UP(w, e.point, *bar);
    return true;
}

}  // namespace

std::optional<PulsanteBarra> ricava_rct(const std::string& kind, const Rct& r) {
    // For the bar (10, 580, 100, 600), h is 20 and m is 580 + 5 + 10 / 2 = 590. The forward slot
    // is (11, 581, 31, 599) with its arrow pointing right to (25, 590); the back slot is (33, 581,
    // 53, 599) with its arrow pointing left to (41, 590). The rectangle's right edge plays no
    // part, so a narrow bar does not shrink its slots.
    const int l = r.left, t = r.top, b = r.bottom, h = r.bottom - r.top;
    const int m = t + 5 + (b - t - 10) / 2;
    if (kind == kForward)
        return PulsanteBarra{{l + 1, t + 1, l + 1 + h, b - 1}, {Pnt{l + 5, t + 5}, Pnt{l + 5, b - 5}, Pnt{l + h - 5, m}}};
    if (kind == kBack)
        return PulsanteBarra{{l + h + 3, t + 1, l + 2 * h + 3, b - 1},
                             {Pnt{l + 2 * h + 1, t + 5}, Pnt{l + 2 * h + 1, b - 5}, Pnt{l + h + 11, m}}};
    return std::nullopt;
}

// Sets only the brush; the outline comes from the pen the caller selected last.
bool disegna_azione(Window w, const Rct& r, const std::string& kind) {
    const auto buttons = buttons_of(kind, false);
    if (buttons.empty()) return false;
    platform::win_SetBrush(w, {platform::pat_Solid, kBlack});
    for (const std::string& button : buttons) {
        const auto a = ricava_rct(button, r)->arrow;
        platform::draw_Polygon(w, {a[0], a[1], a[2], a[0]});
    }
    return true;
}

bool disegna_il_tollbar_atomatico(Window w, const pagedb::AutomaticTollbar& bar) {
    const Rct r = bar_rect(bar);
    render::registra({w, "toolbar-automatico", "", "", "", r, {}});
    // The fill has to be chosen before draw_Rect, which paints the inside and the frame in one
    // call.
    render::fai_lo_sfondo(w, bar.fill, bar.fill_color);
    pen(w, bar.pen_width, bar.border_color);
    platform::draw_Rect(w, r);
    pen(w, bar.pen_width, kWhite);
    // White runs up the left side and along the top, grey along the bottom and up the right side,
    // one pixel inside the frame. Light from the top left is what makes the bar look raised.
    platform::draw_Polyline(w, {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}});
    pen(w, bar.pen_width, kGrey);
    platform::draw_Polyline(w, {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top + 1}});
    // The arrows are outlined one pixel wide whatever the bar's own line width, so a thick frame
    // does not swell them.
    pen(w, 1, bar.border_color);
    // The arrows are laid out on the inner rectangle, while presses and releases are tested
    // against slots of the full bar. For the bar (10, 580, 100, 600) the inner one is (11, 581,
    // 98, 598), so h is 17 and the forward arrow's tip falls at (23, 589), still inside the slot.
    return disegna_azione(w, {r.left + 1, r.top + 1, r.right - 2, r.bottom - 2}, bar.kind);
}

bool disegna_BOT(Window w, Pnt p, const Rct& bar, const std::string& kind) {
    for (const std::string& button : buttons_of(kind, false)) {
        const Rct slot = ricava_rct(button, bar)->slot;
        if (!inside(p, slot)) continue;
        render::ora_oggetto(w, "premuto", slot);
        return true;
    }
    return false;
}

void disegna_bot_UP(Window w, Pnt p, const pagedb::AutomaticTollbar& bar) {
    // The order of trial does not change which button is hit: the forward slot ends at left + 1 +
    // h and the back slot starts at left + h + 3, so no point lies in both.
    for (const std::string& button : buttons_of(bar.kind, true)) {
        const Rct slot = ricava_rct(button, bar_rect(bar))->slot;
        if (!inside(p, slot)) continue;
        // The slot is marked for repainting before the link runs, so that the pressed look drawn
        // by disegna_BOT does not stay on it.
        platform::win_Invalidate(w, slot);
        shell::mode_switch_services().azione_ipertestuale(w, button == kForward ? bar.next_page : bar.previous_page);
        return;
    }
}

void install_navigation_bar() {
    render::loading_step_services().disegna_il_tollbar_atomatico = disegna_il_tollbar_atomatico;
    // The series press calls this before it steps forward, and a false result lets the step go
    // ahead.
    page_series_services().disegna_BOT = premuto;
    // The static initialiser runs on the first call only, so calling this function again does not
    // append the release clause twice; the two assignments above can be repeated without effect.
    static const bool clauses = [] {
        shell::page_clauses(kLastReleaseClauses).push_back(rilasciato);
        return true;
    }();
    (void)clauses;
}

}  // namespace media
