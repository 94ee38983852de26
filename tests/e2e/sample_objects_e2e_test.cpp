// A teacher edits objects of the sample course through their dialogs, with the mouse: the arrow
// button of "multimedia.pag" and the tree picture of "lezione_1.pag", whose stored names
// ("avanti1.bmp", "albero.bmp") the file search finds in the program's folders. A double click
// opens the dialog; "&Applica" with nothing changed saves the page byte for byte; a changed
// position is saved in place, the stored name kept; "Ripristina", picked from the "&Edit" menu,
// gives back the file and the page shows the object where it was.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

void double_click(Display* d, ScreenPoint p) {
    click(d, p);
    click(d, p);
}

std::filesystem::file_time_type written_at(const std::string& path) {
    std::error_code error;
    return std::filesystem::last_write_time(path, error);
}

// `text` with its first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct Edit {
    const char* page;
    bool first_lesson;         // the page is found by lezione_1's band, else by its white background
    ScreenPoint object;        // a point of the object, in page coordinates
    const char* title;         // of its dialog
    ScreenPoint field;         // the edited field: its rectangle in dialog units, x, y
    ScreenPoint field_size;    // and its size
    ScreenPoint apply;         // "&Applica": its rectangle in dialog units
    ScreenPoint apply_size;
    std::string stored, edited;  // the object's line of the page file, before and after the edit
    std::string value;           // typed into the field
    std::vector<ScreenRect> moving;  // parts of the page that may change by themselves (a video)
};

// Opens the object's dialog with a double click and gives the dialog on the screen, focused (no
// window manager runs to give it the keys).
std::optional<DialogArea> open_dialog(VoduruSession& s, ScreenPoint origin, const Edit& e) {
    std::optional<DialogArea> box;
    wait_until([&] {
        if (find_windows(s.display(), e.title).empty()) double_click(s.display(), at(origin, e.object));
        const XWindow w = wait_for_window(s.display(), e.title);
        if (!w) return false;
        focus(s.display(), w);
        box = dialog_area(s.display(), w, e.title);
        return true;
    });
    return box;
}

bool apply(VoduruSession& s, const DialogArea& box, const Edit& e) {
    return press_until_closed(s, control(box, e.apply.x, e.apply.y, e.apply_size.x, e.apply_size.y), e.title);
}

void edit_through_the_dialog(const Edit& e) {
    VoduruSession s(e.page);
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = e.first_lesson ? s.wait_for_page_origin() : page_origin(s, kPageWhite);
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string path = s.folder() + "/" + e.page;
    const std::string before = read_file(path);
    ASSERT_NE(before.find(e.stored), std::string::npos) << before;
    const std::vector<std::uint32_t> shown_before = s.settled_page(*origin, e.moving);

    // Nothing changed: saved again, byte for byte, with no note.
    const auto first_write = written_at(path);
    auto box = open_dialog(s, *origin, e);
    ASSERT_TRUE(box) << "no dialog";
    ASSERT_TRUE(apply(s, *box, e)) << "the unchanged Apply";
    EXPECT_TRUE(wait_until([&] { return written_at(path) != first_write; })) << "the page was not saved";
    EXPECT_EQ(read_file(path), before);
    EXPECT_TRUE(s.no_error_box());

    // A position changed: the line changes there only, the stored name stays.
    box = open_dialog(s, *origin, e);
    ASSERT_TRUE(box) << "no dialog the second time";
    click(s.display(), control(*box, e.field.x, e.field.y, e.field_size.x, e.field_size.y));
    chord(s.display(), XK_Control_L, XK_a);
    type_name(s.display(), e.value);
    ASSERT_TRUE(apply(s, *box, e)) << "the Apply of the edit";
    const std::string expected = replaced(before, e.stored, e.edited);
    EXPECT_TRUE(wait_until([&] { return read_file(path) == expected; })) << read_file(path);
    EXPECT_TRUE(s.page_change(*origin, shown_before, {e.moving, e.moving, std::nullopt}))
        << "the page does not show the change";

    // "Ripristina" of the "&Edit" menu, with the mouse: the file as it was, and the page as it was.
    constexpr int kEdit = 1, kRipristina = 0;
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kEdit, kRipristina)) << "Edit > Ripristina";
    EXPECT_TRUE(wait_until([&] { return read_file(path) == before; })) << read_file(path);
    EXPECT_TRUE(wait_until([&] { return s.settled_page(*origin, e.moving) == shown_before; }))
        << "the page shows the edit";
    EXPECT_TRUE(s.no_error_box());
}

TEST(SampleObjects, TheArrowButtonOfTheMultimediaPageIsEditedThroughItsDialog) {
    const Edit e{"multimedia.pag", false, {74, 314}, "Pulsanti", {72, 30}, {34, 11}, {72, 196}, {46, 13},
                 "pulsante(\"avanti1.bmp\",60,300,89,329,", "pulsante(\"avanti1.bmp\",70,300,99,329,", "70",
                 {{400, 60, 160, 120}}};
    edit_through_the_dialog(e);
}

TEST(SampleObjects, TheTreeOfTheFirstLessonIsEditedThroughItsDialog) {
    const Edit e{"lezione_1.pag", true, {100, 200}, "Immagini", {166, 38}, {38, 12}, {112, 192}, {56, 15},
                 "immagine(\"albero.bmp\",\"stira\",\"1000 1 1\",40,120,190,300)",
                 "immagine(\"albero.bmp\",\"stira\",\"1000 1 1\",40,130,190,300)", "130", {}};
    edit_through_the_dialog(e);
}

}  // namespace
}  // namespace e2e
