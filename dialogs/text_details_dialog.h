#pragma once
// "Specifiche testo": the extras of the plain text being typed on the page, the state fact
// `specifiche_testo_semplice` (movement and sound, link, link colour), which the in-place text
// editor puts into the text it stores. The movement is a built-in one, one of the text-movement
// list (stored with a leading "@"), or a picture ("sfondo" chooses it); the sound is a built-in
// one or a sound file ("Qualsiasi File" chooses it). A cancelled choice goes back to the item
// selected before.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgSpecificheTesto = 10185;
inline constexpr int kSpecMovimento = 10186, kSpecSuono = 10193, kSpecLinkButton = 10115, kSpecLink = 10188;
inline constexpr int kSpecColoreButton = 10189, kSpecColore = 10190;

// The movement list for a movement: the empty item, "sfondo", the eight built-in movements and the
// 62 of the text-movement list; a picture path (holding ":") stands first instead of the empty item.
std::vector<std::string> ottienilista(const std::string& movement);
// The stored form of a movement item and a sound item.
std::string specifica(const std::string& movement, const std::string& sound);

// Opens the dialog over the text box with Details (without its "@"), Link and LinkColour; false,
// opening nothing, for a link that is neither empty nor starts with "#", or a movement not in its
// list.
bool dlg_specifiche_testo_Create(platform::Window box, const std::string& details, const std::string& link,
                                 const std::string& colour);
bool dlg_specifiche_testo_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
