#pragma once
// Two dialogs for presentations made of a run of numbered pages:
// - 10322 "Automazione pulsanti": the first and last page of the run and the look of a navigation
//   bar; "&Applica" has the navigation bar generator add a bar to every page of the run, then
//   tells "Finito il lavoro" when the pages got their bars, or what failed, and closes;
// - 10439 "Presentazione Con Toolbar": a toolbar page, a contents page and two rectangles, the
//   first the author's rectangle; "&Applica" checks the entries and closes, storing nothing.
// No command of the program opens either; they stand ready for one that would.
#include <string>

#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgAutomazionePulsanti = 10322, kDlgPresentazioneConToolbar = 10439;
inline constexpr int kAutomazionePrima = 10324, kAutomazioneUltima = 10325, kAutomazionePrimaPagina = 10326,
                     kAutomazioneUltimaPagina = 10327, kAutomazioneTasti = 10331, kAutomazioneOrientamento = 10332,
                     kAutomazioneGrandezza = 10333;
inline constexpr int kConToolbarFile = 10440, kConToolbarContenuti = 10441, kConToolbarPagina = 10442,
                     kConToolbarPaginaContenuti = 10443;
inline constexpr const char* kNoteFinitoIlLavoro = "Finito il lavoro";
inline constexpr const char* kNoteLavoroNonFatto =
    "Non ho aggiunto nessuna barra: la prima e l'ultima pagina devono essere pagine numerate esistenti della stessa "
    "serie.";

// Opens dialog 10322 over `parent`; returns when it has closed.
bool dlg_automazione_pulsanti_Create(Window parent);
// Opens dialog 10439 over `parent` with the author's rectangle; false, opening nothing, without it.
bool dlg_presentazione_con_toolbar_Create(Window parent);

}  // namespace dialogs
