// The look of a button state (frames, pictures, transitions and the picture filters) and the
// looks of hot spots.
#include <utility>

#include "platform/gui/draw.h"
#include "platform/imaging/device_context.h"
#include "platform/imaging/effect_paint.h"
#include "platform/imaging/filters.h"
#include "render/button_actions.h"
#include "render/picture_files.h"
#include "render/transition_painting.h"
#include "shell/error_sink.h"

namespace render {

namespace {

using platform::BitmapHandle;
using platform::Rct;

constexpr platform::Colour kGrigio = 8421504;
constexpr platform::Colour kBianco = 16777215;

// Paints `bitmap` at its natural size with its top-left corner at the rectangle's, white pixels
// left out, with the transition `effect`. An empty bitmap paints nothing; a failed paint is not
// looked at.
void paint_natural(Window w, const BitmapHandle& bitmap, const Rct& rect, const Effetto& effect) {
    const Rct picture{0, 0, bitmap.width(), bitmap.height()};
    const Rct place{rect.left, rect.top, rect.left + picture.right, rect.top + picture.bottom};
    shell::trap([&] {
        const platform::Hdc dc = platform::GetDC(w);
        platform::L_EfxPaintBitmap(dc, bitmap, picture, picture, place, place, effect.effect, effect.grain,
                                   effect.delay, 1, 1, 1, platform::kTransparentWhite, 0, 0,
                                   platform::kRopSourceCopy);
        platform::ReleaseDC(w, dc);
    });
}

void paint_file(Window w, const std::string& found, const Rct& rect, const Effetto& effect) {
    auto loaded = carica_bitmap(found);
    if (!loaded) return;
    paint_natural(w, loaded->bitmap, rect, effect);
    platform::L_FreeBitmap(loaded->bitmap);
}

// The two-colour frame just inside `rect`: `top_left` on the left and top edges, `bottom_right`
// on the right and bottom ones.
void frame(Window w, const Rct& r, platform::Colour top_left, platform::Colour bottom_right) {
    platform::win_SetPen(w, {1, platform::ps_Solid, top_left});
    platform::draw_Polyline(w, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
    platform::win_SetPen(w, {1, platform::ps_Solid, bottom_right});
    platform::draw_Polyline(w, {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
}

// The filtered look: the button's own picture, loaded without the file search, filtered and
// painted plainly. False for a word that names no filter.
bool filtered(Window w, const std::string& word, const std::string& picture_file, const Rct& rect) {
    BitmapHandle bitmap;
    shell::trap([&] { platform::L_LoadBitmap(picture_file, bitmap, 24, 4); });
    if (!luminario(word, bitmap)) return false;
    paint_natural(w, bitmap, rect, Effetto{});
    platform::L_FreeBitmap(bitmap);
    return true;
}

}  // namespace

bool luminario(const std::string& word, BitmapHandle& bitmap) {
    using Filter = void (*)(BitmapHandle&);
    static const std::pair<const char*, Filter> filters[] = {
        {"inverti", [](BitmapHandle& b) { platform::L_InvertBitmap(b); }},
        {"intensit\xE0", [](BitmapHandle& b) { platform::L_ChangeBitmapIntensity(b, 350); }},
        {"contrasto", [](BitmapHandle& b) { platform::L_ChangeBitmapContrast(b, 250); }},
        {"saturazione", [](BitmapHandle& b) { platform::L_ChangeBitmapSaturation(b, 2); }},
        {"hue", [](BitmapHandle& b) { platform::L_ChangeBitmapHue(b, 180); }},
        {"emboss", [](BitmapHandle& b) { platform::L_EmbossBitmap(b, 0, 500); }},
        {"noise", [](BitmapHandle& b) { platform::L_AddBitmapNoise(b, 250, 0); }},
        {"mosaico", [](BitmapHandle& b) { platform::L_MosaicBitmap(b, 2); }},
        {"olio", [](BitmapHandle& b) { platform::L_OilifyBitmap(b, 2); }},
    };
    for (const auto& [name, apply] : filters)
        if (word == name) {
            apply(bitmap);
            return true;
        }
    return false;
}

bool azione_1(Window w, const std::string& grafica, const std::string& picture_file, const Rct& rect) {
    if (grafica.empty() || grafica == "niente") return true;
    if (grafica == "inset") {
        frame(w, rect, kGrigio, kBianco);
        return true;
    }
    if (grafica == "raised") {
        frame(w, rect, kBianco, kGrigio);
        return true;
    }
    if (grafica.find(":\\") != std::string::npos) {
        if (auto found = trova_file(grafica)) {
            paint_file(w, *found, rect, Effetto{});
            return true;
        }
    }
    if (auto effect = leggi_effetto(grafica)) {
        if (auto found = trova_file(picture_file)) {
            paint_file(w, *found, rect, *effect);
            return true;
        }
    }
    return filtered(w, grafica, picture_file, rect);
}

bool azione_11(Window w, const std::string& testo, const std::string& kind, const Rct& rect) {
    if (kind != "coordinate") return false;
    const bool names_picture = testo.find(":\\") != std::string::npos;
    const std::size_t semicolon = testo.find(';');
    if (names_picture && semicolon != std::string::npos) {
        if (auto found = trova_file(testo.substr(0, semicolon))) {
            paint_file(w, *found, rect, Effetto{});
            if (azione_2(w, testo.substr(semicolon + 1), {0, 0}, {0, 0, 0, 0})) return true;
        }
    }
    if (names_picture) {
        if (auto found = trova_file(testo)) {
            paint_file(w, *found, rect, Effetto{});
            return true;
        }
    }
    return azione_1(w, testo, "", rect);
}

bool disegna_tipo(Window w, const std::string& grafica, const Rct& rect) {
    return grafica == "niente" || azione_1(w, grafica, "", rect);
}

}  // namespace render
