/*
 * Turns the sounds of a page into MCI command strings and puts the reader's builders into the
 * services table. For sound objects, the shared walk is given `esegui_suono_e_evento`, which picks
 * one of three routes: external player, background play, or picture followed by a play that
 * blocks. The page fact `prima_volta_del_suono` gates these routes, and only background play
 * clears it. Sounds and music use separate aliases, "sound" and "bello", so closing one leaves the
 * other playing.
 */
#include "zureduv/reader_sound.h"

#include "media/sound_objects.h"
#include "media/voice_stream.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/host/files.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "platform/media/mci.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/services.h"
#include "shell/text_case.h"

namespace zureduv {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kLabelEffect = 12005, kLabelGrain = 2;

bool first_sound() { return shell::holds(pagedb::database_pagina(), "prima_volta_del_suono", "vero"); }

// "open <file> type <device> alias sound", the device by the final extension; false when the file
// has no word or no device.
bool open_sound(const std::string& path) {
    // Word and device are both settled before a command is sent, so a file lacking either leaves
    // the alias unopened.
    auto word = media::prima_di_tentativi(path);
    auto device = media::drive_suono_per_estensione(path);
    if (!word || !device) return false;
    // The alias is fixed and MCI refuses a second open under an alias in use, so callers send
    // "close sound" first.
    platform::mciSendStringA("open " + shell::lower_case(*word) + " type " + *device + " alias sound");
    return true;
}

void play_to_its_end(const std::string& path) {
    platform::mciSendStringA("close sound");
    if (!open_sound(path)) return;
    platform::mciSendStringA("set sound time format ms");
    // With "wait" the command returns when the playing has ended, which holds up the page build
    // here; the close after it frees the alias.
    platform::mciSendStringA("play sound wait");
    platform::mciSendStringA("close sound");
}

void play_in_background(const std::string& path) {
    platform::mciSendStringA("close sound");
    if (open_sound(path)) platform::mciSendStringA("play sound");
    // Set even when the file could not be opened. A later call in the same visit then stops at
    // `first_sound`, so a labelled sound after a plain one stays silent, while one before it
    // plays.
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_del_suono", "falso"));
}

bool exists(const std::string& file) {
    return shell::trap([&] { return platform::file_exists(file); });
}

}  // namespace

bool scegli_evento(Window w, const std::string& label, int x, int y) {
    const auto found = shell::tentativi(label);
    // The result decides whether the caller plays the sound: "niente" lets it play without a
    // picture, another label without a file suppresses it.
    if (!found || !exists(*found)) return label == "niente";
    // The trap's result is not used: a picture that fails to load still gives true, and its sound
    // plays.
    shell::trap([&] {
        platform::FileInfo info;
        platform::L_FileInfo(*found, info);
        platform::BitmapHandle bitmap;
        platform::L_LoadBitmap(*found, bitmap, 24, 4);
        const platform::Rct src{0, 0, info.Width, info.Height};
        // Same size as the source, so nothing is scaled: a 100 x 50 picture at (20, 30) fills {20,
        // 30, 120, 80}.
        const platform::Rct dst{x, y, x + info.Width, y + info.Height};
        const platform::Hdc dc = platform::GetDC(w);
        platform::L_EfxPaintBitmap(dc, bitmap, src, src, dst, dst, kLabelEffect, kLabelGrain, 0, 1, 1, 0, 0, 0, 0,
                                   platform::kRopSourceCopy);
        platform::ReleaseDC(w, dc);
        platform::L_FreeBitmap(bitmap);
    });
    return true;
}

bool esegui_suono_e_evento(Window w, const pagedb::Suono& sound, const std::string& path, bool) {
    if (!first_sound()) return true;
    if (sound.list.empty() && media::estensione_finale(path) == ".rm") {
        // This route leaves the flag alone, so later sounds of the visit can still play.
        media::avvia_realmedia(path.find("http://") != std::string::npos ? path : "file:" + path);
        return true;
    }
    if (sound.list.empty()) {
        play_in_background(path);
        return true;
    }
    if (scegli_evento(w, sound.list, sound.param1, sound.param2)) play_to_its_end(path);
    return true;
}

bool crea_suono(Window w, const std::vector<pagedb::Suono>& sounds) {
    return media::crea_suono_con(w, sounds, esegui_suono_e_evento);
}

bool crea_suono_midi(Window, const std::string& file, const std::string& option) {
    if (!pagedb::il() || !pagedb::database_pagina().contains(Pattern{"midi", {Term::string(file), Term::string(option)}}))
        return false;
    // Resolved before the close below, so a file that gives no word does not cut off music already
    // playing.
    auto word = media::mci_file(file);
    if (!word) return false;
    platform::mciSendStringA("close bello");
    platform::mciSendStringA("open " + *word + " type sequencer alias bello");
    platform::mciSendStringA("play bello");
    // The music plays at every build and needs no first-sound flag; it leaves the flag to the
    // page's voice stream, built after it, which opens only on a first build (the sample's media
    // page has both).
    return true;
}

bool crea_stream_sonoro(Window w, const std::string& file, const std::string& zone,
                        const std::vector<pagedb::Elenco>& marks, int number) {
    return media::crea_stream_sonoro_con(w, file, zone, marks, number,
                                         media::StreamOpening{true, media::drive_suono_per_estensione});
}

void install_reader_sound() {
    shell::Services& s = shell::services();
    s.crea_suono = crea_suono;
    s.crea_suono_midi = crea_suono_midi;
    s.crea_stream_sonoro = crea_stream_sonoro;
}

}  // namespace zureduv
