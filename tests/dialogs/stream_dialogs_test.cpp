// The three stream dialogs, opened by the "&Presentazione" commands: each field lands in its
// argument of the page fact, several files come in one "Aggiungi", a stored stream is replaced,
// bad input gets the note and changes nothing, and the close box closes without a rebuild.
#include <gtest/gtest.h>

#include "dialogs/dialog_closing.h"
#include "dialogs/stream_dialogs.h"
#include "editing/install.h"
#include "pagedb/term_text.h"
#include "platform/gui/window.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {


// Answers a file choice with several names: the text holds the first and `files` holds them all.
// The list must not be empty, because `front()` is read, and it is read before the move empties
// the vector.
ModalAnswer files(std::vector<std::string> names) {
    ModalAnswer a = platform::answer_text(names.front());
    a.files = std::move(names);
    return a;
}


}  // namespace

// The page starts with a background only, so a stream line found later was written by a dialog.
// The pictures, pages and sound that the tests choose exist on disk.
class StreamDialogs : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        editing::install();
        for (const char* f : {"a.bmp", "b.bmp", "c.bmp"}) picture_file(f, Qt::blue);
        make_file("c/Corsi/suono.wav", "RIFF");
        for (const char* f : {"p_1.pag", "p_2.pag"}) write_page(f, kBackground);
        open_text(kBackground);
        set_mode("voduru");
    }
    // The stream lines of the page file.
    std::string stream_line(const char* kind) const {
        // The "(" belongs to the search: without it "stream_pagine" would also match a
        // "stream_pagine_key" line.
        const std::string text = text_of("pagina.pag");
        const auto at = text.find(std::string(kind) + "(");
        // The newline is left out of the result. On a last line without one, `find` gives npos and
        // `substr` cuts the huge length down to the end of the text.
        return at == std::string::npos ? "<none>" : text.substr(at, text.find('\n', at) - at);
    }
    std::string mode() const {
        // The mode is the first argument of the page's `tipo_operazione` fact.
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any("tipo_operazione"));
        return f ? f->args()[0].as_string() : "<none>";
    }
};

