// The transition command: the page guard over the page file's text, the dialog it opens with
// the page's values or the defaults, the dialog's "&Applica", and the page file left alone.
#include <gtest/gtest.h>

#include <QFile>

#include "dialogs/setup_dialogs.h"
#include "dialogs/transition_command.h"
#include "platform/host/files.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {

// Runs the transition command on pages written by the fixture and checks what the teacher meets:
// the dialog with its three fields, or a note. Since the command opens its modals while it runs, a
// test first queues the answering steps in `modals`, then issues the command, then looks at the
// results. Those are read from three places: the page facts in memory, the state string
// "pagine_proibite", and the page file with its snapshots. The effect list below ties a name to
// its first number, so a page holding 3000 opens on "Tenda".
const std::string kEffects =
    "movimento_testo_esterno(\"Dissolvenza\",2000,1,1)\nmovimento_testo_esterno(\"Tenda\",3000,2,2)\n";
// A page with no `animazione_sfondo`, on which the dialog falls back to its defaults: the effect
// numbered 2000 in the list, then 6 and 2.
const std::string kPlain = "sfondo([colore(16777214,0,0,800,600)],[])\n";

// The dialog's fields as it opened, or "no dialog".
struct Opened {
    std::string fields = "no dialog";
};

}  // namespace

class TransitionCommandTest : public DialogsFixture {
protected:
    // Runs the command on a page of `text` with the effect list `effects`; a dialog that opens is
    // read and cancelled.
    std::string run(const std::string& text, const std::string& effects = kEffects) {
        fresh_case();
        // The list has to be on disk before the command runs: without it the command answers with
        // a note and opens no dialog.
        write_page("lista_movimento_testo.lst", effects);
        open_text(text);
        // Shared because the step is stored in the queue and runs later, inside the command. If no
        // modal opens, the start text "no dialog" is what the caller gets.
        auto opened = std::make_shared<std::string>("no dialog");
        modals->push([opened](const ModalRequest& r) {
            // A modal of another kind is a note. The prefix keeps its text apart from a dialog's
            // fields, so one expected string covers both outcomes.
            if (r.kind != platform::ModalKind::dialog) {
                *opened = "note: " + r.text;
                return platform::answer_button(0);
            }
            // The fields are the effect name and the two numbers after it:
            // `animazione_sfondo(3000,4,5)` reads back as "Tenda 4 5".
            const Window d = r.dialog;
            *opened = platform::ctl_GetText(d, 10028) + " " + platform::ctl_GetText(d, 10030) + " " +
                      platform::ctl_GetText(d, 10031);
            // Control 2 cancels, so reading the dialog changes nothing on the page; control 1
            // would apply.
            platform::ctl_Click(d, 2);
            return platform::answer_button(0);
        });
        command(dialogs::kCmdTransizione);
        return *opened;
    }
    // Reads the transition from the page facts in memory, not from the file, so it shows a change
    // that was never saved.
    static std::string transition() {
        auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("animazione_sfondo"));
        if (!fact) return "<none>";
        const auto& a = fact->args();
        return std::to_string(a[0].as_integer()) + " " + std::to_string(a[1].as_integer()) + " " +
               std::to_string(a[2].as_integer());
    }
};

