#pragma once
// Operations of other subsystems whose whole behaviour is a few lines of bookkeeping on the page's
// records and windows, so the shell holds them: they fill their slots of the services table, where
// a program's entry may put its own variant.
#include <string>

#include "platform/gui/gui_types.h"

namespace shell::bookkeeping {

using platform::Window;

// Page records (page_records.cpp).
void elimina_ptt();
void attiva(Window w);
void registra_la_directory(const std::string& path);
void cancella_timer(Window w);
void killtimervr(Window w);
void killtimervr1(Window w);
void cancella_pittura_vr();

// Windows (page_window_closing.cpp).
void se_ce_popup();
void cancella_top();
void ricava_nome_generico(const std::string& name);

}  // namespace shell::bookkeeping
