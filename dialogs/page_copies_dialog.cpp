// The page multiplication dialog.
#include "dialogs/page_copies_dialog.h"

#include <vector>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_numbers.h"
#include "media/navigation_bar_generator.h"
#include "media/page_text_size.h"
#include "pagedb/databases.h"
#include "pagedb/term_codec.h"
#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/shown_names.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/page_saving.h"

namespace dialogs {

namespace {

using pagedb::Term;
using platform::Event;

// The advance types, as the generator knows them.
const std::vector<std::string> kAvanzamenti{"nessuno", "con il mouse", "con toolbar automatico"};

// The texts shown at opening, worked out before the dialog exists.
struct PageCopiesApertura {
    std::string first, last, width, height;
};

// For the base "Corso" and 3 this gives "Corso_3.pag".
std::string copia(const std::string& base, int i) { return base + "_" + std::to_string(i) + ".pag"; }

// Writes the copies 1 to n from fresh reads of the page; false (after a note naming the copy) when
// one cannot be written, the copies before it staying.
bool scrivi_copie(const std::string& page, const std::string& base, int n) {
    // With n = 0 nothing is written and the result is true.
    for (int i = 1; i <= n; ++i) {
        const std::string name = copia(base, i);
        // The page is read before an existing copy is set aside, so a failed read leaves that copy
        // under its name. An error in any of the three steps ends the run through the note below.
        const bool written = shell::trap([&] {
            const std::string text = platform::read_text(page);
            shell::se_temporanea(name);
            platform::write_text(name, text, true);
        });
        if (!written) {
            platform::dlg_Note("Non riesco a scrivere la pagina " + platform::shown_in_text(name));
            return false;
        }
    }
    return true;
}

// "con il mouse": the page itself gets the key-stepped stream over the copies and is saved.
bool stream_sulle_copie(Window dialog, const std::string& base, int n) {
    auto& db = pagedb::database_pagina();
    std::vector<Term> pages;
    for (int i = 1; i <= n; ++i) pages.push_back(Term::string(copia(base, i)));
    // Any earlier stream is dropped first, so the page ends up with one stream, listing the copies
    // in rising order.
    db.remove_all("ricorda_pagine");
    db.remove_all("stream_pagine_key");
    db.add_front(Term::compound("stream_pagine_key", {Term::string(""), Term::list(std::move(pages))}));
    const Window page = platform::win_GetParent(dialog);
    // After a failed save `page_file_rewritten` is called for the page, and false makes the caller
    // stop without the closing note.
    if (shell::bibbo(dialog, page, "", ritrova_spec1())) return true;
    shell::page_file_rewritten(platform::win_GetText(page));
    return false;
}

void applica_copie(Window dialog) {
    const Window list = platform::win_GetCtlHandle(dialog, kMoltiplicaAvanzamento);
    const int index = platform::lbox_GetSelIndex(list);
    const Window page_window = platform::win_GetParent(dialog);
    const std::string page = platform::win_GetText(page_window);
    const auto n = intero(platform::ctl_GetText(dialog, kMoltiplicaNumero));
    const auto base = generic(page);
    // An advance type must be selected, the count must be a number and the title must end in
    // ".pag". A count of 0 passes: no copy is made, the stream and the bar are skipped, and the
    // note of completion still appears.
    if (index < 0 || !n || *n < 0 || !base) {
        mess1(dialog);
        return;
    }
    const std::string type = platform::lbox_GetItem(list, index);
    pagedb::database_pagina().remove_all("ricorda_pagine");
    // The page is loaded first, but its stream is added and saved only after `scrivi_copie` has
    // read the file. The order matters: saved earlier, the new stream would be carried into every
    // copy.
    if (type == "con il mouse") shell::load_own_page(page);
    if (!scrivi_copie(page, *base, *n)) return;
    if (type == "con il mouse" && *n > 0 && !stream_sulle_copie(dialog, *base, *n)) return;
    // The generator gets only the first and last names of the run, so the copies must already be
    // on disk. Without the test on n, a count of 0 would name a last page "_0.pag".
    if (type == "con toolbar automatico" && *n > 0 &&
        !media::crea_pulsanti_automatico(copia(*base, 1), copia(*base, *n), "", "", "")) {
        platform::dlg_Note("Non riesco a mettere la barra di avanzamento nelle pagine");
        return;
    }
    platform::dlg_Note(kNoteFinito);
    // The dialog was handed to the save in `stream_sulle_copie` and may be gone already, hence the
    // test. The failures above return earlier and do not destroy it here.
    if (platform::win_Exists(dialog)) platform::win_Destroy(dialog);
}

}  // namespace

// The length test keeps the subtraction from wrapping round on short names. "Corso.PAG" gives
// "Corso", and ".pag" alone gives an empty base, which is still a result.
std::optional<std::string> generic(const std::string& page) {
    if (page.size() < 4 || pagedb::fold_case(page.substr(page.size() - 4)) != ".pag") return std::nullopt;
    return page.substr(0, page.size() - 4);
}

std::optional<std::string> prima_pagina(const std::string& page) { return ultima_pagina(page, "1"); }

// The number is not checked here, as the field may hold anything while it is being typed: an empty
// one gives "Corso_.pag". `applica_copie` checks it on Apply.
std::optional<std::string> ultima_pagina(const std::string& page, const std::string& number) {
    auto base = generic(page);
    if (!base) return std::nullopt;
    return *base + "_" + number + ".pag";
}

bool dlg_robot_Create(Window page) {
    const std::string path = platform::win_GetText(page);
    const auto first = prima_pagina(path);
    if (!first) return false;
    // The text is read only to find the page size; the copies are made later from fresh reads.
    const auto text = shell::trap([&] { return platform::read_text(path); });
    if (!text) return false;
    const auto size = media::cerca_sfondo(*text);
    if (!size) {
        platform::dlg_Note(kNoteMisuraPagina);
        return false;
    }
    // The last name can be taken without a test because `prima_pagina` has just succeeded on the
    // same path. Its "10" must agree with the count put in the field below.
    const PageCopiesApertura a{*first, *ultima_pagina(path, "10"), std::to_string(size->width), std::to_string(size->height)};
    platform::Handler handler([a](Window dialog, const Event& e) {
        if (e.kind != platform::e_create) return dlg_robot_eh(dialog, e);
        platform::ctl_SetText(dialog, kMoltiplicaNumero, "10");
        platform::ctl_SetText(dialog, kMoltiplicaLarghezza, a.width);
        platform::ctl_SetText(dialog, kMoltiplicaAltezza, a.height);
        platform::ctl_SetText(dialog, kMoltiplicaUltima, a.last);
        platform::ctl_SetText(dialog, kMoltiplicaPrima, a.first);
        const Window list = platform::win_GetCtlHandle(dialog, kMoltiplicaAvanzamento);
        // `applica_copie` compares the chosen item's text, not its index, so the wording in
        // `kAvanzamenti` must match the names tested there.
        for (const std::string& type : kAvanzamenti) platform::lbox_Add(list, -1, type);
        platform::lbox_SetSel(list, 0);
        return true;
    });
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgMoltiplica, page, std::move(handler));
    return true;
}

bool dlg_robot_eh(Window dialog, const Event& e) {
    if (clicked(e, 3)) ass(21);
    else if (e.kind == platform::e_control && e.id == kMoltiplicaNumero && e.notification == platform::cn_Changed) {
        // Keeps the shown last name in step with the count: typing 25 shows the name ending in
        // "_25.pag".
        const std::string page = platform::win_GetText(platform::win_GetParent(dialog));
        if (auto last = ultima_pagina(page, platform::ctl_GetText(dialog, kMoltiplicaNumero)))
            platform::ctl_SetText(dialog, kMoltiplicaUltima, *last);
    } else if (clicked(e, 2)) platform::win_Destroy(dialog);
    else if (clicked(e, 1)) applica_copie(dialog);
    else return false;
    return true;
}

}  // namespace dialogs
