// The display modes of an image loaded with the imaging calls.
#include <array>
#include <string_view>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/absolute_images.h"
#include "render/figure_movement.h"
#include "render/image_windows.h"
#include "render/own_dc.h"
#include "render/picture_record.h"
#include "render/scroll_image_window.h"
#include "render/tiling.h"
#include "render/transition_painting.h"
#include "shell/fact_values.h"
#include "shell/facts.h"

namespace render {

namespace {

using platform::Rct;
using namespace std::string_view_literals;

constexpr platform::Colour kCaptionRed = 255;
constexpr int kTimesFamily = 3;
constexpr int kCaptionPoints = 8;
// Modes are compared as views of known length: a name differs from most modes by its length alone.
constexpr std::array<std::string_view, 5> kMovingModes{"spirale", "D-S", "S-D", "A-B", "B-A"};

// `dipingi` on a device context got for this paint only, released after it also when it fails.
bool paint_on_own_dc(Window w, const platform::BitmapHandle& bitmap, const Rct& picture, const Rct& place,
                     const std::string& effect, int transparent) {
    return with_dc(w, [&](platform::Hdc dc) { return dipingi(dc, bitmap, picture, place, effect, transparent); });
}

// The device context `pagine_proibite` asks for: an own one ("proibite"), the walk's ("non
// proibite"), or none. Every writer replaces the flag whole, so the store holds it once at most:
// then whether it holds a value is asked without copying the fact (every placed image asks).
enum class FlagDc { own, walk, none };
FlagDc dc_of_flag() {
    static const pagedb::Pattern walk{"pagine_proibite", {pagedb::Term::string("non proibite")}};
    static const pagedb::Pattern own{"pagine_proibite", {pagedb::Term::string("proibite")}};
    const auto& state = pagedb::database_stato();
    static const int number = state.declared_number(walk.kind);
    if (state.count(number) > 1) {
        const auto forbidden = shell::single_string(state, walk.kind);
        return forbidden == "proibite" ? FlagDc::own : forbidden == "non proibite" ? FlagDc::walk : FlagDc::none;
    }
    return state.contains(number, walk) ? FlagDc::walk : state.contains(number, own) ? FlagDc::own : FlagDc::none;
}

// "semplice", "stira" and "sprite": on an own device context when the page holds objects that
// exclude a page transition, else on the walk's.
bool paint_placed(Window w, platform::Hdc dc, const platform::BitmapHandle& bitmap, const Rct& picture,
                  const Rct& place, const std::string& effect, int transparent) {
    switch (dc_of_flag()) {
    case FlagDc::own: return paint_on_own_dc(w, bitmap, picture, place, effect, transparent);
    case FlagDc::walk: return dipingi(dc, bitmap, picture, place, effect, transparent);
    case FlagDc::none: return false;
    }
    return false;
}

bool paint_moving(Window w, platform::Hdc dc, const platform::BitmapHandle& bitmap, const std::string& mode,
                  const Rct& picture, const Rct& place, const std::string& effect) {
    const Rct client = platform::win_GetClientRect(w);
    return anima_figura(mode, 1, w, dc, picture, client, place, bitmap) &&
           dipingi(dc, bitmap, picture, place, effect, 1);
}

// The picture as a framework picture; the bitmap is freed. The user's clipboard is not used.
platform::Picture to_picture(platform::BitmapHandle& bitmap) {
    const platform::Picture picture = platform::bitmap_ToPicture(bitmap);
    platform::L_FreeBitmap(bitmap);
    return picture;
}

bool open_scroll_window(Window w, platform::BitmapHandle& bitmap, const Rct& place, const Rct& picture, int number,
                        const std::string& file) {
    const std::string kind = tipo_finestra(picture.width(), picture.height(), place);
    if (!takes_child_windows(w)) return true;
    chiudi_finestre_precedenti(w, file, place, number);
    metti_pittura({file, number, to_picture(bitmap), place, Rct{0, 0, place.width(), place.height()},
                   picture.width(), picture.height()});
    return win_scroll_img_Create(w, place, file, kind);
}

// The picture tiled over `place`: `as_picture` when given (the caller's, left to it), else one
// made of the bitmap for this paint.
bool fill_rectangle(Window w, platform::BitmapHandle& bitmap, const Rct& place, const Rct& picture,
                    platform::Picture as_picture) {
    platform::win_SetClip(w, place);
    const platform::Picture tile = as_picture ? as_picture : to_picture(bitmap);
    traccia_orizzontale(w, tile, place.left, place.top, place.right, place.bottom, picture.width(), picture.height());
    if (!as_picture) platform::pict_Destroy(tile);
    platform::win_SetClip(w, platform::win_GetClientRect(w));
    return true;
}

// Author mode: the banner's picture painted in place with a red caption naming its direction.
bool banner_preview(Window w, const platform::BitmapHandle& bitmap, const Rct& place, const Rct& picture,
                    const std::string& effect, const char* caption) {
    const bool painted = paint_on_own_dc(w, bitmap, picture, place, effect, 0);
    if (!painted) return false;
    platform::win_SetForeColor(w, kCaptionRed);
    platform::win_SetFont(w, platform::font_Create(kTimesFamily, 0, kCaptionPoints));
    platform::draw_TextInRect(w, place, caption, -1, 0);
    return true;
}

// Reader mode: a banner window scrolling the picture.
bool open_banner(Window w, platform::BitmapHandle& bitmap, const std::string& mode, const Rct& place,
                 const Rct& picture, int number, const std::string& file) {
    if (!takes_child_windows(w)) return true;
    chiudi_finestre_precedenti(w, file, place, number);
    const Rct view{0, 0, place.width(), place.height()};
    metti_pittura({file, number, to_picture(bitmap), view, view, picture.width(), picture.height()});
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("alto_basso_destra_sinistra", mode));
    shell::set_single(state, shell::str_fact("pagine_proibite", "proibite"));
    return win_scorri_Create()(w, place, file);
}

bool banner(Window w, platform::BitmapHandle& bitmap, const std::string& mode, const Rct& place, const Rct& picture,
            int number, const std::string& file, const std::string& effect) {
    const char* caption = mode == "alto_basso" ? "scorrimento Basso-Alto" : "scorrimento Dx-Sx";
    if (pagedb::al()) return banner_preview(w, bitmap, place, picture, effect, caption);
    if (pagedb::il()) return open_banner(w, bitmap, mode, place, picture, number, file);
    return false;
}

bool is_moving(const std::string& mode) {
    for (std::string_view m : kMovingModes)
        if (mode == m) return true;
    return false;
}

}  // namespace

