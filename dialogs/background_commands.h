#pragma once
// The page window's background commands of the "&Sfondi" menu: one colour, a picture file, a
// picture of the program's "sfondi" folder, a gradient. Each leaves the page's background as
// exactly one entry over the window's client area, saves the page with an undo snapshot and
// repaints it; a cancelled choice changes nothing.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kCmdColoreUnico = 10624, kCmdImmaginiDaFile = 10625, kCmdImmaginiDaRisorse = 10626,
                     kCmdGradient = 10627;

// The picture files the background file dialog offers.
inline constexpr const char* kSfondiMask =
    "*.bmp;*.gif;*.png;*.jfif;*.jpg;*.jpeg;*.tif;*.tiff;*.mpt;*.pcx;*.dcx;*.pcd;*.fpx;*.wmf;*.emf;*.psd;*.tga;"
    "*.eps;*.ras;*.wpg;*.pct";

// The note of the gradient command when the gradient list is missing from the program folder.
inline constexpr const char* kNoteGradientMancante =
    "Manca il file 'gradiente.lst' . Se non lo trovo non posso attivare gli sfondi gradient. ";

// One background picture or gradient text over the client area of `w`, with empty mode and effect.
std::vector<pagedb::Immagine> sfondo_su_tutto(Window w, const std::string& text);

// Makes the page of `w` hold exactly these background lists: adds `sfondo_f` for the page file in
// front, replaces `sfondo`, records the client area as the area to repaint and saves with `bubba`
// and the drawing defaults. False when the save was not made.
bool applica_sfondo(Window w, const std::vector<pagedb::Colore>& colours, const std::vector<pagedb::Immagine>& pictures);

// The four commands as page-window clauses (menu commands 10624 to 10627).
bool colore_unico(Window w, const platform::Event& e);
bool immagini_da_file(Window w, const platform::Event& e);
bool immagini_da_risorse(Window w, const platform::Event& e);
bool sfondo_gradient(Window w, const platform::Event& e);

}  // namespace dialogs
