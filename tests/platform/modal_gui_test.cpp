// The modal seam and the common dialogs on scripted answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextLayout>
#include <memory>

#include "gui_fixture.h"
#include "platform/host/codepage.h"
#include "platform/host/drives.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/desktop_modals.h"

using namespace platform;

TEST_F(GuiTest, AskAnswersTheButtonIndexAndCancelGivesTheLast) {
    struct Case {
        ModalAnswer answer;
        int expected;
    };
    const Case cases[] = {{answer_button(0), 0}, {answer_button(1), 1}, {answer_cancel(), 2}, {answer_button(7), 2}};
    for (const Case& c : cases) {
        modals->push(c.answer);
        EXPECT_EQ(dlg_Ask("Modifiche", "Vuoi registrare le modifiche ?", {"Si", "No", "Annulla"}), c.expected);
    }
    ASSERT_EQ(modals->log().size(), 4u);
    EXPECT_EQ(modals->log()[0].kind, ModalKind::ask);
    EXPECT_EQ(modals->log()[0].items, (std::vector<std::string>{"Si", "No", "Annulla"}));
}

TEST_F(GuiTest, NestedModalsTakeTheNextScriptedAnswers) {
    // The first question's answer opens a string prompt, as a command run from a dialog would.
    modals->push([](const ModalRequest&) {
        const auto name = dlg_GetStr("Nuovo frame", "", "pag_2.pag");
        return answer_button(name && *name == "pag_3.pag" ? 0 : 1);
    });
    modals->push(answer_text("pag_3.pag"));
    EXPECT_EQ(dlg_Ask("Modifiche", "?", {"Si", "No"}), 0);
    ASSERT_EQ(modals->log().size(), 2u);
    EXPECT_EQ(modals->log()[1].initial, "pag_2.pag");
    EXPECT_EQ(modals->pending(), 0u);
}

