// Saving a page after an edit, the undo snapshots and Ctrl+Z.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/host/codepage.h"
#include "platform/gui/menu.h"
#include "platform/host/files.h"
#include "shell/menu_enabling.h"
#include "shell/page_loading.h"
#include "tests/shell/page_saving_fixture.h"

namespace page_saving_test {
namespace {

using page_commands_test::kBackground;
using page_commands_test::kPageText;
using pagedb::Pattern;
using platform::ModalAnswer;

const std::string kFileA = "C:\\Corsi\\a.pag";
const std::string kFileB = "C:\\Corsi\\b.pag";
const std::string kPageB = "sfondo([colore(255,0,0,640,480)],[])\nmidi(\"b.mid\",\"\")\n";

std::string first_string(pagedb::Database& db, const char* kind, std::size_t at = 0) {
    auto fact = db.first(Pattern::any(kind));
    return fact ? pagedb::term_to_string(fact->args()[at]) : "<none>";
}

TEST_F(PageSaving, EditsSaveAndUndoRestoresEachEarlierFileExactly) {
    write_page("a.pag", kPageText);
    const QByteArray original = raw("a.pag");
    open_page(kFileA, kPageText);
    ASSERT_FALSE(platform::menu_IsEnabled(page, shell::kCmdRipristina));

    edit_music("uno.mid");
    ASSERT_TRUE(shell::bubba(page, "", defaults()));
    const QByteArray after_first = raw("a.pag");
    EXPECT_TRUE(after_first.contains("midi(\"uno.mid\",\"\")\r\n"));
    EXPECT_TRUE(platform::menu_IsEnabled(page, shell::kCmdRipristina));
    edit_music("due.mid");
    ASSERT_TRUE(shell::bubba(page, "", defaults()));
    EXPECT_TRUE(raw("a.pag").contains("due.mid"));

    command(shell::kCmdRipristina);
    EXPECT_EQ(raw("a.pag"), after_first);
    command(shell::kCmdRipristina);
    EXPECT_EQ(raw("a.pag"), original);
    EXPECT_TRUE(snapshots().empty());
    EXPECT_TRUE(task_commands.empty());

    // No snapshot left: the file stays and a note says why.
    script({platform::answer_button(0)});
    command(shell::kCmdRipristina);
    EXPECT_TRUE(task_commands.empty());
    ASSERT_FALSE(modals->log().empty());
    EXPECT_NE(modals->log().back().text.find("Non c'\xE8 nulla da ripristinare"), std::string::npos);
    EXPECT_EQ(raw("a.pag"), original);
}

TEST_F(PageSaving, SaveKeepsTheCallersSettingsAndRepaintsTheChangedAreaClipped) {
    write_page("a.pag", kPageText);
    open_page(kFileA, kPageText);
    updates_seen().clear();
    edit_music("uno.mid", {10, 20, 110, 70});
    ASSERT_TRUE(shell::bubba(page, "immagini", defaults()));

    ASSERT_EQ(updates_seen().size(), 1u);
    EXPECT_EQ(updates_seen()[0].rect, (Rct{10, 20, 110, 70}));
    EXPECT_EQ(updates_seen()[0].clip, (Rct{7, 17, 113, 73}));
    EXPECT_EQ(platform::win_GetClip(page), platform::win_GetClientRect(page));

    auto& page_db = pagedb::database_pagina();
    const auto modes = page_db.all(Pattern::any("tipo_operazione"));
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(pagedb::term_to_string(modes[0]), "tipo_operazione(\"immagini\")");
    EXPECT_EQ(pagedb::term_to_string(modes[1]), "tipo_operazione(\"niente\")");
    auto& state = pagedb::database_stato();
    EXPECT_EQ(pagedb::database_stato().count("setup_default_disegni"), 2u);
    EXPECT_EQ(first_string(state, "setup_default_disegni"), "\"pieno\"");
    EXPECT_TRUE(pagedb::al());
    EXPECT_EQ(first_string(state, "voduru_zureduv1"), "\"normale\"");
    EXPECT_EQ(first_string(page_db, "voduru_per_trascina"), "\"vero\"");
}

TEST_F(PageSaving, WithoutAChangedAreaThePageIsSavedButNotRepainted) {
    write_page("a.pag", kPageText);
    open_page(kFileA, kPageText);
    edit_music("uno.mid");
    pagedb::database_stato().remove_all("rettangolo_per_update");
    updates_seen().clear();
    EXPECT_FALSE(shell::bubba(page, "", defaults()));
    EXPECT_TRUE(raw("a.pag").contains("uno.mid"));
    EXPECT_TRUE(updates_seen().empty());
    EXPECT_TRUE(pagedb::al());
}

// A save that fails changes nothing: the file, the page in memory, the working state and the
// snapshots stay; one note names the folder and the reason. The apply step keeps every snapshot of
// every file, and its dialog stays open.
TEST_F(PageSaving, AFailedSaveChangesNothingAndTellsTheAuthor) {
    struct Case {
        const char* name;
        bool apply;       // the dialogs' apply step (bibbo) rather than the edit's save (bubba)
        bool moved_away;  // the folder is moved away, else the write stops with a fault
        const char* reason;
    };
    const Case cases[] = {
        {"edit, write fault", false, false, "errore di scrittura sul disco"},
        {"edit, folder away", false, true, "la cartella non esiste"},
        {"apply, write fault", true, false, "errore di scrittura sul disco"},
        {"apply, folder away", true, true, "la cartella non esiste"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        shell::install_teardown(shell::services());
        write_page("a.pag", kPageText);
        write_page("b.pag", kPageB);
        const QByteArray original = raw("a.pag");
        open_page(kFileA, kPageText);
        edit_music("prima.mid");
        ASSERT_TRUE(shell::bubba(page, "", defaults()));
        const QByteArray saved = raw("a.pag");
        const std::string in_memory = pagedb::database_to_text(pagedb::database_pagina());
        const std::string state_before = pagedb::database_to_text(pagedb::database_stato());
        pagedb::database_ripristino().add_end(pagedb::Term::compound(
            "ripristina", {pagedb::Term::string(kFileB), pagedb::Term::string("x"), pagedb::Term::integer(1)}));
        const auto snapshots_before = snapshots();

        edit_music("persa.mid");
        const Window dialog = platform::win_Create(platform::w_Child, {0, 0, 50, 50}, "", 0, page, {1}, {});
        script({platform::answer_button(0)});
        if (c.moved_away)
            ASSERT_TRUE(QDir().rename(host("c/Corsi"), host("c/Via")));
        else
            platform::fail_next_write_after(20);
        const bool result = c.apply ? shell::bibbo(dialog, page, "immagini", defaults()) : shell::bubba(page, "", defaults());
        if (c.moved_away) {
            ASSERT_TRUE(QDir().rename(host("c/Via"), host("c/Corsi")));
        }

        EXPECT_FALSE(result);
        EXPECT_EQ(raw("a.pag"), saved);
        EXPECT_EQ(platform::list_files("C:\\Corsi", "a*"), std::vector<std::string>{"a.pag"});
        EXPECT_EQ(pagedb::database_to_text(pagedb::database_pagina()), in_memory);
        EXPECT_EQ(pagedb::database_to_text(pagedb::database_stato()), state_before);
        EXPECT_EQ(snapshots(), snapshots_before);
        EXPECT_EQ(platform::win_Exists(dialog), true);
        EXPECT_TRUE(errors.empty());
        ASSERT_EQ(modals->log().size(), 1u);
        const std::string note = modals->log()[0].text;
        EXPECT_EQ(modals->log()[0].kind, platform::ModalKind::note);
        EXPECT_NE(note.find("Non \xE8 stato possibile salvare la pagina a.pag."), std::string::npos) << note;
        // The folder as the user reads names: the host's path.
        EXPECT_NE(note.find("Cartella: " + platform::to_cp1252(host("c/Corsi")) + "\n"), std::string::npos) << note;
        EXPECT_NE(note.find(c.reason), std::string::npos) << note;
        EXPECT_NE(note.find("Non \xE8 stato salvato niente"), std::string::npos) << note;
        EXPECT_TRUE(pagedb::al());

        // The folder is back: the same save goes through, and two undos give back the first file.
        platform::flush_events();
        edit_music("dopo.mid");
        EXPECT_TRUE(shell::bubba(page, "", defaults()));
        EXPECT_TRUE(raw("a.pag").contains("dopo.mid"));
        command(shell::kCmdRipristina);
        EXPECT_EQ(raw("a.pag"), saved);
        command(shell::kCmdRipristina);
        EXPECT_EQ(raw("a.pag"), original);
        if (platform::win_Exists(dialog)) platform::win_Destroy(dialog);
    }
}

// Undo gives back the exact bytes that were on disk, and a save that created the file is undone
// by removing the file, never by an empty one.
TEST_F(PageSaving, UndoGivesBackTheExactBytesOrNoFile) {
    struct Case {
        const char* name;
        std::optional<QByteArray> on_disk;  // nothing: no file
    };
    const Case cases[] = {
        {"line feeds only", QByteArray::fromStdString(kPageText)},
        {"CR LF", QByteArray::fromStdString(kBackground + "\r\nmidi(\"a.mid\",\"\")\r\n")},
        {"mixed, no last line end", QByteArray::fromStdString(kBackground + "\nmidi(\"a.mid\",\"\")\r\n\r")},
        {"no file", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        shell::install_teardown(shell::services());
        QFile::remove(host("c/Corsi/a.pag"));
        if (c.on_disk) make_file("c/Corsi/a.pag", *c.on_disk);
        open_page(kFileA, "");
        platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {5, 5}, 0));
        edit_music("uno.mid");
        ASSERT_TRUE(shell::bubba(page, "", defaults()));
        ASSERT_TRUE(raw("a.pag").contains("uno.mid"));

        command(shell::kCmdRipristina);
        EXPECT_EQ(platform::file_exists(kFileA), c.on_disk.has_value());
        if (c.on_disk) {
            EXPECT_EQ(raw("a.pag"), *c.on_disk);
        }
        EXPECT_TRUE(snapshots().empty());
        platform::flush_events();
    }
}

// An undo that cannot be written keeps its snapshot for a later try and says why.
TEST_F(PageSaving, AFailedUndoKeepsItsSnapshot) {
    write_page("a.pag", kPageText);
    const QByteArray original = raw("a.pag");
    open_page(kFileA, kPageText);
    edit_music("uno.mid");
    ASSERT_TRUE(shell::bubba(page, "", defaults()));
    const QByteArray edited = raw("a.pag");
    script({platform::answer_button(0)});
    platform::fail_next_write_after(3);
    command(shell::kCmdRipristina);
    EXPECT_EQ(raw("a.pag"), edited);
    EXPECT_EQ(snapshots().size(), 1u);
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_NE(modals->log()[0].text.find("Non \xE8 stato possibile ripristinare"), std::string::npos);
    command(shell::kCmdRipristina);
    EXPECT_EQ(raw("a.pag"), original);
    EXPECT_TRUE(snapshots().empty());
}

// While the folder is away a repaint finds no page file; once it is back, the next edit starts
// from the file, not from what the repaint of the missing file left.
TEST_F(PageSaving, AnEditAfterTheFolderCameBackStartsFromTheFile) {
    write_page("a.pag", kPageText);
    open_page(kFileA, kPageText);
    ASSERT_TRUE(QDir().rename(host("c/Corsi"), host("c/Via")));
    platform::win_Invalidate(page);
    platform::flush_events();
    ASSERT_TRUE(QDir().rename(host("c/Via"), host("c/Corsi")));
    platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {5, 5}, 0));
    edit_music("uno.mid");
    ASSERT_TRUE(shell::bubba(page, "", defaults()));
    EXPECT_EQ(text_of("a.pag"), kBackground + "\nmidi(\"uno.mid\",\"\")\n");
}

