#pragma once
// Small operations on page names and page records: the next name of a numbered page series,
// the rectangle of a zone text, image and text records tagged with their page, and forgetting
// the picture records.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pagedb/page_objects.h"

namespace pagedb {

// The next name of a numbered series: the number after the first '_' of the name (folders
// included), up to the extension of the last path component ('\' separates components), grows
// by one: "lez_007.pag" gives "lez_8.pag". A name whose text there is not an integer (digits
// with an optional minus sign, blanks around allowed) is given back unchanged.
std::string testo_costruito(const std::string& name);

// The rectangle of a text of four blank-separated integers: left, top, right, bottom. The first
// three are single fields; the fourth is the rest of the text, blanks around it allowed.
// nullopt when the text does not yield four integers.
std::optional<Rct> dammi_rect_giusto(std::string_view text);

// Each record with the page title in front, in list order (a list passed as a temporary is
// moved into the records, not copied).
std::vector<TestoSemP> lista_nuova_ts(const std::string& title, std::vector<TestoSem> texts);
// Each image of the term `images` (a list of image records) with the page title in front, in
// list order, written over what `tagged` held: a repaint of the same page puts the fields into the
// room the last repaint's took, with no allocation per image. False, `tagged` then of no use,
// when `images` is not a list of images.
bool lista_nuova_im_ass(const std::string& title, const Term& images, std::vector<ImmagineP>& tagged);

// Removes every `pittura` fact of the page database, each freed first by the release set below.
void distruggi_figure();

// What frees the picture a `pittura` fact holds (the store keeps only its handle) when
// distruggi_figure or a page reset drops the facts. Set by the writer of the facts; none at first.
void set_pittura_release(std::function<void(const Term&)> release);

}  // namespace pagedb