TEST_F(GuiTest, UnscriptedModalFailsClearly) {
    try {
        dlg_Note("Questo tipo di finestra non \xE8 visibile in questo modulo");
        ADD_FAILURE() << "the note did not fail";
    } catch (const UnscriptedModal& e) {
        EXPECT_NE(std::string(e.what()).find("note \"Note\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("visibile"), std::string::npos) << e.what();
    }
}

TEST_F(GuiTest, CancelledPromptsFail) {
    modals->push(answer_cancel());
    EXPECT_FALSE(dlg_GetStr("Nuovo frame", "", "x.pag"));
    modals->push(answer_cancel());
    EXPECT_FALSE(dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Apri la pagina", 0));
    modals->push(answer_cancel());
    EXPECT_FALSE(dlg_ListSelect("Scegli un comando:", {"a", "b"}, 0));
}

TEST_F(GuiTest, SaveDialogAddsTheFilterExtensionAndAsksBeforeReplacing) {
    QTemporaryDir dir;
    const std::string base = dir.filePath("lezione").toStdString();
    const std::vector<FileFilter> filters{{"Pagina", "*.pag"}, {"Testo", "*.txt"}};
    auto typed = [&](const std::string& name, int filter) {
        ModalAnswer a = answer_text(name);
        a.index = filter;
        return a;
    };

    modals->push(typed(base, 1));
    EXPECT_EQ(dlg_GetFileName("*.pag", filters, "Salva il testo", fd_Save)->name, base + ".txt");
    modals->push(typed(base + ".pag", 1));
    EXPECT_EQ(dlg_GetFileName("*.pag", filters, "Salva la pagina", fd_Save)->name, base + ".pag");

    QFile existing(QString::fromStdString(base + ".pag"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    modals->push(typed(base, 0));
    modals->push(answer_button(1));  // "No": do not replace
    EXPECT_FALSE(dlg_GetFileName("*.pag", filters, "Salva la pagina", fd_Save));
    modals->push(typed(base, 0));
    modals->push(answer_button(0));
    EXPECT_EQ(dlg_GetFileName("*.pag", filters, "Salva la pagina", fd_Save)->name, base + ".pag");
}

TEST_F(GuiTest, MultipleSelectionGivesEveryName) {
    ModalAnswer a = answer_text("/c/a.pag");
    a.files = {"/c/a.pag", "/c/b.txt"};
    modals->push(a);
    const auto names = dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Cancella i file", fd_Multiple);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->all, (std::vector<std::string>{"/c/a.pag", "/c/b.txt"}));
}

// The program names files the Windows way; the question before replacing must find such a file.
TEST_F(GuiTest, SaveDialogFindsAnExistingFileByItsWindowsName) {
    QTemporaryDir dir;
    set_drive_root('C', dir.path());
    QFile existing(dir.filePath("Lezione.pag"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    modals->push(answer_text("C:\\lezione.pag"));
    modals->push(answer_button(1));  // "No": keep the file
    EXPECT_FALSE(dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Salva la pagina", fd_Save));
    // The question names the file as the user reads names: its host path.
    ASSERT_EQ(modals->log().size(), 2u);
    EXPECT_EQ(modals->log()[1].text,
              "Il file " + to_cp1252(QDir::cleanPath(dir.filePath("Lezione.pag"))) + " esiste gi\xE0. Sostituirlo ?");
    reset_host_paths();
}

// An error that reaches the error report is shown in Italian: what went wrong, never the code or
// the technical English message, which go to the log.
TEST_F(GuiTest, TheErrorReportShowsTheItalianTextOfTheCode) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {5, "Si \xE8 verificato un errore: accesso negato: la cartella o il file \xE8 di sola lettura."},
        {3, "Si \xE8 verificato un errore: la cartella non esiste o non \xE8 raggiungibile."},
        {112, "Si \xE8 verificato un errore: il disco \xE8 pieno."},
        {1404, "Si \xE8 verificato un errore: il testo non \xE8 scritto nella forma attesa."},
        {1400, "Si \xE8 verificato un errore: una finestra non esiste pi\xF9."},
        {424242, "Si \xE8 verificato un errore: errore interno del programma."},
    };
    platform::set_error_report(nullptr);
    for (const Case& c : cases) {
        modals->push(answer_button(0));
        report_error(c.code, "cannot create a file in /corso: Permission denied");
        ASSERT_FALSE(modals->log().empty());
        EXPECT_EQ(modals->log().back().kind, ModalKind::error);
        EXPECT_EQ(modals->log().back().title, "Errore");
        EXPECT_EQ(modals->log().back().text, c.text);
        EXPECT_EQ(modals->log().back().code, c.code);
    }
}

// The desktop's note keeps each run of characters between blanks on one line, however narrow the
// box: a path (whose "/" the line-breaking rules would break after) is read whole. The text is
// laid out as the box's label lays it out, word-wrapped, at every width from narrow to wide.
TEST_F(GuiTest, TheDesktopNoteNeverBreaksAPathOverTwoLines) {
    const std::string sentence = "Nessuna stampante disponibile: la pagina \xE8 stata salvata nel file ";
    const std::string path = "/home/utente/Documenti/stampa_12.pdf";
    const QString text = message_text(sentence + path);
    EXPECT_EQ(QString(text).remove(QChar(0x2060)), from_cp1252(sentence + path)) << "the same characters";
    const qsizetype first = text.indexOf(QChar('/'));
    ASSERT_GT(first, 0);
    const auto lines_of = [](const QString& laid_out, int width) {
        auto layout = std::make_unique<QTextLayout>(laid_out, QApplication::font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) line.setLineWidth(width);
        layout->endLayout();
        return layout;
    };
    for (int width = 40; width <= 800; width += 8) {
        SCOPED_TRACE(width);
        const auto layout = lines_of(text, width);
        EXPECT_EQ(layout->lineForTextPosition(int(first)).lineNumber(),
                  layout->lineForTextPosition(int(text.size() - 1)).lineNumber());
    }
    EXPECT_GT(lines_of(text, 100)->lineCount(), 5) << "blanks still break the sentence";
}
