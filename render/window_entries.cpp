#include "render/window_entries.h"

#include "pagedb/databases.h"
#include "shell/handles.h"

namespace render {

namespace {

// Removes the facts of `kind` (a registry kind) that name window `w`.
void forget(const char* kind, platform::Window w) {
    const pagedb::Pattern of_window{kind, {shell::window_term(w), {}, {}, {}, {}, {}, {}, {}}};
    while (pagedb::database_stato().remove_first(of_window)) {
    }
}

}  // namespace

void forget_entries(platform::Window w) { forget("struttura_unica", w); }

void forget_window_objects(platform::Window w) {
    for (const char* kind : {"struttura_unica", "struttura_unica_1", "struttura_unica_sel"}) forget(kind, w);
    // The tabs of the old page's tables: a click where they stood finds none on the next page.
    const pagedb::Pattern tabs{"coordinate_tabella", {shell::window_term(w), {}, {}, {}, {}, {}, {}}};
    while (pagedb::database_pagina().remove_first(tabs)) {
    }
}

}  // namespace render
