/*
 * Builds a small modal dialog in code instead of from a dialog resource: control_desc fills one
 * control's description, and open_plain_dialog collects a text and a button and hands them over
 * with an empty handler.
 */
#include "shell/setup_dialogs.h"

#include <string>

#include "platform/gui/dialog.h"

namespace shell {

platform::ControlDesc control_desc(int id, int kind, platform::Rct rect, std::string text) {
    platform::ControlDesc c;
    c.id = id;
    c.kind = kind;
    c.rect = rect;
    c.text = std::move(text);
    return c;
}

void open_plain_dialog(platform::Window parent, const std::string& title, const std::string& text) {
    platform::DialogDesc desc;
    desc.title = title;
    desc.rect = {0, 0, 320, 110};
    desc.controls.push_back(control_desc(0, platform::ctl_Static, {10, 10, 310, 50}, text));
    // Centred in the dialog: (120 + 200) / 2 = 160, half of the width 320.
    desc.controls.push_back(control_desc(1, platform::ctl_DefPushButton, {120, 70, 200, 95}, "OK"));
    platform::win_CreateDynDialog(platform::w_ModalDialog, desc, parent, platform::Handler{});
}

}  // namespace shell
