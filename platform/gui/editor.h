#pragma once
// Text editor windows: a window whose client area is a plain-text editor. Key events go to the
// window's handler first; those it leaves go to the editor's own editing.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/resources.h"
#include "platform/host/text_form.h"

namespace platform {

struct EditOptions {
    FontBytes font;
    bool read_only = false;
    bool indent = true;      // a new line starts with the blanks of the line before
    bool wrap = false;       // break long lines at the window's edge
    std::string text;        // in `encoding`
    int caret = 1;           // caret position, counted from 1
    // The encoding of the texts given to and taken from the editor (edit_GetText, edit_SetText):
    // the editor of a UTF-8 file keeps every character the file holds.
    TextEncoding encoding = TextEncoding::windows1252;
};

// Creates an editor window; `menu` empty gives no menu. The rest as win_Create. An editor made
// visible takes the keyboard focus.
Window edit_Create(int type, const Rct& client, const std::string& title, const MenuDesc& menu, Window parent,
                   const StyleFlags& flags, const EditOptions& options, Handler handler);
// The text, lines ended by line feeds, in the editor's encoding; every character as it stands
// (a no-break space stays one).
std::string edit_GetText(Window w);
void edit_SetText(Window w, const std::string& text);
// Selects the characters from `from` to `to` (counted from 0, `to` excluded).
void edit_SetSelection(Window w, int from, int to);
// Moves the selection to the clipboard.
void edit_Cut(Window w);

}  // namespace platform
