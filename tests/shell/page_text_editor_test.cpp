// The page-text editor opened by "Testo pag. corrente" (Ctrl+E) and "Testo della pagina ...":
// the text and menu it shows, writing back on close after the question, and saving to a file.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

#include "platform/gui/menu.h"
#include "platform/gui/window_registry.h"
#include "shell/page_text_editor.h"
#include "tests/shell/page_commands_fixture.h"

namespace page_commands_test {
namespace {

using platform::answer_button;
using platform::answer_cancel;
using platform::answer_text;

const std::string kOtherText = "riga uno\nriga \xE0 due\n";

class PageTextEditor : public PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        open_page(write_page("pagina1.pag", kPageText), kPageText);
        write_page("altra.txt", kOtherText);
    }

public:
    // The newest editor window, as recorded.
    static Window newest_editor() {
        const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("finestra_editort"));
        return fact ? shell::window_of(fact->args()[0]) : Window{};
    }

    Window open_current() {
        command(10604);
        return newest_editor();
    }

    Window open_other() {
        script({answer_text("C:\\Corsi\\altra.txt")});
        command(10605);
        return newest_editor();
    }

    // "Editor di testo" of the Produzione menu, on the text file chosen.
    Window open_text() {
        script({answer_text("C:\\Corsi\\altra.txt")});
        command(10660);
        return newest_editor();
    }

    static void close(Window editor) {
        platform::Event e;
        e.kind = platform::e_closerequest;
        platform::win_SendEvent(editor, e);
    }

    // The editor's client rectangle in the task window's client coordinates.
    platform::Rct placed(Window w) const {
        const platform::Pnt origin = platform::win_MapPoints(w, task, {{0, 0}}).front();
        const platform::Rct client = platform::win_GetClientRect(w);
        return {origin.x, origin.y, origin.x + client.width(), origin.y + client.height()};
    }
};