TEST_F(StreamDialogs, EachDialogWritesItsFactFromItsFields) {
    // The first case leaves the delay alone and so shows its default, 1000. Fractions are rounded
    // to the nearest whole number: "1500.5" is stored as 1501 and "1500.4" as 1500.
    const struct {
        int command;
        // A `sound_button` of 0 marks the picture stream, which has no sound to choose.
        int add, sound_button, list;
        std::vector<std::string> added;
        std::function<void(Window)> fill;
        const char* fact;
        std::string expected;
        const char* kind;
    } cases[] = {
        {10648, dialogs::kStreamAggiungiImmagini, 0, dialogs::kStreamListaImmagini,
         {"C:\\Corsi\\a.bmp", "C:\\Corsi\\b.bmp", "C:\\Corsi\\c.bmp"}, [](Window) {}, "stream_immagini",
         "stream_immagini(1000,[\"C:\\\\Corsi\\\\a.bmp\",\"C:\\\\Corsi\\\\b.bmp\",\"C:\\\\Corsi\\\\c.bmp\"])",
         "stream immagini"},
        {10648, dialogs::kStreamAggiungiImmagini, 0, dialogs::kStreamListaImmagini, {"C:\\Corsi\\a.bmp"},
         [](Window d) { platform::ctl_SetText(d, dialogs::kStreamRitardo, "1500.5"); }, "stream_immagini",
         "stream_immagini(1501,[\"C:\\\\Corsi\\\\a.bmp\"])", "stream immagini"},
        {10649, dialogs::kStreamAggiungiPagine, dialogs::kStreamScegliSuono, dialogs::kStreamListaPagine,
         {"C:\\Corsi\\p_1.pag", "C:\\Corsi\\p_2.pag"},
         [](Window d) {
             platform::ctl_SetText(d, dialogs::kStreamRitardo, "1500.4");
             // The entry at index 1 is the one stored as "loop".
             platform::lbox_SetSel(platform::win_GetCtlHandle(d, dialogs::kStreamTipo), 1);
         },
         "stream_pagine",
         "stream_pagine(1500,\"loop\",\"C:\\\\Corsi\\\\suono.wav\",[\"C:\\\\Corsi\\\\p_1.pag\",\"C:\\\\Corsi\\\\p_2.pag\"])",
         "stream pagine"},
        {10650, dialogs::kStreamAggiungiPagine, dialogs::kStreamScegliSuonoKey, dialogs::kStreamListaPagineKey,
         {"C:\\Corsi\\p_2.pag"}, [](Window) {}, "stream_pagine_key",
         "stream_pagine_key(\"C:\\\\Corsi\\\\suono.wav\",[\"C:\\\\Corsi\\\\p_2.pag\"])", "stream pagine_readchar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Takes away the stream line of the case before. The file is written behind the open
        // window's back, so a repaint is forced and carried out before the dialog opens.
        write_page("pagina.pag", kBackground);
        platform::win_Invalidate(page);
        platform::flush_events();
        bool hidden_at_opening = false, shown_after_add = false;
        // The two flags are filled while the dialog is open and checked after `command` returns,
        // when its controls can no longer be asked.
        modals->push(on_dialog([&](Window d) {
            hidden_at_opening = !shown(d, 1) && !shown(d, dialogs::kStreamElimina);
            press(d, c.add);
            shown_after_add = shown(d, 1) && shown(d, dialogs::kStreamElimina);
            if (c.sound_button) press(d, c.sound_button);
            c.fill(d);
            press(d, 1);
        }));
        // The answers must follow the order of the presses: the files for the list first, then the
        // sound, and that one only where the dialog asks for it. An answer too many would be left
        // in the queue for the next case.
        modals->push(files(c.added));
        if (c.sound_button) modals->push(files({"C:\\Corsi\\suono.wav"}));
        command(c.command);
        EXPECT_TRUE(hidden_at_opening);
        EXPECT_TRUE(shown_after_add);
        EXPECT_EQ(stream_line(c.fact), c.expected);
        EXPECT_EQ(mode(), c.kind);
        EXPECT_EQ(snapshots().size(), 1u);
    }
}

TEST_F(StreamDialogs, RemovingEveryEntryStoresTheEmptyListAndEliminaWithoutSelectionDoesNothing) {
    modals->push(on_dialog([&](Window d) {
        press(d, dialogs::kStreamAggiungiImmagini);
        const Window list = platform::win_GetCtlHandle(d, dialogs::kStreamListaImmagini);
        // -1 clears the selection, so the press that follows has nothing to remove and both
        // entries must still be there.
        platform::lbox_SetSel(list, -1);
        press(d, dialogs::kStreamElimina);
        EXPECT_EQ(platform::lbox_CountAll(list), 2);
        // Index 0 both times: once "a.bmp" is removed, "b.bmp" moves up into its place.
        for (int i = 0; i < 2; ++i) {
            platform::lbox_SetSel(list, 0);
            press(d, dialogs::kStreamElimina);
        }
        // Apply is hidden when the dialog opens with an empty list, but emptying the list again
        // does not hide it, so an empty stream can be applied.
        EXPECT_TRUE(shown(d, 1));
        press(d, 1);
    }));
    modals->push(files({"C:\\Corsi\\a.bmp", "C:\\Corsi\\b.bmp"}));
    command(10648);
    // The fact is written with an empty list rather than left out of the page.
    EXPECT_EQ(stream_line("stream_immagini"), "stream_immagini(1000,[])");
}

TEST_F(StreamDialogs, BadInputGetsTheNoteAndLeavesThePageFile) {
    // No case adds a file, yet the empty list is not what gets refused, since a picture stream
    // with no entries can be stored. The delay fails in the first two cases, as a word and as
    // zero, and the sound in the others, empty or missing on disk.
    const struct {
        int command;
        std::function<void(Window)> fill;
    } cases[] = {
        {10648, [](Window d) { platform::ctl_SetText(d, dialogs::kStreamRitardo, "mille"); }},
        {10648, [](Window d) { platform::ctl_SetText(d, dialogs::kStreamRitardo, "0"); }},
        {10649, [](Window) {}},  // no sound
        {10649, [](Window d) { platform::ctl_SetText(d, dialogs::kStreamSuono, "C:\\Corsi\\manca.wav"); }},
        {10650, [](Window) {}},
    };
    const std::string before = text_of("pagina.pag");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The log keeps growing from case to case, so each one counts from its own start.
        const std::size_t from = modals->log().size();
        bool closed = false;
        modals->push(on_dialog([&](Window d) {
            c.fill(d);
            press(d, 1);
            // The refusal closes the dialog; the fields cannot be corrected and applied again.
            closed = !platform::win_Exists(d);
        }));
        modals->push(platform::answer_button(0));
        command(c.command);
        // Two requests are logged, the dialog and then its note. This has to be an ASSERT because
        // the next line indexes the second of them.
        ASSERT_EQ(modals->log().size(), from + 2);
        EXPECT_EQ(modals->log()[from + 1].text, dialogs::kNoteDatiNonCompleti);
        EXPECT_TRUE(closed);
        EXPECT_EQ(text_of("pagina.pag"), before);
        EXPECT_TRUE(snapshots().empty());
    }
}

// There are two ways out without applying. The close box leaves the page window and the mode as
// they were, while Cancel asks for a repaint and leaves the mode of this dialog behind. Neither
// writes the page file.
TEST_F(StreamDialogs, CancelRebuildsTheCloseBoxOnlyCloses) {
    const std::string before = text_of("pagina.pag");
    const std::string mode_before = mode();
    // Empties the update area first; a repaint still pending from the set-up would look like one
    // caused by the close box.
    platform::flush_events();
    modals->push(on_dialog([&](Window d) { platform::win_SendEvent(d, platform::ev_plain(platform::e_closerequest)); }));
    command(10649);
    EXPECT_EQ(platform::win_GetUpdateRect(page), (platform::Rct{}));
    EXPECT_EQ(mode(), mode_before);
    modals->push(on_dialog([&](Window d) { press(d, 2); }));
    command(10649);
    // Read before events are flushed, because a repaint would empty the area again.
    EXPECT_NE(platform::win_GetUpdateRect(page), (platform::Rct{}));
    EXPECT_EQ(mode(), "stream pagine");
    EXPECT_EQ(text_of("pagina.pag"), before);
}

TEST_F(StreamDialogs, ACancelledFileChoiceChangesNothing) {
    modals->push(on_dialog([&](Window d) {
        press(d, dialogs::kStreamAggiungiPagine);
        press(d, dialogs::kStreamScegliSuono);
        EXPECT_EQ(platform::lbox_CountAll(platform::win_GetCtlHandle(d, dialogs::kStreamListaPagine)), 0);
        EXPECT_EQ(platform::ctl_GetText(d, dialogs::kStreamSuono), "");
        EXPECT_FALSE(shown(d, 1));
        press(d, 2);
    }));
    // One cancel for the choice of pages and one for the choice of the sound.
    modals->push(platform::answer_cancel());
    modals->push(platform::answer_cancel());
    command(10649);
}