std::string tipo_finestra(int width, int height, const Rct& place) {
    // A side that fits exactly needs no scroll bar: it counts with the smaller sides.
    const bool wider = width > place.width(), higher = height > place.height();
    if (!wider && !higher) return "niente";
    if (!wider) return "verticale";
    if (!higher) return "orizzontale";
    return "due";
}

bool disegna_pic_l(Window w, platform::Hdc dc, platform::BitmapHandle& bitmap, const std::string& mode,
                   const Rct& place, const Rct& picture, int number, const std::string& file,
                   const std::string& effect, platform::Picture as_picture) {
    bool painted = false;
    if (mode == "semplice"sv || mode == "stira"sv) painted = paint_placed(w, dc, bitmap, picture, place, effect, 0);
    else if (mode == "sprite"sv) painted = paint_placed(w, dc, bitmap, picture, place, effect, 1);
    else if (is_moving(mode)) painted = paint_moving(w, dc, bitmap, mode, picture, place, effect);
    else if (mode == "finestra"sv) painted = open_scroll_window(w, bitmap, place, picture, number, file);
    else if (mode == "riempi rettangolo"sv) painted = fill_rectangle(w, bitmap, place, picture, as_picture);
    else if (mode == "alto_basso" || mode == "sinistra_destra")
        painted = banner(w, bitmap, mode, place, picture, number, file, effect);
    platform::L_FreeBitmap(bitmap);
    return painted;
}

}  // namespace render
