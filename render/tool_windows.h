#pragma once
// The author's command bars: the project toolbar along the top of the task window, and the
// floating drawing-tools and diagram-tools windows, each with two toolbars of drawing buttons. A
// drawing button only chooses the next drawing: it makes `tipo_operazione` "disegni <figure>",
// and the author then drags the figure's rectangle on the page. Any other command of a tool
// window goes on to the task window.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// The project toolbar (28 entries) on `parent`.
void tb_project_toolbar_Create(Window parent);

// The tool windows, as document windows of `parent` (the task window) at its right edge, each
// recorded as the newest in `finestra_tool_disegni` / `finestra_tool_diagrammi`.
Window win_tool_disegni_Create(Window parent);
Window win_tool_diagrammi_Create(Window parent);
// The objects tool window; no command opens it.
Window win_tool_oggetti_Create(Window parent);

platform::Handler win_tool_disegni_eh();
platform::Handler win_tool_diagrammi_eh();
platform::Handler win_tool_oggetti_eh();

// The drawing operation a tool button's command sets ("disegni linea" for 10824 ...), or nothing.
std::optional<std::string> operazione_del_pulsante(int command);

// The page window's commands 10654 "Disegni" and 10655 "Diagrammi": each opens its tool window
// when it is not shown and closes it when it is, setting the check mark of the item in the page
// window's menu to match.
bool comando_tool_disegni(Window w, const platform::Event& e);
bool comando_tool_diagrammi(Window w, const platform::Event& e);

// Puts the project toolbar into the services table and the two commands into the page window.
void install_tool_windows();

}  // namespace render
