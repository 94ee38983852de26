// The closing routines every object dialog ends through: Apply saves the page with one undo
// snapshot and closes, Cancel and bad input close and repaint from the unchanged file, a save that
// fails changes nothing and keeps the dialog open; and the small shared routines.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

#include <functional>
#include <vector>

#include "dialogs/dialog_closing.h"
#include "editing/marking.h"
#include "platform/gui/dialog.h"
#include "platform/gui/help.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/files.h"
#include "shell/services.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using dialogs_test::kBackground;
using pagedb::Pattern;
using platform::Window;


class DialogClosing : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        open_text(kBackground);
        set_mode("voduru");
        pagedb::database_ripristino().add_front(
            pagedb::Term::compound("ripristina", {pagedb::Term::string("C:\\Corsi\\altra.pag"), pagedb::Term::string("x"),
                                                  pagedb::Term::integer(1)}));
    }

    // A modeless dialog over the page whose Apply puts `music` into the page; bad input when empty.
    Window dialog(const std::string& music) {
        platform::DialogDesc desc{"prova", {0, 0, 200, 100}, {}};
        return platform::win_CreateDynDialog(
            platform::w_ModelessDialog, desc, page, platform::Handler([music](Window d, const platform::Event& e) {
                return dialogs::clausole_di_chiusura(d, e, *dialogs::chiusura_di(10366), [&](Window) {
                    if (music.empty()) return false;
                    edit_music(music);
                    return true;
                });
            }));
    }
    static void press(Window d, int id) { platform::win_SendEvent(d, platform::ev_control(id, platform::cn_Clicked)); }
    // The close box, as the window manager asks it: a close event on the dialog's native window.
    static void close_box(Window d) {
        QWindow* native = platform::win_rec(d).frame->windowHandle();
        ASSERT_NE(native, nullptr);
        QCloseEvent close;
        QCoreApplication::sendEvent(native, &close);
    }
    static std::string mode() { return state_string("tipo_operazione"); }
};

TEST_F(DialogClosing, ApplySavesWithOneSnapshotAndClosesCancelAndBadInputChangeNothing) {
    const std::string before = text_of("pagina.pag");
    Window d = dialog("uno.mid");
    press(d, 1);
    EXPECT_FALSE(platform::win_Exists(d));
    EXPECT_NE(text_of("pagina.pag").find("uno.mid"), std::string::npos);
    EXPECT_EQ(snapshots(), std::vector<std::string>{file + "|" + before});
    EXPECT_EQ(pagedb::database_pagina().first(Pattern::any("tipo_operazione"))->args()[0].as_string(), "pulsanti");

    const std::string saved = text_of("pagina.pag");
    d = dialog("due.mid");
    edit_music("due.mid");  // a change in memory that Cancel drops
    press(d, 2);
    EXPECT_FALSE(platform::win_Exists(d));
    platform::flush_events();
    EXPECT_EQ(text_of("pagina.pag"), saved);
    EXPECT_EQ(snapshots().size(), 1u);
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern{"midi", {pagedb::Term::string("due.mid"), {}}}));

    d = dialog("");
    script({platform::answer_button(0)});
    press(d, 1);
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_EQ(modals->log()[0].text, dialogs::kNoteDatiNonCompleti);
    EXPECT_FALSE(platform::win_Exists(d));
    EXPECT_EQ(text_of("pagina.pag"), saved);
    EXPECT_EQ(snapshots().size(), 1u);
}

// The band a dialog was opened for is drawn as a dotted frame by every repaint while the dialog
// is pending; however the dialog ends (the close box ends it as Cancel), the repaint that follows
// leaves no trace of it.
TEST_F(DialogClosing, NoBandIsLeftOnThePageHoweverTheDialogEnds) {
    shell::services().metti_il_rettangolo = editing::metti_il_rettangolo;
    const pagedb::Rct band{100, 50, 300, 150};
    const platform::Colour paper = pixel(400, 300);
    const auto marked = [&] {
        int n = 0;
        for (int x = band.left - 2; x <= band.right + 2; ++x)
            for (int y : {band.top - 1, band.top, band.top + 1, band.bottom - 1, band.bottom, band.bottom + 1})
                n += pixel(x, y) != paper;
        for (int y = band.top; y <= band.bottom; ++y)
            for (int x : {band.left - 1, band.left, band.left + 1, band.right - 1, band.right, band.right + 1})
                n += pixel(x, y) != paper;
        return n;
    };
    const struct {
        const char* way;
        std::string music;
        int button;  // 0: the close box
    } ways[] = {{"Applica", "uno.mid", 1}, {"Cancella", "uno.mid", 2}, {"bad input", "", 1}, {"close box", "uno.mid", 0}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        shell::set_single(pagedb::database_stato(),
                          pagedb::Term::compound("rettangolo_per_dialogo", {pagedb::to_term(band)}));
        platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
        ASSERT_GT(marked(), 0) << "the pending dialog's band shows";
        const Window d = dialog(w.music);
        if (w.music.empty()) script({platform::answer_button(0)});  // the bad-input note
        if (w.button) press(d, w.button);
        else close_box(d);
        ASSERT_FALSE(platform::win_Exists(d));
        platform::flush_events();
        EXPECT_EQ(marked(), 0);
        if (!w.button) {
            EXPECT_TRUE(pagedb::database_pagina().contains(Pattern{"tipo_operazione", {pagedb::Term::string("pulsanti")}}))
                << "the insertion mode stays for the next band";
        }
    }
}

