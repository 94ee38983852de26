#pragma once
// The rich-text control: a child window that shows and edits a rich-text document (RTF, see
// rtf_reader.h), with hypertext links, pages, a background picture and printing. Program code
// calls it by the names of the rich-text library it stands for. Every call names the control by
// its window; a window that is gone raises RunError(kErrBadWindow), a window that is not a
// rich-text control RunError(kErrInvalidParameter). File names are Windows names (cp1252).
//
// Hypertext links: a link's code is hidden text (character style ter_Hidden) followed by its
// visible phrase (style ter_HyperLink). A left click on a phrase puts the caret there and, when
// the parent window lets native messages through (win_EnableHook), sends the parent the native
// event kTerHypertextMessage with the control's window id as lparam. In an editable control,
// Ctrl+K sends kTerLinkRequestMessage (wparam 1, lparam 688), the request to make a link of the
// selection, and Ctrl+S saves the document to the file it was read from or last saved to.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform {

inline constexpr std::uint32_t kTerHypertextMessage = 0x0AA6;   // WM_USER + 0x6A6, 2726
inline constexpr std::uint32_t kTerLinkRequestMessage = 0x0AAB; // WM_USER + 0x6AB, 2731
inline constexpr std::int64_t kTerLinkRequestW = 1;
inline constexpr std::int64_t kTerLinkRequestL = 688;
// The room callers give a phrase or a link code, the closing zero byte included.
inline constexpr std::size_t kTerBufferSize = 300;

// Bits of the style word; the others change nothing.
enum TerStyle : int {
    ter_WordWrap = 0x1,   // lines break at the window's edge
    ter_HScroll = 0x4,    // horizontal scroll bar when the text is wider than the window
    ter_VScroll = 0x8,    // vertical scroll bar when the text is longer than the window
    ter_ReadOnly = 0x200, // the reader cannot change the text
    // A document window of its own instead of a box on its parent: a title bar with the
    // document's name and a close box, and a "File" menu that opens and saves RTF files (the
    // commands below). Inside the frame of a task window it is one of the frame's document
    // windows; over another window it is a window of its own above that one. Closing it, or
    // opening another file, over changes not saved asks whether to save them first.
    ter_DocumentWindow = 0x800,
};

// The commands of a document window's menu, as e_menu events of the control's window.
inline constexpr int kTerOpen = 1, kTerSave = 2, kTerSaveAs = 3;

// Character styles of SetTerCharStyle.
enum TerCharStyle : int {
    ter_Bold = 0x1, ter_Italic = 0x2, ter_Underline = 0x4, ter_Hidden = 0x40, ter_HyperLink = 0x4000,
};

// Creates the control at (x, y) with the given size as a child of `parent`, empty, with the
// style word `style`. `reserved` is kept for the caller and changes nothing. With
// ter_DocumentWindow, (x, y) is where its window stands in the parent's client area and the size
// is that of its text area.
Window TerCreateWindowAlt(int x, int y, int width, int height, int reserved, Window parent, int style);

// The largest rich-text file read. The box lays its whole text out, in time that grows with the
// text: a file of 4 MB of text in short paragraphs, the slowest to lay out, shows in seconds, so a
// larger file is refused before it is read.
inline constexpr std::size_t kMaxRichTextFileBytes = std::size_t{4} << 20;

// Loads a document: RTF, or plain text when the file does not begin with "{\rtf". A control that
// shows single pages (TerPosPage) shows the new document's first page. False, with the old
// document kept, when the file cannot be read; a file over kMaxRichTextFileBytes is not read, and
// the user is told in a note naming it.
bool ReadTerFile(Window control, const std::string& file);
// Writes the document as RTF. False when the file cannot be written.
bool SaveTerFile(Window control, const std::string& file);
// The document as RTF.
std::string ter_GetRtf(Window control);
// Before the document is left: when it changed since it was read or saved, asks "Vuoi
// registrare le modifiche ?" ("Si", "No", "Annulla") and saves it on "Si", as Ctrl+S does. True
// when it may be left (nothing changed, saved, or "No"); false on "Annulla" or a failed save.
bool ter_OfferSave(Window control);
// The rich-text controls made on `parent` (TerCreateWindowAlt) that are still there, oldest first.
std::vector<Window> ter_Controls(Window parent);
// The visible text: hidden text left out, paragraphs ended by "\n" except the last (cp1252).
std::string ter_GetText(Window control);

// Shows page `page` (from 0) of the document alone; pages end at page breaks. A page past the
// last shows the last. False when the page is negative.
bool TerPosPage(Window control, int page);
// The number of pages, and the page shown alone (-1 while the whole document shows).
int ter_PageCount(Window control);
int ter_CurrentPage(Window control);

// Switches the flag bits `flags` on (`on`) or off; gives the flags now in force. The flags are
// kept for the caller and change nothing of the control.
int TerSetFlags(Window control, bool on, int flags);

// Loads a picture file into the control and gives its id (from 1), or 0 when it cannot be read.
// `x` and `y` are kept for the caller.
int TerPictureFromFile(Window control, const std::string& file, int x, int y);
// Shows the picture `id` stretched behind the whole text area; id 0 removes the background.
// False for an unknown id.
bool TerSetBkPictId(Window control, int id, int x, int y);

// The link phrase at line `line`, column `column` of the text (-1, -1: at the caret) and its
// code, each cut to `buffer` - 1 bytes, as a buffer of that size with its zero byte holds them.
// Both are empty when no phrase is there; false then.
bool TerGetHypertext2(Window control, int line, int column, std::string& text, std::string& code, int flag,
                      std::size_t buffer = kTerBufferSize);

// Prints the whole document into a new PDF file of the layer's printing (print.h) and gives the
// file's host path. `dialog` is kept for the caller. Nothing when no file can be written.
std::optional<std::string> TerPrint(Window control, int dialog);

// Editing at the caret, as the link dialog writes links.
bool TerDeleteBlock(Window control, bool repaint);
// Switches a character style on or off for the text inserted next at the caret.
bool SetTerCharStyle(Window control, int style, bool on, bool repaint);
// Sets the colour of the text inserted next.
bool SetTerColor(Window control, Colour colour, bool repaint);
// Inserts `text` (cp1252) at line `line`, column `column` (-1, -1: at the caret) in the styles
// switched on; in style ter_Hidden it becomes hidden text.
bool TerInsertText(Window control, const std::string& text, int line, int column, bool repaint);

}  // namespace platform
