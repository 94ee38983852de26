// Page sounds and MIDI music, and the sound services other parts share.
#include "media/sound_objects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <sstream>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/process.h"
#include "platform/media/mci.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/text_case.h"
#include "shell/menu_enabling.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Extra pixels below the measured text height in a caption's rectangle.
constexpr int kCaptionMargin = 4;
constexpr std::int64_t kPollMs = 1;

// From here on first_sound() is false, which keeps later passes over the page from starting its
// sounds again.
void sounds_started() {
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_del_suono", "falso"));
}

struct Caption {
    int size = 0;
    platform::Colour colour = 0;
    std::string text;
};

// "Size Colour Text": an integer, a real read as a colour, then the rest unchanged.
std::optional<Caption> scelta_font(const std::string& caption) {
    // For "12 255 Ciao" the size is 12, the colour 255 and the text " Ciao", with its leading
    // blank kept because reading stops right after the number.
    std::istringstream in(caption);
    Caption c;
    double colour = 0;
    if (!(in >> c.size) || !(in >> colour)) return std::nullopt;
    c.colour = static_cast<platform::Colour>(static_cast<std::int64_t>(std::llround(colour)));
    // When the caption ends with the colour, as in "12 255", the stream is at its end and tellg
    // gives -1; the text is then empty.
    const auto at = in.tellg();
    c.text = at < 0 ? std::string() : caption.substr(static_cast<std::size_t>(at));
    return c;
}

void draw_caption(Window w, const Caption& c, int x, int y) {
    // The font has to be set before the extent is measured, since the rectangle is sized from the
    // text in that font.
    platform::win_SetFont(w, platform::font_Create(platform::ff_Helvetica, 0, c.size));
    platform::win_SetForeColor(w, c.colour);
    const platform::Pnt extent = platform::win_GetTextExtent(w, c.text);
    platform::draw_TextInRect(w, {x, y, x + extent.x, y + extent.y + kCaptionMargin}, c.text, -1, platform::dt_Left);
}

// "close sound", then the file opened on the alias "sound" and played in the background.
bool play_on_sound(const std::string& file) {
    // The alias must be free before it can be opened again. The close comes before the checks, so
    // the previous sound stops even when the new file is refused.
    platform::mciSendStringA("close sound");
    auto word = mci_file(file);
    auto device = prendi_drive_suono(file);
    if (!word || !device) return false;
    platform::mciSendStringA("open " + *word + " type " + *device + " alias sound");
    platform::mciSendStringA("play sound");
    // True means that the commands were sent; the answers of MCI are not examined.
    return true;
}

// prendi_drive_suono takes the first row whose text occurs in the name, so row order counts there;
// drive_suono_per_estensione needs an equal extension.
const std::pair<const char*, const char*> kSoundTypes[] = {
    {".wav", "waveaudio"}, {".au", "MPEGVideo"},  {".snd", "MPEGVideo"}, {".aif", "MPEGVideo"},
    {".aiff", "MPEGVideo"}, {".aifc", "MPEGVideo"}, {".mp3", "MPEGVideo"}, {".rmi", "sequencer"},
    {".mid", "sequencer"}};

void testplay(const std::string& file) { avvia_realmedia("file:" + file); }

// One sound object; `first` tells whether the page's sounds are still to start on this visit.
bool esegui_suono_e_evento(Window w, const pagedb::Suono& s, const std::string& file, bool first) {
    if (s.list.empty() && first && shell::lower_case(file).find(".rm") != std::string::npos) {
        testplay(file);
        return true;
    }
    if (!s.list.empty()) {
        auto caption = scelta_font(s.list);
        if (!caption) return false;
        draw_caption(w, *caption, s.param1, s.param2);
        // The caption is drawn on every pass, the sound started only on the first.
        return !first || play_on_sound(file);
    }
    // `first` was read before the loop, while first_sound() is read now. Once one sound without a
    // caption has started, the later ones without a caption in the same pass stay silent;
    // captioned ones look at `first` alone.
    if (first && first_sound()) {
        if (!play_on_sound(file)) return false;
        sounds_started();
    }
    return true;
}

bool continua_o_stop(Window w, const std::string& kind) {
    if (kind == "file") return true;
    // The repaint is asked for only while the sounds are still marked as new. end_of_list then
    // clears the mark, so the next pass gives false and the repainting does not go on for ever.
    if (kind == "lista" && first_sound()) {
        platform::win_Invalidate(w);
        return true;
    }
    return false;
}

bool end_of_list(Window w) {
    auto kind = pagedb::database_stato().first(Pattern::any("discrimina_file_lista"));
    if (!kind || !continua_o_stop(w, kind->args()[0].as_string())) return false;
    sounds_started();
    return true;
}

}  // namespace

bool first_sound() { return shell::holds(pagedb::database_pagina(), "prima_volta_del_suono", "vero"); }

bool crea_suono(Window w, const std::vector<pagedb::Suono>& sounds) { return crea_suono_con(w, sounds, esegui_suono_e_evento); }

bool crea_suono_con(Window w, const std::vector<pagedb::Suono>& sounds, SoundPlayer play) {
    if (!sounds.empty() && pagedb::al()) return shell::abilita_menu(w, kMenuDeleteWave);
    if (!sounds.empty() && !pagedb::il()) return false;
    // Read once, because playing a sound can clear the mark halfway through the list.
    const bool first = first_sound();
    for (const pagedb::Suono& s : sounds) {
        // Each sound overwrites the kind, so end_of_list acts on the last one: a captioned sound
        // followed by a plain one leaves "file". An empty list leaves the fact from before.
        shell::set_single(pagedb::database_stato(), shell::str_fact("discrimina_file_lista", s.list.empty() ? "file" : "lista"));
        play(w, s, risolto(s.file), first);
    }
    return end_of_list(w);
}

