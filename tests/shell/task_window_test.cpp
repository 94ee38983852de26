#include "shell/task_window.h"

#include <gtest/gtest.h>

#include "pagedb/state_resets.h"
#include "platform/gui/clock.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/help.h"
#include "platform/gui/menu.h"
#include "shell/page_window.h"
#include "shell/program_entry.h"
#include "platform/richtext/ter.h"
#include "platform/host/files.h"
#include "platform/host/write_leftovers.h"
#include "shell/page_saving.h"
#include "shell/page_file_commands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include "tests/shell/task_fixture.h"
#include "tests/platform/file_state.h"
#include "tests/platform/unwritable_folder.h"

namespace {

using namespace platform;
using pagedb::database_pagina;
using pagedb::database_stato;

class TaskWindow : public TaskFixture {
protected:
    static std::string all_facts() {
        return pagedb::database_to_text(database_stato()) + pagedb::database_to_text(database_pagina()) +
               pagedb::database_to_text(pagedb::database_finestre_prime());
    }

    // Answers the file dialog with `file`.
    void choose(const std::string& file) { modals->push(answer_text(file)); }
};

// The entry runs the frame until Esci destroys it; the first thing the loop does is choose Esci.
TEST_F(TaskWindow, EntryRunsTheFrameUntilEsci) {
    std::string title;
    bool start_menu = false;
    QTimer::singleShot(0, [&] {
        task = vpi_GetTaskWin();
        title = win_GetText(task);
        start_menu = menu_IsEnabled(task, 10697);
        win_PostEvent(task, ev_menu(10700));
    });
    QTimer guard;  // ends the loop only when Esci did not
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(shell::avvio_programma(), 0);
    EXPECT_EQ(title, "Pelagrin");
    EXPECT_TRUE(start_menu);
    EXPECT_FALSE(win_Exists(task));
}

// A failed load of the rich-text library is reported and the create step goes on to the end.
TEST_F(TaskWindow, CreateStepEndsInAuthorModeAlsoWhenTheLibraryIsMissing) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "library missing" : "library there");
        errors.clear();
        pagedb::clear_all_databases();
        vpi_SetDllMissing("RICHED32.DLL", missing);
        start_task();
        EXPECT_TRUE(pagedb::al());
        EXPECT_EQ(value(database_stato(), "voduru_zureduv1"), "normale");
        EXPECT_EQ(value(database_stato(), "allineamento"), "0x0000 0x0000 2 2 8421504 16777215 0");
        EXPECT_EQ(value(pagedb::database_forme(), "default_per_forme"), "idc_rettangoli");
        EXPECT_EQ(value(database_pagina(), "prima_volta_apri"), "vero");
        EXPECT_EQ(value(database_pagina(), "toolbar_p"), "assente");
        EXPECT_EQ(toolbar_List(task).size(), 1u);
        EXPECT_TRUE(win_IsVisible(task));
        ASSERT_EQ(errors.size(), missing ? 1u : 0u);
        if (missing) {
            EXPECT_EQ(errors[0].code, 6005);
        }
        win_Destroy(task);
    }
}

TEST_F(TaskWindow, OpenSizesThePageWindowToThePageAndCentresIt) {
    // The paste items can be picked when the clipboard holds a page object, not other text.
    const struct {
        const char* clipboard;
        bool paste;
    } cases[] = {{nullptr, false}, {"appunti", false}, {"immagini immagine(\"a.bmp\",\"stira\",\"\",0,0,10,10)", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard ? c.clipboard : "clipboard empty");
        pagedb::clear_all_databases();
        start_task();
        cb_PutString(c.clipboard ? c.clipboard : "");
        const std::string file = write_file("Corsi/lezioni/pag1.pag", "sfondo([colore(16777214,0,0,800,600)],[])\r\n");
        choose(file);
        EXPECT_TRUE(win_SendEvent(task, ev_menu(10697)));
        const Window page = page_window();
        ASSERT_TRUE(page);
        EXPECT_EQ(win_GetText(page), file);
        // Centred in the client area as the editing toolbars leave it (1000 wide; its height is
        // what the help line leaves of the frame).
        const Rct client = win_GetClientRect(task);
        ASSERT_EQ(client.width(), 1000);
        EXPECT_EQ(placed(page), (Rct{100, client.height() / 2 - 300, 900, client.height() / 2 + 300}));
        EXPECT_EQ(current_folder(), "C:\\Corsi\\lezioni");
        EXPECT_EQ(value(database_stato(), "stringa_da_conservare1"), "sfondo([colore(16777214,0,0,800,600)],[])\n");
        EXPECT_EQ(value(database_stato(), "tool_disegni_presente"), "falso");
        EXPECT_EQ(database_pagina().count("prima_volta_apri"), 0u);
        EXPECT_TRUE(menu_IsEnabled(page, 10601));  // the author menu
        EXPECT_EQ(menu_IsEnabled(page, 10618), c.paste);
        EXPECT_EQ(menu_IsEnabled(page, 10619), c.paste);
        EXPECT_EQ(modals->log().back().title, "Apri la pagina");
        ASSERT_EQ(modals->log().back().filters.size(), 1u);
        EXPECT_EQ(modals->log().back().filters[0].pattern, "*.pag");
        win_Destroy(task);
    }
}

