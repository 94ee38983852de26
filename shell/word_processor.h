#pragma once
// A stand-in of the rich-text control that the word-processor command opens: a child window
// of its parent that holds the highlighted hypertext phrase and its link code. The real
// control comes with the rich-text page objects; this keeps the task window's calls and what
// they rely on.
#include <cstddef>
#include <string>

#include "platform/gui/gui_types.h"

namespace shell {

// Creates the control as a child window of `parent` at (x, y) with the given size. `reserved`
// and `style` are the control's own settings and change nothing here.
platform::Window TerCreateWindowAlt(int x, int y, int width, int height, int reserved, platform::Window parent,
                                    int style);

// The highlighted hypertext phrase and its link code of the control, each cut to at most
// `limit` bytes, so that no answer outgrows the room its caller has for it. `line` and
// `column` -1 ask for the phrase at the caret. Raises RunError(kErrBadWindow) for a window
// that is gone.
void TerGetHypertext2(platform::Window control, int line, int column, std::string& text, std::string& code,
                      std::size_t limit);

// Sets what the control holds as highlighted phrase and link code.
void ter_SetHypertext(platform::Window control, const std::string& text, const std::string& code);

}  // namespace shell