TEST_F(PageSaving, SaveWritesOnlyThePageOfTheWindowsOwnFile) {
    write_page("a.pag", kPageText);
    write_page("b.pag", kPageB);
    const QByteArray original = raw("a.pag");
    open_page(kFileA, kPageText);
    // Another window's repaint loads page B into the shared page database.
    ASSERT_TRUE(shell::carica_il_file(kFileB));
    edit_music("uno.mid");

    shell::bubba(page, "", defaults());
    EXPECT_EQ(raw("a.pag"), original);
    EXPECT_FALSE(raw("b.pag").contains("uno.mid"));
    EXPECT_EQ(snapshots(), std::vector<std::string>{kFileA + "|" + kPageText});
}

TEST_F(PageSaving, SnapshotStackIsSharedAndTheApplyStepLeavesOnlyItsOwn) {
    write_page("a.pag", kPageText);
    write_page("b.pag", kPageB);
    open_page(kFileA, kPageText);
    const Window page_a = page;
    edit_music("uno.mid");
    ASSERT_TRUE(shell::bubba(page_a, "", defaults()));

    const Window page_b = open_page(kFileB, kPageB);
    edit_music("b2.mid");
    ASSERT_TRUE(shell::bubba(page_b, "", defaults()));
    EXPECT_EQ(snapshots(), (std::vector<std::string>{kFileB + "|" + kPageB, kFileA + "|" + kPageText}));

    // Undo in A's window takes A's snapshot and leaves B's.
    platform::win_SendEvent(page_a, platform::ev_menu(shell::kCmdRipristina));
    EXPECT_EQ(text_of("a.pag"), kPageText);
    EXPECT_EQ(snapshots(), std::vector<std::string>{kFileB + "|" + kPageB});

    // The apply step of a dialog over A: one snapshot, A's text before the apply.
    platform::win_SendEvent(page_a, platform::ev_update(platform::win_GetClientRect(page_a)));
    edit_music("tre.mid");
    const Window dialog = platform::win_Create(platform::w_Child, {0, 0, 50, 50}, "", 0, page_a, {1}, {});
    ASSERT_TRUE(shell::bibbo(dialog, page_a, "immagini", defaults()));
    EXPECT_EQ(snapshots(), std::vector<std::string>{kFileA + "|" + kPageText});
    EXPECT_TRUE(text_of("a.pag").find("tre.mid") != std::string::npos);
    EXPECT_FALSE(platform::win_Exists(dialog));
    EXPECT_EQ(first_string(pagedb::database_pagina(), "tipo_operazione"), "\"immagini\"");
    EXPECT_EQ(pagedb::database_pagina().count("tipo_operazione"), 1u);
    EXPECT_EQ(first_string(pagedb::database_stato(), "zona_selezionata"), "rct(0,0,-10,-10)");
    EXPECT_EQ(platform::win_GetUpdateRect(page_a), platform::win_GetClientRect(page_a));
}

