// Shared control steps of the animation and mark dialogs.
#include "dialogs/dialog_controls.h"

#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"

namespace dialogs {

bool clicked(const platform::Event& e, int id) {
    return e.kind == platform::e_control && e.id == id && e.notification == platform::cn_Clicked;
}

void mostra(platform::Window dialog, int id, bool shown) {
    platform::win_SetState(platform::win_GetCtlHandle(dialog, id), {shown ? platform::wsf_Visible : platform::wsf_Invisible});
}

std::optional<std::string> file_scelto(const std::string& mask, const std::string& filter, const std::string& title,
                                       int flags, bool cambia) {
    auto names = platform::dlg_GetFileName(mask, {{filter, mask}}, title, flags);
    if (!names || names->name.empty() || !shell::trap([&] { return platform::file_exists(names->name); }))
        return std::nullopt;
    if (cambia) shell::trap([&] { shell::camb_dir(names->name); });
    return names->name;
}

}  // namespace dialogs
