#pragma once
// Starting a page's timed sequence when the page is built: an image stream, a timed page stream
// ("semplice" once, "loop" again and again) or a page stream stepped by the reader. Every starter
// numbers the stream's items from N into its working facts in every mode; author mode stops there.
// Reader mode shows the first item, plays the stream's sound, starts the page timer and records
// the pending timed work (`analizza_differita1`) that the presentation engine carries on at each
// tick. An off-screen build (a picture window, made for a page transition) only numbers: the
// build on the window itself starts the stream.
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Add (N, item) at the end of `nomi_immagini_stream`, `nomi_pagine_stream`,
// `nomi_pagine_stream_key`.
void disegna_stream_img(int n, const std::string& file);
void disegna_stream_pagine(int n, const std::string& page);
void disegna_stream_pagine_key(int n, const std::string& page);

bool crea_stream_immagini(Window w, const std::vector<std::string>& files, int n);
bool crea_stream_pagine(Window w, const std::string& type, const std::string& sound, const std::vector<std::string>& pages,
                        int n);
bool crea_stream_pagine_Key(Window w, const std::string& sound, const std::vector<std::string>& pages, int n);

// Paints image number `n` of the image stream at the window's top-left corner at its natural
// size, with the stream's effect. False when there is no image `n` or its file is not found; a
// file that cannot be read paints nothing and still counts as shown.
bool mostra_immagine_stream(Window w, int n);

// Shows page number `n` of a page stream (`nomi_pagine_stream` or `nomi_pagine_stream_key`): the
// page window's title becomes the page's name and the window rebuilds that page at once. False
// when there is no page `n`.
bool mostra_pagina_stream(Window w, const char* numbered_kind, int n);

}  // namespace render
