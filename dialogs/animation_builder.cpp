// The animation builder.
#include "dialogs/animation_builder.h"

#include <algorithm>
#include <cctype>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "media/animation_file.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/host/shown_names.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"

namespace dialogs {

namespace {

using pagedb::Term;

constexpr int kFileGenerico = 10534, kBase = 10535, kFileVocale = 10452, kSound = 10536, kSoundLabel = 10539;
constexpr int kSoundOption = 10540, kLinkButton = 10541, kLink = 10542;
// Stands apart from the list box indexes 0 and 1 that are the real sound options; crea passes it
// when the sound field is empty.
constexpr int kNoSound = 100;

// The one store behind a build: crea empties it, add_frame appends to it and moltiplica writes all
// of it to the file.
pagedb::Database& frames() { return pagedb::database_animazione(); }

// The number has no leading zeros: base "anim" and 3 give "anim3.bmp". picture_after_gap relies on
// this when it decides which files belong to the series.
std::string picture_name(const std::string& base, int n) { return base + std::to_string(n) + ".bmp"; }

bool exists(const std::string& name) {
    return shell::trap([&] { return platform::file_exists(name); });
}

// The text with "%" replaced by `value`.
std::string with(const char* text, const std::string& value) {
    // The text must contain a "%": without one, find gives npos and replace throws
    // std::out_of_range. Only the first "%" is replaced.
    std::string out = text;
    out.replace(out.find('%'), 1, value);
    return out;
}

// The picture file as frame bytes: loaded, converted and compressed, then let go, so only one
// decoded picture is held at a time. Nothing for a file that is no picture.
std::optional<std::string> frame_bytes(const std::string& name) {
    return shell::trap([&] {
        const platform::Picture p = platform::pict_Load(platform::to_cp1252(platform::to_host_path(name)));
        std::string bytes = media::frame_to_bin(p);
        platform::pict_Destroy(p);
        return bytes;
    });
}

// True when a picture of the series numbered above `missing` exists: the series has a gap.
bool picture_after_gap(const std::string& base, int missing) {
    // The base is split because the folder is listed on its own: the stem is whatever follows the
    // folder part, and a base without a folder is looked up in the current one.
    const std::string folder = shell::folder_part(base);
    const std::string stem = base.substr(folder.size());
    const auto names = shell::trap([&] { return platform::list_files(folder.empty() ? "." : folder, stem + "*.bmp"); });
    // A folder that cannot be listed is taken as having no gap.
    if (!names) return false;
    for (const std::string& name : *names) {
        // Cuts the stem off the front and the four characters of ".bmp" off the end: for stem
        // "anim", "anim12.bmp" has 10 - 4 - 4 = 2 characters left, "12". The search pattern
        // ensures that the length never goes below zero.
        const std::string digits = name.substr(stem.size(), name.size() - stem.size() - 4);
        // A leading zero is never produced by picture_name, so "anim07.bmp" is not part of the
        // series. The limit of nine digits keeps std::stoi below within the range of int.
        if (digits.empty() || digits.size() > 9 || digits.front() == '0') continue;
        // Skips names such as "anim2b.bmp". The parameter is unsigned char because std::isdigit is
        // undefined for negative values.
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) continue;
        if (std::stoi(digits) > missing) return true;
    }
    return false;
}

// Frames are appended, so the store keeps them in series order. The first field is the sound text,
// the second the link text.
void add_frame(int n, const std::pair<std::string, std::string>& fields, const std::string& picture) {
    frames().add_end(Term::compound("animazione_i", {Term::integer(n), Term::string(fields.first),
                                                     Term::string(fields.second), Term::binary(picture)}));
}

void crea(Window d) {
    const std::string sound = platform::ctl_GetText(d, kSound);
    const int option = sound.empty() ? kNoSound : platform::lbox_GetSelIndex(platform::win_GetCtlHandle(d, kSoundOption));
    // Without this, frames of an earlier build, or of one that stopped halfway, would be saved in
    // front of the new ones.
    frames().remove_all("animazione_i");
    // The result is not needed here: the dialog stays open whether or not the file was saved, and
    // the series starts from picture 1.
    agisci(d, platform::ctl_GetText(d, kBase), sound, option, 1, platform::ctl_GetText(d, kLink));
}

}  // namespace

// For a series of three pictures with sound "a.wav" and link "b.pag", option 0 gives "2 a.wav" on
// all three frames, option 1 gives "a.wav" on the first and an empty text on the others, and
// "b.pag" appears on frame 3 alone.
std::optional<std::pair<std::string, std::string>> campi_del_fotogramma(int n, bool last, const std::string& sound,
                                                                         int option, const std::string& link) {
    const std::string link_text = last ? link : "";
    if (option == kNoSound) return std::pair{std::string(), link_text};
    if (option == 0) return std::pair{"2 " + sound, link_text};
    if (option == 1) return std::pair{n == 1 && !last ? sound : std::string(), link_text};
    return std::nullopt;
}

