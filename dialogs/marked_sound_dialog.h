#pragma once
// The modeless dialog 10494 "Suono marcato": the page's marked sound (`stream_suoni`, one a page):
// a sound file, the rectangle the author drew (kept as text, "left top right bottom") and marks,
// each a time in milliseconds with the page, phrase or picture shown from then on. The author
// plays the sound in the dialog on the multimedia alias "sound" (the device type follows the
// file's kind), pauses where a mark belongs and adds the mark; its time is the paused position,
// which the author may change in the position field before adding the mark. Apply replaces the
// page's marked sound and saves the page.
//
// Also the small list steps of the marking dialogs.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgSuonoMarcato = 10494;

// The line of a page mark for the mark list `list`: its time is 0 for the first mark of an empty
// list, else `position`.
std::string trovato(Window list, int position, const std::string& page_file);

// Reads each line "elenco(" + line + ")" as a mark and puts it in front of the list of the first
// `mia_lista` fact, which it replaces: the marks in reverse order of the lines. Raises RunError
// for a line that is no mark.
void costruisci_lista_suono(const std::vector<std::string>& lines);

template <class T>
std::vector<T> aggiungi_elemento(std::vector<T> list, T element) {
    list.insert(list.begin(), std::move(element));
    return list;
}
// The elements of `front`, then those of `tail`.
template <class T>
std::vector<T> attacca1(std::vector<T> front, const std::vector<T>& tail) {
    front.insert(front.end(), tail.begin(), tail.end());
    return front;
}
// The elements of its second argument, then those of its first.
template <class T>
std::vector<T> attacca(const std::vector<T>& tail, std::vector<T> front) {
    return attacca1(std::move(front), tail);
}
template <class T>
std::vector<T> inverti_lista(const std::vector<T>& list) {
    return std::vector<T>(list.rbegin(), list.rend());
}

// Opens the dialog over the page window with the rectangle of `rettangolo_per_voduru`; returns at
// once. False, opening nothing, without that rectangle.
bool dlg_suono_marcato_create(Window page);
bool dlg_suono_marcato_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