// An edit starts on the page window (a press, a key, a command) and ends in bubba: the page file
// then holds its own page with the edit, whatever page the shared page database held before.
TEST_F(PageSaving, AnEditIsSavedOnTheWindowsOwnPageWhateverWasLoadedBefore) {
    struct Case {
        const char* name;
        std::string page;         // the text of a.pag
        std::string other;        // another window's page, "" for a missing one
        bool other_loaded;        // another window's repaint loaded it after A's
    };
    const std::string no_background = "midi(\"a.mid\",\"\")\n";
    const Case cases[] = {
        {"own page without a background", no_background, "", false},
        {"another window showed a missing page", kPageText, "", true},
        {"another window showed a page without a background", kPageText, "midi(\"c.mid\",\"\")\n", true},
        {"another window showed a page with a background", kPageText, kPageB, true},
        {"both without a background", no_background, "midi(\"c.mid\",\"\")\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        shell::install_teardown(shell::services());
        if (platform::file_exists("C:\\Corsi\\c.pag")) platform::delete_file("C:\\Corsi\\c.pag");
        write_page("a.pag", c.page);
        if (!c.other.empty()) write_page("c.pag", c.other);
        open_page(kFileA, c.page);
        if (c.other_loaded) shell::carica_il_file("C:\\Corsi\\c.pag");

        platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {5, 5}, 0));
        edit_music("uno.mid");
        EXPECT_TRUE(shell::bubba(page, "", defaults()));
        std::string expected = c.page;
        expected.replace(expected.find("midi("), std::string::npos, "midi(\"uno.mid\",\"\")\n");
        EXPECT_EQ(text_of("a.pag"), expected);
        if (!c.other.empty()) {
            EXPECT_EQ(text_of("c.pag"), c.other);
        }
        EXPECT_TRUE(errors.empty());
    }
}

