#pragma once
// "Configura Font": the text style of new and edited plain texts, the state fact `allineamento`
// (seven numbers: effect, alignment, shadow X, shadow Y, shadow colour, contour colour, angle).
// An alignment button stores its alignment at once; "&OK" stores the effect and the five fields,
// which must read as the style's numbers (otherwise the note, and the style stays); "&Cancella"
// and the close box put back the style the dialog opened with.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgConfiguraFont = 10296;
inline constexpr int kFontEffect = 10298, kFontShadowColour = 10307, kFontContourColour = 10308;
inline constexpr int kFontShadowX = 10065, kFontShadowY = 10031, kFontAngle = 10301;
inline constexpr int kFontLeft = 10154, kFontCentre = 10302, kFontRight = 10155;
inline constexpr int kFontShadowButton = 10306, kFontContourButton = 10299;

// The effect names and numbers, both ways; nothing for one not in the table.
std::optional<std::string> nome_effetto(int number);
std::optional<int> numero_effetto(const std::string& name);

// Opens the dialog over the page window; false, opening nothing, when the current style cannot be
// split or shown.
bool dlg_configura_font_Create(platform::Window page);
bool dlg_configura_font_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
