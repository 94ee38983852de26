#pragma once
// What both programs' folder slide-show dialogs (resource 10000, "Visualizza le immagini di una
// cartella") share: the pictures of a folder, the transition effects by name, the dialog's lists
// and the choice of the show's sound. The authoring program's dialog composes an "<auto>" action
// from the choices; the reader's starts the show.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// The dialog's controls.
inline constexpr int kDialogoProiezione = 10000;
inline constexpr int kDir = 10001, kCartella = 10002, kFileSuono = 10005, kSuono = 10006, kEffetto = 10012;
inline constexpr int kRitardo = 10008, kPixel = 10009, kTimer = 10019, kTasti = 10020, kSecondi = 10014;
inline constexpr int kLoop = 10024, kTitolo = 10022, kSottotitolo = 10023, kApplica = 1, kCancella = 2;

// True when `name` ends in one of the picture extensions .bmp .png .jpg .jpeg .tif .tiff .pcx
// .wmf .emf .psd .tga .eps .pic, in any letter case.
bool se_immagine(const std::string& name);

// Numbers the pictures among the files of `folder` (in listing order, sub-folders left out) into
// `nomi_file_immagini` after the ones there, each lower-cased and without the folder, counting on
// from `numero_provvisorio_per`; then `abilitamus` is "si" when picture 1 exists, else "no" with
// the note "Scegli un'altra cartella perchè in questa non trovo file grafici da proiettare.". A
// folder that cannot be listed holds no pictures.
void recupera_da_dir1(const std::string& folder);

// The transition effect of a name of the dialog's list (the two "zoom" names give one effect);
// nothing for any other name.
std::optional<int> numero_per_effetto(const std::string& name);

// Fills the dialog's effect list and its loop list ("no", "si"), each with its first entry chosen,
// and chooses the radio button "  timer".
void riempi_liste_proiezione(Window dialog);

// "File": the sound file chosen in the open-file dialog "Carica il suono" becomes the text of the
// sound field when it exists; a cancelled choice changes nothing.
void scegli_suono_proiezione(Window dialog);

// Shows or hides the dialog's "&Applica" button.
void mostra_applica(Window dialog, bool shown);

// The show advances by "timer" or by "tasti_freccia" (`avanza_che`); true.
bool avanza_con(const std::string& mode);

// The text of the chosen item of a list of the dialog ("" when none is chosen).
std::string scelta_della_lista(Window dialog, int id);

}  // namespace media