TEST_F(TransitionCommandTest, TheGuardDecidesWhetherTheDialogOpens) {
    struct Case {
        const char* name;
        std::string page;
        std::string dialog;  // fields shown, or the note
        // Expected value of the state string "pagine_proibite" after the command.
        const char* forbidden;
    };
    // The effect name "lampeggia" stands here as a field of a text object, which the guard
    // refuses. The same word inside a midi file name, further down, is let through.
    const std::string text_object = "testo_semplice([testo_sem(\"\",\"\",\"0\",\"Ciao\",0,0,9,9,\"lampeggia\",$[00],0)])\n";
    const std::string refused = std::string("note: ") + dialogs::kNoteTransizioneProibita;
    const Case cases[] = {
        {"picture in its own sub-window", kPlain + "immagini_assolute([immagine(\"a.bmp\",\"finestra\",\"\",0,0,9,9)])\n",
         refused, "proibite"},
        {"tree", kPlain + "elenco_alberi([albero(\"t.alb\",0,0,9,9,8,\"alto\")])\n", refused, "proibite"},
        {"sound stream", kPlain + "stream_suoni(\"s.wav\",\"\",[])\n", refused, "proibite"},
        {"blinking text object", kPlain + text_object, refused, "proibite"},
        {"horizontally scrolling picture, with a transition the list does not hold",
         kPlain + "immagini_assolute([immagine(\"a.bmp\",\"sinistra_destra\",\"\",0,0,9,9)])\nanimazione_sfondo(1,6,2)\n",
         refused, "proibite"},
        {"a bare word of a text effect outside the text list counts not", kPlain + "midi(\"lampeggia.mid\",\"\")\n",
         "Dissolvenza 6 2", "non proibite"},
        {"@ in a button link, no text objects", kPlain + "midi(\"a@b.mid\",\"\")\n", "Dissolvenza 6 2", "non proibite"},
        {"page with its own transition", kPlain + "animazione_sfondo(3000,4,5)\n", "Tenda 4 5", "non proibite"},
        {"transition not in the effect list", kPlain + "animazione_sfondo(9999,4,5)\n", "Dissolvenza 6 2",
         "non proibite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.page), c.dialog);
        EXPECT_EQ(state_string("pagine_proibite"), c.forbidden);
        if (c.dialog == refused) {
            // A refused page ends with this transition whatever it held before: the
            // scrolling-picture case starts from `animazione_sfondo(1,6,2)` and also reads 1000 1
            // 1.
            EXPECT_EQ(transition(), "1000 1 1") << "switched off in memory";
            EXPECT_EQ(task_commands, std::vector<int>{}) << "the command is answered with the note";
        }
        // `run` queues exactly one step, so nothing pending means that one modal did open, be it
        // the dialog or the note.
        EXPECT_EQ(modals->pending(), 0u);
        EXPECT_TRUE(snapshots().empty()) << "nothing is saved";
    }
}

// The program's own list holds the start value 2000, so the dialog opens on a page that has no
// transition yet.
TEST_F(TransitionCommandTest, WithTheShippedListAPageWithoutTransitionOpensTheDialog) {
    QFile shipped(PELAGRIN_SOURCE_DIR "/program/lista_movimento_testo.lst");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The fixture writes line feeds as CR LF: the shipped CR LF lines are given as line feeds.
    EXPECT_EQ(run(kPlain, shipped.readAll().replace("\r\n", "\n").toStdString()), "Lineare 6 2");
}

TEST_F(TransitionCommandTest, ApplicaStoresTheChosenTransitionAndSavesThePage) {
    write_page("lista_movimento_testo.lst", kEffects);
    open_text(kPlain);
    // Taken before the command, because the snapshot must hold the page as it was before the save.
    const std::string before = text_of("pagina.pag");
    modals->push(on_dialog([](Window d) {
        platform::ctl_SetText(d, 10028, "Tenda");
        platform::ctl_SetText(d, 10030, "7");
        platform::ctl_SetText(d, 10031, "3");
        platform::ctl_Click(d, 1);
    }));
    command(dialogs::kCmdTransizione);
    // The chosen name is turned back into its number through the list: "Tenda" gives 3000,
    // followed by the typed 7 and 3.
    EXPECT_NE(text_of("pagina.pag").find("animazione_sfondo(3000,7,3)"), std::string::npos) << text_of("pagina.pag");
    EXPECT_EQ(snapshots(), std::vector<std::string>{file + "|" + before});
    // The effect list is held in its database just for the command and is emptied again once the
    // dialog is done.
    EXPECT_TRUE(pagedb::database_movimenti_testo().all(pagedb::Pattern::any("movimento_testo_esterno")).empty());
}

TEST_F(TransitionCommandTest, ARefusedApplicaAndAMissingListLeaveThePageFileAlone) {
    write_page("lista_movimento_testo.lst", kEffects);
    open_text(kPlain);
    // Raw bytes are compared, so a rewrite that changed just the line endings would show too.
    const QByteArray before = raw("pagina.pag");
    bool open_after_refusal = false;
    // Capturing by reference is fine here: the step runs inside `command`, while the locals of
    // this test still exist.
    modals->push(on_dialog([&](Window d) {
        platform::ctl_SetText(d, 10030, "sette");  // not a whole number
        // The answer must be queued before the click, because the note opens while the click is
        // still being handled.
        modals->push(platform::answer_button(0));
        platform::ctl_Click(d, 1);
        open_after_refusal = platform::win_Exists(d);
        if (open_after_refusal) platform::ctl_Click(d, 2);
    }));
    command(dialogs::kCmdTransizione);
    EXPECT_TRUE(open_after_refusal) << "the note, and the dialog stays for another try";
    EXPECT_EQ(raw("pagina.pag"), before);
    // With the list gone, the second command shows a note in place of the dialog, so one plain
    // answer is enough.
    platform::delete_file("C:\\Corsi\\lista_movimento_testo.lst");
    modals->push(platform::answer_button(0));
    command(dialogs::kCmdTransizione);
    // The log holds the dialog, the note of the refused input and the note of the missing list.
    // This is an ASSERT because the next lines index entries 1 and 2.
    ASSERT_EQ(modals->log().size(), 3u);
    EXPECT_EQ(modals->log()[1].text,
              "Dati non completi o non adeguati. Per ragioni di protezione si esce dal dialogo. Ritenta");
    EXPECT_EQ(modals->log()[2].text, dialogs::kNoteListaMovimenti);
    EXPECT_EQ(raw("pagina.pag"), before);
}

TEST_F(TransitionCommandTest, ReadingThePageKeepsItsReadOnlyMark) {
    // The word "panorama" gets the page refused even inside a midi file name, unlike "lampeggia"
    // in the guard test.
    open_text(kPlain + "midi(\"panorama.mid\",\"\")\n");
    // The mark is set after the page has been written and opened, so the command is the one step
    // that meets a read-only file.
    QFile::setPermissions(host("c/Corsi/pagina.pag"), QFileDevice::ReadOwner);
    modals->push(platform::answer_button(0));  // the note of a page that cannot take a transition
    command(dialogs::kCmdTransizione);
    EXPECT_TRUE(platform::is_read_only(file));
    EXPECT_EQ(state_string("pagine_proibite"), "proibite");
}