TEST_F(PageTextEditor, OpensOnTheFileWithThePageMenuAndItsOwnPlace) {
    struct Case {
        const char* name;
        Window (PageTextEditor::*open)();
        std::string file;
        std::string text;
        platform::Rct rect;  // the task window's client area is 1000 x 700
    };
    const Case cases[] = {
        {"Ctrl+E, the current page", &PageTextEditor::open_current, "C:\\Corsi\\pagina1.pag", kPageText,
         {20, 40, 950, 620}},
        {"any file", &PageTextEditor::open_other, "C:\\Corsi\\altra.txt", kOtherText, {20, 40, 960, 620}},
        {"Editor di testo", &PageTextEditor::open_text, "C:\\Corsi\\altra.txt", kOtherText, {20, 40, 960, 620}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Window editor = (this->*c.open)();
        ASSERT_TRUE(platform::win_Exists(editor));
        EXPECT_EQ(platform::edit_GetText(editor), c.text);
        EXPECT_EQ(platform::win_GetText(editor), c.file);
        EXPECT_EQ(placed(editor), c.rect);
        EXPECT_TRUE(platform::menu_IsEnabled(editor, 10606));
        EXPECT_TRUE(platform::menu_IsEnabled(editor, 10617));
        EXPECT_TRUE(platform::menu_IsEnabled(editor, 10601)) << "the page window's menu";
        EXPECT_EQ(state_string("testo_da_ric"), c.text);
        EXPECT_TRUE(platform::win_Exists(page));
    }
}

// "Editor di testo" asks for a text file, plain texts first; a cancelled choice opens nothing and
// says nothing, a name that is no file gets the note.
TEST_F(PageTextEditor, TheTextEditorCommandAsksForATextFile) {
    const struct {
        const char* name;
        std::vector<ModalAnswer> answers;
        std::vector<std::string> notes;
    } cases[] = {
        {"cancelled", {answer_cancel()}, {}},
        {"no such file", {answer_text("C:\\Corsi\\manca.txt"), answer_button(0)}, {"Il File non esiste"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modals = std::make_shared<platform::ScriptedModals>();
        platform::set_modal_provider(modals);
        script(c.answers);
        command(10660);
        EXPECT_FALSE(newest_editor());
        ASSERT_FALSE(modals->log().empty());
        const platform::ModalRequest& asked = modals->log().front();
        EXPECT_EQ(asked.title, "Apri il testo");
        EXPECT_EQ(asked.initial, "C:\\Corsi\\") << "the dialog starts in the page's folder";
        ASSERT_FALSE(asked.filters.empty());
        EXPECT_EQ(asked.filters.front().pattern, "*.txt");
        std::vector<std::string> notes;
        for (const platform::ModalRequest& r : modals->log())
            if (r.kind == platform::ModalKind::note) notes.push_back(r.text);
        EXPECT_EQ(notes, c.notes);
        EXPECT_TRUE(task_commands.empty()) << "the command reached the task window";
    }
}

TEST_F(PageTextEditor, CloseWritesAChangedTextBackOnlyAfterOK) {
    struct Case {
        const char* name;
        std::string edited;
        std::vector<ModalAnswer> answers;
        std::string file_after;
    };
    const Case cases[] = {
        {"unchanged", kPageText, {}, kPageText},
        {"changed, OK", kPageText + "midi(\"b.mid\",\"\")\n", {answer_button(0)}, kPageText + "midi(\"b.mid\",\"\")\n"},
        {"changed, Annulla", "x\n", {answer_button(1)}, kPageText},
        {"changed, question closed", "x\n", {answer_cancel()}, kPageText},
    };
    // The close box and Esc close the editor alike; the program's accelerators give Esc to the
    // editor as the command "Voduru/ Esc".
    const std::function<void(Window)> closers[] = {close, [](Window editor) {
        platform::win_SendEvent(editor, platform::ev_menu(10597));
    }};
    for (const auto& closer : closers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            modals = std::make_shared<platform::ScriptedModals>();
            platform::set_modal_provider(modals);
            write_page("pagina1.pag", kPageText);
            const Window editor = open_current();
            platform::edit_SetText(editor, c.edited);
            script(c.answers);
            closer(editor);
            EXPECT_EQ(modals->log().size(), c.answers.size());
            if (!c.answers.empty()) {
                EXPECT_EQ(modals->log().back().text, "Registrare le modifiche ?");
            }
            EXPECT_EQ(text_of("pagina1.pag"), c.file_after);
            EXPECT_FALSE(platform::win_Exists(editor));
        }
    }
}

TEST_F(PageTextEditor, EachEditorComparesWithTheTextItWasOpenedWith) {
    const Window first = open_current();
    const Window second = open_other();
    ASSERT_NE(first, second);
    close(first);
    EXPECT_EQ(modals->log().size(), 1u) << "only the file dialog of the second editor";
    EXPECT_FALSE(platform::win_Exists(first));

    platform::edit_SetText(second, kPageText);  // now equal to the first editor's text
    script({answer_button(0)});
    close(second);
    EXPECT_EQ(text_of("altra.txt"), kPageText) << "a change is a change against its own text";
}

TEST_F(PageTextEditor, SaveTextWritesTheChosenFileAndClosesTheEditor) {
    const Window editor = open_current();
    platform::edit_SetText(editor, "nuovo\n");
    script({answer_cancel()});
    platform::win_SendEvent(editor, platform::ev_menu(10606));
    EXPECT_TRUE(platform::win_Exists(editor)) << "a cancelled dialog leaves the editor open";

    // A picture chosen from another folder left that folder current: the dialog still opens in
    // the page's folder, where a bare name lands.
    make_file("c/Corsi/immagini/sole.bmp");
    platform::set_current_folder("C:\\Corsi\\immagini");
    modals->push(typed_in_file_dialog("copia.txt"));
    platform::win_SendEvent(editor, platform::ev_menu(10606));
    EXPECT_EQ(modals->log().back().title, "Salva il testo");
    EXPECT_EQ(modals->log().back().initial, "C:\\Corsi\\");
    EXPECT_EQ(bytes_of("c/Corsi/copia.txt"), QByteArray("nuovo\r\n"));
    EXPECT_EQ(text_of("pagina1.pag"), kPageText);
    EXPECT_FALSE(platform::win_Exists(editor));
    EXPECT_EQ(newest_editor(), Window{});
}

// "Editor di testo" on a text written on this system (UTF-8, line feeds) and on one of the
// program's own encoding (Windows-1252, CR LF): each shows its characters as they are, is written
// back byte for byte by "Salva testo", and a character typed in it is written in the encoding and
// with the line ends the file was read in.
TEST_F(PageTextEditor, TheTextEditorReadsAndWritesEachFileInItsOwnEncoding) {
    const QString shown = QString::fromUtf8("perch\u00E9 \u00E8 cos\u00EC\n\u20AC 5,\u00A0gi\u00F9\n");
    struct Case {
        const char* name;
        QByteArray bytes;   // the file as it stands
        QByteArray typed;   // the file after "ò" is typed at the start of the text
    };
    const Case cases[] = {
        {"UTF-8, line feeds", "perch\xC3\xA9 \xC3\xA8 cos\xC3\xAC\n\xE2\x82\xAC 5,\xC2\xA0gi\xC3\xB9\n",
         "\xC3\xB2perch\xC3\xA9 \xC3\xA8 cos\xC3\xAC\n\xE2\x82\xAC 5,\xC2\xA0gi\xC3\xB9\n"},
        {"UTF-8 with its mark, CR LF", "\xEF\xBB\xBFperch\xC3\xA9 \xC3\xA8 cos\xC3\xAC\r\n\xE2\x82\xAC 5,\xC2\xA0gi\xC3\xB9\r\n",
         "\xEF\xBB\xBF\xC3\xB2perch\xC3\xA9 \xC3\xA8 cos\xC3\xAC\r\n\xE2\x82\xAC 5,\xC2\xA0gi\xC3\xB9\r\n"},
        {"Windows-1252, CR LF", "perch\xE9 \xE8 cos\xEC\r\n\x80 5,\xA0gi\xF9\r\n",
         "\xF2perch\xE9 \xE8 cos\xEC\r\n\x80 5,\xA0gi\xF9\r\n"},
        {"Latin-1, line feeds", "perch\xE9 \xE8 cos\xEC\n\x80 5,\xA0gi\xF9\n", "\xF2perch\xE9 \xE8 cos\xEC\n\x80 5,\xA0gi\xF9\n"},
    };
    int copies = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_file("c/Corsi/altra.txt", c.bytes);
        const std::string copy = "copia" + std::to_string(++copies) + ".txt";
        Window editor = open_text();
        ASSERT_TRUE(platform::win_Exists(editor));
        auto* edit = qobject_cast<QPlainTextEdit*>(platform::win_rec(editor).canvas.data());
        ASSERT_TRUE(edit);
        // The editor's own plain text shows a no-break space as a space.
        EXPECT_EQ(edit->toPlainText(), QString(shown).replace(QChar(0xA0), ' '));
        EXPECT_TRUE(edit->document()->toRawText().contains(QChar(0xA0))) << "the no-break space stays one";

        modals->push(typed_in_file_dialog(copy));
        platform::win_SendEvent(editor, platform::ev_menu(10606));
        EXPECT_EQ(bytes_of(QString::fromStdString("c/Corsi/" + copy)), c.bytes) << "saved back byte for byte";

        editor = open_text();
        edit = qobject_cast<QPlainTextEdit*>(platform::win_rec(editor).canvas.data());
        ASSERT_TRUE(edit);
        QTextCursor(edit->document()).insertText(QString::fromUtf8("\u00F2"));
        script({answer_button(0)});
        close(editor);
        EXPECT_EQ(bytes_of("c/Corsi/altra.txt"), c.typed);
    }
}

}  // namespace
}  // namespace page_commands_test
