// The project toolbar and the drawing and diagram tool windows.
#include "render/tool_windows.h"

#include <string_view>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/menu.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "render/child_window_clauses.h"
#include "render/shape_catalogue.h"
#include "resources/toolbars.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "shell/resource_registration.h"
#include "shell/services.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

constexpr int kAuthorMenu = 10599;
constexpr int kFirstDrawing = 10824, kLastDrawing = 10849;  // drawing tools
constexpr int kFirstDiagram = 10850, kLastDiagram = 10862;  // diagram tools
constexpr int kMenuCommandClauses = 10;

platform::Colour colour_of(const resources::ToolbarDesc& t) { return static_cast<platform::Colour>(t.colour); }

int place_of(resources::ToolbarSide side) {
    switch (side) {
        case resources::ToolbarSide::Top: return platform::tb_top;
        case resources::ToolbarSide::Bottom: return platform::tb_bottom;
        case resources::ToolbarSide::Left: return platform::tb_left;
        case resources::ToolbarSide::Right: return platform::tb_right;
    }
    return platform::tb_top;
}

// The toolbar of the resource named `name` on `parent`.
void toolbar(const char* name, Window parent) {
    const resources::ToolbarDesc* desc = resources::toolbar_resource(name);
    if (!desc) return;
    platform::toolbar_Create(place_of(desc->side), colour_of(*desc), parent, shell::layer_toolbar_items(*desc));
}

void set_state(const char* kind, const std::string& value) {
    shell::set_single(pagedb::database_stato(), shell::str_fact(kind, value));
}

void record_window(const char* kind, Window w) {
    shell::set_single(pagedb::database_stato(), Term::compound(kind, {shell::window_term(w)}));
}

// What tells one tool window from the other.
struct Tool {
    const char* shown_fact;   // "vero" while the window is shown
    const char* window_fact;  // the window made last
    int item;                 // the page window's command that shows and hides it
    int first, last;          // its drawing commands
    const char* toolbars[2];  // made in this order
};

const Tool kDrawingTools{"tool_disegni_presente", "finestra_tool_disegni", 10654, kFirstDrawing, kLastDrawing,
                         {"tb_disegni", "tb_frecce"}};
const Tool kDiagramTools{"tool_diagrammi_presente", "finestra_tool_diagrammi", 10655, kFirstDiagram, kLastDiagram,
                         {"tb_forme1", "tb_diagrammi"}};

// The check mark of `item` on the menus of the page windows and of the tool windows: a tool window
// carries its own copy of the page menu, kept as the page's is.
void check_on_menus(int item, bool check) {
    for (const Term& f : pagedb::database_pagina().all(Pattern::any("finestra_principale")))
        shell::trap([&] { platform::menu_Check(shell::window_of(f.args()[1]), item, check); });
    for (const Tool* tool : {&kDrawingTools, &kDiagramTools})
        if (auto f = pagedb::database_stato().first(Pattern::any(tool->window_fact)))
            shell::trap([&] {
                const Window w = shell::window_of(f->args()[0]);
                if (platform::win_Exists(w)) platform::menu_Check(w, item, check);
            });
}

// A new tool window's menu shows which tool windows are shown.
void check_shown_tools(Window w) {
    for (const Tool* tool : {&kDrawingTools, &kDiagramTools})
        shell::trap([&] { platform::menu_Check(w, tool->item, shell::holds(pagedb::database_stato(), tool->shown_fact, "vero")); });
}

bool make_toolbars(const Tool& tool, Window w, const Event& e) {
    if (e.kind != platform::e_create) return false;
    for (const char* name : tool.toolbars) toolbar(name, w);
    return true;
}

bool close_in_author_mode(const Tool& tool, Window w, const Event& e) {
    if (e.kind != platform::e_closerequest || !pagedb::al()) return false;
    set_state(tool.shown_fact, "falso");
    check_on_menus(tool.item, false);
    platform::win_Destroy(w);
    return true;
}

bool choose_drawing(const Tool& tool, const Event& e) {
    if (e.kind != platform::e_menu || e.command < tool.first || e.command > tool.last) return false;
    auto operation = operazione_del_pulsante(e.command);
    if (!operation) return false;
    shell::set_single(pagedb::database_pagina(), shell::str_fact("tipo_operazione", *operation));
    return true;
}

platform::Handler tool_handler(const Tool& tool) {
    platform::Handler h;
    h.add_clause([&tool](Window w, const Event& e) { return make_toolbars(tool, w, e); });
    h.add_clause([&tool](Window w, const Event& e) { return close_in_author_mode(tool, w, e); });
    h.add_clause([&tool](Window, const Event& e) { return choose_drawing(tool, e); });
    h.add_clause(ridimensiona);
    h.add_clause(menu_al_padre);
    return h;
}

