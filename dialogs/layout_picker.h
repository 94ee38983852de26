#pragma once
// "Tipologia grafica della lezione": the first step of a composed lesson. The picture of the 16
// page layouts is shown in the "custom5" preview; a click on a layout selects it and shows its
// name; "&OK" opens the lesson dialog for that layout. The two index layouts are announced but
// not available.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgLayout = 10034;
inline constexpr int kLayoutPicture = 10036, kLayoutName = 10038;
inline constexpr const char* kImmagineLayout = "autocomposizione_lez.bmp";
inline constexpr const char* kNonImplementata = "Procedura non ancora implementata";

struct Zona {
    platform::Rct rect;  // in the preview's pixels, edges included
    std::string name;
};

// The 16 zones of the layout picture, row by row, left to right.
const std::vector<Zona>& pnt_rct();

// Sets the preview's mode, binds "custom5" to the picture preview and runs the dialog over the
// task window. A missing layout picture is told once, before the dialog opens.
void dlg_lezione_Create(platform::Window task);
bool dlg_lezione_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
