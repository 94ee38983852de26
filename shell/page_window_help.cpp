// Beside the page window: the help line of the frame, the about box and help at a context.
#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/help.h"
#include "platform/gui/resources.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "shell/handles.h"
#include "shell/page_window.h"

namespace shell {

namespace {

constexpr int kHelpLineField = 10869;
constexpr int kAboutDialog = 10356;
constexpr int kAboutIcon = 9012;

platform::DialogDesc about_dialog() {
    using platform::ControlDesc;
    platform::DialogDesc d;
    d.title = "Informazioni";
    d.rect = {0, 0, 320, 200};
    auto control = [](int id, int kind, platform::Rct rect, const char* text, int icon = 0) {
        ControlDesc c;
        c.id = id;
        c.kind = kind;
        c.rect = rect;
        c.text = text;
        c.icon_id = icon;
        return c;
    };
    d.controls = {
        control(0, platform::ctl_Icon, {16, 16, 48, 48}, "", kAboutIcon),
        control(0, platform::ctl_Static, {64, 16, 304, 36}, "P E L A G R I N"),
        control(0, platform::ctl_Static, {64, 40, 304, 60}, "presenta"),
        control(0, platform::ctl_Static, {64, 64, 304, 84}, "Sistema Voduru Multimediale"),
        control(0, platform::ctl_Static, {64, 96, 304, 132}, "Autori e collaboratori del progetto Pelagrin"),
        control(1, platform::ctl_DefPushButton, {120, 156, 200, 182}, "OK"),
    };
    return d;
}

}  // namespace

void tb_help_line_Create(Window w) {
    const platform::Window toolbar =
        platform::toolbar_Create(platform::tb_bottom, platform::vpi_ComposeRGB(129, 136, 217), w,
                                 {platform::tb_text_field(kHelpLineField, 452, "P E L A G R I N : edizione autore", true)});
    auto& state = pagedb::database_stato();
    state.remove_all("fin_help");
    const platform::FontBytes font = platform::font_Create(platform::ff_Times, 0, 8);
    platform::win_SetFont(toolbar, font);
    state.add_front(pagedb::Term::compound(
        "fin_help", {window_term(toolbar), pagedb::Term::binary(std::string(font.begin(), font.end()))}));
}

bool dlg_about_dialog_eh(Window dialog, const platform::Event& e) {
    if (e.kind != platform::e_control || e.id != 1) return false;
    platform::win_Destroy(dialog);
    return true;
}

// The about box, from the registered resource or this project's own description.
void dlg_about_dialog_Create(Window parent) {
    try {
        platform::res_Dialog(kAboutDialog);
    } catch (const pagedb::RunError&) {
        platform::res_RegisterDialog(kAboutDialog, about_dialog());  // no resource gives the box yet
    }
    platform::win_CreateResDialog(platform::w_ModalDialog, kAboutDialog, parent, platform::Handler(dlg_about_dialog_eh));
}

std::string help_file() { return platform::program_folder() + "quillora.hlp"; }

void project_ShowHelpContext(int context) { platform::vpi_ShowHelpContext(help_file(), context); }

}  // namespace shell
