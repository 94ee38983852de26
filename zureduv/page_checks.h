#pragma once
// Checks the reader makes at fixed points: the transition of the page about to be painted, the
// existence of a linked page, and the frame's place for the first page.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

struct Transizione {
    int effect, delay, grain;
};

// The page's transition (`animazione_sfondo`): the first one in the page database, else the first
// one of the page file read under an error trap. Nothing when there is none or the read fails.
// A page file whose text does not name the transition is not read into the page database.
std::optional<Transizione> consulta_bene(const std::string& page_file);

// True when the page surely plays no transition, told without reading it into the page database:
// the page database holds no transition, and the page file can be read and its first transition
// line is missing or of effect 1000 (none). False when only reading the page can tell.
bool plays_no_transition(const std::string& page_file);

// True when `file` is not empty and exists; otherwise the note "Attenzione ! Non è presente alcun
// collegamento" and false.
bool se_esiste_si(const std::string& file);

// The note of a link whose page cannot be opened: "Attenzione ! Non è presente alcun collegamento".
void nessun_collegamento();

// With "config.sys" in the program folder: reads the page's size (its screen-size note may show)
// and moves the frame to (50, 50, 690, 530). Otherwise nothing.
void fai_move_prima(platform::Window frame, const std::string& page_name);

// True when the program folder holds the file `name` (a marker file such as "config.vuz").
bool marker_exists(const std::string& name);

}  // namespace zureduv
