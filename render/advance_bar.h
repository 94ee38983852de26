#pragma once
// The advance bar (`avanzamento`): a toolbar picture that, in reader mode, opens a linked page in
// a small child page window, the toolbar window. Fields: the bar picture, its pressed look, its
// raised look, the linked page, the bar rectangle, and the toolbar window's rectangle as the text
// of four whole numbers "L T R B".
#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Author mode: paints the bar picture into the bar rectangle, registers the bar ("toolbar") and
// then its window ("finestra-toolbar", found first), and outlines the window's rectangle with the
// window's pen and brush. Reader mode, while `se_non_ultimo` holds "primo": paints the pressed
// look scaled into the bar rectangle, white transparent, and while `purchè_first` holds "si" opens
// the toolbar window ("toolbar-contorno") on the linked page. The window is made once per page
// display: a rebuild of the page while its toolbar window is open keeps that window, and an
// off-screen build of the page (before its transition) opens none. False when a
// picture is not found, the rectangle text is not four whole numbers, or (reader mode) no window
// is opened.
bool disegna_avanzamento(Window w, const pagedb::Avanzamento& bar);

}  // namespace render