// The hand-changed text of the page goes to the page's own file; the page window then shows and
// holds it, so the next edit keeps the hand change.
TEST_F(PageSaving, HandChangesOfThePageTextSurviveTheNextEdit) {
    struct Case {
        const char* name;
        int command;  // sent to the editor; 0: its close box
        std::vector<ModalAnswer> answers;
    };
    const Case cases[] = {
        {"close box, OK", 0, {platform::answer_button(0)}},
        {"Salva testo pagina... to the page's own file", 10606,
         {platform::answer_text(kFileA), platform::answer_button(0)}},  // replace the file: yes
    };
    const std::string hand_changed = "sfondo([colore(255,0,0,800,600)],[])\nmidi(\"sfondo(a).mid\",\"\")\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        shell::install_teardown(shell::services());
        write_page("a.pag", kPageText);
        open_page(kFileA, kPageText);
        command(10604);  // Ctrl+E
        const auto recorded = pagedb::database_pagina().first(Pattern::any("finestra_editort"));
        ASSERT_TRUE(recorded);
        const Window editor = shell::window_of(recorded->args()[0]);
        platform::edit_SetText(editor, hand_changed);
        script(c.answers);
        platform::win_SendEvent(editor, c.command ? platform::ev_menu(c.command) : platform::ev_plain(platform::e_closerequest));
        ASSERT_EQ(text_of("a.pag"), hand_changed);
        platform::flush_events();
        EXPECT_EQ(first_string(pagedb::database_pagina(), "sfondo"), "[colore(255,0,0,800,600)]");

        platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {5, 5}, 0));
        edit_music("uno.mid");
        EXPECT_TRUE(shell::bubba(page, "", defaults()));
        EXPECT_EQ(text_of("a.pag"), "sfondo([colore(255,0,0,800,600)],[])\nmidi(\"uno.mid\",\"\")\n");
    }
}

