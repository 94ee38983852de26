// Every dialog the authoring program's page commands and openers reach, with the whole program
// installed as its entry installs it: each command or opener of the list opens the dialog built
// from its own template (all the template's controls are there), never a stand-in box, or acts
// through the modal it names. The rubber-band openers are reached through the insertion mode that
// their command sets.
#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "apps/authoring_program.h"
#include "editing/create_from_band.h"
#include "editing/insertion_modes.h"
#include "editing/selection_state.h"
#include "platform/gui/dialog.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"
#include "resources/dialogs.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {


// True when `dialog` holds every control of the template titled `title`.
bool built_from_template(Window dialog, const std::string& title) {
    for (const resources::DialogResource& r : resources::all_dialog_resources()) {
        if (r.title != title) continue;
        for (const resources::DialogControl& c : r.controls)
            if (!shell::trap([&] { return platform::win_Exists(platform::win_GetCtlHandle(dialog, c.id)); }))
                return false;
        return true;
    }
    return false;
}

// Answers every modal: a dialog is recorded ("dialog:Title", with " (stand-in)" when it is not
// built from its template) and closed; any other modal is recorded by its kind and cancelled.
class Recorder : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest& r) override {
        if (r.kind == platform::ModalKind::dialog) {
            seen.push_back("dialog:" + r.title + (built_from_template(r.dialog, r.title) ? "" : " (stand-in)"));
            if (platform::win_Exists(r.dialog)) platform::win_Destroy(r.dialog);
        } else {
            seen.push_back(platform::modal_kind_name(r.kind));
        }
        return platform::answer_cancel();
    }
    std::vector<std::string> seen;
};

class CommandsAndOpeners : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        apps::install_authoring_program();
        for (const char* list : {"gradiente.lst", "lista_movimento_testo.lst", "listacompleta.lst", "forme.lst"}) {
            QFile f(QString(PELAGRIN_SOURCE_DIR "/program/") + list);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << list;
            make_file(QString("c/Corsi/") + list, f.readAll());
        }
        picture_file("pulsanti/avanti1.bmp", Qt::gray);  // the picture a new button starts with
        open_text(kBackground);
        set_mode("voduru");
        recorder = std::make_shared<Recorder>();
        platform::set_modal_provider(recorder);
    }
    // A modeless dialog the opener left open (`finestra_modeless`, or the toolbar dialog's own fact)
    // is recorded as the modal ones are ("modeless:Title"), then closed.
    void modeless_opened() {
        auto fact = pagedb::database_stato().first(pagedb::Pattern::any("finestra_modeless"));
        if (!fact) fact = pagedb::database_stato().first(pagedb::Pattern::any("finestra_dialogo_toolbar"));
        if (!fact) return;
        const Window d = shell::window_of(fact->args()[0]);
        const std::string title = platform::win_GetText(d);
        recorder->seen.push_back("modeless:" + title + (built_from_template(d, title) ? "" : " (stand-in)"));
        platform::win_Destroy(d);
        pagedb::database_stato().remove_all("finestra_modeless");
        pagedb::database_stato().remove_all("finestra_dialogo_toolbar");
    }
    std::shared_ptr<Recorder> recorder;
};

