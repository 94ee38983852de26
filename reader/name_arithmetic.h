#pragma once
// Taking page names and area texts apart: the folder, file name and trailing number of a page
// path (names without their ".pag"), the next name of a numbered series, and the action that
// follows a separator in a colour-map area's text.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

struct PercorsoDiviso {
    std::string file;      // the name after the last backslash (may be empty)
    std::string reversed;  // that name backwards
    std::string folder;    // up to and including the last backslash
};
// Nothing when the path holds no backslash.
std::optional<PercorsoDiviso> trova_numero_giusto(const std::string& path);

// The page path that a window's title `title` stands for, to step from: a bare name (a page that a
// link found by that name in the current folder, as a course tree's "#lezione_2.pag") is taken
// in the current folder, ".\\" put before it as the course index's links name their pages; any
// other title as it is. So a page steps on to its neighbours whichever link reached it.
std::string percorso_della_pagina(const std::string& title);

struct NomeNumerato {
    std::string text;  // what stands before the trailing digits, blanks kept
    int number = 0;    // the digits' value; leading zeros are lost
};
// The split of a name given backwards. Trailing white space of the name is dropped; nothing when
// the name does not end in a run of digits that is a whole number on its own (a1.2, a1e2, fax0
// and 17o0 end in a real, hexadecimal or octal number) or whose value passes 32 bits.
std::optional<NomeNumerato> trova_alfanum_num(const std::string& reversed);

// The name with its trailing number increased by one ("pag09" gives "pag10"); nothing when it
// has no usable trailing number.
std::optional<std::string> prendi_nome_vai(const std::string& name);

// Runs, on `w`, the action that follows the first ';' (ricava_link) or the first '§'
// (ricava_link1) of `text`; nothing without a separator. Always succeeds.
void ricava_link(Window w, const std::string& text);
void ricava_link1(Window w, const std::string& text);

// Runs an image-map action through azione_2 on each recorded toolbar window (finestra_toolbar),
// in fact order, until one succeeds; then, when none did, on `w`. The point is (0, 0) and the
// rectangle empty.
bool controlla_azione(Window w, const std::string& action);

}  // namespace reader
