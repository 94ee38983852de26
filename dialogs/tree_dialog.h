#pragma once
// The modal dialog 10420 "albero": a tree of the page (`albero` in `elenco_alberi`), filled from a
// tree file ("*.alb") and drawn with a type and a font height in a rectangle. The type is chosen
// from a list; the font height from a list of usual heights, or typed. Apply puts the tree in
// front of the page's list and saves the page.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgAlbero = 10420;

// The tree types: "alto", "basso", "sinistra", "destra".
const std::vector<std::string>& tipi_di_albero();
// The font heights the list offers, from "8" to "72".
const std::vector<std::string>& altezze_del_font();
// The font height a text gives: any whole number, typed or taken from the list. Opening and Apply
// accept the same heights, so every tree the dialog stores opens in it again.
std::optional<int> altezza_del_font(const std::string& text);

// Opens the dialog over the page window for the tree file `file` of type `type` with font height
// `height`, on the rectangle `rettangolo_per_voduru`; returns when it is closed. False, opening
// nothing, without that rectangle, for a type not among the four or a height that is not one.
bool dlg_albero_Create(Window page, const std::string& file, const std::string& type, const std::string& height);
bool dlg_albero_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