TEST_F(DialogClosing, FailedSaveKeepsFileSnapshotsAndDialogAndASecondApplyWorks) {
    const std::string before = text_of("pagina.pag");
    const auto kept = snapshots();
    Window d = dialog("uno-con-un-nome-lungo.mid");
    platform::fail_next_write_after(10);
    modals->push(platform::answer_button(0));
    press(d, 1);
    EXPECT_TRUE(platform::win_Exists(d));
    EXPECT_EQ(text_of("pagina.pag"), before);
    EXPECT_EQ(snapshots(), kept);
    ASSERT_FALSE(modals->log().empty());
    EXPECT_EQ(modals->log().back().kind, platform::ModalKind::note);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(pagedb::al());
    platform::flush_events();

    press(d, 1);
    EXPECT_FALSE(platform::win_Exists(d));
    EXPECT_NE(text_of("pagina.pag").find("uno-con-un-nome-lungo.mid"), std::string::npos);
    EXPECT_EQ(snapshots(), std::vector<std::string>{file + "|" + before});
}

// The saves close the page's windows before they write: one that fails gives them back, so the
// page's scroll-image window shows again whichever save failed (an edit's, a dialog's Apply).
TEST_F(DialogClosing, AFailedSaveGivesBackThePagesScrollImageWindow) {
    picture_file("vista.bmp", Qt::red);
    const std::string text =
        kBackground + "immagini_assolute([immagine(\"vista.bmp\",\"finestra\",\"\",20,30,120,130)])\n";
    const auto scroll_window_shown = [] {
        const auto fact = pagedb::database_pagina().first(Pattern::any("finestra_figlia_img"));
        return fact && platform::win_Exists(shell::window_of(fact->args()[0])) &&
               platform::win_IsVisible(shell::window_of(fact->args()[0]));
    };
    struct Road {
        const char* name;
        std::function<void()> save;
    };
    const std::vector<Road> roads{
        {"an edit", [this] {
             edit_music("uno.mid");
             EXPECT_FALSE(shell::bubba(page, "niente", defaults()));
         }},
        {"a dialog's Apply", [this] { press(dialog("uno.mid"), 1); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        fresh_case();
        open_text(text);
        set_mode("voduru");
        ASSERT_TRUE(scroll_window_shown()) << "the page made no scroll-image window";
        const std::string before = text_of("pagina.pag");
        platform::fail_next_write_after(0);
        modals->push(platform::answer_button(0));  // the note of the failed save
        road.save();
        platform::flush_events();
        EXPECT_EQ(text_of("pagina.pag"), before);
        EXPECT_EQ(modals->pending(), 0u) << "no note of the failed save";
        EXPECT_TRUE(scroll_window_shown()) << "the scroll-image window is gone";
    }
}

TEST_F(DialogClosing, HelpOpensTheDialogsContextAndKeepsItOpen) {
    Window d = dialog("uno.mid");
    const std::size_t asked_before = platform::help_Requests().size();
    press(d, 3);
    EXPECT_TRUE(platform::win_Exists(d));
    ASSERT_EQ(platform::help_Requests().size(), asked_before + 1);
    EXPECT_EQ(platform::help_Requests().back().context, 6);
    EXPECT_EQ(dialogs::chiusura_di(10554)->help_context, 2);
    EXPECT_EQ(dialogs::chiusura_di(10554)->help_control, 10555);
    EXPECT_EQ(dialogs::chiusura_di(10479)->help_context, dialogs::chiusura_di(10309)->help_context);
}

TEST(DialogRoutines, CercaIlNumeroIsOneBasedAndCaseSensitive) {
    EXPECT_EQ(dialogs::cerca_il_numero("b", {"a", "b", "b"}), 2);
    EXPECT_EQ(dialogs::cerca_il_numero("c", {"a", "b"}), std::nullopt);
    EXPECT_EQ(dialogs::cerca_il_numero("B", {"a", "b"}), std::nullopt);
    EXPECT_EQ(dialogs::cerca_il_numero("a", {}), std::nullopt);
}

}  // namespace
