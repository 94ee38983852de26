#pragma once
// The libraries of the authoring program installed into each other as its entry installs them.
#include "dialogs/install.h"
#include "editing/install.h"
#include "media/install.h"
#include "reader/install.h"
#include "render/install.h"
#include "text_controls/install.h"

namespace dialogs_test {

inline void install_authoring_program() {
    render::install();
    text_controls::install();
    reader::install();
    media::install();
    editing::install();
    dialogs::install();
}

}  // namespace dialogs_test
