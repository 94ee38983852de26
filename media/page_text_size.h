#pragma once
// The page size written in a page file's text: the right and bottom of the background.
#include <optional>
#include <string>

namespace media {

struct DimensioniPagina {
    int width = 0, height = 0;
};

// Colour form: the text between the first "sfondo([colore(" and the next ")],[])" split at its
// commas, whose fourth and fifth items are the right and bottom. Otherwise image form: in the text
// between the first "sfondo([],[immagine(" and the next ")])", the right and bottom of the
// rectangle after the third quoted string. Nothing when neither form is found or the two are not
// decimal integers.
std::optional<DimensioniPagina> cerca_sfondo(const std::string& page_text);

}  // namespace media