// What each command or opener reaches first. The list holds every command of the page window that
// opens a dialog or asks through a modal, and every insertion mode whose rubber band opens a
// dialog; the ones that still reach a stand-in are left out of it until their dialogs exist.
TEST_F(CommandsAndOpeners, EachReachesItsOwnDialogOrModal) {
    const struct {
        int command;
        const char* reached;
    } commands[] = {
        {10624, "colour"},                        // Colore unico
        {10625, "file name"},                     // Immagini da file
        {10626, "dialog:Risorse"},                // Immagini da risorse
        {10627, "dialog:Gradient"},               // Gradient
        {10628, "dialog:Transizione"},            // Transizione
        {10638, "dialog:suono"},                  // Suono
        {10648, "dialog:stream di immagini"},     // Immagini con timer
        {10649, "dialog:Stream di pagine"},       // Pagine con timer
        {10650, "dialog:stream pagine:readchar"}, // Pagine con readchar
        {10661, "dialog:animazioni"},             // Crea animazioni
        {10662, "dialog:Crea Pagine con UP"},     // Crea pagine con UP
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        recorder->seen.clear();
        platform::menu_Enable(page, c.command, true);
        command(c.command);
        ASSERT_FALSE(recorder->seen.empty()) << "nothing reached";
        EXPECT_EQ(recorder->seen.front(), c.reached);
        platform::flush_events();
    }
    const struct {
        int command;
        const char* reached;
    } bands[] = {
        {10634, "dialog:Immagini"},          {10635, "modeless:Pulsanti"},       {10643, "dialog:Pulsanti animati"},
        {10645, "modeless:Toolbar"},           {10664, "modeless:Suono marcato"},  {10670, "dialog:Allineamento"},
        {10637, "dialog:video"},               {10639, "dialog:tabella"},          {10640, "dialog:albero"},
    };
    for (const auto& b : bands) {
        SCOPED_TRACE(b.command);
        recorder->seen.clear();
        command(b.command);
        const auto mode = editing::tipo_operazione();
        ASSERT_TRUE(mode);
        EXPECT_EQ(*mode, editing::modo_del_comando(b.command));
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {40, 30, 200, 150});
        editing::lancia_il_dialogo_relativo(page, *mode);
        modeless_opened();
        ASSERT_FALSE(recorder->seen.empty()) << "nothing reached";
        EXPECT_EQ(recorder->seen.front(), b.reached);
        platform::flush_events();
    }
    // "automatico", which no command sets.
    recorder->seen.clear();
    editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {40, 30, 200, 150});
    editing::lancia_il_dialogo_relativo(page, "automatico");
    EXPECT_EQ(recorder->seen, std::vector<std::string>{"dialog:Senza controlli"});
}

TEST_F(CommandsAndOpeners, TheDragFrameIsItsOwnModelessDialog) {
    command(10671);
    auto fact = pagedb::database_stato().first(pagedb::Pattern::any("finestra_dialogo_trascinamento"));
    ASSERT_TRUE(fact);
    const Window d = shell::window_of(fact->args()[0]);
    EXPECT_EQ(platform::win_GetText(d), "Trascinamento");
    EXPECT_TRUE(built_from_template(d, "Trascinamento"));
    platform::win_Destroy(d);
}

// The close box of a dialog opened over a rubber band ends it as Cancel: the band the repaint
// draws while the dialog is pending is forgotten, and the insertion mode stays for the next band.
TEST_F(CommandsAndOpeners, TheCloseBoxOfABandsDialogForgetsTheBand) {
    struct CloseBox : platform::ModalProvider {
        platform::ModalAnswer run(const platform::ModalRequest& r) override {
            if (r.kind == platform::ModalKind::dialog)
                platform::win_SendEvent(r.dialog, platform::ev_plain(platform::e_closerequest));
            return platform::answer_cancel();
        }
    };
    platform::set_modal_provider(std::make_shared<CloseBox>());
    const platform::Rct band{40, 30, 200, 150};
    for (const char* mode : {"immagini", "pulsanti", "pulsanti animati", "suonomarcato", "allineamento", "video",
                             "tabella", "albero", "coordinate", "timer pagina", "controllo"}) {
        SCOPED_TRACE(mode);
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", band);
        ASSERT_TRUE(editing::diversifica(page, mode));
        if (const Window d = recorded("finestra_modeless"); d != Window{})
            platform::win_SendEvent(d, platform::ev_plain(platform::e_closerequest));
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_modeless")));
        EXPECT_EQ(editing::rct_fact(pagedb::database_stato(), "rettangolo_per_dialogo"), platform::Rct{});
        EXPECT_EQ(editing::tipo_operazione(), mode);
        platform::flush_events();
    }
}

}  // namespace
