#pragma once
// The common dialogs, all through the modal seam (modal.h). Texts are cp1252 bytes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"
#include "platform/gui/modal.h"

namespace platform {

// A note with the title "Note" and an information icon.
void dlg_Note(const std::string& text);
void dlg_Note(const std::string& title, const std::string& text);
// dlg_Note shown from the event loop once the event being handled has ended and the screen shows
// every update queued until then: a note that a page raises while it is built comes over the page
// built whole and painted, whose timers already run, and does not hold a half-built page back.
// Such notes come one at a time, in their order.
void dlg_NoteLater(const std::string& text);
// A note about a run-time error that no trap caught.
void dlg_Error(int code, const std::string& message);

// A question with its buttons; the index of the pressed button, counted from 0. Esc and the
// close box give the index of the last button.
int dlg_Ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

// Asks "Il file % esiste già. Sostituirlo ?" with "Si" and "No" under `title`, the file (a
// Windows name) named as the user reads names (shown_in_text); true when "Si" is pressed.
bool dlg_AskReplace(const std::string& title, const std::string& file);

enum FileDialogFlag : int { fd_Save = 1, fd_Multiple = 2 };

struct FileNames {
    std::string name;                // the chosen name (the first with fd_Multiple)
    std::vector<std::string> all;    // every chosen name, with its full path
};

// Where a file dialog for page files (one of its filters is "*.pag") starts when its caller
// names no folder: in the folder `folder` gives (the program gives the folder of the page being
// edited), so that every chooser of a page starts beside the page, whatever folder a chooser of
// another kind left current. Without it (or with nothing given), in the current folder.
void dlg_SetPageFolder(std::function<std::string()> folder);

// Asks for a file name; empty when cancelled. A chooser of page files that names no start folder
// starts in the page folder (dlg_SetPageFolder). With fd_Save a name typed without an extension
// gets the chosen filter's, and an existing file is replaced only after the question
// "Il file % esiste già. Sostituirlo ?" is answered with its first button.
std::optional<FileNames> dlg_GetFileName(const std::string& mask, const std::vector<FileFilter>& filters,
                                         const std::string& title, int flags, const std::string& start = "");

// Asks for a string; empty when cancelled.
std::optional<std::string> dlg_GetStr(const std::string& title, const std::string& prompt, const std::string& initial);
std::optional<Colour> dlg_ChooseColor(Colour start);
// A font record (font.h); empty when cancelled.
std::optional<FontBytes> dlg_ChooseFont(const FontBytes& start);

struct ListChoice {
    int index = 0;
    std::string text;
};
// Chooses one item of the list, `selected` preselected; empty when cancelled.
std::optional<ListChoice> dlg_ListSelect(const std::string& title, const std::vector<std::string>& items,
                                         int selected);
std::optional<std::string> dlg_GetDirectoryName(const std::string& title, const std::string& start);
// The printer set-up; the program does not use its answer.
void dlg_PrintSetup();

}  // namespace platform
