#pragma once
// File names as the screen shows them. The program keeps every file name in its Windows form;
// only what the user reads shows the host's.
#include <QString>
#include <string>

namespace platform {

// What the screen shows for `text` (a window title, a proposed file name): a Windows file name
// ("C:\corsi\a.pag", ".\a.pag") as the host path it stands for ("/home/maria/corsi/a.pag"); any
// other text as it is.
QString shown_name(const std::string& text);

}  // namespace platform
