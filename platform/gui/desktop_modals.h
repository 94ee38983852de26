#pragma once
// The modal provider of the desktop: the real Qt dialogs.
#include <memory>

#include "platform/gui/modal.h"

namespace platform {

std::shared_ptr<ModalProvider> make_desktop_modals();

}  // namespace platform
