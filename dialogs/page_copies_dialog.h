#pragma once
// "Moltiplica la pagina": copies the page of a page window into a numbered run of page files
// beside it, B_1.pag to B_N.pag, B being the page file's name without its final ".pag". Each copy
// holds the page's text unchanged; an existing copy is first kept as its ".BAK". The advance type
// adds a way of going through the run: "con il mouse" gives the page itself a key-stepped page
// stream over the copies (saved with the page), "con toolbar automatico" gives every copy the
// automatic navigation bar.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgMoltiplica = 10574;
inline constexpr int kMoltiplicaNumero = 10014, kMoltiplicaPrima = 10580, kMoltiplicaUltima = 10579;
inline constexpr int kMoltiplicaLarghezza = 10578, kMoltiplicaAltezza = 10065, kMoltiplicaAvanzamento = 10582;
inline constexpr const char* kNoteFinito = "Finito il lavoro";
inline constexpr const char* kNoteMisuraPagina =
    "Non si pu\xF2 moltiplicare la pagina: il suo sfondo non ne dice la misura. Lo sfondo deve essere un solo "
    "colore o una sola immagine.";

// The page file's name without its final ".pag" (letter case not counted); nothing for a name
// that does not end so.
std::optional<std::string> generic(const std::string& page);
// B + "_1.pag", and B + "_" + number + ".pag" with the number text as typed.
std::optional<std::string> prima_pagina(const std::string& page);
std::optional<std::string> ultima_pagina(const std::string& page, const std::string& number);

// Opens the dialog modally over the page window. False, opening nothing, when the window's title
// does not end in ".pag" or the page file cannot be read; when its text gives no page size (a
// background of several colours, or of colours and pictures) the note kNoteMisuraPagina says so.
bool dlg_robot_Create(platform::Window page);
bool dlg_robot_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
