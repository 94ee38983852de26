#pragma once
// The modal dialog 10533 "animazioni": builds a frame file ("*.ani", media/animation_file.h) from
// a numbered picture series Base1.bmp, Base2.bmp, ... The author gives the base (through "File
// generico", which takes the first picture's full name for the author to shorten), presses "&Crea"
// and chooses where to save; the dialog's caption then shows the saved file, and another series
// can be built. The frame store `database_animazione` holds the frames of the last build.
//
// A series is saved only when it is whole: no picture found, a picture that cannot be read, or a
// later picture beyond a missing number each stop the build with a note, and nothing is written.
// An existing file is replaced only after the save dialog's question.
#include <optional>
#include <string>
#include <utility>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgAnimazioni = 10533;

inline constexpr const char* kNoteNessunaImmagine =
    "Nessuna immagine trovata: in File generico inserisci il nome del primo bmp senza il numero, "
    "l'estensione e il punto";
// "%" is the picture's name.
inline constexpr const char* kNoteImmagineMancante = "Manca l'immagine %: l'animazione non \xE8 stata registrata";
inline constexpr const char* kNoteImmagineIllegibile =
    "L'immagine % non si pu\xF2 leggere: l'animazione non \xE8 stata registrata";

// The sound and link texts of frame `n` (`last` when it ends the series), for the sound file
// `sound`, the sound option `option` (100: no sound, 0: the marked sound "2 " + sound on
// every frame, 1: the sound on frame 1 only) and the link `link` (on the last frame only).
// Nothing for any other option.
std::optional<std::pair<std::string, std::string>> campi_del_fotogramma(int n, bool last, const std::string& sound,
                                                                         int option, const std::string& link);

// Adds frame `n` (not the last) with its picture's bytes at the end of the frame store.
bool agisci_in_profondo(int n, const std::string& sound, int option, const std::string& picture);
// Adds the last frame `n`, which carries the link.
bool agisci_in_profondo1(int n, const std::string& sound, int option, const std::string& link,
                         const std::string& picture);

// Collects the frames of the series `base` from frame `n` on into the (emptied) frame store and,
// when the series is whole, saves it (`moltiplica`). False, with a note where the author must
// change something, when nothing is saved.
bool agisci(Window dialog, const std::string& base, const std::string& sound, int option, int n, const std::string& link);

// Asks where to save the frame store and writes it there; the dialog's caption becomes the file
// name. False when the save dialog is cancelled or the file cannot be written.
bool moltiplica(Window dialog);

// Opens the dialog over the page window; returns when it is closed.
bool dlg_animazioni_Create(Window page);
bool dlg_animazioni_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