bool agisci_in_profondo(int n, const std::string& sound, int option, const std::string& picture) {
    const auto fields = campi_del_fotogramma(n, false, sound, option, "");
    // An unknown option adds no frame, and the false result makes agisci stop the build.
    if (!fields) return false;
    add_frame(n, *fields, picture);
    return true;
}

bool agisci_in_profondo1(int n, const std::string& sound, int option, const std::string& link,
                         const std::string& picture) {
    const auto fields = campi_del_fotogramma(n, true, sound, option, link);
    if (!fields) return false;
    add_frame(n, *fields, picture);
    return true;
}

// Walks the numbers upward until a picture is missing, adding one frame for each, and saves only
// after the checks behind the loop. Any early return leaves the frames collected so far in the
// store but writes no file.
bool agisci(Window dialog, const std::string& base, const std::string& sound, int option, int n, const std::string& link) {
    const int first = n;
    for (; exists(picture_name(base, n)); ++n) {
        const std::string name = picture_name(base, n);
        const auto bytes = frame_bytes(name);
        if (!bytes) {
            platform::dlg_Note(with(kNoteImmagineIllegibile, platform::shown_in_text(name)));
            return false;
        }
        // Looks one number ahead, because the last frame is built differently: it alone takes the
        // link.
        const bool last = !exists(picture_name(base, n + 1));
        if (!(last ? agisci_in_profondo1(n, sound, option, link, *bytes) : agisci_in_profondo(n, sound, option, *bytes)))
            return false;
    }
    // The series ends at the first missing number: a later picture means one is missing.
    if (!base.empty() && picture_after_gap(base, n)) {
        // Here n is the first missing number: with pictures 1, 2 and 4 on disk it is 3, and the
        // note names that picture.
        platform::dlg_Note(with(kNoteImmagineMancante, platform::shown_in_text(picture_name(base, n))));
        return false;
    }
    // Tested after the gap check, so a series that lacks only its first picture gets the note
    // naming that picture instead of this general one.
    if (n == first) {
        platform::dlg_Note(kNoteNessunaImmagine);
        return false;
    }
    return moltiplica(dialog);
}

bool moltiplica(Window dialog) {
    auto names = platform::dlg_GetFileName("*.ani", {{"Animazioni", "*.ani"}}, "Salva l' animazione", platform::fd_Save);
    if (!names || names->name.empty()) return false;
    const std::string file = names->name;
    // The text is complete before the chosen file is touched.
    const std::string text = pagedb::database_to_text(frames());
    // The three steps run under one trap: if one fails, saved is false and the caption keeps its
    // old text.
    const bool saved = shell::trap([&] {
        shell::camb_dir_scelta(file);
        shell::se_temporanea(file);
        platform::write_bytes(file, text);
    });
    if (saved) platform::win_SetText(dialog, file);
    return saved;
}

bool dlg_animazioni_Create(Window page) {
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgAnimazioni, page, platform::Handler(dlg_animazioni_eh));
    return true;
}

// Unlike dialogs that hand their events to clausole_di_chiusura, this one handles its buttons
// itself. Button 1 runs crea without closing, which lets the author build another series; false is
// returned for events it does not handle.
bool dlg_animazioni_eh(Window d, const platform::Event& e) {
    if (clicked(e, 3)) ass(chiusura_di(kDlgAnimazioni)->help_context);
    else if (clicked(e, kFileGenerico)) {
        if (auto file = file_scelto("*.bmp", "Immagine", "Scegli la prima immagine", platform::fd_Multiple, true,
                                    cartella_del_campo(d, kBase))) {
            platform::ctl_SetText(d, kBase, *file);
            // Reveals the button that starts the build, now that a base is given.
            mostra(d, 1);
        }
    } else if (clicked(e, kLinkButton)) {
        if (auto file = file_scelto("*.pag", "Pagina", "Scegli il collegamento", platform::fd_Multiple, false,
                                    cartella_del_campo(d, kLink)))
            platform::ctl_SetText(d, kLink, *file);
    } else if (clicked(e, kFileVocale)) {
        if (auto file = file_scelto("*.wav", "Suono", "Scegli il file vocale", platform::fd_Multiple, true,
                                    cartella_del_campo(d, kSound))) {
            platform::ctl_SetText(d, kSound, *file);
            // The sound option matters only with a sound file, so its label and list appear once
            // one is chosen.
            mostra(d, kSoundLabel);
            mostra(d, kSoundOption);
        }
    } else if (chiede_annulla(e)) annulla(d, chiusura_di(kDlgAnimazioni)->kind);
    else if (clicked(e, 1)) crea(d);
    else return false;
    return true;
}

}  // namespace dialogs