// Pages open in several windows, one of them missing and one without a background, edited in
// turn, and a second main page window closed: each file holds its own page and its own edits,
// and saving goes on in the window that stays.
TEST_F(PageSaving, SeveralWindowsEachKeepTheirOwnPage) {
    const std::string page_n = "midi(\"n.mid\",\"\")\n";
    write_page("a.pag", kPageText);
    write_page("n.pag", page_n);
    const Window window_a = open_page(kFileA, kPageText);
    const Window window_n = open_page("C:\\Corsi\\n.pag", page_n);
    ASSERT_TRUE(shell::win_finestra_principale_Create(window_a, {0, 0, 100, 100}, "C:\\Corsi\\manca.pag",
                                                      platform::w_Child, "niente"));
    auto edit_in = [&](Window w, const std::string& music) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, {5, 5}, 0));
        edit_music(music);
        return shell::bubba(w, "", defaults());
    };

    EXPECT_TRUE(edit_in(window_a, "a1.mid"));
    EXPECT_TRUE(edit_in(window_n, "n1.mid"));
    platform::win_Invalidate(window_n);
    platform::flush_events();
    EXPECT_TRUE(edit_in(window_a, "a2.mid"));
    platform::win_Destroy(window_n);
    platform::menu_Enable(window_a, shell::kCmdRipristina, false);
    EXPECT_TRUE(edit_in(window_a, "a3.mid"));

    EXPECT_EQ(text_of("a.pag"), kBackground + "\nmidi(\"a3.mid\",\"\")\n");
    EXPECT_EQ(text_of("n.pag"), "midi(\"n1.mid\",\"\")\n");
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\manca.pag"));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(platform::menu_IsEnabled(window_a, shell::kCmdRipristina)) << "the window that stays is the main one";
    shell::abilita_menu(window_n, shell::kCmdRipristina);  // a window that is gone: nothing happens
    EXPECT_TRUE(errors.empty());
}

