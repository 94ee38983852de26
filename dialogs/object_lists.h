#pragma once
// The object lists of the page as the property dialogs change them. Each kind of page object
// lives in one list fact of the page database (`pulsanti`, `file_avi`, ...), newest first. An
// Apply changes one object in three steps:
// 1. new-or-update (`conditio` and its sisters): in the dialog mode `avi_condizione` "aggiorna"
//    the selected object's old term (rebuilt from the selection `struttura_unica_sel`) is removed
//    from its list, the first equal element only; in "nuovo" nothing changes. False in any other
//    mode, without a selection of the kind, or when the old term is not in the list.
// 2. take (`prendi_*`): the kind's current list; a page without the fact is given an empty one.
// 3. put back (`unisci_*`): the new term in front of the list; the caller then replaces the list
//    fact whole (`editing::metti_lista`).
// So an edited object is removed and added again at the front, like a new one.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

// The names an updated object's files were stored with, by the names the page registered them
// with: the builders register pictures, buttons and videos under the names the file search
// found, which a dialog then shows in its fields.
using NomiRegistrati = std::map<std::string, std::string>;
// What a dialog stores for the file named in `field`: the stored name while the field still shows
// the registered one, so an unchanged Apply writes the object's names as they were; else `field`.
std::string nome_da_scrivere(const NomiRegistrati& names, const std::string& field);

// New-or-update. `page` is the page window whose selection is edited; the members without a
// window argument take the selection of any window. The kinds registered under the names the
// file search found find the edited object by them (`editing::trova_registrato`) and give back
// its stored names (none for "nuovo"); nothing when they fail.
std::optional<NomiRegistrati> conditio(Window page);  // "avi": `file_avi`
bool conditio_rtf(Window page);         // "rtf": `file_rtf`
bool conditio_alb(Window page);         // "albero": `elenco_alberi`
std::optional<NomiRegistrati> conditio_link();  // "pulsanti": `pulsanti`
bool conditio_tab(Window page);         // "tabelle": `tabelle`
bool conditio_forme();                  // "forme": `forme_l`
// "immagini semplici": `immagini_assolute` and the page's entry of `immagini_assolute_p` (state).
std::optional<NomiRegistrati> conditio_img1(Window page);
bool conditio_coordinate(Window page);  // "coordinate": `coordinate`
bool conditio_puls_ani();               // "pulsanti animati": `p_animati`
bool conditio_controlli(Window page);   // "controllo": `controlli_pagina`
bool conditio_coordinate_figlia();      // "coordinate figlia": `coordinate_figlia`
bool conditio_coordinate_vr();          // "coordinate VR": `coordinate_vr`

// Take.
std::vector<pagedb::Pulsante> prendi_i_pulsanti();
std::vector<pagedb::PulsantiAnimati> prendi_pulsanti_animati();
std::vector<pagedb::FileRtf> prendi_rtf();
std::vector<pagedb::Controllo> prendi_controlli();
std::vector<pagedb::Albero> prendi_alberi();
std::vector<pagedb::Tabella> prendi_tabelle();
std::vector<pagedb::FileAvi1> prendi_avi();
std::vector<pagedb::Coord> prendi_coordinate();
std::vector<pagedb::CoordVr> prendi_coordinate_vr();
std::vector<pagedb::CoordFiglia> prendi_coordinate_figlia();
std::vector<pagedb::FormaL> prendi_forme();
// The placed pictures of `page_file` (`immagini_assolute_p`, state); created empty when missing.
std::vector<pagedb::ImmagineP> prendi_immagini_assolute(const std::string& page_file);

// Put back and replace: `editing::unisci` puts the new term in front of the list and
// `editing::metti_lista` replaces the kind's list fact whole.

// A picture placed on `page_file`: `immagine_p` in front of the page's copy of its pictures
// (`immagini_assolute_p`), and the page fact `immagini_assolute` replaced by that list.
void unisci_immagine(const std::string& page_file, const pagedb::Immagine& picture);

// Replaces `idc_selezionato_ora` (state) with the chosen shape family.
void xx(const std::string& tool_id);

// The picture-file patterns of the file dialogs.
std::string stringa_file_grafici();

// The action names offered by picture buttons (27), hot spots (23) and page controls (28).
const std::vector<std::string>& dammi_tutti_i_link();
const std::vector<std::string>& dammi_tutti_i_link1();
const std::vector<std::string>& dammi_tutti_i_link3();

// For the control type "lista", every item of combo box 10338 of `dialog`; otherwise nothing.
std::vector<std::string> dammi_lista_speme(Window dialog, const std::string& control_type);

// `text` without its first character ("" stays "").
std::string pulizia1(const std::string& text);
// `text` without one leading blank.
std::string pulizia2(const std::string& text);

}  // namespace dialogs