Window make_tool(const Tool& tool, Window parent, int right_margin, platform::StyleFlags flags,
                 platform::Handler handler) {
    const platform::Rct c = platform::win_GetClientRect(parent);
    const platform::Rct place{c.right - right_margin, c.top + 25, c.right - right_margin + 54, c.top + 355};
    const Window w = platform::win_Create(platform::w_TopLevel, place, "", kAuthorMenu, parent, flags, std::move(handler));
    record_window(tool.window_fact, w);
    check_shown_tools(w);
    return w;
}

// The page window's command that shows the tool window when it is hidden and hides it when shown.
bool switch_tool(const Tool& tool, Window (*create)(Window), Window w, const Event& e) {
    if (e.kind != platform::e_menu || e.command != tool.item) return false;
    auto& state = pagedb::database_stato();
    auto recorded = state.first(Pattern::any(tool.window_fact));
    if (shell::holds(state, tool.shown_fact, "falso")) {
        set_state(tool.shown_fact, "vero");
        shell::trap([&] { platform::menu_Check(w, tool.item, true); });
        check_on_menus(tool.item, true);
        // A tool window left open by an earlier page is the one shown: no second one beside it.
        if (!recorded || !platform::win_Exists(shell::window_of(recorded->args()[0])))
            create(platform::vpi_GetTaskWin());
        return true;
    }
    if (!shell::holds(state, tool.shown_fact, "vero")) return false;
    set_state(tool.shown_fact, "falso");
    shell::trap([&] { platform::menu_Check(w, tool.item, false); });
    check_on_menus(tool.item, false);
    if (recorded)
        shell::trap([&] { platform::win_Destroy(shell::window_of(recorded->args()[0])); });
    return true;
}

}  // namespace

std::optional<std::string> operazione_del_pulsante(int command) {
    // The drawing buttons list the catalogue in its own order, one command each from 10824.
    const auto& names = nomi_del_catalogo();
    const int index = command - kFirstDrawing;
    if (index < 0 || index >= static_cast<int>(names.size())) return std::nullopt;
    return "disegni " + std::string(names[static_cast<std::size_t>(index)]);
}

void tb_project_toolbar_Create(Window parent) { toolbar("tb_project_toolbar", parent); }

platform::Handler win_tool_disegni_eh() { return tool_handler(kDrawingTools); }
platform::Handler win_tool_diagrammi_eh() { return tool_handler(kDiagramTools); }

platform::Handler win_tool_oggetti_eh() {
    platform::Handler h;
    h.add_clause([](Window w, const Event& e) {
        if (e.kind != platform::e_create) return false;
        toolbar("tb_video2", w);
        toolbar("tb_video1", w);
        return true;
    });
    h.add_clause(ridimensiona);
    h.add_clause(menu_al_padre);
    return h;
}

// Both tool windows stay on top: the page they draw on never covers them while they are open.
Window win_tool_disegni_Create(Window parent) {
    return make_tool(kDrawingTools, parent, 70, {platform::wsf_TitleBar, platform::wsf_Close, platform::wsf_TopMost},
                     win_tool_disegni_eh());
}

Window win_tool_diagrammi_Create(Window parent) {
    return make_tool(kDiagramTools, parent, 90, {platform::wsf_TitleBar, platform::wsf_Close, platform::wsf_TopMost},
                     win_tool_diagrammi_eh());
}

Window win_tool_oggetti_Create(Window parent) {
    const Window w = platform::win_Create(platform::w_TopLevel, {2, 25, 56, 220}, "Oggetti", 0, parent,
                                          {platform::wsf_TitleBar, platform::wsf_TopMost}, win_tool_oggetti_eh());
    record_window("finestra_tool_oggetti", w);
    return w;
}

bool comando_tool_disegni(Window w, const Event& e) { return switch_tool(kDrawingTools, win_tool_disegni_Create, w, e); }
bool comando_tool_diagrammi(Window w, const Event& e) {
    return switch_tool(kDiagramTools, win_tool_diagrammi_Create, w, e);
}

void install_tool_windows() {
    shell::services().tb_project_toolbar_Create = tb_project_toolbar_Create;
    static const bool installed = [] {
        auto& commands = shell::page_clauses(kMenuCommandClauses);
        commands.insert(commands.end(), {comando_tool_disegni, comando_tool_diagrammi});
        return true;
    }();
    (void)installed;
}

}  // namespace render
