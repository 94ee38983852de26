// A teacher edits a text file of the course in Produzione > Editor di testo, with voduru started
// from another folder and the menus picked with the mouse: a file of Windows-1252 and one of UTF-8,
// holding the same words, show alike; "ò" typed at the start and the editor closed with its close
// box or with Esc, and "OK", write each file back in its own encoding, every other byte (line ends
// included) as it was. While the editor is active, the menu bar shows the page's menus, which it was given.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

// The menu "Produzione" and its item "Editor di testo", counted among the enabled ones.
constexpr int kProduzione = 7, kEditorDiTesto = 1;
constexpr std::uint32_t kEditorWhite = 0xFFFFFF;

// One text file as it stands on disk, and as it must stand after "ò" is typed at its start.
struct EncodedText {
    const char* name;
    std::string bytes;
    std::string typed;
    bool by_esc;  // closed with Esc rather than with its close box
};

// Closes the editor whose text area starts at `text_area` with a click on its close box, or with
// Esc typed in it, and answers "Registrare le modifiche ?" with "OK" (Return): the box shows with no title of its own,
// so it goes by the program's name as the task window does. True once the box has come and gone.
bool close_and_write(VoduruSession& s, ScreenPoint text_area, bool by_esc) {
    const std::vector<XWindow> before = find_windows(s.display(), "Pelagrin");
    const auto box = [&]() -> XWindow {
        for (XWindow w : find_windows(s.display(), "Pelagrin"))
            if (std::find(before.begin(), before.end(), w) == before.end()) return w;
        return 0;
    };
    // The close box stands at the right end of the title bar over the text area.
    const Shot shot = screenshot(s.display());
    int right = text_area.x;
    while (right + 1 < shot.width && shot.at(right + 1, text_area.y) == kEditorWhite) ++right;
    if (by_esc) key(s.display(), XK_Escape);
    else click(s.display(), {right - 10, text_area.y - 14});
    if (!wait_until([&] { return box() != 0; })) return false;
    return wait_until([&] {
        if (const XWindow shown = box()) {
            focus(s.display(), shown);
            key(s.display(), XK_Return);
        }
        return wait_until([&] { return box() == 0; }, std::chrono::seconds(10));
    }) && wait_until([&] { return !find_colour_run(screenshot(s.display()), kEditorWhite, 700); });
}

TEST(TextEditor, AFileOfEitherEncodingShowsAndIsWrittenBackInItsOwn) {
    // "perché città\n5 €\n" with line feeds alone, as a text written on this system has them.
    const EncodedText cases[] = {
        {"Windows-1252", "perch\xE9 citt\xE0\n5 \x80\n", "\xF2perch\xE9 citt\xE0\n5 \x80\n", false},
        {"UTF-8", "perch\xC3\xA9 citt\xC3\xA0\n5 \xE2\x82\xAC\n",
         "\xC3\xB2perch\xC3\xA9 citt\xC3\xA0\n5 \xE2\x82\xAC\n", true},
    };
    VoduruSession s("lezione_1.pag", "altrove");
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "lezione_1 did not show";
    const std::string file = s.folder() + "/testo.txt";
    const std::size_t page_titles = menu_bar_titles(s.display(), s.task_window()).size();
    ASSERT_GT(page_titles, 2u) << "the page's menus do not show";
    std::optional<Shot> first_look;
    for (const EncodedText& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary) << c.bytes;
        ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kProduzione, kEditorDiTesto))
            << "Produzione > Editor di testo";
        ASSERT_TRUE(answer_file_dialog(s, "Apri il testo", "testo.txt"));
        // The editor's white spans wider than the page: its text area.
        std::optional<ScreenPoint> text_area;
        ASSERT_TRUE(wait_until([&] {
            text_area = find_colour_run(screenshot(s.display()), kEditorWhite, 700);
            return text_area.has_value();
        })) << "no editor";
        ASSERT_TRUE(wait_for_idle(s.program().pid()));
        EXPECT_TRUE(wait_until([&] { return menu_bar_titles(s.display(), s.task_window()).size() == page_titles; }))
            << "the editor's bar shows " << menu_bar_titles(s.display(), s.task_window()).size()
            << " menus, not the page's " << page_titles;
        // The same words look the same whatever their encoding (the caret blinks: some look of the
        // second file matches the first's).
        if (!first_look) first_look = screenshot(s.display());
        else
            EXPECT_TRUE(wait_until([&] { return screenshot(s.display()).pixels == first_look->pixels; }))
                << "the text does not show as the first file's";

        focus(s.display(), s.task_window());
        type_keysym(s.display(), XK_ograve);
        ASSERT_TRUE(close_and_write(s, *text_area, c.by_esc)) << "the editor did not ask to write the change";
        wait_until([&] { return read_file(file) == c.typed; });
        EXPECT_EQ(read_file(file), c.typed) << "not written back in its own encoding";
    }
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
