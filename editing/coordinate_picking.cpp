// Picking page coordinates into open dialogs.
#include "editing/coordinate_picking.h"

#include <string>

#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/handles.h"

namespace editing {

namespace {

// Writes the point of a mouse press into two fields of an open dialog, guided by a table. A row
// joins a button and a picking mode to the state fact that records the dialog's window and to the
// control ids for x and y. scrivi_coordinate reads the current mode from the state, tries the rows
// that match it and the button, and stops at the first whose fields could be set. A further mode
// therefore needs only further rows.
struct Alternative {
    int button;
    const char* mode;
    const char* dialog_fact;
    int x_field, y_field;
};

constexpr int kLeft = platform::mb_Left, kRight = platform::mb_Right;

// Control ids are unique only within one dialog: 10065 serves both "trascinamento" and
// "controlli". "timer pagina" has a left row only, so a right press in that mode is not taken.
constexpr Alternative kAlternatives[] = {
    {kLeft, "trascinamento", "finestra_dialogo_trascinamento", 10065, 10117},
    {kRight, "trascinamento", "finestra_dialogo_trascinamento", 10118, 10119},
    {kLeft, "toolbar", "finestra_dialogo_toolbar", 10201, 10202},
    {kRight, "toolbar", "finestra_dialogo_toolbar", 10203, 10204},
    {kLeft, "timer pagina", "finestra_dial_timer_pag", 10168, 10169},
    {kLeft, "coordinate_per_link_S", "finestra_per_link_s", 10174, 10175},
    {kLeft, "controlli", "finestra_dial_controlli", 10341, 10342},
    {kLeft, "coordinate", "finestra_dialogo_coord", 10371, 10372},
    {kRight, "coordinate_per_link_S", "finestra_per_link_s", 10176, 10177},
    {kRight, "controlli", "finestra_dial_controlli", 10065, 10343},
    {kRight, "coordinate", "finestra_dialogo_coord", 10373, 10374},
};

// The field's text set under a trap: a dialog gone or without the control gives false.
bool set_field(platform::Window dialog, int field, int value) {
    return shell::trap([&] {
        platform::win_SetText(platform::win_GetCtlHandle(dialog, field), std::to_string(value));
        return true;
    });
}

}  // namespace

bool scrivi_coordinate(platform::Window, const platform::Event& e) {
    if (e.kind != platform::e_mousedown) return false;
    const auto mode = pagedb::database_stato().first(pagedb::Pattern::any("voduru_zureduv1"));
    if (!mode) return false;
    for (const Alternative& a : kAlternatives) {
        if (a.button != e.button || mode->args()[0].as_string() != a.mode) continue;
        const auto dialog = pagedb::database_stato().first(pagedb::Pattern::any(a.dialog_fact));
        if (!dialog) continue;
        const platform::Window d = shell::window_of(dialog->args()[0]);
        // A right press at 40, 25 in mode "toolbar" puts "40" into 10203 and "25" into 10204. The
        // y field is tried only after x was set.
        if (set_field(d, a.x_field, e.point.x) && set_field(d, a.y_field, e.point.y)) return true;
    }
    return false;
}

}  // namespace editing
