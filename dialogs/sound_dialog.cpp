// The page's sound dialog.
#include "dialogs/sound_dialog.h"

#include <algorithm>
#include <vector>

#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_closing.h"
#include "editing/list_primitives.h"
#include "pagedb/databases.h"
#include "pagedb/term_codec.h"
#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using platform::Event;

constexpr int kFileButton = 10409, kFile = 10410;
// Each extension here is known to either cerca_tutto or file_midi. One added only to this mask
// could be chosen, but store_sound would refuse it.
constexpr const char* kSoundMask = "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3";

// The extension of the name's last component, lower-cased; empty when it has none.
std::string extension(const std::string& file) {
    // The folder part is dropped first, so a dot in a folder name does not count: C:\a.b\tune has
    // no extension.
    const std::string name = shell::bare_name(file);
    const auto dot = name.rfind('.');
    // TUNE.WAV gives "wav". A name ending in a dot gives the same empty text as a name without
    // one.
    return dot == std::string::npos ? std::string() : pagedb::fold_case(name.substr(dot + 1));
}

void choose(Window d) {
    const auto file = file_scelto(kSoundMask, "Suoni digitali", "Carica il suono", platform::fd_Multiple, false,
                                  cartella_del_campo(d, kFile));
    if (!file) return;
    platform::ctl_SetText(d, kFile, *file);
    // Control 1 is Apply; it is shown here once the field holds a chosen file. A cancelled choice
    // has already returned.
    mostra(d, 1, true);
}

// Apply: a digital sound replaces the page's sounds, a MIDI file its music; false for bad input.
bool store_sound(Window d) {
    const std::string file = platform::ctl_GetText(d, kFile);
    // An empty field or a missing file is refused before the current folder or the page changes.
    if (file.empty() || !platform::file_exists(file)) return false;
    shell::camb_dir_scelta(file);
    if (cerca_tutto(file) == "si") {
        // The one-element list takes the place of the whole `suoni` list; the page's `midi` facts
        // are not touched on this path.
        editing::metti_lista("suoni", std::vector<pagedb::Suono>{{file, "", 0, 0}});
        return true;
    }
    // A file that is neither digital nor MIDI is bad input, and the page keeps its facts.
    if (!file_midi(file)) return false;
    auto& page = pagedb::database_pagina();
    // The old facts are removed first, so exactly one `midi` fact remains after the addition.
    page.remove_all("midi");
    page.add_front(pagedb::to_term(pagedb::Midi{file, ""}));
    return true;
}

}  // namespace

std::string cerca_tutto(const std::string& file) {
    static const std::vector<std::string> digital{"wav", "mp3", "au", "snd", "aif", "aiff", "aifc", "rm"};
    return std::find(digital.begin(), digital.end(), extension(file)) != digital.end() ? "si" : "no";
}

// The match is exact after lower-casing: "mid" and "MID" pass, "midi" does not.
bool file_midi(const std::string& file) { return extension(file) == "mid"; }

// The result is true however the dialog was closed, so it does not tell whether a sound was
// stored.
bool dlg_suono_Create(Window page) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgSuono, page, platform::Handler(dlg_suono_eh));
    return true;
}

bool dlg_suono_eh(Window d, const Event& e) {
    // chiusura_di must have an entry for kDlgSuono, because its result is dereferenced at once, on
    // every event.
    const Chiusura c = *chiusura_di(kDlgSuono);
    if (e.kind == platform::e_create) platform::ctl_SetText(d, kFile, "");
    else if (clicked(e, kFileButton)) choose(d);
    else if (clicked(e, c.help_control)) ass(c.help_context);
    // Cancel (2) is left to the dialog, which closes with nothing written and no rebuild.
    else if (clicked(e, 1)) applica(d, c.kind, [d](Window) { return store_sound(d); });
    else return false;
    return true;
}

}  // namespace dialogs
