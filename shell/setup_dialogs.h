#pragma once
// Plain modal dialogs for set-up dialogs whose owners have not come yet: each a modal dialog with
// its title, through the modal seam, that changes nothing when it closes.
#include <string>

#include "platform/gui/resources.h"

namespace shell {

// A control of a dialog description.
platform::ControlDesc control_desc(int id, int kind, platform::Rct rect, std::string text);

// A modal dialog over `parent` with its title, one line of text and an OK button that closes it:
// the stand-in of a set-up dialog whose owner has not come yet.
void open_plain_dialog(platform::Window parent, const std::string& title, const std::string& text);

}  // namespace shell
