#pragma once
// The registry records of the simple texts: each drawn text is registered in `struttura_unica`
// as a "testo semplice" record (the text, its colour with up to ten digits, its style string, its
// rectangle, the strings movement-and-sound, link and link colour, its font), so that the
// reader's press runs its link and the editor can select it.
#include <cstddef>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

// Adds the record of `t` drawn on `w` at the front of the registry.
void registra_testo(platform::Window w, const pagedb::TestoSem& t);

// Removes every text record of `w`.
void forget_texts_of(platform::Window w);

// Whether the registry holds the text records of `w` exactly as forgetting them and registering
// the first `count` of `texts` in turn would leave them: the records of those texts, the last
// first, at the front of the registry, and no other text record of `w`.
bool texts_registered(platform::Window w, const std::vector<pagedb::TestoSemP>& texts, std::size_t count);

// Removes the first `count` records of the registry.
void drop_first_records(std::size_t count);

}  // namespace text_controls
