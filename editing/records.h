#pragma once
// A page object's record rebuilt from its entry in the registry of drawn objects (or the
// selection, a copy of it), with a given rectangle. The drawing code of each kind writes the
// record's other fields into the entry's three strings, string list and font in a fixed
// arrangement; these read them back. Each gives nothing when the entry's fields do not read as
// the kind's record (numbers that do not convert, a list of the wrong length, ...).
#include <optional>
#include <string>

#include "editing/selection_state.h"
#include "pagedb/page_objects.h"

namespace editing {

std::optional<pagedb::Albero> albero_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::Controllo> controllo_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::TestoSem> testo_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::FileAvi1> avi_del_registro(const Oggetto& o, const Rct& r);
// Only the left and top of `r` are the record's; the size comes from the animation's frames.
std::optional<pagedb::PulsantiAnimati> animato_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::FileRtf> rtf_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::Immagine> immagine_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::Pulsante> pulsante_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::Coord> coord_del_registro(const Oggetto& o, const Rct& r);
std::optional<pagedb::OggettoG> disegno_del_registro(const Oggetto& o, const Rct& r);
// A shape carries its whole record, rectangle included, as term text in S3.
std::optional<pagedb::FormaL> forma_del_registro(const Oggetto& o);
// A drag item carries its start and target points in the list; its rectangle is not read.
std::optional<pagedb::Drop> drop_del_registro(const Oggetto& o);
std::optional<pagedb::TimerPagina> timer_del_registro(const Oggetto& o, const Rct& r);

// A number text of an entry, read as a real and rounded to the nearest whole number, halves away
// from zero. (Whole-number fields are read with pagedb::whole_number.)
std::optional<int> number_text(const std::string& s);

// The rectangle as "% % % %".
std::string rect_text(const Rct& r);

}  // namespace editing
