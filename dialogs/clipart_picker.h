#pragma once
// The clip-art picker 10223 "ClipArt" over the image dialog: the pictures of the program's
// "clipart" folder by category, a picture's category being the first two characters of its file
// name (case counts): "a1" Uccelli, "b1" Animali, "c1" Quadri, "d1" Scienze, "e1" Sicurezza,
// "f1" Trasporti, "g1" Personaggi, "h1" Scuola. Only pictures the imaging layer loads are listed
// (`file_metafile`, read afresh at every opening). Choosing a file writes its path into the image
// dialog's field 10370 and shows it in its preview; "&Esci" closes.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgClipArt = 10223, kClipArtCategorie = 10224, kClipArtFile = 10225;

// The code of a category name; nothing for any other text.
std::optional<std::string> corrispondenza_biuniv(const std::string& category);

// Opens the picker over the image dialog; returns when it has closed.
void dlg_clipart_Create(Window image_dialog);

}  // namespace dialogs
