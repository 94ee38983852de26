// The marked-sound dialog.
#include "dialogs/marked_sound_dialog.h"

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/mark_dialogs.h"
#include "editing/selection_state.h"
#include "media/sound_objects.h"
#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "pagedb/whole_number.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/media/mci.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace dialogs {

namespace {

using pagedb::Term;

constexpr int kWav = 10495, kSound = 10496, kPlay = 10497, kPause = 10498, kPosition = 10499, kMarks = 10501;
constexpr int kDelete = 10340, kPhraseButton = 10502, kPicture = 10503, kPage = 10504;
// The order is left, top, right, bottom: the create function fills the fields in it and
// store_marked_sound joins them in it, so reordering the ids would change the stored rectangle.
constexpr int kSoundRect[] = {10505, 10506, 10507, 10508};
constexpr std::size_t kReplyLength = 200;

using pagedb::page;

std::string field_text(Window d, int id) { return platform::ctl_GetText(d, id); }
Window list_of(Window d) { return platform::win_GetCtlHandle(d, kMarks); }

void show_mark_buttons(Window d, bool shown) {
    for (int id : {kPhraseButton, kPicture, kPage}) mostra(d, id, shown);
}

// "Esegui": the sound from its start, on the alias "sound" with the device of its kind.
void esegui(Window d) {
    const std::string file = field_text(d, kSound);
    // Each play reuses the one alias "sound", and MCI refuses to open a second device under an
    // alias still in use, so the previous sound is closed first.
    platform::mciSendStringA("close sound");
    const auto word = media::prima_di_tentativi(file);
    const std::string device = media::prendi_drive_suono(file).value_or("waveaudio");
    if (word) platform::mciSendStringA("open " + *word + " type " + device + " alias sound");
    // Positions are then reported in milliseconds, the unit of the marks; pausa copies the reply
    // into the position field as it comes.
    platform::mciSendStringA("set sound time format ms");
    platform::mciSendStringA("play sound");
    mostra(d, kPause);
}

// The caption of kPause is also the play state: "Pausa" while the sound runs, "Riprendi" while it
// is held. The handler compares that text to choose between pausa and riprendi, so the captions
// set here and in pausa must match the one it tests.
void riprendi(Window d) {
    platform::ctl_SetText(d, kPause, "Pausa");
    platform::mciSendStringA("resume sound");
    show_mark_buttons(d, false);
}

// "Pausa": the paused position goes into the position field; a position that is no number
// resumes at once.
void pausa(Window d) {
    platform::mciSendStringA("pause sound");
    platform::ctl_SetText(d, kPause, "Riprendi");
    std::string reply;
    platform::mciSendStringA("status sound position", &reply, kReplyLength);
    // riprendi undoes the caption change and hides the mark buttons again; the position field
    // keeps its earlier content.
    if (!pagedb::whole_number(reply)) return riprendi(d);
    platform::ctl_SetText(d, kPosition, reply);
    show_mark_buttons(d, true);
}

void pagina(Window d) {
    const Window list = list_of(d);
    std::optional<int> position = 0;
    // The field is read only when the list already has rows. For an empty list the test stops at
    // the count and position stays 0, so the optional holds a value when it is dereferenced below.
    if (platform::lbox_CountAll(list) > 0 && !(position = posizione_del_segno(d, kPosition))) return;
    const auto file = file_scelto("*.pag", "Pagina collegata", "Carica la pagina", platform::fd_Multiple);
    if (!file) return;
    platform::lbox_Add(list, -1, trovato(list, *position, *file));
    mostra(d, 1);
}

// Apply: false for bad input.
bool store_marked_sound(Window d) {
    const std::string sound = field_text(d, kSound);
    // Both checks come before the first change to the page facts, so a refused sound leaves the
    // stored one as it was.
    if (sound.empty() || !platform::file_exists(sound)) return false;
    const Window list = list_of(d);
    std::vector<std::string> lines;
    for (int i = 0; i < platform::lbox_CountAll(list); ++i) lines.push_back(platform::lbox_GetItem(list, i));
    // The empty list starts the accumulation. Added in front, it is the fact that first() finds,
    // and it gives the read below something to find even when there are no marks.
    page().add_front(Term::compound("mia_lista", {Term::list({})}));
    costruisci_lista_suono(lines);
    std::vector<pagedb::Elenco> marks;
    const Term collected = *page().first(pagedb::Pattern::any("mia_lista"));
    for (const Term& t : collected.args()[0].items())
        marks.push_back(*pagedb::from_term<pagedb::Elenco>(t));
    std::string rect;
    // Fields holding 10, 20, 110 and 70 become "10 20 110 70".
    for (int id : kSoundRect) rect.append(rect.empty() ? "" : " ").append(field_text(d, id));
    page().remove_all("stream_suoni");
    // Lines A, B, C were collected as C, B, A, so the reversal stores them in the order of the
    // list box.
    page().add_front(pagedb::to_term(pagedb::StreamSuoni{sound, rect, inverti_lista(marks)}));
    return true;
}

}  // namespace

