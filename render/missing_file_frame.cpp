/*
 * Marks an object's rectangle by setting the window's pen, brush, font and text colour and then
 * drawing the frame and the caption over the same area. None of these settings is put back here.
 */
#include "render/missing_file_frame.h"

#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "shell/file_location.h"

namespace render {

namespace {

constexpr platform::Colour kMissingFileInk = 0;
constexpr int kMissingFileCaptionPoints = 8;

}  // namespace

void segna_file_mancante(platform::Window w, const platform::Rct& place, const std::string& file) {
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Dot, kMissingFileInk});
    // The hollow brush limits the rectangle to its outline, so what is already painted inside it
    // stays visible.
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, kMissingFileInk});
    platform::draw_Rect(w, place);
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, 0, kMissingFileCaptionPoints));
    platform::win_SetForeColor(w, kMissingFileInk);
    platform::draw_TextInRect(w, place, shell::bare_name(file), -1, platform::dt_Center | platform::dt_VCenter);
}

}  // namespace render
