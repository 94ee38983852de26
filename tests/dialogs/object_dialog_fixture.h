#pragma once
// The object dialogs over a page window in author mode: the page file written as the program
// writes it (so an unchanged Apply must give the same bytes), the dialog mode and selection set
// as the page editor sets them before a dialog opens, and readers of the stored lists and notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialog_closing.h"
#include "editing/selection_state.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace dialogs_test {

class ObjectDialog : public DialogsFixture {
protected:
    // A fresh case: C:\Corsi\pagina.pag holding `lines` (page-file lines after the background),
    // in the form the program writes, opened in author mode.
    void start(const std::string& lines = "") {
        fresh_case();
        open_text(canonical("sfondo([colore(16777214,0,0,640,480)],[])\n" + lines));
        set_mode("voduru");
    }
    // The text the program writes for a page holding `text`.
    static std::string canonical(const std::string& text) {
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text);
        std::string out;
        for (char c : pagedb::database_to_text(db))
            if (c != '\r') out += c;
        return out;
    }

    // The page editor's set-up for a new object on the rectangle `r`.
    static void for_new(const pagedb::Rct& r) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "nuovo"));
    }
    // The page editor's set-up for the registered object `o`, selected on this page.
    void for_update(editing::Oggetto o) {
        o.window = page;
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", o.rect);
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
        pagedb::database_stato().remove_all("struttura_unica_sel");
        editing::seleziona(o);
    }

    // The list `kind` of the page file.
    template <class R>
    std::vector<R> stored(const std::string& kind) const {
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        auto fact = db.first(pagedb::Pattern::any(kind));
        return fact ? pagedb::from_list_fact<R>(*fact).value() : std::vector<R>{};
    }

    // The texts of the notes shown so far.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const platform::ModalRequest& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }

    static void press(Window d, int id) { platform::win_SendEvent(d, platform::ev_control(id, platform::cn_Clicked)); }
    static std::string field(Window d, int id) { return platform::ctl_GetText(d, id); }
    // The items of a list or combo, in the order it shows them.
    static std::vector<std::string> items(Window d, int id) {
        const Window list = platform::win_GetCtlHandle(d, id);
        std::vector<std::string> out;
        for (int i = 0, n = platform::lbox_CountAll(list); i < n; ++i) out.push_back(platform::lbox_GetItem(list, i));
        return out;
    }
    // Selects the item `text` as the author does.
    static void pick(Window d, int id, const std::string& text) {
        const std::vector<std::string> all = items(d, id);
        const auto it = std::find(all.begin(), all.end(), text);
        ASSERT_NE(it, all.end()) << text;
        platform::lbox_SetSel(platform::win_GetCtlHandle(d, id), int(it - all.begin()));
    }

    std::string kind_left() const {
        const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("tipo_operazione"));
        return fact ? fact->args()[0].as_string() : "<none>";
    }
};

}  // namespace dialogs_test
