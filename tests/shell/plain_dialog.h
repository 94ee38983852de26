#pragma once
// A plain modal dialog for the tests of libraries below the dialogs library: it stands for a dialog
// that library opens, with that dialog's title, through the modal seam, and changes nothing.
#include <string>

#include "platform/gui/dialog.h"

namespace page_test {

// A modal dialog over `parent` with its title, one line of text and an OK button that closes it.
inline void open_plain_dialog(platform::Window parent, const std::string& title, const std::string& text) {
    platform::DialogDesc desc;
    desc.title = title;
    desc.rect = {0, 0, 320, 110};
    platform::ControlDesc line;
    line.id = 0;
    line.kind = platform::ctl_Static;
    line.rect = {10, 10, 310, 50};
    line.text = text;
    platform::ControlDesc ok;
    ok.id = 1;
    ok.kind = platform::ctl_DefPushButton;
    ok.rect = {120, 70, 200, 95};
    ok.text = "OK";
    desc.controls = {line, ok};
    platform::win_CreateDynDialog(platform::w_ModalDialog, desc, parent, platform::Handler{});
}

}  // namespace page_test
