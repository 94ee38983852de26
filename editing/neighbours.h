#pragma once
// What the page editing opens or draws of the libraries above it: the property and set-up
// dialogs that create and edit objects, and the figure outlines of the drawing tools. Each slot
// starts as the least stand-in (opens nothing and succeeds, or draws the figure's frame); the
// library that owns the operation puts its own in the slot from its install function.
//
// Each dialog takes its parent page window first. The new object's rectangle is not passed: the
// dialog reads it from `rettangolo_per_voduru`, and its apply step reads `avi_condizione`
// ("nuovo" adds the object, "aggiorna" first removes the selected one).
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace editing {

using platform::Window;

struct Neighbours {
    using Strings = std::vector<std::string>;
    using S = const std::string&;
    template <class... A>
    using Opener = std::function<bool(Window, A...)>;

    // Object dialogs.
    Opener<S, S, S> dlg_immagini1_Create;               // picture file, display mode, effect
    Opener<S, S, S, const Strings&> dlg_immagini_Create;  // button picture, "", "", 24 strings
    Opener<S, S, S> dlg_video_Create;                   // video file, mark file, type
    Opener<const Strings&> dlg_tabella_Create;          // rows
    Opener<S, S, S> dlg_albero_Create;                  // tree file, type, font height
    Opener<S, S, S, const Strings&> dlg_specifiche_controlli_Create;  // type, text, action, items
    Opener<S, S, S, S> dlg_file_rtf_Create;             // file, background, vertical, horizontal
    Opener<S, S, S, S> dlg_pulsanti_animati_Create;     // animation file, link, mode, delay
    Opener<> dlg_suono_marcato_create;
    Opener<S, S> dlg_coordinate_Create;                 // link, graphic
    // Set-up dialogs.
    Opener<S, S, S, S, S> dlg_imer_create;              // delay, button x, button y, colour, vote
    Opener<S, S, S, S, S, S> dlg_trascinamento_Create;  // start x, y, picture, link, target x, y
    Opener<> dlg_forme_Create;
    Opener<> dlg_allineamento_Create;
    Opener<> dlg_senza_controlli_Create;                // dialog 10451, insertion mode "automatico"
    Opener<> dlg_toolbar_Create;
    Opener<> dlg_stream_di_immagini_Create, dlg_stream_di_pagine_Create, dlg_stream_paginereadchar_Create;
    // Dialogs the author commands open over the page: the page's sound, the text style
    // (`allineamento`), the drawing defaults (`setup_default_disegni`), an animation file from a
    // picture series, and the numbered copies of the page.
    Opener<> dlg_suono_Create, dlg_configura_font_Create, dlg_setup_disegni_Create, dlg_animazioni_Create;
    // The marking of a video's frames into a mark file ("Marca AVI", a greyed menu item).
    Opener<> dlg_marca_avi_Create;
    Opener<> dlg_robot_Create;
    // The set-up of the page-sequence mode: the delay and the first page's name.
    Opener<> dlg_crea_pagine_con_up_Create;
    // The "Specifiche testo" dialog over the in-place text box: movement and sound, link, colour.
    Opener<S, S, S> dlg_specifiche_testo_Create;

    // The drawing of a new drawing object: the tool's figure fitted into the rectangle
    // (`rettangolo_per_voduru`) and added to the page, ending with the save of the page; false
    // when the tool name (after its leading blank) is none it knows.
    std::function<bool(Window, const std::string& rest)> metti;
    // The outline of a figure of the drawing tools, fitted into the rectangle, with the window's
    // pen, brush and draw mode. "linea1" runs from the top-right to the bottom-left corner.
    std::function<void(Window, const std::string& figure, const platform::Rct&)> ora_oggetto;
};

// The process-wide table, filled with the stand-ins the first time it is reached.
Neighbours& neighbours();
// A table holding only the stand-ins.
Neighbours standin_neighbours();

}  // namespace editing
