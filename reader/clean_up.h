#pragma once
// Clean-up steps run before a page is replaced or a window is left.
namespace reader {

// Destroys the picture of every `pittura` record (the pictures painted into the page's scrolling
// picture windows) and removes the records. Always succeeds.
void cancella_pittura();

// Stops the wave sound and closes the pop-up page window recorded in finestra_per_tabella; a
// window that cannot be destroyed keeps its record. Always succeeds.
void chiudi_finestra_tabella();

}  // namespace reader
