// Painting and registering the picture buttons of a page.
#include "render/picture_buttons.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/imaging/effect_paint.h"
#include "render/missing_file_frame.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/text_case.h"

namespace render {

namespace {

bool links_to_right_answer(const std::string& action) {
    return shell::lower_case(action).find("vero.pag") != std::string::npos;
}

// The painting cases of one button: a right-answer button records its rectangle and is painted;
// any other is painted while `pagine_proibite` holds either of its values.
bool continua_disegno_puls(Window w, const pagedb::Pulsante& button, const platform::BitmapHandle& bitmap,
                           const platform::Rct& picture) {
    const platform::Rct place = to_rct(button.rect);
    const auto& state = pagedb::database_stato();
    if (links_to_right_answer(button.down.action) || links_to_right_answer(button.up.action)) {
        shell::set_single(pagedb::database_stato(), pagedb::Term::compound("cerca_rct", {rct_term(place)}));
    } else if (!shell::holds(state, "pagine_proibite", "non proibite") &&
               !shell::holds(state, "pagine_proibite", "proibite")) {
        return false;
    }
    return dipingi_scalato(w, bitmap, picture, place);
}

void register_button(Window w, const std::string& picture, const pagedb::Pulsante& button) {
    registra({w, "pulsanti", picture, "", platform::win_GetText(w), to_rct(button.rect), stringhe_del_pulsante(button)});
}

// Author mode: a button whose picture file is missing keeps its place, marked and registered under
// the name it stores, so that the author finds, moves and opens it; the buttons after it are drawn.
// The reader's walk stops at it.
bool without_button_picture(Window w, const pagedb::Pulsante& button) {
    if (!pagedb::al()) return false;
    segna_file_mancante(w, to_rct(button.rect), button.picture);
    register_button(w, button.picture, button);
    return true;
}

bool disegna_pulsante(Window w, const pagedb::Pulsante& button, FileFinder& find) {
    const auto& found = find(button.picture);
    if (!found) return without_button_picture(w, button);
    auto loaded = carica_bitmap(*found);
    const platform::BitmapHandle none;
    const platform::BitmapHandle& bitmap = loaded ? loaded->bitmap : none;
    const platform::Rct picture = loaded ? platform::Rct{0, 0, loaded->width, loaded->height} : platform::Rct{};
    if (!continua_disegno_puls(w, button, bitmap, picture)) return false;
    // Author mode: a picture that cannot be shown leaves nothing painted, so the button is marked
    // as one whose picture is missing, for the author to see, select and mend it.
    if (!loaded && pagedb::al()) segna_file_mancante(w, to_rct(button.rect), *found);
    register_button(w, *found, button);
    if (loaded) platform::L_FreeBitmap(loaded->bitmap);
    return true;
}

}  // namespace

std::vector<std::string> stringhe_del_pulsante(const pagedb::Pulsante& button) {
    const pagedb::Rct& link = button.link_rect;
    std::vector<std::string> out{std::to_string(link.left), std::to_string(link.top), std::to_string(link.right),
                                 std::to_string(link.bottom)};
    for (const pagedb::ButtonState* s : {&button.down, &button.up, &button.move_in, &button.move_out})
        out.insert(out.end(), {s->look, s->action, s->cursor, s->sound, s->text});
    return out;
}

bool dipingi_scalato(Window w, const platform::BitmapHandle& bitmap, const platform::Rct& picture,
                     const platform::Rct& place) {
    return shell::trap([&] {
        const platform::Hdc dc = platform::GetDC(w);
        platform::L_EfxPaintBitmap(dc, bitmap, picture, picture, place, place, 1000, 1, 1, 1, 1, 1,
                                   platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
        platform::ReleaseDC(w, dc);
    });
}

bool disegna_i_pulsanti_1(Window w, const std::vector<pagedb::Pulsante>& buttons, platform::Hdc) {
    FileFinder find;
    for (const pagedb::Pulsante& button : buttons)
        if (!disegna_pulsante(w, button, find)) return false;
    return true;
}

}  // namespace render
