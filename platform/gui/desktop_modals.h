#pragma once
// The modal provider of the desktop: the real Qt dialogs.
#include <QString>
#include <memory>
#include <string>

#include "platform/gui/modal.h"

namespace platform {

std::shared_ptr<ModalProvider> make_desktop_modals();

// The text of a note or an error report as its box shows it. A run of characters between blanks
// is never broken over two lines, so that a path, a file name or an address is read whole on one
// line (the box grows to hold it): a word joiner follows each punctuation mark inside a run,
// where the line-breaking rules allow a break (after the "/" of a path, a "-"). Breaks at blanks
// and line feeds stay.
QString message_text(const std::string& text);

}  // namespace platform
