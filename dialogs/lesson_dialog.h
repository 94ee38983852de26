#pragma once
// "Autocomposizione lezione": the title, file name, number of pages, folder, sound, delay,
// background colour and transition of a composed lesson, with the fields its layout uses enabled.
// "&Crea le pagine" checks the values (a note, and the dialog stays open, when they cannot make a
// lesson), closes the dialog, writes the pages into the current folder and opens page 1; a lesson
// that stops part way is told.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgLezioneAuto = 10122;
inline constexpr int kLezTitolo = 10065, kLezNome = 10126, kLezPagine = 10117, kLezDir = 10127, kLezSuonoBtn = 10128,
                     kLezSuono = 10129, kLezRitardo = 10131, kLezRitardoLabel = 10130, kLezColoreBtn = 10133,
                     kLezBitmap = 10134, kLezEffetto = 10136, kLezColore = 10139;
inline constexpr const char* kDatiMancanti = "Non hai inserito tutti i dati necessari.";

// Runs the dialog for `layout` modally over the task window.
void dlg_automposizione_lezione_Create(platform::Window task, const std::string& layout);
bool dlg_automposizione_lezione_eh(platform::Window dialog, const platform::Event& e);

// The note of a composition that stopped: how many of the pages were written.
std::string nota_composizione_interrotta(int written, int count);

}  // namespace dialogs
