// Rich-text boxes of a page.
#include "text_controls/rich_text_boxes.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/richtext/ter.h"
#include "render/missing_file_frame.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"
#include "text_controls/mouse_hand_over.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kBoxFlags = 0x8400;

// Makes one box; false when its document cannot be found or its switches are wrong. The author's
// boxes are registered also without their document, so that one whose file is missing can still
// be selected, moved and opened.
bool make_box(Window w, const pagedb::FileRtf& object) {
    const platform::Rct rect = render::to_rct(object.rect);
    const bool author = pagedb::al();
    if (author)
        render::registra({w, "rtf", object.file, object.background, "", rect, {object.scroll_bar1, object.scroll_bar2}});
    const auto file = render::trova_file(object.file);
    if (!file) return false;
    const auto style = ricava_ter(object.scroll_bar1, object.scroll_bar2);
    if (!style) return false;
    const Window box = platform::TerCreateWindowAlt(rect.left + 2, rect.top + 2, rect.width() - 4, rect.height() - 4, 1,
                                                    w, *style);
    // An author's box hands its mouse to the page window; a reader's box reports its link
    // clicks to the page window, which lets them through as native events.
    if (author) platform::win_SetSubClassHandler(box, platform::Handler(mio_handler));
    else platform::win_EnableHook(w, true);
    platform::TerSetFlags(box, true, kBoxFlags);
    carica_immag(object.background, box);
    pagedb::database_stato().add_front(Term::compound("finestra_bella_rtf", {shell::window_term(box)}));
    platform::ReadTerFile(box, *file);
    posiziona_inizio_pagina(box);
    return true;
}

// Author mode, at every drawing of the page: the boxes whose document is missing have no window
// to show them, so their place is marked on the page.
void segna_i_documenti_mancanti(Window w, const std::vector<pagedb::FileRtf>& boxes) {
    if (!pagedb::al()) return;
    for (const pagedb::FileRtf& object : boxes)
        if (!render::trova_file(object.file)) render::segna_file_mancante(w, render::to_rct(object.rect), object.file);
}

}  // namespace

std::optional<int> ricava_ter(const std::string& hscroll, const std::string& vscroll) {
    const auto bit = [](const std::string& s, int value) -> std::optional<int> {
        if (s == "si") return value;
        if (s == "no") return 0;
        return std::nullopt;
    };
    const auto h = bit(hscroll, 4), v = bit(vscroll, 8);
    if (!h || !v) return std::nullopt;
    return 0x601 + *h + *v;
}

void posiziona_inizio_pagina(Window box) {
    const auto held = pagedb::database_stato().first(Pattern::any("pagina_ipertesto_te"));
    const int page = held ? int(held->args()[0].as_integer()) : 0;
    platform::win_SetText(box, std::to_string(page));
    platform::TerPosPage(box, page);
}

void carica_immag(const std::string& background, Window box) {
    if (background.empty()) return;
    const auto picture = render::trova_file(background);
    if (!picture) return;
    platform::TerSetBkPictId(box, platform::TerPictureFromFile(box, *picture, 0, 0), 1, 1);
}

bool mio_handler(Window box, const platform::Event& e) {
    if (!pagedb::al()) return false;
    switch (e.kind) {
    case platform::e_mousemove:
        return shell::holds(pagedb::database_pagina(), "voduru_per_trascina", "vero") && hand_over(box, e);
    case platform::e_mousedown:
    case platform::e_mouseup: note_press_for_dragging(); return hand_over(box, e);
    case platform::e_mousedbl: return hand_over(box, e);
    default: return false;
    }
}

bool disegna_controllo_RTF(Window w, const std::vector<pagedb::FileRtf>& boxes) {
    auto& stato = pagedb::database_stato();
    segna_i_documenti_mancanti(w, boxes);
    if (!boxes.empty() && !shell::holds(stato, "prima_volta_per_rtf", "vero")) return false;
    for (const pagedb::FileRtf& object : boxes) make_box(w, object);
    shell::set_single(stato, shell::str_fact("prima_volta_per_rtf", "falso"));
    return true;
}

void install_rich_text_boxes() { shell::services().disegna_controllo_RTF = disegna_controllo_RTF; }

}  // namespace text_controls
