#pragma once
// The page-file commands of a page window in author mode: a new page or another page after the
// save question (10601 F1, 10602 F8), save as (10603 F9), the page text in an editor window
// (10604 Ctrl+E, 10605 any page file), any text file of the course in the same editor ("Editor di
// testo", 10660), deleting files (10609), the next numbered page as a full copy
// (10822) or with the background alone (10647), and the window's own exit (10610).
// A page window's title is the path of its page file; a command that moves the window to another
// file changes its title, and the next update reloads the page from that file.
#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

inline constexpr int kCmdNuovaPagina = 10601;
inline constexpr int kCmdApriPagina = 10602;
inline constexpr int kCmdSalvaPaginaCome = 10603;
inline constexpr int kCmdTestoPagCorrente = 10604;
inline constexpr int kCmdTestoDellaPagina = 10605;
inline constexpr int kCmdCancellaFile = 10609;
inline constexpr int kCmdEditorDiTesto = 10660;
inline constexpr int kCmdEsci = 10610;
inline constexpr int kCmdCreaPaginaCopia = 10822;
inline constexpr int kCmdCreaPaginaVuota = 10647;
// The task window's commands that follow 10601 and 10602.
inline constexpr int kCmdTaskNuovo = 10696;
inline constexpr int kCmdTaskApri = 10697;

// The answer of the save question of 10601 (prop_prop), 10602 (prop_prop1) and 10610
// (prop_prop2): 0 ("Si") saves through 10603 and then closes the page, 1 ("No", Esc, close box)
// closes it unsaved; 10601 and 10602 then send 10696 or 10697 to the task window. When the save
// is cancelled or fails, the page stays open and nothing more happens. False for any other
// answer, or when the page window cannot be closed.
bool prop_prop(int answer, Window page);
bool prop_prop1(int answer, Window page);
bool prop_prop2(int answer, Window page);

// Command 10603 in author mode: saves the page database to a file chosen in the save dialog and
// moves the window to it. True when the page was written; false when not in author mode, when
// the dialog was cancelled, when the working facts it keeps are missing, or when the write
// failed (the working state is then put back and the error reported).
bool salva_pagina_come(Window page);

// Appends the clauses of these commands to the page window handler's groups 4, 5, 15 and 24.
// Runs once; later calls add nothing.
void install_page_file_clauses();

}  // namespace shell
