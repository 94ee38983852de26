// The first-drawing and redraw writers.
#include "text_controls/text_writers.h"

#include <cstdio>
#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "platform/imaging/rotated_text.h"
#include "shell/error_sink.h"
#include "text_controls/movement_tables.h"
#include "text_controls/text_animations.h"
#include "text_controls/text_rules.h"

namespace text_controls {

namespace {

using pagedb::Pattern;

const char* const kNoScore = "Non hai risposto alle domande oppure la tua valutazione \xE8 pari a zero";
constexpr platform::Colour kPaper = 16777215;

void draw(const Scrittura& s, Window on, const std::string& text, const platform::Rct& r,
          const platform::BitmapHandle* foreground = nullptr) {
    platform::L_EfxDrawRotated3dText(platform::GetDC(on), text, r, s.angle, s.flags, s.depth_x, s.depth_y, s.colour,
                                     s.shadow, s.highlight, s.font, foreground);
}

void draw_still(const Scrittura& s, const std::string& text) { draw(s, s.window, text, s.rect); }

bool placeholder(const std::string& text) { return text == "$" || text == "\xB0" || text == "%"; }

// The letters filled with the picture the movement names; a picture that cannot be loaded leaves
// them in the text colour.
void draw_filled(const Scrittura& s, const std::string& text) {
    platform::BitmapHandle picture;
    shell::trap([&] { platform::L_LoadBitmap(s.movement, picture, 24, 4); });
    draw(s, s.window, text, s.rect, &picture);
    platform::L_FreeBitmap(picture);
}

// The text painted into its rectangle with the external movement's effect, then drawn plainly on
// top. The text goes to the effect through an off-screen picture, never through the clipboard.
bool external_movement(const Scrittura& s) {
    const MovimentoEsterno m = ricava_i_parametri(s.movement.substr(1));
    const int w = s.rect.width(), h = s.rect.height();
    platform::BitmapHandle bitmap;
    const bool painted_off_screen = shell::trap([&] {
        const Window off = platform::pict_Open({0, 0, w, h});
        platform::win_Clear(off, kPaper);
        draw(s, off, s.text, {0, 0, w, h});
        const platform::Picture picture = platform::pict_Close(off);
        platform::bitmap_FromPicture(picture, bitmap);
        platform::pict_Destroy(picture);
    });
    if (!painted_off_screen) return false;
    const platform::Rct src{1, 1, w - 1, h - 1};
    const platform::Rct dst{s.rect.left + 1, s.rect.top + 1, s.rect.right - 1, s.rect.bottom - 1};
    platform::L_EfxPaintBitmap(platform::GetDC(s.window), bitmap, src, src, dst, dst, m.effect, m.grain, m.delay, 1, 1,
                               1, platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
    draw_still(s, s.text);
    platform::L_FreeBitmap(bitmap);
    return true;
}

// The average of the marks collected so far: nothing without a score record.
struct Media {
    double sum;
    long long count;
};
std::optional<Media> media_dei_voti() {
    const auto fact = pagedb::database_stato().first(Pattern::any("accumulatore"));
    if (!fact) return std::nullopt;
    return Media{fact->args()[2].as_real(), fact->args()[1].as_integer()};
}

// The score texts of a first drawing or a redraw; the note comes only with a first drawing.
bool score(const Scrittura& s, bool first_drawing) {
    if (s.text != "%") {
        draw_still(s, testo_mostrato(s.text));
        return true;
    }
    const auto media = media_dei_voti();
    if (!media || media->sum < 0) return false;
    if (media->sum == 0) {
        if (first_drawing) platform::dlg_Note(kNoScore);
        return true;
    }
    draw_still(s, numero_lg(media->sum / double(media->count)));
    return true;
}

void author_draw(const Scrittura& s) {
    platform::win_ValidateRect(s.window, platform::win_GetClientRect(s.window));
    draw_still(s, s.text);
}

}  // namespace

void disegna_fermo(const Scrittura& s) { draw_still(s, s.text); }

std::string numero_lg(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string testo_mostrato(const std::string& text) {
    if (text != "$" && text != "\xB0") return text;
    const auto voto = pagedb::database_stato().first(Pattern::any("voto"));
    if (!voto) return text;
    return text == "$" ? numero_lg(voto->args()[1].as_real()) : voto->args()[0].as_string();
}

bool operazione_scrittura(const Scrittura& s) {
    if (s.step != 1) return false;
    if (pagedb::al()) {
        author_draw(s);
        return true;
    }
    if (!pagedb::il()) return false;
    if (placeholder(s.text)) return score(s, true);
    if (!s.movement.empty() && s.movement[0] == '@' && external_movement(s)) return true;
    if (anima_testo(s)) return true;
    if (s.movement.empty() || s.movement == "statico") {
        draw_still(s, s.text);
        return true;
    }
    if (text_rules().fill_needs_file && !shell::trap([&] { return platform::file_exists(s.movement); })) return false;
    draw_filled(s, s.text);
    return true;
}

bool operazione_scrittura_2(const Scrittura& s) {
    // A placeholder shows its value on every drawing, whatever its movement names.
    if (pagedb::il() && placeholder(s.text)) return score(s, false);
    if (s.movement.find(':') != std::string::npos) {
        draw_filled(s, s.text);
        return true;
    }
    if (s.text != "%") {
        draw_still(s, testo_mostrato(s.text));
        return true;
    }
    return pagedb::il() && score(s, false);
}

}  // namespace text_controls
