// Beside the page window: the help line of the frame, the about box and help at a context.
#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/help.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/handles.h"
#include "shell/page_window.h"

namespace shell {

namespace {

constexpr int kHelpLineField = 10869;
constexpr int kAboutDialog = 10356;

}  // namespace

void tb_help_line_Create(Window w) {
    const platform::Window toolbar =
        platform::toolbar_Create(platform::tb_bottom, platform::vpi_ComposeRGB(129, 136, 217), w,
                                 {platform::tb_text_field(kHelpLineField, 452, "P E L A G R I N : edizione autore", true)});
    auto& state = pagedb::database_stato();
    // Clears the earlier record before the new one is added below, so `fin_help` names just the
    // latest help line.
    state.remove_all("fin_help");
    const platform::FontBytes font = platform::font_Create(platform::ff_Times, 0, 8);
    platform::win_SetFont(toolbar, font);
    // The font is stored byte for byte beside its window, so one record yields both.
    state.add_front(pagedb::Term::compound(
        "fin_help", {window_term(toolbar), pagedb::Term::binary(std::string(font.begin(), font.end()))}));
}

// Handles control 1 alone. Every other event returns false and is left unhandled, including events
// from other controls of the box.
bool dlg_about_dialog_eh(Window dialog, const platform::Event& e) {
    if (e.kind != platform::e_control || e.id != 1) return false;
    platform::win_Destroy(dialog);
    return true;
}

// The about box, from its resource.
void dlg_about_dialog_Create(Window parent) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kAboutDialog, parent, platform::Handler(dlg_about_dialog_eh));
}

// The name is appended directly, so program_folder has to end with its separator.
std::string help_file() { return platform::program_folder() + "quillora.hlp"; }

void project_ShowHelpContext(int context) { platform::vpi_ShowHelpContext(help_file(), context); }

}  // namespace shell