// Opening only reads the page: a read-only page stays read-only, and what an interrupted save of
// it left in its folder goes (the leftovers of another page stay).
TEST_F(TaskWindow, OpenLeavesAReadOnlyPageReadOnlyAndRemovesItsSaveLeftovers) {
    start_task();
    const std::string file = write_file("Corsi/pag1.pag", "sfondo([colore(16777214,0,0,640,480)],[])\r\n");
    const QString leftover = tmp.filePath("c/Corsi/" + platform::write_temporary_name("pag1.pag", 0x1a2b3c4d));
    const QString others = tmp.filePath("c/Corsi/" + platform::write_temporary_name("pag2.pag", 0x1a2b3c4d));
    for (const QString& name : {leftover, others}) {
        QFile made(name);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(tmp.filePath("c/Corsi/pag1.pag"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    choose(file);
    EXPECT_TRUE(win_SendEvent(task, ev_menu(10697)));
    ASSERT_TRUE(page_window());
    EXPECT_EQ(win_GetText(page_window()), file);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(platform::is_read_only(file));
    EXPECT_EQ(value(database_stato(), "stringa_da_conservare1"), "sfondo([colore(16777214,0,0,640,480)],[])\n");
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(others));
}

// A page on a medium that refuses every change (here an immutable file, which not even the
// super-user may change) opens; its save is refused and told as a failed save, the file unchanged.
TEST_F(TaskWindow, APageOnReadOnlyMediaOpensAndItsSaveIsToldAsFailed) {
    start_task();
    const QByteArray text = "sfondo([colore(16777214,0,0,640,480)],[])\r\n";
    const std::string file = write_file("Corsi/pag1.pag", text);
    const QString path = tmp.filePath("c/Corsi/pag1.pag");
    const QFile::Permissions read_only = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(path, read_only);
    test_support::set_immutable(path, true);
    struct Mutable {
        QString path;
        ~Mutable() { test_support::set_immutable(path, false); }
    } mutable_again{path};
    if (QFile::setPermissions(path, read_only | QFile::WriteOwner))
        GTEST_SKIP() << "this system cannot make a file refuse changes of its attributes";
    choose(file);
    EXPECT_TRUE(win_SendEvent(task, ev_menu(10697)));
    const Window page = page_window();
    ASSERT_TRUE(page);
    EXPECT_TRUE(errors.empty());

    modals->push(answer_button(0));
    EXPECT_FALSE(shell::bubba(page, "", {255, 65280, "pieno", "2", pagedb::Term::binary("F")}));
    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(modals->log().empty());
    EXPECT_EQ(modals->log().back().kind, ModalKind::note);
    EXPECT_NE(modals->log().back().text.find("Non \xE8 stato possibile salvare la pagina pag1.pag."), std::string::npos)
        << modals->log().back().text;
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), text);
}

