#pragma once
// The authoring program's start-up picture and small operations that other subsystems run on page
// windows: the note for missing button pictures, the pen of the selection frame, re-enabling the
// picture sub-windows and the print set-up command.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Shows "start.bmp" of the current folder for 300 ms in a bordered window of 218 x 154 centred
// on the screen; without the file, nothing. False when the window cannot be destroyed after.
bool disegna_start();
// Where the start window stands on a screen of that rectangle: 218 x 154 about its centre.
platform::Rct rettangolo_dello_splash(const platform::Rct& screen);
// The start window's handler: each update draws the picture anew.
platform::Handler figlia_eh();

// The note "Non riesco a trovare i file grafici per costruire i pulsanti".
void messaggio_1();
// The selection frame's pen: 1 pixel, dashed, RGB(129, 136, 217).
void cambia_colore(Window w);

// The page window's command 10693 "Configura stampa": the printer set-up.
bool configura_stampa(Window w, const platform::Event& e);

// Puts the start picture into the services table and the print set-up into the page window.
void install_splash_and_small_ops();

}  // namespace render
