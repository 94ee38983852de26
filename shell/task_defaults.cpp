// The task window's run-time defaults and its toolbars.
#include <vector>

#include "pagedb/databases.h"
#include "platform/gui/toolbar.h"
#include "resources/toolbars.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/page_window.h"
#include "shell/resource_registration.h"
#include "shell/services.h"
#include "shell/task_window.h"

namespace shell {

namespace {

using pagedb::Term;

Term num(std::int64_t v) { return Term::integer(v); }
Term str(std::string s) { return Term::string(std::move(s)); }
Term rct(int l, int t, int r, int b) { return Term::compound("rct", {num(l), num(t), num(r), num(b)}); }
Term fact(std::string kind, std::vector<Term> args) { return Term::compound(std::move(kind), std::move(args)); }

// One default: the fact and the database it belongs to. The database is held as a function, so
// building the list does not reach it; set_task_defaults calls db() when it sets the fact.
struct Default {
    pagedb::Database& (*db)();
    Term fact;
};

// In the order the create step sets them.
std::vector<Default> task_defaults() {
    using pagedb::database_forme, pagedb::database_pagina, pagedb::database_stato;
    // The kind of each argument is part of the fact: default_per_forme holds its numbers as
    // strings ("3"), pari_passo as integers (3). Keep the kind when changing a value.
    return {
        {database_stato, fact("specifiche_testo_semplice", {str(""), str(""), str("0")})},
        {database_stato, str_fact("voduru_zureduv1", "normale")},
        {database_stato, str_fact("purchè_first", "si")},
        {database_stato, fact("colori_gradient_def", {num(0), num(255)})},
        {database_stato, str_fact("allineamento", "0x0000 0x0000 2 2 8421504 16777215 0")},
        {database_stato, fact("c_forme", {num(8421504), num(0), num(8421504), num(16777215), num(128), num(0), num(128), num(0)})},
        {database_stato, fact("pari_passo", {str(""), num(2000), rct(20, 20, 105, 127), num(0), rct(0, 0, 0, 0), num(1),
                                             num(8421504), num(0), num(8421504), num(1), num(3), num(16777215), num(128),
                                             num(0), num(3), num(0), num(128), num(0), num(3), num(5), num(5), num(0)})},
        {database_forme, fact("default_per_forme", {str("idc_rettangoli"), str("normale"), str("opaco"), str("solido"),
                                                    str("solido"), str("nessuno"), str("nessuno"), str("3"), str("3"),
                                                    str("3"), str("5"), str("5"), str("0"), str("0"), str("0"), str("0"),
                                                    str("0"), str("0"), str("0"), str("0")})},
        {database_stato, str_fact("fermo_a", "0")},
        {database_pagina, str_fact("prima_volta_apri", "vero")},
        {database_pagina, str_fact("toolbar_p", "assente")},
    };
}

}  // namespace

// Can be run again, because task_defaults builds a new vector each time; that is also why the
// facts may be moved out of it in the loop.
void set_task_defaults() {
    // This fact has no default value, so it is removed and not set; reset_tools does the same
    // after a page is opened.
    pagedb::database_stato().remove_all("finestra_di_edit_testo_semplice");
    for (Default& d : task_defaults()) set_single(d.db(), std::move(d.fact));
}

void tb_project_toolbar1_Create(platform::Window window) {
    const resources::ToolbarDesc* start = resources::toolbar_resource("tb_project_toolbar1");
    // If the resource is not found, the toolbar is still created, with no items.
    platform::toolbar_Create(platform::tb_top, platform::vpi_ComposeRGB(129, 136, 217), window,
                             start ? layer_toolbar_items(*start) : std::vector<platform::ToolbarItem>{});
}

bool metti_toolbar(platform::Window window) {
    // An error thrown by one step skips the steps after it. What trap answers is not used, so the
    // result is true in either case.
    trap([&] {
        platform::toolbar_remove(window);
        tb_help_line_Create(window);
        services().tb_project_toolbar_Create(window);
    });
    return true;
}

// Ends the first-opening state that set_task_defaults sets with "vero". The first call removes the
// fact, and later calls find nothing to do until the defaults are set again; the window is not
// used.
bool metti_i_tool(platform::Window) {
    auto& page = pagedb::database_pagina();
    if (page.contains(pagedb::Pattern{"prima_volta_apri", {Term::string("vero")}})) page.remove_all("prima_volta_apri");
    return true;
}

}  // namespace shell