TEST_F(PageSaving, SnapshotIsTheFilesExactBytes) {
    write_page("a.pag", kPageText);
    open_page(kFileA, kPageText);
    const std::string on_disk = raw("a.pag").toStdString();
    struct Case {
        const char* name;
        std::string file;
        bool main_window;
        bool existed;
        std::string text;
        bool undo_enabled;
    };
    const std::vector<Case> cases = {
        {"file and main window", kFileA, true, true, on_disk, true},
        {"file without a main window", kFileA, false, true, on_disk, false},
        {"no file", "C:\\Corsi\\nuova.pag", true, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::menu_Enable(page, shell::kCmdRipristina, false);
        if (c.main_window) shell::services().attiva(page);
        else pagedb::database_finestre_prime().remove_all("finestra_prima_a");
        const shell::Istantanea snapshot = shell::senza_ripris(c.file);
        EXPECT_EQ(snapshot.esisteva, c.existed);
        EXPECT_EQ(snapshot.testo, c.text);
        EXPECT_EQ(platform::menu_IsEnabled(page, shell::kCmdRipristina), c.undo_enabled);
    }
}

// A page with two lines that do not read (a drawing whose rectangle holds a number of 20 digits,
// and a line with a control byte): the page shows the lines that read, the author is told once
// which line did not read, and every save writes those lines back byte for byte after the page's
// facts: an edit's save, the same save tried again after it failed, and "Salva pagina come".
TEST_F(PageSaving, LinesThatDoNotReadAreToldOnceAndKeptByEverySave) {
    const std::string drawing = R"(disegni([oggetto_g("linea","solido",1,0,0,12345678901234567890,10,50,50)]))";
    const std::string odd = "midi(\"b\x01.mid\"";
    make_file("c/Corsi/a.pag", QByteArray::fromStdString(kBackground + "\r\n" + drawing + "\r\nmidi(\"a.mid\",\"\")\r\n" +
                                                          odd + "\r\n"));
    script({platform::answer_button(0)});
    open_page(kFileA, "");
    platform::flush_events();
    EXPECT_EQ(first_string(pagedb::database_pagina(), "midi"), "\"a.mid\"");
    EXPECT_EQ(pagedb::database_stato().count("sfondo_f"), 1u) << "the background is drawn";
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_EQ(modals->log()[0].text,
              "Nella pagina " + platform::to_cp1252(host("c/Corsi/a.pag")) +
                  " non si possono leggere 2 righe; la prima \xE8 la riga 2: \xAB"
                  "disegni([oggetto_g(\"linea\",\"solido\",1,0,...\xBB.\n"
                  "La pagina mostra le altre righe; quelle che non si leggono restano nel file e ogni salvataggio le "
                  "conserva in fondo.");

    const auto saved_with = [&](const char* music) {
        return QByteArray::fromStdString(kBackground + "\r\nmidi(\"" + music + "\",\"\")\r\n" + drawing + "\r\n" + odd +
                                         "\r\n");
    };
    edit_music("uno.mid");
    ASSERT_TRUE(shell::bubba(page, "", defaults()));
    EXPECT_EQ(raw("a.pag"), saved_with("uno.mid"));
    platform::win_Invalidate(page);
    platform::flush_events();

    script({platform::answer_button(0)});
    platform::fail_next_write_after(20);
    edit_music("persa.mid");
    EXPECT_FALSE(shell::bubba(page, "", defaults()));
    edit_music("due.mid");
    ASSERT_TRUE(shell::bubba(page, "", defaults()));
    EXPECT_EQ(raw("a.pag"), saved_with("due.mid"));

    // The copy is another file that does not read whole: its page, shown now, is told of once.
    script({platform::answer_text("C:\\Corsi\\copia.pag"), platform::answer_button(0)});
    command(10603);
    EXPECT_EQ(raw("copia.pag"), saved_with("due.mid"));
    platform::flush_events();
    platform::win_Invalidate(page);
    platform::flush_events();
    EXPECT_EQ(asked(), (std::vector<std::string>{"Note", "Note", "Salva la pagina", "Note"}));
}

// A line with text after its fact is kept whole, as a line that does not read: its fact is not
// loaded (loaded and kept, it would be written twice), the author is told of the line, and every
// save writes it back byte for byte after the page's facts. Blanks and separating commas after a
// fact are no text: the line loads, without a note, and a save writes the fact alone.
TEST_F(PageSaving, ALineWithTextAfterItsFactIsKeptWholeByEverySave) {
    const std::string transition = "animazione_sfondo(9,9,9)";
    const std::string picture = R"(immagini_assolute([immagine("a.bmp","stira","1000 1 1",10,10,130,90)]))";
    const std::string drawing = R"(disegni([oggetto_g("linea","solido",1,0,0,10,10,50,50)]))";
    struct Case {
        const char* name;
        std::string line;
        const char* kind;  // the kind of the line's fact
        bool kept;         // the line is kept whole; else its fact loads
    };
    const std::vector<Case> cases = {
        {"words after a transition", transition + " coda che non si legge", "animazione_sfondo", true},
        {"a second fact on the line", picture + picture, "immagini_assolute", true},
        {"a comment", drawing + " % disegno di prova", "disegni", true},
        {"a comment with no blank", drawing + "//nota", "disegni", true},
        {"a lone bracket", transition + ")", "animazione_sfondo", true},
        {"blanks after the fact", transition + "   ", "animazione_sfondo", false},
        {"a separating comma", transition + ", ", "animazione_sfondo", false},
        {"a plain line", transition, "animazione_sfondo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        shell::install_teardown(shell::services());
        make_file("c/Corsi/a.pag", QByteArray::fromStdString(kBackground + "\r\n" + c.line + "\r\nmidi(\"a.mid\",\"\")\r\n"));
        script({platform::answer_button(0)});
        open_page(kFileA, "");
        platform::flush_events();
        EXPECT_EQ(pagedb::database_pagina().count(c.kind), c.kept ? 0u : 1u);
        if (c.kept) {
            ASSERT_EQ(modals->log().size(), 1u);
            EXPECT_EQ(modals->log()[0].text.find("Nella pagina " + platform::to_cp1252(host("c/Corsi/a.pag")) +
                                                 " non si pu\xF2 leggere la riga 2: \xAB" + c.line.substr(0, 20)),
                      0u)
                << modals->log()[0].text;
        } else {
            EXPECT_TRUE(modals->log().empty());
        }

        const std::string facts = kBackground + "\r\nmidi(\"uno.mid\",\"\")\r\n";
        const std::string saved = c.kept ? facts + c.line + "\r\n" : facts + transition + "\r\n";
        edit_music("uno.mid");
        ASSERT_TRUE(shell::bubba(page, "", defaults()));
        EXPECT_EQ(raw("a.pag").toStdString(), saved);
        platform::win_Invalidate(page);
        platform::flush_events();
        edit_music("uno.mid");
        ASSERT_TRUE(shell::bubba(page, "", defaults()));
        EXPECT_EQ(raw("a.pag").toStdString(), saved) << "the second save";
        EXPECT_LE(modals->log().size(), 1u) << "the note came again";
    }
}

TEST(PageSavingStrings, InvertistringaReversesCharacters) {
    EXPECT_EQ(shell::invertistringa1(""), "");
    EXPECT_EQ(shell::invertistringa1("pag9"), "9gap");
}

}  // namespace
}  // namespace page_saving_test
