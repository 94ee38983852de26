// The pan step of panoramas.
#include "media/panorama_panning.h"

#include "media/presentation_engine.h"
#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/handles.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Rct;

// Height in pixels at the bottom of the client area that a pan step leaves undrawn.
constexpr int kBottomStrip = 20;

using pagedb::page;

// The new view for a step of `range` towards `direction`, nothing where the step does not go.
std::optional<Rct> stepped(const std::string& direction, int range, const Rct& v, const Rct& client,
                           const platform::PictSize& size) {
    // Sideways steps wrap round. With a picture 2000 wide, a client area 800 wide and a range of
    // 50, a view of 1150 to 1950 would reach 2000, which is not below the width, so it restarts at
    // 0 to 800.
    if (direction == "destra")
        return v.right + range < size.width ? Rct{v.left + range, v.top, v.right + range, v.bottom}
                                            : Rct{client.left, v.top, client.right, v.bottom};
    // The mirror case: a view starting at 50 would reach 0, so it jumps to the picture's right
    // end, 1200 to 2000.
    if (direction == "sinistra")
        return v.left - range > 0 ? Rct{v.left - range, v.top, v.right - range, v.bottom}
                                  : Rct{size.width - client.right, v.top, size.width, v.bottom};
    // Up and down do not wrap: a step that would touch or pass the picture's edge gives nothing,
    // and the view stays where it is.
    if (direction == "alto" && v.top - range > 0) return Rct{v.left, v.top - range, v.right, v.bottom - range};
    if (direction == "basso" && v.bottom + range < size.height)
        return Rct{v.left, v.top + range, v.right, v.bottom + range};
    return std::nullopt;
}

}  // namespace

bool realta_virtuale(Window w) {
    const auto direction = page().first(Pattern::any("direzione_e_range"));
    // The view is looked up by window, while the direction and range are the first such fact of
    // the page.
    const auto view = page().first(Pattern{"immagine_panorama", {shell::window_term(w), std::nullopt, std::nullopt}});
    if (!direction || !view) return false;
    const platform::Picture picture = shell::picture_of(view->args()[2]);
    const Rct client = platform::win_GetClientRect(w);
    const auto next = stepped(direction->args()[0].as_string(), static_cast<int>(direction->args()[1].as_integer()),
                              render::rct_of(view->args()[1]), client, platform::pict_GetSize(picture));
    // Returns before anything is drawn or stored, so the stored view stays valid for a later step
    // in another direction.
    if (!next) return false;
    platform::pict_Draw(w, picture, Rct{client.left, client.top, client.right, client.bottom - kBottomStrip}, *next,
                        platform::dm_CopyPen);
    // The view fact is replaced, not added to: the next step starts from the rectangle just drawn,
    // with the same window and picture.
    page().remove_first(*view);
    page().add_front(Term::compound("immagine_panorama", {view->args()[0], render::rct_term(*next), view->args()[2]}));
    return true;
}

// The accented letter is written as the single byte 0xE0, so the registered name does not depend
// on the encoding of the source; in UTF-8 it would be two bytes and a different name.
void install_panorama_panning() { register_kind("realt\xe0 virtuale", realta_virtuale); }

}  // namespace media
