#pragma once
// The operations of other subsystems that the shell needs and whose whole behaviour is a few
// lines of bookkeeping; they fill the slots of the services table until their owners replace them.
#include <string>

#include "platform/gui/gui_types.h"

namespace shell::standin {

using platform::Window;

// Page records (standin_records.cpp).
void elimina_ptt();
void attiva(Window w);
void registra_la_directory(const std::string& path);
void cancella_timer(Window w);
void killtimervr(Window w);
void killtimervr1(Window w);
void cancella_pittura_vr();

// Windows (standin_windows.cpp).
void se_ce_popup();
void cancella_top();
void ricava_nome_generico(const std::string& name);

}  // namespace shell::standin