std::string trovato(Window list, int position, const std::string& page_file) {
    const bool empty = platform::lbox_CountAll(list) == 0;
    return riga_segno(empty ? 0 : position, page_file, 0, 0, "");
}

void costruisci_lista_suono(const std::vector<std::string>& lines) {
    const pagedb::Type& elenco = pagedb::type_named("elenco");
    for (const std::string& line : lines) {
        const auto mark = pagedb::string_to_term("elenco(" + line + ")", elenco);
        // Lines before the bad one have already been merged into `mia_lista` when this is raised.
        if (!mark) throw pagedb::RunError(pagedb::kErrArgSeparator, "mark line that is no mark: " + line);
        auto first = page().first(pagedb::Pattern::any("mia_lista"));
        const std::vector<Term> list = first ? first->args()[0].items() : std::vector<Term>{};
        // The list was copied out above, so the old fact can go before the longer one is added;
        // one `mia_lista` fact is left after each line.
        page().remove_all("mia_lista");
        page().add_front(Term::compound("mia_lista", {Term::list(aggiungi_elemento(list, *mark))}));
    }
}

bool dlg_suono_marcato_create(Window page_window) {
    const auto rect = editing::rct_fact(page(), "rettangolo_per_voduru");
    if (!rect) return false;
    const Window d = platform::win_CreateResDialog(platform::w_ModelessDialog, kDlgSuonoMarcato, page_window,
                                                   platform::Handler(dlg_suono_marcato_eh));
    const int values[] = {rect->left, rect->top, rect->right, rect->bottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kSoundRect[i], std::to_string(values[i]));
    // The window is recorded as a fact because creating a modeless dialog returns at once, while
    // the dialog stays open.
    pagedb::database_stato().add_front(Term::compound("finestra_modeless", {shell::window_term(d)}));
    return true;
}

bool dlg_suono_marcato_eh(Window d, const platform::Event& e) {
    if (clicked(e, kDelete)) {
        const Window list = list_of(d);
        // A negative index means that no row is selected, and then nothing is deleted.
        if (const int i = platform::lbox_GetSelIndex(list); i >= 0) platform::lbox_Delete(list, i);
    } else if (clicked(e, kWav)) {
        const std::string mask = "*.wav;*.au;*.snd;*.aif;*.aiff;*.aifc;*.mid;*.rm;*.mp3";
        if (auto file = file_scelto(mask, "Suoni digitali", "Carica il file sonoro", platform::fd_Multiple, true,
                                    cartella_del_campo(d, kSound))) {
            platform::ctl_SetText(d, kSound, *file);
            mostra(d, kPosition);
            mostra(d, kPlay);
        }
    } else if (clicked(e, kPlay)) esegui(d);
    else if (clicked(e, kPause)) {
        if (field_text(d, kPause) == "Pausa") pausa(d);
        else riprendi(d);
    } else if (clicked(e, kPhraseButton)) apri_segno(d, "suono", dlg_frase_Create);
    else if (clicked(e, kPicture)) {
        // Clearing this fact does not touch the sound's own rectangle: the create function has
        // already copied it into the four fields, and Apply reads those.
        editing::set_rct_fact(page(), "rettangolo_per_voduru", platform::Rct{0, 0, 0, 0});
        apri_segno(d, "suono", dlg_img_Create);
    } else if (clicked(e, kPage)) pagina(d);
    else return clausole_di_chiusura(d, e, *chiusura_di(kDlgSuonoMarcato), [d](Window) { return store_marked_sound(d); });
    return true;
}

}  // namespace dialogs
