#pragma once
// Scroll bars of child windows made with style flags 7 (horizontal) and 8 (vertical). A bar is
// shown while its range has a maximum above its minimum. What the user does with a bar reaches
// the window as e_hscroll or e_vscroll with a scroll code and the position; the bar itself
// moves only when the program sets its position.
#include "platform/gui/gui_types.h"

namespace platform {

enum ScrollBar : int { sb_Horz = 0, sb_Vert = 1 };
enum ScrollCode : int {
    sc_LineUp = 0, sc_LineDown = 1, sc_PageUp = 2, sc_PageDown = 3, sc_Thumb = 4, sc_ThumbTrack = 5,
    sc_Top = 6, sc_Bottom = 7, sc_EndScroll = 8,
};

struct ScrollRange {
    int min = 0;
    int max = 0;
};

// A window without that bar ignores the set calls and answers 0 to the get calls.
void win_SetScrollRange(Window w, int bar, int min, int max);
ScrollRange win_GetScrollRange(Window w, int bar);
void win_SetScrollPos(Window w, int bar, int pos);
int win_GetScrollPos(Window w, int bar);
bool win_ScrollBarShown(Window w, int bar);
// Acts on the bar as the user would (a ScrollCode); for tests and keyboard handling.
void win_ScrollAction(Window w, int bar, int code);

}  // namespace platform
