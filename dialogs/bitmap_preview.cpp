// The picture preview box.
#include "dialogs/bitmap_preview.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Rct;

struct Effetto {
    int effect = 0, grain = 0, delay = 0;
    bool plain() const { return effect == 425 && grain == 425 && delay == 425; }
    bool reports() const { return !plain(); }
    bool effect_mode() const { return !plain() && !(effect == 0 && grain == 0 && delay == 0); }
};

std::optional<Effetto> effetto() {
    auto fact = pagedb::database_stato().first(Pattern::any("effetto"));
    if (!fact) return std::nullopt;
    const auto& a = fact->args();
    return Effetto{int(a[0].as_integer()), int(a[1].as_integer()), int(a[2].as_integer())};
}

// The picture's size and where it goes in the box: centred at its size when smaller in both
// directions, otherwise stretched over the box.
Rct placement(const Rct& box, int w, int h) {
    if (w < box.right && h < box.bottom)
        return {box.right / 2 - w / 2, box.bottom / 2 - h / 2, box.right / 2 + w / 2, box.bottom / 2 + h / 2};
    return box;
}

// What became of the picture of a paint: `unshowable` for a picture of a format that cannot be
// shown on this computer, which is none of the file's fault.
enum class PreviewPaint { shown, missing, unreadable, unshowable };

PreviewPaint paint_picture(Window w, const Effetto& mode) {
    const auto name = bmpctrl_file();
    if (!name) return PreviewPaint::missing;
    const auto path = shell::trap([&] { return shell::tentativi(*name); });
    if (!path || (mode.reports() && !shell::trap([&] { return platform::file_exists(*path); }))) return PreviewPaint::missing;
    platform::FileInfo info;  // 0 x 0 for a picture that cannot be shown
    const bool read = shell::trap([&] { platform::L_FileInfo(*path, info); });
    if (!read && !platform::L_IsUnshowable(*path)) return PreviewPaint::unreadable;
    const Window dialog = platform::win_GetParent(w);
    if (mode.reports() && !shell::trap([&] {
            platform::ctl_SetText(dialog, kPreviewWidth, std::to_string(info.Width));
            platform::ctl_SetText(dialog, kPreviewHeight, std::to_string(info.Height));
        }))
        return PreviewPaint::unreadable;
    if (!read) return PreviewPaint::unshowable;
    platform::BitmapHandle bitmap;
    shell::trap([&] {
        platform::L_LoadBitmap(*path, bitmap);
        const Rct box = platform::win_GetClientRect(w);
        const Rct source{0, 0, info.Width, info.Height};
        const Rct place = placement(box, info.Width, info.Height);
        const platform::Hdc dc = platform::GetDC(w);
        if (mode.effect_mode())
            platform::L_EfxPaintBitmap(dc, bitmap, source, source, place, box, mode.effect, mode.grain, mode.delay, 1, 1,
                                       0, 0, 0, 0, platform::kRopSourceCopy);
        else
            platform::L_EfxPaintBitmap(dc, bitmap, source, source, place, place, 1000, 1, 1, 1, 1, 0,
                                       platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
        platform::ReleaseDC(w, dc);
    });
    platform::L_FreeBitmap(bitmap);
    return PreviewPaint::shown;
}

bool paint(Window w) {
    const auto mode = effetto();
    if (!mode) return false;
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 0});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, 0xFFFFFF});
    platform::draw_Rect(w, platform::win_GetClientRect(w));
    // A file that holds no picture to show empties the file field, in plain mode with the size
    // report. A missing file leaves its name: the dialog of an object whose file is gone shows
    // the name the object stores, for the author to see and mend. So does a picture of a format
    // that cannot be shown here: its object is made and keeps its place on the page.
    const PreviewPaint shown = paint_picture(w, *mode);
    if (shown == PreviewPaint::unreadable && mode->reports() && !mode->effect_mode())
        shell::trap([&] { platform::ctl_SetText(platform::win_GetParent(w), kPictureField, ""); });
    return true;
}

// The picture named in the dialog's combo box 10390 follows the pointer when it is a file.
void follow_combo(Window w) {
    if (!pagedb::al()) return;
    const auto text = shell::trap([&] { return platform::ctl_GetText(platform::win_GetParent(w), 10390); });
    const auto current = bmpctrl_file();
    if (!text || !current || *text == *current || !shell::trap([&] { return platform::file_exists(*text); })) return;
    bmpctrl_SetBMPFile(w, *text);
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
}

}  // namespace

void bmpctrl_register() { platform::ctl_RegisterClass("custom", platform::Handler(win_bmpctrl_eh)); }

void bmpctrl_SetBMPFile(Window w, const std::string& file, int flag) {
    auto& store = pagedb::database_ctrl_bmp();
    store.remove_all("ctrl_bmp");
    store.add_end(Term::compound("ctrl_bmp", {shell::window_term(w), Term::compound("file", {Term::string(file)}),
                                               Term::integer(flag)}));
}

std::optional<std::string> bmpctrl_file() {
    for (const Term& fact : pagedb::database_ctrl_bmp().all(Pattern::any("ctrl_bmp")))
        if (fact.args()[2].as_integer() == 1) return fact.args()[1].args()[0].as_string();
    return std::nullopt;
}

void metti_effetto(int effect, int grain, int delay) {
    shell::set_single(pagedb::database_stato(), Term::compound("effetto", {Term::integer(effect), Term::integer(grain),
                                                                           Term::integer(delay)}));
}

bool win_bmpctrl_eh(Window w, const platform::Event& e) {
    if (e.kind == platform::e_mousemove) {
        follow_combo(w);
        return true;
    }
    if (e.kind == platform::e_update) return paint(w);
    return false;
}

}  // namespace dialogs
