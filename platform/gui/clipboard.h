#pragma once
// The clipboard: text (cp1252 bytes) and pictures. Putting either replaces what it held.
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

void cb_PutString(const std::string& text);
std::string cb_GetString();
bool cb_StringAvailable();
void cb_PutPicture(Picture p);
// A new picture of what the clipboard holds; raises RunError(kErrInvalidData) when it holds none.
Picture cb_GetPicture();
bool cb_PictureAvailable();

}  // namespace platform