bool crea_suono_midi(Window w, const std::string& file, const std::string& option) {
    if (pagedb::al()) return shell::abilita_menu(w, kMenuDeleteMidi);
    const bool on_page = pagedb::database_pagina().contains(
        Pattern{"midi", {Term::string(file), Term::string(option)}});
    std::string mode;
    // Zero means that the alias "bello" answers, whatever its mode text says, so music that is
    // already open is not started over.
    const bool playing = platform::mciSendStringA("status bello mode", &mode, 200) == 0;
    if (!pagedb::il() || !on_page || playing) return false;
    auto word = mci_file(file);
    if (!word) return false;
    platform::mciSendStringA("close bello");
    platform::mciSendStringA("open " + *word + " type sequencer alias bello");
    platform::mciSendStringA("play bello");
    // False even after the music was started; only the menu branch above can give true.
    return false;
}

// Looks for the type's text anywhere in the name, so "intro.wav.mp3" gives "waveaudio" here and
// "MPEGVideo" by its final extension.
std::optional<std::string> prendi_drive_suono(const std::string& file) {
    const std::string name = shell::lower_case(file);
    for (auto [text, type] : kSoundTypes)
        if (name.find(text) != std::string::npos) return std::string(type);
    return std::nullopt;
}

std::string estensione_finale(const std::string& name) {
    std::string n = name;
    if (!n.empty() && n.back() == '"') n.pop_back();
    const std::size_t dot = n.rfind('.');
    // A dot in a folder name does not count: "c:\v1.2\intro" has a separator after its last dot
    // and gives "".
    if (dot == std::string::npos || n.find_first_of("\\/", dot) != std::string::npos) return "";
    return shell::lower_case(n.substr(dot));
}

std::optional<std::string> drive_suono_per_estensione(const std::string& file) {
    const std::string ext = estensione_finale(file);
    for (auto [text, type] : kSoundTypes)
        if (ext == text) return std::string(type);
    return std::nullopt;
}

void avvisa_suono_non_disponibile() {
    platform::media_SetUnheardNotice([](const std::string&) {
        // One flag serves all files, so the note appears once per run of the program.
        static bool told = false;
        if (std::exchange(told, true)) return;
        platform::dlg_NoteLater("Su questo computer i suoni non si possono ascoltare: le pagine legate a un "
                                "suono vanno avanti comunque con la durata del suono.");
    });
}

void avvia_realmedia(const std::string& argument) {
    static std::set<std::string> told;
    const char* player = std::getenv("PELAGRIN_REALMEDIA");
    // An unset or empty variable, or a player that fails to start, falls through to the note,
    // which is shown once for each argument.
    if (player && *player && shell::trap([&] { platform::start_program(player, {argument}); })) return;
    if (!told.insert(argument).second) return;
    platform::dlg_NoteLater("Il suono RealMedia \"" + argument +
                            "\" non si pu\xF2 ascoltare: nessun lettore RealMedia \xE8 stato indicato "
                            "(variabile PELAGRIN_REALMEDIA) o il lettore indicato non parte.");
}

void suona(const std::string& sound) {
    const std::size_t blank = sound.find(' ');
    const std::string first = blank == std::string::npos ? "" : sound.substr(0, blank);
    // "1 ding.wav" is resolved and played in the background; "2 ding.wav" goes on as written, and
    // without SND_ASYNC the call waits for its end. A name such as "my song.wav" has another first
    // word and is taken whole below.
    if (first == "1" || first == "2") {
        const std::string rest = sound.substr(blank + 1);
        platform::sndPlaySoundA(first == "1" ? risolto(rest) : rest,
                                first == "1" ? platform::SND_ASYNC : platform::SND_NODEFAULT);
        return;
    }
    platform::sndPlaySoundA(sound.empty() ? sound : risolto(sound), platform::SND_ASYNC);
}

std::optional<std::string> prima_di_tentativi(const std::string& path) {
    // The path becomes one quoted word of an MCI command, which a quote inside it would end too
    // early.
    if (path.find('"') != std::string::npos) return std::nullopt;
    return "\"" + path + "\"";
}

std::string risolto(const std::string& name) { return shell::tentativi(name).value_or(shell::bare_name(name)); }

// Resolves, quotes, then lower-cases; nothing is given only when the resolved name contains a
// quote.
std::optional<std::string> mci_file(const std::string& name) {
    auto word = prima_di_tentativi(risolto(name));
    if (word) *word = shell::lower_case(*word);
    return word;
}

bool startTimerMCI(Window w) {
    const int id = platform::timer_Set(w, kPollMs);
    // The tick finds the owner of a timer event through this record; without it the polling events
    // would be ignored.
    pagedb::database_timermci().add_end(Term::compound("timermci", {shell::window_term(w), Term::integer(id)}));
    return true;
}

// Gives 0 when the window has no polling timer on record, which killTimerMCI treats as nothing
// left to stop.
int timer_mci_of(Window w) {
    auto record = pagedb::database_timermci().first(Pattern{"timermci", {shell::window_term(w), std::nullopt}});
    return record ? static_cast<int>(record->args()[1].as_integer()) : 0;
}

bool killTimerMCI(Window w) {
    const int id = timer_mci_of(w);
    if (id == 0) return true;
    // The record goes first, so even if stopping the timer fails, its events no longer count as
    // the engine's.
    pagedb::database_timermci().remove_first(Pattern{"timermci", {shell::window_term(w), Term::integer(id)}});
    return shell::trap([&] { platform::timer_Kill(id); });
}

}  // namespace media