// A missing file is named in a note, so the command never ends without a word.
TEST_F(TaskWindow, OpenCancelledOrOfAMissingFileChangesNothing) {
    start_task();
    const std::string before = all_facts();
    const auto bars = toolbar_List(task);
    modals->push(answer_cancel());
    choose("C:\\Corsi\\manca.pag");
    modals->push(answer_button(0));
    EXPECT_FALSE(win_SendEvent(task, ev_menu(10697)));
    EXPECT_TRUE(win_SendEvent(task, ev_menu(10697)));
    EXPECT_EQ(modals->log().back().text, "Il File non esiste");
    EXPECT_EQ(all_facts(), before);
    EXPECT_EQ(toolbar_List(task), bars);
    EXPECT_FALSE(page_window());
    EXPECT_EQ(current_folder(), "C:\\Corsi");
}

// A page file past the size of fact files cannot be read, so it would open as an empty page that
// the first edit saves over it. Apri (each time it is tried) and the page named on the command
// line tell the author in one note naming the file as the user reads names, and open nothing: no
// page window, no error box, the file as it was.
TEST_F(TaskWindow, APageTooLargeToReadIsNamedOnceAndNotOpened) {
    const QString path = tmp.filePath("c/Corsi/grande.pag");
    const std::string file = "C:\\Corsi\\grande.pag";
    test_support::write_padded(path, "sfondo([colore(16777214,0,0,640,480)],[])\r\n", qint64{16 << 20} + 1);
    const test_support::FileState before = test_support::file_state(path);
    const std::string note = "Il file della pagina " + path.toStdString() + " \xE8 pi\xF9 grande di 16 MB: la pagina non viene aperta";
    struct Case {
        const char* route;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Apri", [&] { start_task(); choose(file); modals->push(answer_button(0)); win_SendEvent(task, ev_menu(10697)); }},
        {"Apri again", [&] { choose(file); modals->push(answer_button(0)); win_SendEvent(task, ev_menu(10697)); }},
        {"command line", [&] {
             if (task && win_Exists(task)) win_Destroy(task);
             shell::set_command_line("\"" + file + "\"");
             start_task();
             modals->push(answer_button(0));
             clock_Advance(10);
             clock_Advance(100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const std::size_t asked = modals->log().size();
        try {
            c.open();
        } catch (const pagedb::RunError& e) {
            ADD_FAILURE() << "error box: " << e.what();  // what the frame's loop would show
        }
        std::vector<std::string> notes;
        for (std::size_t i = asked; i < modals->log().size(); ++i) {
            EXPECT_NE(modals->log()[i].kind, ModalKind::error);
            if (modals->log()[i].kind == ModalKind::note) notes.push_back(modals->log()[i].text);
        }
        EXPECT_EQ(notes, std::vector<std::string>{note});
        EXPECT_EQ(modals->pending(), 0u);
        EXPECT_TRUE(errors.empty()) << errors.front().message;
        EXPECT_FALSE(page_window() && win_Exists(page_window()));
        EXPECT_EQ(database_pagina().count("timer_task"), 0u);
    }
    EXPECT_TRUE(test_support::file_state(path) == before);
}

// A page window left on a page file too large to read (its page never loaded) cannot write the
// empty page it shows over the file, nor into another: the save after an edit and Salva pagina
// come are each refused and told with their reason.
TEST_F(TaskWindow, AnEditOfAPageTooLargeToReadIsRefusedAndTold) {
    const QString path = tmp.filePath("c/Corsi/grande.pag");
    test_support::write_padded(path, "sfondo([colore(16777214,0,0,640,480)],[])\r\n", qint64{16 << 20} + 1);
    const test_support::FileState before = test_support::file_state(path);
    start_task();
    modals->push(answer_button(0));  // the page's note, as its window first shows it
    ASSERT_TRUE(shell::win_finestra_principale_Create(task, {0, 0, 640, 480}, "C:\\Corsi\\grande.pag", w_TopLevel, "prima"));
    const Window page = page_window();
    ASSERT_TRUE(page);
    flush_events();
    modals->push(answer_button(0));
    EXPECT_FALSE(shell::bubba(page, "", {255, 65280, "pieno", "2", pagedb::Term::binary("F")}));
    ASSERT_FALSE(modals->log().empty());
    EXPECT_EQ(modals->log().back().kind, ModalKind::note);
    EXPECT_NE(modals->log().back().text.find("Motivo: il file \xE8 troppo grande per essere letto"), std::string::npos)
        << modals->log().back().text;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(pagedb::database_ripristino().count("ripristina"), 0u);  // no undo snapshot of it
    EXPECT_TRUE(test_support::file_state(path) == before);

    const std::size_t asked = modals->log().size();
    modals->push(answer_text("C:\\Corsi\\copia.pag"));
    modals->push(answer_button(0));
    EXPECT_FALSE(shell::salva_pagina_come(page));
    ASSERT_EQ(modals->log().size(), asked + 2) << "the save's refusal is told";
    EXPECT_EQ(modals->log().back().kind, ModalKind::note);
    EXPECT_NE(modals->log().back().text.find("Motivo: il file \xE8 troppo grande per essere letto"), std::string::npos)
        << modals->log().back().text;
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("c/Corsi/copia.pag")));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(test_support::file_state(path) == before);
}

// Esci and the close box both stop the sound before the frame goes; only the close box forgets
// the object registry, only Esci closes the scrolling windows.
TEST_F(TaskWindow, ExitAndCloseRequestStopSoundThenDestroyTheFrame) {
    struct Case {
        Event event;
        bool registry_forgotten;
        bool scroll_windows_closed;
    };
    Event close;
    close.kind = e_closerequest;
    for (const Case& c : {Case{ev_menu(10700), false, true}, Case{close, true, false}}) {
        media.clear();
        start_task();
        using pagedb::Term;
        const Term zone = Term::compound("rct", {Term::integer(0), Term::integer(0), Term::integer(1), Term::integer(1)});
        const Term entry = Term::compound("struttura_unica", {shell::window_term(task), Term::string("pulsanti"),
                                                              Term::string(""), Term::string(""), Term::string(""), zone,
                                                              Term::list({}), Term::binary("")});
        database_stato().add_front(entry);
        database_pagina().add_front(Term::compound("pittura", {Term::string("a.bmp"), Term::integer(1), Term::handle(1),
                                                               zone, zone, Term::integer(0), Term::integer(0)}));
        bool scrolled = false;
        shell::services().distruggi_scroll = [&] { scrolled = true; };
        EXPECT_TRUE(win_SendEvent(task, c.event));
        EXPECT_FALSE(win_Exists(task));
        EXPECT_EQ(media, (std::vector<std::string>{"sndPlaySoundA()", "mciSendStringA(close all)"}));
        EXPECT_EQ(database_pagina().count("pittura"), 0u);
        EXPECT_EQ(database_stato().count("struttura_unica"), c.registry_forgotten ? 0u : 1u);
        EXPECT_EQ(scrolled, c.scroll_windows_closed);
        database_stato().remove_all("struttura_unica");
    }
    EXPECT_TRUE(modals->log().empty());  // nothing is asked
}

TEST_F(TaskWindow, WordProcessorOpensOnlyInAuthorMode) {
    start_task();
    pagedb::database_stato().remove_all("voduru_zureduv");
    database_stato().add_front(pagedb::Term::compound("voduru_zureduv", {pagedb::Term::string("zureduv")}));
    EXPECT_FALSE(win_SendEvent(task, ev_menu(10659)));
    EXPECT_EQ(database_stato().count("componente_te"), 0u);
    EXPECT_FALSE(win_HookEnabled(task));
    database_stato().remove_all("voduru_zureduv");
    database_stato().add_front(pagedb::Term::compound("voduru_zureduv", {pagedb::Term::string("voduru")}));
    EXPECT_TRUE(win_SendEvent(task, ev_menu(10659)));
    const auto fact = database_stato().first(pagedb::Pattern::any("componente_te"));
    ASSERT_TRUE(fact);
    const Window control = shell::window_of(fact->args()[0]);
    EXPECT_EQ(win_GetParent(control), task);
    EXPECT_EQ(win_GetClientRect(control), (Rct{0, 0, 630, 450}));
    EXPECT_TRUE(win_HookEnabled(task));
}

// The note shows at most 299 bytes of the phrase and of the link code, whatever the control holds.
TEST_F(TaskWindow, WordProcessorNotificationsNeedTheControl) {
    start_task();
    const Event hypertext = ev_native(0x0AA6, 0, 0);
    const Event link = ev_native(0x0AAB, 1, 688);
    EXPECT_FALSE(win_SendEvent(task, hypertext));
    EXPECT_FALSE(win_SendEvent(task, link));
    ASSERT_TRUE(win_SendEvent(task, ev_menu(10659)));
    const Window control = shell::window_of(database_stato().first(pagedb::Pattern::any("componente_te"))->args()[0]);
    platform::SetTerCharStyle(control, platform::ter_Hidden, true, true);
    platform::TerInsertText(control, "pag2.pag", -1, -1, true);
    platform::SetTerCharStyle(control, platform::ter_Hidden, false, false);
    platform::SetTerCharStyle(control, platform::ter_HyperLink, true, true);
    platform::TerInsertText(control, std::string(400, 'a'), -1, -1, true);
    modals->push(answer_button(0));
    EXPECT_TRUE(win_SendEvent(task, hypertext));
    EXPECT_EQ(modals->log().back().text, "Testo evidenziato : " + std::string(299, 'a') + " \nCollegato con : pag2.pag");
    Window linked;
    shell::services().dlg_link_Create = [&](Window w) { linked = w; };
    EXPECT_FALSE(win_SendEvent(task, ev_native(0x0AAB, 1, 687)));
    EXPECT_TRUE(win_SendEvent(task, link));
    EXPECT_EQ(linked, control);
}

// The wizards read the program folder by full names and write where the author works: opening
// one leaves the current folder as it was, so a page named as before is still found.
TEST_F(TaskWindow, WizardsOpenLeavingTheCurrentFolderAsItWas) {
    struct Case {
        int command;
        const char* title;
    };
    for (const Case& c : {Case{10698, "Tipologia grafica della lezione"}, Case{10699, "Scelta tipo esercizio"}}) {
        start_task();
        set_current_folder("C:\\");
        modals->push(answer_cancel());
        EXPECT_TRUE(win_SendEvent(task, ev_menu(c.command)));
        EXPECT_EQ(modals->log().back().title, c.title);
        EXPECT_EQ(current_folder(), "C:\\");
        win_Destroy(task);
    }
    const auto chosen = database_stato().first(pagedb::Pattern::any("selezionato_per_custom_5"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(pagedb::term_to_string(*chosen), "selezionato_per_custom_5(rct(5,6,53,60),\"Immagine e Suono\")");
}

// The program's own help file has a topic for Aiuto (the contents) and for the help context of
// every dialog's Help button; each request shows its topic in the help window.
TEST_F(TaskWindow, EveryHelpContextShowsItsOwnTopic) {
    ASSERT_TRUE(QFile::copy(PELAGRIN_SOURCE_DIR "/program/quillora.hlp", tmp.filePath("c/Corsi/quillora.hlp")));
    start_task();
    EXPECT_TRUE(win_SendEvent(task, ev_menu(10701)));
    ASSERT_TRUE(help_ShownTopic());
    EXPECT_EQ(help_ShownTopic()->context, 0);
    EXPECT_NE(help_ShownTopic()->text.find("Per cominciare"), std::string::npos);
    for (int context : {1, 2, 6, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 82}) {
        shell::project_ShowHelpContext(context);
        ASSERT_TRUE(help_ShownTopic()) << context;
        EXPECT_EQ(help_ShownTopic()->context, context);
        EXPECT_FALSE(help_ShownTopic()->title.empty());
        EXPECT_GT(help_ShownTopic()->text.size(), 40u) << context;
    }
    help_Close();
    EXPECT_FALSE(help_ShownTopic());
}

TEST_F(TaskWindow, HelpAndReaderExit) {
    start_task();
    EXPECT_TRUE(win_SendEvent(task, ev_menu(10701)));
    ASSERT_FALSE(help_Requests().empty());
    EXPECT_EQ(help_Requests().back().file, "C:\\Corsi\\quillora.hlp");
    std::vector<int> commands;
    const Window page = make(win_Create(w_TopLevel, {0, 0, 200, 100}, "p.pag", 0, task, {9}, Handler([&](Window, const Event& e) {
                                            if (e.kind == e_menu) commands.push_back(e.command);
                                            return e.kind == e_menu;
                                        })));
    win_BringToTop(page);
    EXPECT_TRUE(win_SendEvent(task, ev_menu(10598)));
    EXPECT_EQ(commands, (std::vector<int>{10610}));
}

}  // namespace
