/*
 * Paints the "custom5" preview control and answers presses on it. On an update the fact
 * `arrivo_da1` selects one painter, which clears the control to white first, so a picture that
 * cannot be found leaves it blank. Pictures are loaded, drawn and destroyed within one paint, and
 * nothing is kept between paints. A press stores the zone as a fact and invalidates the control;
 * the repaint that follows reads the fact back to draw the frame.
 */
#include "dialogs/picture_preview.h"

#include <optional>
#include <string>

#include "dialogs/layout_picker.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using platform::Rct;
using platform::Window;

constexpr platform::Colour kWhite = 16777215, kFrame = 16711680;
constexpr int kSfondiList = 10229, kToolbarList = 10195, kDragPath = 10114;
constexpr Rct kLayoutArea{0, 0, 220, 250};

using pagedb::state;

// The lookup runs inside the trap, so a dialog that lacks the control gives false rather than an
// error in the caller.
bool has_control(Window dialog, int id) {
    return shell::trap([&] { return platform::win_Exists(platform::win_GetCtlHandle(dialog, id)); });
}

// A dialog without the list and a list without a selection both give the empty string, which
// callers take as nothing to show.
std::string selected_item(Window dialog, int list_id) {
    if (!has_control(dialog, list_id)) return "";
    const Window list = platform::win_GetCtlHandle(dialog, list_id);
    const int at = platform::lbox_GetSelIndex(list);
    return at < 0 ? "" : platform::lbox_GetItem(list, at);
}

// The picture of `name`, resolved as every page picture is; nothing when it is not found.
std::optional<platform::Picture> picture_of(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const auto found = render::trova_file(name);
    return found ? render::load_picture(*found) : std::nullopt;
}

// Takes over the picture and destroys it once `place` returns, so `place` must not keep the
// handle.
void paint(const std::optional<platform::Picture>& picture, auto place) {
    if (!picture) return;
    const platform::PictSize size = platform::pict_GetSize(*picture);
    place(*picture, size.width, size.height);
    platform::pict_Destroy(*picture);
}

// Only the rectangle, argument 0, is read back; argument 1 holds the zone's name.
std::optional<pagedb::Rct> zona_scelta() {
    const auto fact = state().first(pagedb::Pattern::any("selezionato_per_custom_5"));
    return fact ? pagedb::from_term<pagedb::Rct>(fact->args()[0]) : std::nullopt;
}

void paint_layouts(Window control) {
    platform::win_Clear(control, kWhite);
    const auto picture = picture_of(platform::program_folder() + kImmagineLayout);
    // Source and destination are the same rectangle, which is what keeps the layout picture
    // unscaled and its zones lined up with the coordinates tested in `press`.
    paint(picture, [&](platform::Picture p, int, int) { platform::pict_Draw(control, p, kLayoutArea, kLayoutArea); });
    const auto zone = zona_scelta();
    if (!zone) return;
    // Drawn after the picture, which would otherwise cover it; the hollow brush leaves the picture
    // visible inside the frame.
    platform::win_SetPen(control, platform::Pen{2, platform::ps_Solid, kFrame});
    platform::win_SetBrush(control, platform::Brush{platform::pat_Hollow, kFrame});
    platform::draw_Rect(control, render::to_rct(*zone));
}

// The list is looked up in the control's parent, so the preview must be a direct child of the
// dialog that holds it.
void paint_folder_picture(Window control, int list_id, const char* folder, bool centred) {
    platform::win_Clear(control, kWhite);
    const std::string item = selected_item(platform::win_GetParent(control), list_id);
    if (item.empty()) return;
    const Rct client = platform::win_GetClientRect(control);
    const std::string file = platform::in_program_folder(std::string(folder) + "\\" + item);
    paint(picture_of(file), [&](platform::Picture p, int w, int h) {
        const Rct source{0, 0, w, h};
        platform::pict_Draw(control, p, centred ? posto_sfondo(w, h, client) : source, source);
    });
}

void paint_drag_picture(Window control) {
    platform::win_Clear(control, kWhite);
    const Window dialog = platform::win_GetParent(control);
    if (!has_control(dialog, kDragPath)) return;
    const Rct client = platform::win_GetClientRect(control);
    paint(picture_of(platform::ctl_GetText(dialog, kDragPath)), [&](platform::Picture p, int w, int h) {
        platform::pict_Draw(control, p, client, Rct{0, 0, w, h});
    });
}

bool paint_preview(Window control) {
    if (shell::holds(state(), "arrivo_da1", "autocomposizione_lezione")) paint_layouts(control);
    else if (shell::holds(state(), "arrivo_da1", "sfondo")) paint_folder_picture(control, kSfondiList, "sfondi", true);
    else if (shell::holds(state(), "arrivo_da1", "toolbar")) paint_folder_picture(control, kToolbarList, "toolbar", false);
    else paint_drag_picture(control);
    // Reported as handled even when no picture was drawn: the control has been cleared to white by
    // then.
    return true;
}

// All four edges count as inside, so a point on an edge shared by two zones matches both and the
// order of the table decides. For a zone from x 10 to 50, a press at x 50 still hits.
bool press(Window control, platform::Pnt p) {
    for (const Zona& zone : pnt_rct()) {
        const Rct& r = zone.rect;
        if (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom) continue;
        // Replaces the previous choice, so one zone at most is chosen.
        shell::set_single(state(), pagedb::Term::compound("selezionato_per_custom_5",
                                                          {render::rct_term(r), pagedb::Term::string(zone.name)}));
        platform::win_Invalidate(control);
        const Window dialog = platform::win_GetParent(control);
        if (has_control(dialog, kLayoutName)) platform::ctl_SetText(dialog, kLayoutName, zone.name);
        return true;
    }
    // A press outside the zones keeps the earlier choice but still counts as handled.
    return true;
}

}  // namespace

void bmp_risorse() { platform::ctl_RegisterClass("custom5", platform::Handler(win_bmp_risorse_eh)); }

bool win_bmp_risorse_eh(Window control, const platform::Event& e) {
    if (e.kind == platform::e_update) return paint_preview(control);
    if (e.kind == platform::e_mousedown && e.button == 0 && pagedb::al()) return press(control, e.point);
    return false;
}

// With a client area of 200 x 150, a 100 x 50 picture goes to 50, 50, 150, 100. The halves are
// whole-number divisions, so a width of 101 also gets 100 pixels. A picture that equals the client
// area in just one direction already takes the whole area.
Rct posto_sfondo(int w, int h, const Rct& client) {
    if (w >= client.right || h >= client.bottom) return client;
    return Rct{client.right / 2 - w / 2, client.bottom / 2 - h / 2, client.right / 2 + w / 2, client.bottom / 2 + h / 2};
}

}  // namespace dialogs
